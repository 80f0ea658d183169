#pragma once
// The two halves of the shown psychotype's result page.

#include "console/console.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

DialogStep resultPageFirstHalf(console::Console& console, DialogState& state);
DialogStep resultPageSecondHalf(console::Console& console, DialogState& state);

}  // namespace psychotype::dialog
