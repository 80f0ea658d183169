#pragma once
// The four question screens.

#include "console/console.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// Question `number` (1 to 4): shows it, reads the answer, counts its digit.
DialogStep question(int number, console::Console& console, DialogState& state);

}  // namespace psychotype::dialog
