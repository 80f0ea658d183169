#pragma once
// Portrait of Jack, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace jack {

inline constexpr Text kFirstHalf[] = {
    "1) Your psychotype is one of the most dynamic. You work willingly and with full"_cp866,
    "awareness of every step you take. You prefer not to fritter yourself away on"_cp866,
    "trifles but to tackle tasks in large blocks."_cp866,
    "2) You can systematise things and build an efficiently working system that"_cp866,
    "takes every detail into account."_cp866,
    "3) You are able to make long-term forecasts. In you, practicality goes together"_cp866,
    "with romanticism. You are an inventor and an innovator, and you adore"_cp866,
    "practical jokes."_cp866,
    "4) You look to the distant future, successfully choose the most expedient of"_cp866,
    "many options and are seldom wrong."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You find it hard to make your home comfortable and to judge your own"_cp866,
    "   state of health correctly. You prefer a healthy way of life and clothes"_cp866,
    "   in a sporty style. You love hiking, overcoming obstacles and travel"_cp866,
    "   of every kind."_cp866,
    "   6) You do not tend to spread your influence by direct pressure: you would"_cp866,
    "   rather invent something new to outflank your rivals and get ahead."_cp866,
    "   7) Being no expert in emotional subtleties and drawing-room intrigues, you"_cp866,
    "   prefer an open, friendly, democratic style of behaviour."_cp866,
    "   8) You respect moral norms and traditions, but in this area you would like"_cp866,
};

}  // namespace jack

inline constexpr Portrait kJack =
    portrait<"   someone to guide you and tell you what to do and how.", 1, "Quit y/n">(
        jack::kFirstHalf, jack::kSecondHalf);

}  // namespace psychotype::en::portraits
