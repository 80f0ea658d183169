#pragma once
// Portrait of Zhukov, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace zhukov {

inline constexpr Text kFirstHalf[] = {
    "1) Your main qualities are a strong will, an indomitable thirst for action, a"_cp866,
    "sporting spirit and decisiveness. What matters most to you is victory."_cp866,
    "2) You can create comfort and make any household object convenient, but only"_cp866,
    "if you have strength left for it after overcoming obstacles. You choose your"_cp866,
    "clothes with taste."_cp866,
    "3) You can calculate the balance of forces precisely and tell the"_cp866,
    "main thrust from side issues. You are a superb organiser, equal to a"_cp866,
    "task of any scale."_cp866,
    "4) You prefer to work on a large scale; small details do not interest you and"_cp866,
    "only distract you from the task."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You communicate easily with anyone at close range, but you find it hard"_cp866,
    "   to catch the nuances of relations between people. You hide your feelings,"_cp866,
    "   and to others you seem clad in armour."_cp866,
    "   6) You are abrupt in showing your own emotions and moods: you may shout at"_cp866,
    "   someone without even sensing that you have hurt them."_cp866,
    "   7) You find it hard to see anything new; you do not notice opportunities as"_cp866,
    "   they open up and prefer a path proven in practice."_cp866,
    "   8) You reject everything irrational, believing there is no point in guessing"_cp866,
};

}  // namespace zhukov

inline constexpr Portrait kZhukov =
    portrait<"   where it is simpler to calculate.", 15, "Quit y/n">(zhukov::kFirstHalf,
                                                                     zhukov::kSecondHalf);

}  // namespace psychotype::en::portraits
