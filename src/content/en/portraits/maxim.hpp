#pragma once
// Portrait of Maxim, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace maxim {

inline constexpr Text kFirstHalf[] = {
    "1) You are a person of structure, who seeks to find a system in everything,"_cp866,
    "to fit into it, follow it and improve it by creating rules, instructions and"_cp866,
    "standards. You are very fond of collecting things."_cp866,
    "2) You can work on a large scale: you tackle the main thing first and may leave"_cp866,
    "the small things for later."_cp866,
    "3) You carry out your programme purposefully, keeping order and discipline and"_cp866,
    "demanding the same of those around you. You make a point of taking your proper"_cp866,
    "place in the hierarchy, preferably a high one."_cp866,
    "4) You can make your surroundings comfortable and you like doing so. You are an"_cp866,
    "aesthete and have a good sense of how well the people around you are living."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You find it hard to judge how production may develop and what people are"_cp866,
    "   capable of, and you find anything unusual hard to accept."_cp866,
    "   6) You dislike anything unpredictable, any changes or sudden leaps, and"_cp866,
    "   prefer a calm, orderly course of events."_cp866,
    "   7) You keep to a correct style of behaviour, observe the norms accepted in"_cp866,
    "   society and consider it necessary to preserve traditions."_cp866,
    "   8) A private person, you prefer not to show your moods, but at times your"_cp866,
    "   feelings break loose and you cannot hold yourself back, so that you may even"_cp866,
};

}  // namespace maxim

inline constexpr Portrait kMaxim =
    portrait<"   strike someone who has offended you.", 3, "Quit y/n">(maxim::kFirstHalf,
                                                                       maxim::kSecondHalf);

}  // namespace psychotype::en::portraits
