#pragma once
// The test dialog: one loop over steps, each of which prints its screen or
// lines, asks one prompt and names the step that follows.

#include "console/console_operations.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// Carries out one step and returns the next.
DialogStep runStep(DialogStep step, console::ConsoleOperations& console, DialogState& state);

// Runs the dialog from Start until End, on the given state.
void runTestDialog(console::ConsoleOperations& console, DialogState& state);
// The same on a fresh state.
void runTestDialog(console::ConsoleOperations& console);

}  // namespace psychotype::dialog
