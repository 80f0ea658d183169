/*
 * Builds a portrait out of two arrays of lines and one further line that ends the text. The arrays
 * differ in layout, the first flush left and the second indented, and that difference lives in the
 * literals themselves.
 */
#pragma once
// Portrait of Hamlet, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace hamlet {

// Items 1 and 4 take three lines each, items 2 and 3 two, which gives 10. A comma dropped between
// two of them would still compile as one joined literal and yield a single overlong line.
inline constexpr Text kFirstHalf[] = {
    "1) For you, life is a realm of emotions, which you direct as skilfully as a"_cp866,
    "conductor directs an orchestra. Without a surge of drama every so often, you"_cp866,
    "feel that life is passing you by and leaving you on the sidelines."_cp866,
    "2) You aim to be a model of how emotions should be expressed, showing others"_cp866,
    "how to behave in any given situation."_cp866,
    "3) You foresee very well how events may develop. You have a vivid imagination"_cp866,
    "and an artistic sense."_cp866,
    "4) You are excellent at spotting the hidden potential of any person. You can"_cp866,
    "captivate people with your fantasies and get them to follow you, and if need"_cp866,
    "be even manipulate them."_cp866,
};

// Eight lines, of which item 8 has just one: its other line is the template argument below.
// Whoever counts or rewraps item 8 has to include both.
inline constexpr Text kSecondHalf[] = {
    "   5) You are not very sure that you read your body's needs correctly, and you"_cp866,
    "   cannot always run a household well or manage money sensibly."_cp866,
    "   6) You assert your will unpredictably, and mainly over those close to you."_cp866,
    "   At times you stubbornly insist on having your own way even when there is"_cp866,
    "   little point in it."_cp866,
    "   7) Working on a large scale does not come easily to you: you prefer fine,"_cp866,
    "   careful and scrupulous work."_cp866,
    "   8) You find it hard to fit into a definite system and follow it strictly,"_cp866,
};

}  // namespace hamlet

// After "follow it strictly," the text goes on with "though you do try." and a further short
// sentence, so this argument holds more than the end of a clause.
inline constexpr Portrait kHamlet =
    portrait<"   though you do try. You need help with this.", 4, "Quit y/n">(hamlet::kFirstHalf,
                                                                              hamlet::kSecondHalf);

}  // namespace psychotype::en::portraits
