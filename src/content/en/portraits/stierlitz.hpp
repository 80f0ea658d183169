/*
 * Holds the English text of one result page as compile-time data; nothing here runs when the
 * program does. The two line arrays go to portrait(), which stores them next to a final prompt
 * joined from its template arguments, and the table row with code 1358 takes the finished
 * Portrait. The arrays sit in a namespace of their own because the other portrait headers use the
 * same two array names and psychotype_table.hpp includes them all together.
 */
#pragma once
// Portrait of Stierlitz, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace stierlitz {

// Points 1 to 4 stand above the row's continue prompt. Line breaks are fixed by hand, one element
// per printed row, so rewording a point may mean moving words between its neighbouring strings.
inline constexpr Text kFirstHalf[] = {
    "1) You are geared to practical work and can turn out high-quality products"_cp866,
    "and achieve tangible results. You prefer to work neatly, thoroughly and"_cp866,
    "methodically, finishing whatever you start. You are skilled at putting"_cp866,
    "people's work to good use, sharing out duties sensibly."_cp866,
    "2) You tend to work from general principles, fitting the particular into an"_cp866,
    "all-embracing system. You believe that in public life, too, people should keep"_cp866,
    "to the generally accepted rules. For you, the law is above all else."_cp866,
    "3) You strive for proportion and balance in search of overall harmony, guided"_cp866,
    "by the principle that to live comfortably is to work efficiently. At home you"_cp866,
    "make do with the essentials and cannot abide clutter. You have a retentive,"_cp866,
    "almost photographic memory: you remember details effortlessly."_cp866,
    "4) You readily judge the strength of will of those close to you, but do not"_cp866,
    "try to dominate anyone. You behave as the situation requires: you do not push"_cp866,
    "to be in charge, nor do you trail behind; you calmly take your proper place."_cp866,
};

// The three leading blanks are part of the text and have to be typed in any added line. Point 8
// stops at "and" because its sentence runs on into the final prompt; ending it here would break
// the sentence on the page.
inline constexpr Text kSecondHalf[] = {
    "   5) You have no time for anything that cannot be seen or touched. Fantasies,"_cp866,
    "   dreams and premonitions are not for you."_cp866,
    "   6) You are not good at seeing new possibilities in anything and prefer to"_cp866,
    "   hold on to the old, tried and tested ways. You are conservative."_cp866,
    "   7) You are not at home with emotions and the fine shades of feeling. You"_cp866,
    "   cannot always keep yourself in check, so at times you may suddenly blow up"_cp866,
    "   and shout at those around you."_cp866,
    "   8) You believe in keeping to moral norms, and you take pains to maintain"_cp866,
    "   the image of a restrained, well-mannered person who knows what is proper."_cp866,
    "   Yet in an unfamiliar situation you often do not know how to behave, and"_cp866,
};

}  // namespace stierlitz

// The last line has 35 characters, so with 9 blanks the closing words start at offset 44 and the
// prompt ends at 52, within the limit of 76. A longer last line may need fewer blanks.
inline constexpr Portrait kStierlitz =
    portrait<"   you may find yourself at a loss.", 9, "Quit y/n">(stierlitz::kFirstHalf,
                                                                   stierlitz::kSecondHalf);

}  // namespace psychotype::en::portraits
