#pragma once
// The test dialog: one loop over steps, each of which prints its screen or
// lines, asks one prompt and names the step that follows.

#include "console/console.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// Carries out one step and returns the next.
DialogStep runStep(DialogStep step, console::Console& console, DialogState& state);

// Runs the dialog from Start until End, on the given state.
void runDialog(console::Console& console, DialogState& state);
// The same on a fresh state.
void runDialog(console::Console& console);

}  // namespace psychotype::dialog
