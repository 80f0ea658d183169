#include "frontends/plain/plain_mode.hpp"

#include <unistd.h>

#include "console/break_request.hpp"
#include "console/line_console.hpp"
#include "dialog/dialog.hpp"
#include "frontends/plain/standard_streams.hpp"

namespace psychotype::plain {

namespace {

// The streams are ready and the break signals watched; a break request made
// during start-up ends the program before anything is shown.
void startConsole(console::LineConsole& console) {
    console.checkBreak();
}

}  // namespace

std::optional<StreamFailure> runPlainDialog(const CellEncoding& output,
                                            const InputEncoding& input) {
    console::resetBreakRequest();
    const BreakSignals signals;
    StandardStreams streams;
    console::LineConsole console(
        streams, console::LineConsoleOptions{&output, input, ::isatty(STDIN_FILENO) == 0});
    try {
        startConsole(console);
        dialog::runDialog(console);
        console::endProgram();
    } catch (const console::ProgramEnd&) {
    }
    streams.flush();
    return streams.failure();
}

}  // namespace psychotype::plain
