/*
 * Holds one character description as two arrays of ready-broken lines and joins them with a
 * closing line into a compile-time constant. The inner namespace is needed because the other
 * portrait headers use the same two array names inside psychotype::en::portraits.
 */
#pragma once
// Portrait of Balzac, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace balzac {

// Items 1 to 4, broken by hand into 10 lines that start at the left edge. The comma after each
// literal matters: without it the compiler joins two neighbours into one entry, leaving 9.
inline constexpr Text kFirstHalf[] = {
    "1) You see everything that happens in the world as a process in motion. Being"_cp866,
    "able to travel back and forth in time in your mind, you can look far ahead."_cp866,
    "By nature you are a sceptic and a critic."_cp866,
    "2) Out of many options you can choose the most sensible one. You look to the"_cp866,
    "distant future and think about what will happen many years from now."_cp866,
    "3) Your energy for work is highly selective. Once you have found your cause,"_cp866,
    "you work tirelessly and may find it hard to stop. You can find the one link"_cp866,
    "that, once pulled, brings the whole chain out with it."_cp866,
    "4) Meticulous and scrupulous to the point of pedantry, you can bring scattered"_cp866,
    "information together into an orderly system."_cp866,
};

// Items 5 to 8 in 13 lines, with the three-space margin typed into each. The last entry stops in
// mid-sentence at "things get", so nothing may be added after it.
inline constexpr Text kSecondHalf[] = {
    "   5) You try not to act where emotions are involved, since you are not sure"_cp866,
    "   you can always keep your feelings under control. At times you withdraw"_cp866,
    "   into yourself and behave unpredictably, surprising not only those around"_cp866,
    "   you but yourself as well."_cp866,
    "   6) You like to keep in close touch with the people dear to you and try to"_cp866,
    "   be polite and tactful, but you do not always succeed: you can hurt the"_cp866,
    "   person you are talking to without even noticing."_cp866,
    "   7) A cosy and comfortable home is a fine thing, but if keeping it so"_cp866,
    "   takes up too much of your time and effort, you would rather someone"_cp866,
    "   else saw to it."_cp866,
    "   8) At times you find it hard to make yourself take the steps that are"_cp866,
    "   needed, and your will seems paralysed. At such moments a push from"_cp866,
    "   outside comes to the rescue: once someone spurs you on, things get"_cp866,
};

}  // namespace balzac

// Completes item 8: "things get" runs on into "moving at last.", which makes 10 + 13 + 1 = 24
// lines of description.
inline constexpr Portrait kBalzac =
    portrait<"   moving at last.", 6, "Quit y/n">(balzac::kFirstHalf, balzac::kSecondHalf);

}  // namespace psychotype::en::portraits
