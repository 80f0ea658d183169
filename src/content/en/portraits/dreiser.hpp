#pragma once
// Portrait of Dreiser, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace dreiser {

inline constexpr Text kFirstHalf[] = {
    "1) You are a moralist: keeping to the laws of morality comes first for you."_cp866,
    "Traditions and rituals that help people through hard times matter to you."_cp866,
    "2) You are very emotional, but your feelings are hidden deep inside. If you"_cp866,
    "notice that people are taking advantage of your kindness too freely, you"_cp866,
    "may suddenly blow up and shout at the offender."_cp866,
    "3) Behind your easy-going exterior lie a demanding nature and a persistence"_cp866,
    "that sooner or later make themselves felt."_cp866,
    "4) You are neat and tidy and love order and cleanliness, giving them much"_cp866,
    "time and effort on the principle that cleanliness is the key to health."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You find it hard to see the hidden causes that set a mechanism going,"_cp866,
    "   and you do not always understand what lies behind people's actions. So you"_cp866,
    "   may suspect deceit or cunning where there is none."_cp866,
    "   6) You are poor at forecasting how events will develop and can be badly"_cp866,
    "   wrong, especially where the distant future is concerned. As a rule you see"_cp866,
    "   only the gain of the moment."_cp866,
    "   7) With your practical turn of mind, you find abstract theories hard going."_cp866,
    "   8) Conscientious as you are, you cannot organise work smoothly and"_cp866,
    "   efficiently. You succeed only through persistence, at the cost of a great"_cp866,
};

}  // namespace dreiser

inline constexpr Portrait kDreiser = portrait<"   deal of time and effort.", 10, "Quit y/n">(
    dreiser::kFirstHalf, dreiser::kSecondHalf);

}  // namespace psychotype::en::portraits
