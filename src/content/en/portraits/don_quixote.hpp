/*
 * Supplies a description in eight numbered items, split four and four between two arrays, whose
 * final words are handed over separately as a template argument. Since the variables are inline,
 * several source files can include the header and still share one definition of each.
 */
#pragma once
// Portrait of Don Quixote, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace don_quixote {

// Line breaks are part of the data: item 1 takes three entries, item 2 two, item 3 three and item
// 4 two, 10 in all. The opening line is already 78 characters long, so a longer wording has to be
// broken anew.
inline constexpr Text kFirstHalf[] = {
    "1) You have an unquenchable interest in everything new that holds out exciting"_cp866,
    "prospects and tempting opportunities. To learn as much as you can, you are"_cp866,
    "ready to draw on any source of information."_cp866,
    "2) You can foresee major events long before they happen. You have the gift of"_cp866,
    "premonition and a rich imagination."_cp866,
    "3) You can create a fundamentally new theory by drawing separate facts"_cp866,
    "together into one all-embracing system. You are often the one who founds a"_cp866,
    "new line of research."_cp866,
    "4) When a piece of work absorbs you, you do it well and methodically. You are"_cp866,
    "scrupulous and work through the details with care."_cp866,
};

// Only the number marks a new item, as continuation lines have the same three-space margin. The
// 12th and last entry leaves its sentence open at "you always find a way".
inline constexpr Text kSecondHalf[] = {
    "   5) You set the bar for moral conduct high, for yourself and for others"_cp866,
    "   alike, and you can be uncompromising about it. You do not forgive those"_cp866,
    "   who fall short of it, and in such matters you sometimes react out of"_cp866,
    "   proportion to the situation."_cp866,
    "   6) You are very easily carried away emotionally, but you cool off just as"_cp866,
    "   easily. You are capable of making sacrifices for someone you love, yet"_cp866,
    "   you do not always sense whether your sacrifice is wanted."_cp866,
    "   7) You do not seek to extend your influence by force, but you do not let"_cp866,
    "   anyone push you around, and when need be you stand firm against pressure."_cp866,
    "   8) You care little about anything to do with home comforts, well-being"_cp866,
    "   and health. Your finances often leave much to be desired, but you are"_cp866,
    "   never short of ingenuity: when you need money, you always find a way"_cp866,
};

}  // namespace don_quixote

// The closing words "to earn it." finish that sentence. The prompt differs from the "Quit y/n" of
// the neighbouring portraits by the words "The end." before it, so the two wordings have to be
// edited apart.
inline constexpr Portrait kDonQuixote = portrait<"   to earn it.", 7, "The end. Quit y/n">(
    don_quixote::kFirstHalf, don_quixote::kSecondHalf);

}  // namespace psychotype::en::portraits
