/*
 * Joins an unindented and an indented array of lines with a final line to form one portrait. The
 * call is the only place where the three pieces meet, so the text reads as a whole only when they
 * are taken in that order.
 */
#pragma once
// Portrait of Robespierre, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace robespierre {

// Nine lines; item 1 runs to three, the last of them the single word "experience." Such a short
// line is an entry like the others and counts as a full line.
inline constexpr Text kFirstHalf[] = {
    "1) You have an analytical mind. You try to grasp the general laws behind"_cp866,
    "what happens and build a mental model of the world based on your own"_cp866,
    "experience."_cp866,
    "2) You work scrupulously and meticulously, love precision and order in"_cp866,
    "everything and pay attention to the smallest detail."_cp866,
    "3) You try to get to the essence of things and events, look for the root"_cp866,
    "causes of what happens and come up with new ideas."_cp866,
    "4) You can foresee major events while they are still brewing, and dangers on"_cp866,
    "a global scale as they approach."_cp866,
};

// Nine lines again, here with item 7 as the one that takes three. The first line of item 7 is 78
// characters wide, margin included. The array ends in a comma inside the sentence, after "where
// you can,".
inline constexpr Text kSecondHalf[] = {
    "   5) You simply cannot bear anyone trying to impose their will on you, and"_cp866,
    "   you tolerate neither rudeness nor boorishness."_cp866,
    "   6) Not knowing much about health and well-being, you may also feel unsure"_cp866,
    "   of yourself where harmony and proportion are concerned."_cp866,
    "   7) You believe in keeping to moral norms and traditions. You are courteous,"_cp866,
    "   prefer an intellectual exchange to an emotional one and keep people well"_cp866,
    "   at arm's length."_cp866,
    "   8) You are reserved in showing your feelings and go by the norms accepted"_cp866,
    "   in society. You try not to get drawn into conflicts and, where you can,"_cp866,
};

}  // namespace robespierre

// "Avoid emotional involvement." completes the clause after that comma, so the second half comes
// to 9 + 1 = 10 lines.
inline constexpr Portrait kRobespierre = portrait<"   avoid emotional involvement.", 8, "Quit y/n">(
    robespierre::kFirstHalf, robespierre::kSecondHalf);

}  // namespace psychotype::en::portraits
