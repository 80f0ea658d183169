/*
 * Turns two lists of prepared lines and a closing phrase into a constant that is ready before the
 * program starts. Array names are repeated from portrait to portrait, so the call has to name the
 * inner namespace to pick the right pair.
 */
#pragma once
// Portrait of Gabin, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace gabin {

// Ten lines, flush left, for items 1 to 4. Items 1 and 4 take two each, items 2 and 3 three each;
// the uneven lengths are kept as typed, since each literal is an entry of its own.
inline constexpr Text kFirstHalf[] = {
    "1) What matters most to you is a sense of harmony, beauty and health."_cp866,
    "Everything should be balanced, and the beautiful combined with the useful."_cp866,
    "2) You can defend your personal space and show a persistence that"_cp866,
    "sometimes verges on stubbornness. Yet you are not inclined to expand: you have"_cp866,
    "no designs on what belongs to others; it is enough for you to keep your own."_cp866,
    "3) You are good at using whatever material is at hand to get a practical"_cp866,
    "result. You love high-quality, scrupulous and consistent work in which every"_cp866,
    "last detail is done properly."_cp866,
    "4) You seek to understand the general laws of how the world is put together"_cp866,
    "and to fit the particular into an all-embracing system."_cp866,
};

// Eleven indented lines for items 5 to 8. "Prefer to check everything" ends a line of 79
// characters, margin included, so that line cannot take another word within 80 columns. The last
// entry stops at "you find it far".
inline constexpr Text kSecondHalf[] = {
    "   5) You are shy of showing your emotions and afraid of looking ridiculous,"_cp866,
    "   and so you keep people at arm's length. Outwardly you come across as"_cp866,
    "   calm, even phlegmatic, but you may suddenly flare up if someone"_cp866,
    "   wounds your pride."_cp866,
    "   6) You see keeping to traditions and norms of behaviour as necessary and"_cp866,
    "   useful, though for you it is more a rule you have learnt than an inner"_cp866,
    "   feeling that comes straight from the heart."_cp866,
    "   7) You find it hard to foresee events while they are still brewing. You are"_cp866,
    "   not given to fantasy and do not believe in premonitions."_cp866,
    "   8) You take no source of information on trust and prefer to check everything"_cp866,
    "   yourself. Inventing something new is not easy for you, but you find it far"_cp866,
};

}  // namespace gabin

// Supplies the comparison that "far" is waiting for: "easier to adapt the familiar to practical
// needs." The halves go in reading order, items 1 to 4 before items 5 to 8.
inline constexpr Portrait kGabin =
    portrait<"   easier to adapt the familiar to practical needs.", 6, "Quit y/n">(
        gabin::kFirstHalf, gabin::kSecondHalf);

}  // namespace psychotype::en::portraits
