/*
 * Runs the dialog on a given console or on a byte terminal, and turns ProgramEnd into an ordinary
 * return; other exceptions pass on to the caller. The terminal overloads end in the console ones,
 * and the overloads without a state use a local one that is gone on return.
 */
#include "dialog/run_to_end.hpp"

#include <utility>

#include "console/screen_console.hpp"
#include "dialog/dialog.hpp"

namespace psychotype::dialog {

void runToEnd(console::Console& console, const Edition& edition, DialogState& state,
              std::optional<int> openedTypeCode) {
    try {
        // Inside the try, so that a break requested during startup ends in the same handler as a
        // later one.
        console.checkBreak();
        if (openedTypeCode) {
            runDialogAtResult(console, edition, state, *openedTypeCode);
        } else {
            runDialog(console, edition, state);
        }
    } catch (const console::ProgramEnd&) {
        // A break, the end of input or a terminal gone: the end all the same.
    }
}

void runToEnd(console::Console& console, const Edition& edition) {
    DialogState state;
    runToEnd(console, edition, state);
}

void runOnTerminal(console::ByteTerminal& terminal, console::TerminalCoding coding,
                   const Edition& edition, DialogState& state, std::optional<int> openedTypeCode) {
    console::TerminalDriver driver(terminal, std::move(coding), edition.notices);
    // Declared after the driver it uses, so it is destroyed first.
    console::ScreenConsole console(driver, driver);
    runToEnd(console, edition, state, openedTypeCode);
}

void runOnTerminal(console::ByteTerminal& terminal, console::TerminalCoding coding,
                   const Edition& edition) {
    DialogState state;
    runOnTerminal(terminal, std::move(coding), edition, state);
}

}  // namespace psychotype::dialog
