/*
 * Builds a Portrait constant at compile time from two arrays of printed lines and a final prompt.
 * The English table copies it into the row with code 2467, which supplies the headers and the
 * continue prompt shown between the halves. The text is therefore free of page logic: changing a
 * line here changes the page without touching the table.
 */
#pragma once
// Portrait of Yesenin, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace yesenin {

// The numbers "1)" to "4)" are typed into the strings; nothing generates or checks them, so they
// must stay in step when points are edited.
inline constexpr Text kFirstHalf[] = {
    "1) A dreamer and a romantic, you easily lose touch with reality. You can sense"_cp866,
    "events coming ahead of time and feel which way they are moving."_cp866,
    "2) You see people's hidden potential and their deeper nature. You can come up"_cp866,
    "with new ideas of your own in a field that interests you."_cp866,
    "3) You can influence people's moods and get the response you want from them,"_cp866,
    "not by pressure but by a surge of feeling. You are always ready to show"_cp866,
    "warmth and sympathy."_cp866,
    "4) You like to talk about moral questions and norms of behaviour, and you urge"_cp866,
    "others to follow them."_cp866,
};

// Point 8 has just one line here and ends with a colon, since what follows the colon is the
// template argument of portrait() below.
inline constexpr Text kSecondHalf[] = {
    "   5) Your energy for work is unpredictable and depends wholly on your mood."_cp866,
    "   You are often short of energy, so it can be very hard to make yourself"_cp866,
    "   get down to work."_cp866,
    "   6) Order, systems, hierarchies, structures... All this merely irritates"_cp866,
    "   and tires you, because you see no life or soul in it, and for you that is"_cp866,
    "   what matters most."_cp866,
    "   7) You have a fine sense of the beauty, harmony and proportion of the"_cp866,
    "   world around you, but you are poor at running a household and spend money"_cp866,
    "   none too wisely."_cp866,
    "   8) You find it hard to take the initiative, and leadership is not for you:"_cp866,
};

}  // namespace yesenin

// This prompt is close to the limit: 50 characters, 15 blanks and 8 closing characters make 73 of
// the 76 allowed. Four more characters would reach finalPromptLongerThan76Characters() and stop
// the build, unless blanks are taken out.
inline constexpr Portrait kYesenin =
    portrait<"   you always follow others rather than lead them.", 15, "Quit y/n">(
        yesenin::kFirstHalf, yesenin::kSecondHalf);

}  // namespace psychotype::en::portraits
