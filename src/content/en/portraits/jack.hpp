/*
 * Prepares a portrait constant from two line arrays, the first for items 1 to 4 and the second for
 * items 5 to 8 up to the last line. The enclosing namespace is shared with the other portraits,
 * the arrays' own is not.
 */
#pragma once
// Portrait of Jack London, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace jack {

// Ten lines divided three, two, three and two. The first already has 78 characters, so words added
// to it have to push others on to the next entry.
inline constexpr Text kFirstHalf[] = {
    "1) Your psychotype is one of the most dynamic. You work willingly, fully aware"_cp866,
    "of every step you take. You prefer not to fritter away your energy on trifles"_cp866,
    "but to tackle tasks in large chunks."_cp866,
    "2) You can systematise things and build a system that works efficiently and"_cp866,
    "takes every detail into account."_cp866,
    "3) You can make long-term forecasts. In you, practicality goes hand in hand"_cp866,
    "with romanticism. You are an inventor and an innovator, and you adore"_cp866,
    "practical jokes."_cp866,
    "4) You look to the distant future, successfully pick the most sensible of"_cp866,
    "many options and are seldom wrong."_cp866,
};

// Nine lines, four of them for item 5, which is broken earlier than the items after it. Item 8 has
// one entry here, cut off at "but here you would like".
inline constexpr Text kSecondHalf[] = {
    "   5) You find it hard to make your home comfortable and to judge"_cp866,
    "   the state of your own health. You prefer a healthy way of life"_cp866,
    "   and sporty clothes. You love hiking, overcoming obstacles and"_cp866,
    "   travel of every kind."_cp866,
    "   6) You are not inclined to extend your influence by direct pressure: you"_cp866,
    "   would rather invent something new to outflank your rivals and get ahead."_cp866,
    "   7) Not being at home with emotional subtleties and drawing-room intrigue,"_cp866,
    "   you prefer to behave in an open, friendly, democratic way."_cp866,
    "   8) You respect moral norms and traditions, but here you would like"_cp866,
};

}  // namespace jack

// The missing object follows as "someone to guide you and tell you what to do and how." Both
// literals are plain, without the _cp866 suffix that the array entries carry, because they are
// given as template arguments.
inline constexpr Portrait kJack =
    portrait<"   someone to guide you and tell you what to do and how.", 1, "Quit y/n">(
        jack::kFirstHalf, jack::kSecondHalf);

}  // namespace psychotype::en::portraits
