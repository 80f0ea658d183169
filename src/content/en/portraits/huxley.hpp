#pragma once
// Portrait of Huxley, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace huxley {

inline constexpr Text kFirstHalf[] = {
    "1) For you, the most important and interesting thing is to find, see and"_cp866,
    "understand a new possibility in anything at all. You can choose the most"_cp866,
    "valuable and promising of many options without missing your chance."_cp866,
    "2) You like to dream and fantasise, yet you can also forecast fairly accurately"_cp866,
    "how events will develop."_cp866,
    "3) You have a gift for inspiring people to take up a promising cause and can"_cp866,
    "deftly juggle the moods and relationships of those around you."_cp866,
    "4) You believe that a bad mood should be kept to yourself and not put on show,"_cp866,
    "while a good one is best shared with friends."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) Routine, job descriptions, regulations and reporting appeal to you least"_cp866,
    "   of all: fitting into any kind of framework is a burden to you."_cp866,
    "   6) You work only when you are in the mood, and large general tasks come"_cp866,
    "   easier to you than working carefully through details."_cp866,
    "   7) You bring the force of your will to bear only in self-defence and never"_cp866,
    "   resort to it in order to attack."_cp866,
    "   8) You take little interest in the world of material things, find it hard to"_cp866,
};

}  // namespace huxley

inline constexpr Portrait kHuxley =
    portrait<"   keep them in order and can be careless in money matters.", 4, "Quit y/n">(
        huxley::kFirstHalf, huxley::kSecondHalf);

}  // namespace psychotype::en::portraits
