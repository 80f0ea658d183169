#pragma once
// The three operations the dialog draws and reads with. The screen console
// implements them over the 80x25 screen model; the line console as a plain
// stream of lines.

#include <string>

#include "text/text.hpp"

namespace psychotype::console {

// The most characters a typed line keeps; later keys are dropped.
inline constexpr std::size_t kMaxLineLength = 255;

class Console {
  public:
    virtual ~Console() = default;

    // Blanks all 25 rows and puts the cursor in the top left corner.
    virtual void clearScreen() = 0;
    // Ends the program first if a break was requested; otherwise writes the
    // text at the cursor and ends the row.
    virtual void printLine(Text text) = 0;
    // Shows the prompt and "? ", reads an edited line and returns its first field.
    virtual std::string ask(Text prompt) = 0;
    // Shows the prompt and "? " as ask does when Enter alone is pressed at
    // it, and reads nothing: a prompt passed over as if answered so.
    virtual void showEntered(Text prompt) = 0;
    // Ends the program if a break was requested.
    virtual void checkBreak() = 0;
};

// Thrown by endProgram: unwinding to dialog::runToEnd restores what the
// front end changed through the destructors on the way, and the front end
// then ends as after the dialog's own end.
struct ProgramEnd {};

[[noreturn]] inline void endProgram() {
    throw ProgramEnd{};
}

}  // namespace psychotype::console
