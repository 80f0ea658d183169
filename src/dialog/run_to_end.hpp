#pragma once
// The one way every front end runs the dialog: a break requested while the
// front end started ends the program before anything is shown; otherwise
// the dialog runs until its own end or until a break ends it by unwinding.
// Either way these return, and the front end ends the program. A run given
// a type code opens on its result page instead of at the start (see
// runDialogAtResult).

#include <optional>

#include "console/byte_terminal.hpp"
#include "console/console.hpp"
#include "console/terminal_driver.hpp"
#include "content/edition.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

void runToEnd(console::Console& console, const Edition& edition, DialogState& state,
              std::optional<int> openedTypeCode = std::nullopt);
void runToEnd(console::Console& console, const Edition& edition);

// The drawn dialog on a byte terminal, the one call of a byte front end:
// the screen console over a TerminalDriver, run to its end, with the
// edition's notices for a terminal too small for the screen; the terminal
// is sent its restore bytes before this returns.
void runOnTerminal(console::ByteTerminal& terminal, console::TerminalCoding coding,
                   const Edition& edition, DialogState& state,
                   std::optional<int> openedTypeCode = std::nullopt);
void runOnTerminal(console::ByteTerminal& terminal, console::TerminalCoding coding,
                   const Edition& edition);

}  // namespace psychotype::dialog
