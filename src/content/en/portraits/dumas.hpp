/*
 * Puts together a portrait from hand-broken lines in two arrays and a last line passed as a
 * template argument. The text of item 8 is thus spread over two places, and both have to be looked
 * at when it is reworded.
 */
#pragma once
// Portrait of Dumas, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace dumas {

// Nine entries without a margin; item 1 has three and the others two each. An entry that does not
// begin with a number continues the item above it.
inline constexpr Text kFirstHalf[] = {
    "1) You believe that the main thing in life is to get as much pleasure as"_cp866,
    "possible. You make everything around you cosy and comfortable, and you sense"_cp866,
    "your body's needs well: you are a gourmet and an aesthete."_cp866,
    "2) You reject forceful ways of solving problems, and when pressure is put on"_cp866,
    "you, you sidestep it by skilfully withdrawing to a safe distance."_cp866,
    "3) You follow a rule: negative emotions are to be avoided, and positive ones"_cp866,
    "created wherever possible."_cp866,
    "4) In close personal contact you are gentle and at ease. You are good at"_cp866,
    "mediating in disputes and can reconcile warring sides."_cp866,
};

// Two entries for each of items 5 to 8. The typed margin counts towards the width: the first line
// of item 8 comes to 79 characters with its three spaces, one less than the 80 columns named in
// the notice for small terminals.
inline constexpr Text kSecondHalf[] = {
    "   5) Efficient, purposeful work is not your style: you are driven less by"_cp866,
    "   calculation and plans than by enthusiasm for the task."_cp866,
    "   6) You find it hard to fit into any kind of orderly system, so you act"_cp866,
    "   spontaneously and adapt to circumstances as they arise."_cp866,
    "   7) The distant future does not interest you much: what happens here and now"_cp866,
    "   matters far more."_cp866,
    "   8) You are not very good at picturing the hidden possibilities of things and"_cp866,
    "   events: your attention is fixed on what is visible and concrete, on what"_cp866,
};

}  // namespace dumas

// The sentence left open at "on what" ends here with "you can touch with your own hands.", the
// ninth line of the indented half.
inline constexpr Portrait kDumas =
    portrait<"   you can touch with your own hands.", 16, "Quit y/n">(dumas::kFirstHalf,
                                                                      dumas::kSecondHalf);

}  // namespace psychotype::en::portraits
