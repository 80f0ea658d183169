#pragma once
// Portrait of Hugo, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace hugo {

inline constexpr Text kFirstHalf[] = {
    "1) You believe that a good mood is the measure of all values, so it must be"_cp866,
    "created and multiplied with all your might."_cp866,
    "2) You believe that the laws of morality must be followed: that is what they"_cp866,
    "exist for, to show a person the right course of conduct at the right moment."_cp866,
    "You communicate easily at close range and are convinced that everyone deserves"_cp866,
    "attention and support."_cp866,
    "3) Few can match you at creating a cosy, festive atmosphere in the family"_cp866,
    "and among friends."_cp866,
    "4) You do not impose your will on others, but you stand up firmly for your"_cp866,
    "dignity when it is slighted."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) A realist, you find it hard to indulge in dreams and fantasies for long;"_cp866,
    "   nor is it easy for you to forecast precisely how events will develop."_cp866,
    "   6) Uncertainty frightens you, because you find it hard to picture how a"_cp866,
    "   situation may turn out and how it will end."_cp866,
    "   7) You find it hard to work in a planned and efficient way: emotions"_cp866,
    "   overwhelm you, and at times you act without thinking things through."_cp866,
    "   8) It is good, of course, when everything is in a system and the key points"_cp866,
    "   of the work are thought out in advance, but this is hard for you to achieve"_cp866,
};

}  // namespace hugo

inline constexpr Portrait kHugo =
    portrait<"   alone, and you would welcome some help.", 15, "Quit y/n">(hugo::kFirstHalf,
                                                                           hugo::kSecondHalf);

}  // namespace psychotype::en::portraits
