#pragma once
// Portrait of Robespierre, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace robespierre {

inline constexpr Text kFirstHalf[] = {
    "1) Your thinking is analytical. You try to grasp the general laws"_cp866,
    "behind what happens and build in your mind a model of the world based on"_cp866,
    "your own experience."_cp866,
    "2) You work scrupulously and meticulously, love precision and order in"_cp866,
    "everything and pay attention to every detail."_cp866,
    "3) You seek to get to the essence of things and phenomena, look for the root"_cp866,
    "causes of events and generate new ideas."_cp866,
    "4) You can foresee the build-up of major events and the approach of dangers"_cp866,
    "on a global scale."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You cannot stand being pressured in any way, and you tolerate neither"_cp866,
    "   rudeness nor boorishness."_cp866,
    "   6) Perhaps, being no great expert in matters of health and well-being, you"_cp866,
    "   also feel unsure of yourself where harmony and proportion are concerned."_cp866,
    "   7) You consider it necessary to observe moral norms and traditions. You"_cp866,
    "   behave correctly, prefer intellectual to emotional communication and keep a"_cp866,
    "   large psychological distance."_cp866,
    "   8) You are reserved in showing your feelings and rely on the norms accepted"_cp866,
    "   in society. You try not to get drawn into conflicts and, where you can,"_cp866,
};

}  // namespace robespierre

inline constexpr Portrait kRobespierre = portrait<"   avoid emotional contacts.", 8, "Quit y/n">(
    robespierre::kFirstHalf, robespierre::kSecondHalf);

}  // namespace psychotype::en::portraits
