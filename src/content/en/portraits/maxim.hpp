/*
 * Provides a two-part text with its last line split off and fused with the rest by a call
 * evaluated in the compiler. Edits to the wording stay within this header, as the constant is
 * built from nothing but the arrays and literals here.
 */
#pragma once
// Portrait of Maxim Gorky, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace maxim {

// Ten lines at the left edge. Item 1 spends its third on a separate short sentence, "You are very
// fond of collecting things.", which has no number because it is still part of item 1.
inline constexpr Text kFirstHalf[] = {
    "1) Structure is your element: in everything you look for a system to fit"_cp866,
    "into, follow and improve by creating rules, instructions and standards."_cp866,
    "You are very fond of collecting things."_cp866,
    "2) You can work on a large scale: you deal with what matters most first and"_cp866,
    "may leave the small things for later."_cp866,
    "3) You pursue your programme with purpose, keeping order and discipline and"_cp866,
    "demanding the same of those around you. You are always intent on taking your"_cp866,
    "proper place in the hierarchy, and the higher the better."_cp866,
    "4) You like making your surroundings comfortable, and you are good at it. You"_cp866,
    "are an aesthete, with a fine sense of how the people around you are faring."_cp866,
};

// Items 5 to 8 at two entries each. The second entry, ending in "out of the ordinary.", is 78
// characters wide with its margin. The eighth ends in a colon that announces the closing line.
inline constexpr Text kSecondHalf[] = {
    "   5) You find it hard to judge how a business may develop and what people"_cp866,
    "   are capable of, and you do not take easily to anything out of the ordinary."_cp866,
    "   6) You dislike anything unpredictable, any change or sudden shift, and"_cp866,
    "   prefer events to take a calm and planned course."_cp866,
    "   7) Your manner is courteous; you keep to the norms accepted in society and"_cp866,
    "   believe in upholding traditions."_cp866,
    "   8) You keep yourself to yourself and prefer not to show your moods, but at"_cp866,
    "   times your feelings get out of control and you cannot restrain yourself:"_cp866,
};

}  // namespace maxim

// What the colon leads up to is "you may even strike someone who has offended you." Should the
// colon sentence be reworded, this literal has to change with it.
inline constexpr Portrait kMaxim =
    portrait<"   you may even strike someone who has offended you.", 3, "Quit y/n">(
        maxim::kFirstHalf, maxim::kSecondHalf);

}  // namespace psychotype::en::portraits
