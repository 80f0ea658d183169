#pragma once
// What the drawn screen shows instead of itself on a terminal too small for
// it: the notice, a shorter one for windows narrower than the notice, and
// how to leave (the break key; Ctrl+\ unless the terminal's quit character
// was set to another).

#include "text/text.hpp"

namespace psychotype::ru::texts {

inline constexpr Text kTooSmallNotice = "Нужен терминал не меньше 80x24"_cp866;
inline constexpr Text kTooSmallShortNotice = "Мало места: нужно 80x24"_cp866;
inline constexpr Text kTooSmallLeave = "Выход: Ctrl+\\"_cp866;

}  // namespace psychotype::ru::texts
