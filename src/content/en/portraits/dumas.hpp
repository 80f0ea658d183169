#pragma once
// Portrait of Dumas, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace dumas {

inline constexpr Text kFirstHalf[] = {
    "1) You believe that the main thing in life is to get as much pleasure out of"_cp866,
    "it as possible. You surround yourself with cosiness and comfort and are finely"_cp866,
    "attuned to the needs of your body: you are a gourmet and an aesthete."_cp866,
    "2) You reject forceful ways of solving problems, and you evade pressure on"_cp866,
    "yourself by skilfully withdrawing to a safe distance."_cp866,
    "3) You keep to a rule: negative emotions are to be avoided, and positive ones"_cp866,
    "created wherever possible."_cp866,
    "4) You communicate gently and easily at close range. You are a successful"_cp866,
    "mediator in disputes and can reconcile warring sides."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) Efficient, purposeful work is not your style: you are driven less by"_cp866,
    "   calculation and plans than by enthusiasm for the task."_cp866,
    "   6) You find it hard to fit into any orderly system, so you act"_cp866,
    "   spontaneously, adapting to the situation."_cp866,
    "   7) The distant future does not interest you much: what happens here and now"_cp866,
    "   matters far more."_cp866,
    "   8) You have no clear sense of the hidden possibilities of objects and"_cp866,
    "   phenomena: your attention is fixed on the visible and concrete, on what you"_cp866,
};

}  // namespace dumas

inline constexpr Portrait kDumas = portrait<"   can touch with your own hands.", 16, "Quit y/n">(
    dumas::kFirstHalf, dumas::kSecondHalf);

}  // namespace psychotype::en::portraits
