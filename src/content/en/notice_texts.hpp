#pragma once
// What the drawn screen shows instead of itself on a terminal too small for
// it: the notice, a shorter one for windows narrower than the notice, and
// how to leave (the break key; Ctrl+\ unless the terminal's quit character
// was set to another).

#include "text/text.hpp"

namespace psychotype::en::texts {

inline constexpr Text kTooSmallNotice = "Terminal too small: need 80x24"_cp866;
inline constexpr Text kTooSmallShortNotice = "Too small: need 80x24"_cp866;
inline constexpr Text kTooSmallLeave = "Quit: Ctrl+\\"_cp866;

}  // namespace psychotype::en::texts
