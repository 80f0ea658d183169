#pragma once
// Portrait of Gabin, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace gabin {

inline constexpr Text kFirstHalf[] = {
    "1) What matters most is a sense of harmony, beauty and health. Everything"_cp866,
    "should be balanced, and the beautiful should go together with the useful."_cp866,
    "2) You can defend your invisible territory and show a persistence that"_cp866,
    "sometimes verges on stubbornness. Yet you are not inclined to expand: you want"_cp866,
    "nothing that belongs to others, only to keep what is yours."_cp866,
    "3) You are good at using whatever material is at hand to achieve a practical"_cp866,
    "result. You love high-quality, scrupulous and consistent work in which every"_cp866,
    "little thing is done properly."_cp866,
    "4) You strive to understand the general laws by which the world is arranged and"_cp866,
    "to fit particulars into a global system."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You are shy of showing your emotions, afraid of looking ridiculous, and"_cp866,
    "   so you keep a psychological distance. Outwardly you give the impression"_cp866,
    "   of a calm and even inert person, but you may suddenly flare up if someone"_cp866,
    "   wounds your pride."_cp866,
    "   6) You consider it necessary and useful to keep to traditions and norms of"_cp866,
    "   behaviour, although for you this is more a learned standard than an inner"_cp866,
    "   feeling that comes from the heart."_cp866,
    "   7) You find it hard to foresee events as they build up. You are not given to"_cp866,
    "   fantasies and do not believe in premonitions."_cp866,
    "   8) You distrust every source of information and prefer to check everything"_cp866,
    "   yourself. Inventing something new is hard for you, but you find it much"_cp866,
};

}  // namespace gabin

inline constexpr Portrait kGabin =
    portrait<"   easier to adapt what is already known to practical needs.", 6, "Quit y/n">(
        gabin::kFirstHalf, gabin::kSecondHalf);

}  // namespace psychotype::en::portraits
