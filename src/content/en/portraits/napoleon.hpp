/*
 * Combines two arrays of numbered lines with a short final line into one portrait constant. All
 * the parts are namespace-scope constants with static storage, so they exist for the whole run of
 * the program.
 */
#pragma once
// Portrait of Napoleon, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace napoleon {

// Eleven lines, since item 1 needs four; item 2 has three and items 3 and 4 two each. The third
// line, ending in "at once who", is 78 characters long. The single quotes around 'us' and 'them'
// need no escaping inside a string literal.
inline constexpr Text kFirstHalf[] = {
    "1) You are forceful, a strong personality. You drive relentlessly towards your"_cp866,
    "goal and try to reach it at any cost, letting no obstacle stop you. You are a"_cp866,
    "good judge of the strength of will of those close to you and sense at once who"_cp866,
    "among them can get their own way and who will give in."_cp866,
    "2) You like looking after the health and well-being of your family and the"_cp866,
    "look of your home, and you are good at it. You cook well, guided by general"_cp866,
    "principles of what is healthy and sensible."_cp866,
    "3) You divide people into 'us' and 'them', into superiors and inferiors, and"_cp866,
    "you yourself aim for the highest possible place in the hierarchy."_cp866,
    "4) You can judge how much distance to keep from people and easily manipulate"_cp866,
    "them to reach your goals."_cp866,
};

// Nine lines: three for item 5, then two each. The last entry stops before its noun at "much too
// firmly rooted in", so it has to remain the last.
inline constexpr Text kSecondHalf[] = {
    "   5) Systems, structures, objective laws: these are areas where you feel far"_cp866,
    "   from at home. You find it hard to think a problem through deeply and"_cp866,
    "   thoroughly and to get to the bottom of it."_cp866,
    "   6) As a rule you are full of energy, yet at times you act chaotically,"_cp866,
    "   haphazardly and rashly, and so you may make a mess of things."_cp866,
    "   7) You try to play the part of someone who sees into the heart of events,"_cp866,
    "   and you often overrate your own insight."_cp866,
    "   8) You are a doer, not one to spend long on dreams and fantasies"_cp866,
    "   about distant prospects: you are much too firmly rooted in"_cp866,
};

}  // namespace napoleon

// Just two words, "concrete reality.", are left for the closing line, which brings the whole
// description to 11 + 9 + 1 = 21 lines.
inline constexpr Portrait kNapoleon =
    portrait<"   concrete reality.", 1, "Quit y/n">(napoleon::kFirstHalf, napoleon::kSecondHalf);

}  // namespace psychotype::en::portraits
