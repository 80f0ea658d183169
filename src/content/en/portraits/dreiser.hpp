#pragma once
// Portrait of Dreiser, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace dreiser {

inline constexpr Text kFirstHalf[] = {
    "1) A moralist, you hold that keeping the laws of morality comes first."_cp866,
    "Traditions and rituals that help people through hard times matter to you."_cp866,
    "2) You are a very emotional person, but your feelings are hidden deep inside."_cp866,
    "If you notice that your kindness is being exploited too unceremoniously, you"_cp866,
    "may suddenly explode and shout at the offender."_cp866,
    "3) Your easygoing exterior hides a demanding and persistent nature that sooner"_cp866,
    "or later makes itself felt."_cp866,
    "4) A tidy person, you love order and cleanliness and give them much time and"_cp866,
    "effort, following the principle that cleanliness is the key to health."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You have difficulty seeing the hidden causes that set one mechanism or"_cp866,
    "   another in motion, and you do not always understand what drives people's"_cp866,
    "   actions. So you may suspect deceit or cunning where there is none."_cp866,
    "   6) You are poor at forecasting how events will develop and can be seriously"_cp866,
    "   mistaken, especially where the distant future is concerned. As a rule, you"_cp866,
    "   see only the immediate gain."_cp866,
    "   7) Abstract theories come hard to you, with your practical turn of mind."_cp866,
    "   8) A conscientious person, you nevertheless cannot organise work clearly and"_cp866,
    "   efficiently. You achieve success only through persistence, at the cost of a"_cp866,
};

}  // namespace dreiser

inline constexpr Portrait kDreiser = portrait<"   great deal of time and effort.", 10, "Quit y/n">(
    dreiser::kFirstHalf, dreiser::kSecondHalf);

}  // namespace psychotype::en::portraits
