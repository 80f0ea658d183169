#pragma once
// The test dialog: one loop over steps, each of which prints its screen or
// lines from the edition's texts, asks one prompt and names the step that
// follows.

#include "console/console.hpp"
#include "content/edition.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// Carries out one step and returns the next.
DialogStep runStep(DialogStep step, Dialog& dialog);

// Runs the dialog in an edition from Start until End, on the given state.
void runDialog(console::Console& console, const Edition& edition, DialogState& state);
// The same on a fresh state.
void runDialog(console::Console& console, const Edition& edition);

// Runs the dialog opened on the result page of a type code (one
// linkedTypeCode accepts) as a pass that chose the code's statements leaves
// it once Enter is pressed at the page's continue prompt: both halves
// shown, the final prompt asked. From there every answer leads where it
// leads in any run.
void runDialogAtResult(console::Console& console, const Edition& edition, DialogState& state,
                       int typeCode);

}  // namespace psychotype::dialog
