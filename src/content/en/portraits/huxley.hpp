/*
 * Stores one portrait as lines broken in advance and combines them at compile time. The closing
 * line travels as a template argument and not as an array entry, so the second array on its own is
 * an unfinished text.
 */
#pragma once
// Portrait of Huxley, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace huxley {

// Nine lines: three for item 1 and two for each of items 2 to 4. Each item starts on a fresh
// entry, so rewording one leaves the breaks of the others alone.
inline constexpr Text kFirstHalf[] = {
    "1) What matters most to you, and interests you most, is to find, see and"_cp866,
    "understand a new possibility in anything at all. You can pick the most"_cp866,
    "valuable and promising of many options and never miss your chance."_cp866,
    "2) You like to daydream and let your imagination run free, yet you can also"_cp866,
    "forecast fairly accurately how events will develop."_cp866,
    "3) You have a gift for inspiring people to take up a promising cause, and you"_cp866,
    "can deftly juggle the moods and relationships of those around you."_cp866,
    "4) You believe that a bad mood should be kept to yourself and not put on"_cp866,
    "display, while a good one is best shared with friends."_cp866,
};

// Seven lines for items 5 to 8. The only one for item 8 is 79 characters long with its margin and
// ends in "find it hard to".
inline constexpr Text kSecondHalf[] = {
    "   5) Routine, job descriptions, regulations and reporting appeal to you least"_cp866,
    "   of all: fitting into any kind of framework weighs on you."_cp866,
    "   6) You work only when the mood takes you, and big-picture tasks come more"_cp866,
    "   easily to you than careful work on the details."_cp866,
    "   7) You use the force of your will only in self-defence and never resort to"_cp866,
    "   it to attack."_cp866,
    "   8) You take little interest in the world of material things, find it hard to"_cp866,
};

}  // namespace huxley

// Gives the verb that "find it hard to" lacks: "keep them in order and can be careless with
// money." With it the indented half comes to 7 + 1 = 8 lines.
inline constexpr Portrait kHuxley =
    portrait<"   keep them in order and can be careless with money.", 4, "Quit y/n">(
        huxley::kFirstHalf, huxley::kSecondHalf);

}  // namespace psychotype::en::portraits
