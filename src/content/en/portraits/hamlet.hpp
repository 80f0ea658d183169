#pragma once
// Portrait of Hamlet, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace hamlet {

inline constexpr Text kFirstHalf[] = {
    "1) For you, life is a realm of emotions, which you direct skilfully, like a"_cp866,
    "conductor leading an orchestra. Without an occasional surge of drama you feel"_cp866,
    "that life is passing you by and leaving you out of things."_cp866,
    "2) You strive to be a model of how to show emotions, demonstrating to others"_cp866,
    "how to behave in one situation or another."_cp866,
    "3) You foresee very well how events may develop. You have a vivid imagination"_cp866,
    "and an artistic sense."_cp866,
    "4) You are excellent at recognising the hidden potential of any person. You"_cp866,
    "can captivate people with your fantasies and get them to follow you, and when"_cp866,
    "necessary even manipulate them."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You are not very sure that you understand your body's needs correctly."_cp866,
    "   You cannot always run a household well or manage money sensibly."_cp866,
    "   6) Your displays of willpower are unpredictable and aimed mainly at the"_cp866,
    "   people close to you. At times you stubbornly push your own line even when"_cp866,
    "   there is little point in it."_cp866,
    "   7) Large-scale work does not come easily to you: you prefer fine, careful"_cp866,
    "   and scrupulous work."_cp866,
    "   8) You find it hard to fit into a definite system and follow it strictly,"_cp866,
};

}  // namespace hamlet

inline constexpr Portrait kHamlet =
    portrait<"   although you do try. In this you need help.", 4, "Quit y/n">(hamlet::kFirstHalf,
                                                                              hamlet::kSecondHalf);

}  // namespace psychotype::en::portraits
