#pragma once
// Portrait of Dostoevsky, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace dostoevsky {

inline constexpr Text kFirstHalf[] = {
    "1) What matters most to you are the moral norms of behaviour, which you always"_cp866,
    "try to follow. You consider it necessary to listen to everyone who needs it and"_cp866,
    "to help them with sympathy and care."_cp866,
    "2) Although you are very emotional, you believe that one should not dwell on"_cp866,
    "the bad or brood over failures for long: it is far more important to find the"_cp866,
    "good sides of life and to enjoy them."_cp866,
    "3) You have a fine sense for the prospects of any undertaking and can pick the"_cp866,
    "most promising of many options."_cp866,
    "4) A supporter of consistent action, you are cautious in everything you do and"_cp866,
    "often worry about the future."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) Anything connected with violence in any form affects you very painfully."_cp866,
    "   Pressure from outside provokes your resistance, yet you are capable of"_cp866,
    "   tyrannising yourself with all kinds of obligations."_cp866,
    "   6) You find everyday matters hard: running a household and buying everything"_cp866,
    "   needed in good time."_cp866,
    "   7) You readily submit to a system and order, but only if they are not"_cp866,
    "   imposed by force. Abstract theories do not interest you."_cp866,
    "   8) You are not always able to organise your work sensibly and so waste a"_cp866,
    "   lot of time and energy. You can work to the point of exhaustion and run"_cp866,
};

}  // namespace dostoevsky

inline constexpr Portrait kDostoevsky = portrait<"   yourself into the ground.", 13, "Quit y/n">(
    dostoevsky::kFirstHalf, dostoevsky::kSecondHalf);

}  // namespace psychotype::en::portraits
