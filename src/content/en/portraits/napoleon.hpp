#pragma once
// Portrait of Napoleon, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace napoleon {

inline constexpr Text kFirstHalf[] = {
    "1) You are an assertive person, a strong personality. You strive irresistibly"_cp866,
    "towards your goal and try to reach it at any cost, stopping at no obstacle. You"_cp866,
    "are a good judge of the willpower of those close to you and sense at once who"_cp866,
    "among them can get their own way and who will give in."_cp866,
    "2) You like looking after the health and well-being of your family and the"_cp866,
    "look of your home, and you are good at it. You cook well, guided by general"_cp866,
    "principles of what is healthy and sensible."_cp866,
    "3) You divide people into insiders and outsiders, superiors and inferiors, and"_cp866,
    "you yourself strive for as high a place as possible in the hierarchy."_cp866,
    "4) You can choose the right distance in dealing with people and easily"_cp866,
    "manipulate them to achieve your goals."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) Systems, structures, objective laws: these are areas where you are far"_cp866,
    "   from at your best. You find it hard to think a problem through deeply and"_cp866,
    "   thoroughly and get to the heart of it."_cp866,
    "   6) Usually a very energetic person, you sometimes act chaotically,"_cp866,
    "   haphazardly and rashly, and so you may make a mess of things."_cp866,
    "   7) You try to play the part of someone who sees to the core of events, and"_cp866,
    "   you often overrate your own insight."_cp866,
    "   8) You are a person of action and will not spend long on dreams"_cp866,
    "   and fantasies about distant prospects: you are far too firmly"_cp866,
};

}  // namespace napoleon

inline constexpr Portrait kNapoleon = portrait<"   tied to concrete reality.", 1, "Quit y/n">(
    napoleon::kFirstHalf, napoleon::kSecondHalf);

}  // namespace psychotype::en::portraits
