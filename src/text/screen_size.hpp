#pragma once
// The size of the emulated text screen, which the texts are laid out for
// and the console draws: 80 columns and 25 rows, of which rows 1 to 24
// scroll and row 25 stays blank.

namespace psychotype {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;
inline constexpr int kWindowRows = 24;

}  // namespace psychotype
