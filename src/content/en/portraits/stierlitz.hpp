#pragma once
// Portrait of Stierlitz, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace stierlitz {

inline constexpr Text kFirstHalf[] = {
    "1) You are geared to practical activity and can turn out high-quality"_cp866,
    "products, achieving tangible results. You prefer to work neatly, thoroughly and"_cp866,
    "consistently, seeing what you have started through to the end. You make skilful"_cp866,
    "use of people's labour as a factor of production, distributing duties sensibly."_cp866,
    "2) You tend towards principled approaches that let you fit particulars into a"_cp866,
    "global system. You believe that generally accepted rules should be observed in"_cp866,
    "public life too. For you, the law is above everything."_cp866,
    "3) You strive for proportion and balance in search of overall harmony, guided"_cp866,
    "by the principle that to live comfortably is to work efficiently. At home you"_cp866,
    "make do with what is necessary and cannot stand clutter. You have a tenacious,"_cp866,
    "almost photographic memory: you remember details without effort."_cp866,
    "4) You readily judge the strength of will of those close to you, but do not try"_cp866,
    "to suppress anyone. You behave as the situation requires: you neither push to"_cp866,
    "be boss nor trail behind, but calmly take your proper place."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You do not accept anything that cannot be seen or touched. Fantasies,"_cp866,
    "   dreams and premonitions are not for you."_cp866,
    "   6) You are poor at seeing new possibilities in anything and prefer to hold"_cp866,
    "   on to the well-tried old. You are a conservative."_cp866,
    "   7) You are not at home in the sphere of emotions and fine shades of feeling."_cp866,
    "   You cannot always keep yourself in hand, so at times you may suddenly"_cp866,
    "   explode and shout at those around you."_cp866,
    "   8) You consider it necessary to keep to moral norms and diligently"_cp866,
    "   maintain the image of a restrained, well-bred person who knows the rules"_cp866,
    "   of propriety. Yet in an unfamiliar situation you often do not know how to"_cp866,
};

}  // namespace stierlitz

inline constexpr Portrait kStierlitz = portrait<"   behave and may lose your head.", 9, "Quit y/n">(
    stierlitz::kFirstHalf, stierlitz::kSecondHalf);

}  // namespace psychotype::en::portraits
