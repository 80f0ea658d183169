#pragma once
// Portrait of Don Quixote, in English.

#include "content/portrait.hpp"

namespace psychotype::en::portraits {

namespace don_quixote {

inline constexpr Text kFirstHalf[] = {
    "1) You have an unquenchable interest in everything new that promises exciting"_cp866,
    "prospects and tempting opportunities. To learn as much as you can, you are"_cp866,
    "ready to use any source of information."_cp866,
    "2) You can foresee major events long before they happen. You have a gift of"_cp866,
    "premonition and a rich imagination."_cp866,
    "3) You are able to create a fundamentally new theory by joining separate"_cp866,
    "facts into a single global system. You often become the founder of a"_cp866,
    "new line of research."_cp866,
    "4) When work captivates you, you do it thoroughly and consistently. You are"_cp866,
    "scrupulous and work out the details with care."_cp866,
};

inline constexpr Text kSecondHalf[] = {
    "   5) You set a high standard of moral conduct both for yourself and for"_cp866,
    "   others, and in this you can be uncompromising. You do not forgive those"_cp866,
    "   who fall short of it, and in such matters you sometimes react out of all"_cp866,
    "   proportion to the situation."_cp866,
    "   6) You get carried away emotionally very easily, but you cool off just as"_cp866,
    "   easily. You are capable of sacrifice for the one you love, yet you do not"_cp866,
    "   always sense whether that person needs it."_cp866,
    "   7) You do not try to spread your influence by force, but you do not let"_cp866,
    "   anyone push you around either, and when need be you firmly resist pressure."_cp866,
    "   8) You care little about anything to do with domestic comfort, well-being"_cp866,
    "   and health. Your money matters often leave much to be desired, but"_cp866,
    "   you never lack inventiveness: when you need money, you always find"_cp866,
};

}  // namespace don_quixote

inline constexpr Portrait kDonQuixote = portrait<"   a way to earn it.", 7, "The end. Quit y/n">(
    don_quixote::kFirstHalf, don_quixote::kSecondHalf);

}  // namespace psychotype::en::portraits
