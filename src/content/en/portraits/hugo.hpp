/*
 * Assembles a fixed description from two groups of numbered items and a separately passed ending.
 * Everything is constexpr, so the constant is computed by the compiler and needs no set-up at run
 * time.
 */
#pragma once
// Portrait of Hugo, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace hugo {

// Item 2 is the long one with four lines against two for each of the others. Its third line opens
// a new sentence at the left edge without a number, and still belongs to item 2.
inline constexpr Text kFirstHalf[] = {
    "1) You believe that a good mood is the measure of all values, and that"_cp866,
    "everyone should do all they can to create it and make it grow."_cp866,
    "2) You believe that the laws of morality must be followed: that is what they"_cp866,
    "are there for, to show people the right way to behave when it matters."_cp866,
    "You find close personal contact easy and are convinced that everyone deserves"_cp866,
    "attention and support."_cp866,
    "3) Few can match you when it comes to creating a cosy, festive atmosphere in"_cp866,
    "the family and among friends."_cp866,
    "4) You do not impose yourself on others, but you stand up firmly for your"_cp866,
    "dignity when it is slighted."_cp866,
};

// Items 5 to 8 take two entries each, eight in all. The opening line measures 78 characters with
// its margin. The last entry ends in "manage this on", which needs the closing line to be
// complete.
inline constexpr Text kSecondHalf[] = {
    "   5) You are a realist: it is hard for you to indulge in dreams and fantasies"_cp866,
    "   for long, and just as hard to forecast accurately how events will develop."_cp866,
    "   6) An uncertain situation frightens you, since you find it hard to picture"_cp866,
    "   which way it may turn and how it will end."_cp866,
    "   7) You find it hard to work methodically and efficiently: emotions"_cp866,
    "   overwhelm you, and at times you act without thinking things through."_cp866,
    "   8) Of course, it is good to have everything organised and the key points"_cp866,
    "   of the work thought out in advance, but you find it hard to manage this on"_cp866,
};

}  // namespace hugo

// "Your own, and you would be glad of some help." follows directly on "on". Its three leading
// spaces repeat the margin of the lines before it, which would otherwise be lost for this one
// line.
inline constexpr Portrait kHugo =
    portrait<"   your own, and you would be glad of some help.", 15, "Quit y/n">(hugo::kFirstHalf,
                                                                                 hugo::kSecondHalf);

}  // namespace psychotype::en::portraits
