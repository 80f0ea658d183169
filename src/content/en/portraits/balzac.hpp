#pragma once
// Portrait of Balzac, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace balzac {

inline constexpr Text kFirstHalf[] = {
    "1) You perceive all the processes going on in the world in their dynamics. Your"_cp866,
    "ability to travel in your mind along the axis of time lets you look far ahead."_cp866,
    "By nature you are a sceptic and a critic."_cp866,
    "2) You can choose the most expedient of many options. You look to the distant"_cp866,
    "future and think about what will happen many years from now."_cp866,
    "3) Your capacity for work is highly selective. Once you have found your cause,"_cp866,
    "you work tirelessly and may find it hard to stop. You can find the key link by"_cp866,
    "which the whole chain can be pulled out."_cp866,
    "4) A meticulous and scrupulous pedant, you can bring scattered information"_cp866,
    "into an orderly system."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You try to stay out of the emotional sphere, since you are not sure"_cp866,
    "   you will always manage to keep your feelings under control. At times you"_cp866,
    "   withdraw into yourself and behave unpredictably, not only for those around"_cp866,
    "   you but for yourself as well."_cp866,
    "   6) You like to keep in close touch with the people dear to you and try to"_cp866,
    "   behave politely and tactfully, but you do not always succeed: you can hurt"_cp866,
    "   the other person without even noticing it."_cp866,
    "   7) It is good when a home is cosy and comfortable, but if looking after"_cp866,
    "   that takes up too much of your time and effort, it is better to let someone"_cp866,
    "   else see to it."_cp866,
    "   8) Sometimes you find it hard to make yourself take the action that"_cp866,
    "   is needed, and it seems as if your will were paralysed. At such"_cp866,
    "   moments a push from outside helps: let someone spur you on, and things"_cp866,
};

}  // namespace balzac

inline constexpr Portrait kBalzac =
    portrait<"   finally start to move.", 6, "Quit y/n">(balzac::kFirstHalf, balzac::kSecondHalf);

}  // namespace psychotype::en::portraits
