/*
 * Runs the dialog through a line console on the standard streams and reports the first stream
 * failure.
 */
#include "frontends/plain/plain_mode.hpp"

#include <unistd.h>

#include "console/line_console.hpp"
#include "dialog/run_to_end.hpp"
#include "frontends/plain/standard_streams.hpp"

namespace psychotype::plain {

std::optional<StreamFailure> runPlainDialog(const CellEncoding& output, const InputEncoding& input,
                                            const Edition& edition, posix::RunLimits limits) {
    // Declared before the streams so as to outlive them: their destructor flushes too.
    const BreakSignals signals;
    StandardStreams streams(limits);
    console::LineConsole console(
        streams, console::LineConsoleOptions{&output, input, ::isatty(STDIN_FILENO) == 0});
    dialog::runToEnd(console, edition);
    // Comes before failure(), since a failed last write is recorded only here.
    streams.flush();
    return streams.failure();
}

}  // namespace psychotype::plain
