#pragma once
// The two halves of the shown psychotype's result page.

#include "console/console_operations.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

DialogStep resultPageFirstHalf(console::ConsoleOperations& console, DialogState& state);
DialogStep resultPageSecondHalf(console::ConsoleOperations& console, DialogState& state);

}  // namespace psychotype::dialog
