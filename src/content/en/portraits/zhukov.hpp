/*
 * Supplies the page text for the row with code 2358 as constants evaluated by the compiler. The
 * body is split in two so that the page can pause between the halves, and the tail of point 8 is
 * split off again because it shares a row with the quit question. portrait() puts these pieces
 * together, and the table refers to the result by name.
 */
#pragma once
// Portrait of Zhukov, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace zhukov {

// These lines start in the first column, unlike the second half, so the number of a point is the
// first character of its row.
inline constexpr Text kFirstHalf[] = {
    "1) Your main qualities are a strong will, an irrepressible thirst for action,"_cp866,
    "a competitive streak and decisiveness. Winning matters to you above all."_cp866,
    "2) You can make a home comfortable and any household object easy to use, but"_cp866,
    "only if you still have the energy for it after overcoming obstacles. You have"_cp866,
    "good taste in clothes."_cp866,
    "3) You can calculate the balance of forces precisely and tell the main thrust"_cp866,
    "from the side issues. You are a superb organiser, equal to an"_cp866,
    "undertaking of any size."_cp866,
    "4) You prefer to work on a grand scale; small details do not interest you and"_cp866,
    "only distract you from the job."_cp866,
};

// The sentence of point 8 breaks off after "guessing" and is finished by the prompt text; adding
// its ending here as well would show it twice.
inline constexpr Text kSecondHalf[] = {
    "   5) You are at ease in close personal contact with anyone, but you find it"_cp866,
    "   hard to pick up the nuances of relations between people. You hide your"_cp866,
    "   feelings, and to others you seem clad in armour."_cp866,
    "   6) You are harsh in showing your emotions and moods: you may shout at"_cp866,
    "   someone without even sensing that you have hurt them."_cp866,
    "   7) You find it hard to see anything new; you do not notice opportunities as"_cp866,
    "   they open up and prefer to follow a tried and tested path."_cp866,
    "   8) You reject everything irrational, believing there is no point in guessing"_cp866,
};

}  // namespace zhukov

// The prompt text is a plain literal without _cp866, because joinFinalPrompt() converts it through
// kConverted. Here 35 + 15 + 8 = 58 characters, with the closing words viewed from offset 50.
inline constexpr Portrait kZhukov = portrait<"   where it is easier to calculate.", 15, "Quit y/n">(
    zhukov::kFirstHalf, zhukov::kSecondHalf);

}  // namespace psychotype::en::portraits
