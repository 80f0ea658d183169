/*
 * Defines a portrait constant from two blocks of fixed lines plus the end of the last sentence.
 * The blocks sit in a namespace of their own, while the finished constant is one level up beside
 * the other portraits.
 */
#pragma once
// Portrait of Dostoevsky, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace dostoevsky {

// Ten flush-left lines for items 1 to 4. The second, which ends in "helping them", is 78
// characters long, so even a small change of wording there can call for new line breaks in the
// rest of item 1.
inline constexpr Text kFirstHalf[] = {
    "1) What matters most to you are moral norms of behaviour, which you always try"_cp866,
    "to follow. You believe in listening to anyone who needs it and in helping them"_cp866,
    "with sympathy and care."_cp866,
    "2) Although you are very emotional, you believe that one should not dwell on"_cp866,
    "the bad or brood over failures for long: it is far more important to find the"_cp866,
    "good things in life and to enjoy them."_cp866,
    "3) You have an excellent feel for the possibilities of any undertaking and can"_cp866,
    "pick the most promising of many options."_cp866,
    "4) You favour a consistent course of action, are cautious in everything you do"_cp866,
    "and often worry about the future."_cp866,
};

// Nine lines for items 5 to 8, with the margin inside the literals. The closing entry breaks off
// after "until you drop and" and makes sense only together with the text given to portrait below.
inline constexpr Text kSecondHalf[] = {
    "   5) You find anything to do with violence, in any form, deeply distressing."_cp866,
    "   Pressure from outside provokes resistance in you, yet you are capable of"_cp866,
    "   tyrannising yourself with all kinds of obligations."_cp866,
    "   6) Everyday matters are hard for you: running a household and buying"_cp866,
    "   everything you need in good time."_cp866,
    "   7) You readily submit to a system and to order, but only if they are not"_cp866,
    "   imposed by force. Abstract theories hold no interest for you."_cp866,
    "   8) You cannot always organise your work sensibly, and so you waste a great"_cp866,
    "   deal of time and energy. You are capable of working until you drop and"_cp866,
};

}  // namespace dostoevsky

// The first literal carries its own three leading spaces so that "running yourself into the
// ground." keeps the margin of the second half. Its text is a template argument and therefore
// fixed at compile time.
inline constexpr Portrait kDostoevsky =
    portrait<"   running yourself into the ground.", 13, "Quit y/n">(dostoevsky::kFirstHalf,
                                                                     dostoevsky::kSecondHalf);

}  // namespace psychotype::en::portraits
