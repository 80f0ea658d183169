/*
 * Keeps the wording of one portrait apart from its assembly: two arrays hold the numbered items,
 * and a single call combines them with the last line and a prompt. The constexpr result means that
 * this call has to succeed during compilation.
 */
#pragma once
// Portrait of Dreiser, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace dreiser {

// Items 1 to 4 in nine lines: two, three, two and two. The last one, ending in "the key to
// health.", reaches 78 characters, so item 4 has no room to grow without another entry.
inline constexpr Text kFirstHalf[] = {
    "1) You are a moralist: keeping to the laws of morality comes first for you."_cp866,
    "Traditions and rituals that help people through hard times matter to you."_cp866,
    "2) You are very emotional, but your feelings are hidden deep inside. If you"_cp866,
    "notice that people are taking liberties with your kindness, you may suddenly"_cp866,
    "blow up and shout at the offender."_cp866,
    "3) Behind your easy-going exterior lie a demanding nature and a persistence"_cp866,
    "that sooner or later make themselves felt."_cp866,
    "4) You are neat and tidy and love order and cleanliness, and you give them a"_cp866,
    "lot of time and effort on the principle that cleanliness is the key to health."_cp866,
};

// Also nine lines, though divided differently: item 7 fits on one, while items 5 and 6 take three
// each. The final entry ends on the article "a", with its noun still to come.
inline constexpr Text kSecondHalf[] = {
    "   5) You find it hard to see the hidden causes that set things in motion,"_cp866,
    "   and you do not always understand what lies behind people's actions. So you"_cp866,
    "   may suspect deceit or cunning where there is none."_cp866,
    "   6) You are poor at forecasting how events will develop and can be badly"_cp866,
    "   wrong, especially where the distant future is concerned. As a rule you see"_cp866,
    "   only the immediate gain."_cp866,
    "   7) With your practical turn of mind, you find abstract theories hard going."_cp866,
    "   8) Conscientious as you are, you do not know how to organise work smoothly"_cp866,
    "   and efficiently. You succeed only through persistence, at the cost of a"_cp866,
};

}  // namespace dreiser

// "At the cost of a" is continued by "great deal of time and effort.", so a change to either piece
// has to be read against the other.
inline constexpr Portrait kDreiser = portrait<"   great deal of time and effort.", 10, "Quit y/n">(
    dreiser::kFirstHalf, dreiser::kSecondHalf);

}  // namespace psychotype::en::portraits
