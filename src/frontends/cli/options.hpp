#pragma once
// The command line and the choice between the drawn screen and plain mode.
// Pure: main passes in what it found out about the streams and TERM.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/editions.hpp"
#include "frontends/posix/run_limits.hpp"
#include "text/input_decoding.hpp"

namespace psychotype::cli {

enum class Command {
    RunTest,
    ShowHelp,
    ShowVersion,
    RefuseOption,        // an argument that looks like an option the program does not have
    RefuseOperand,       // any other argument: the program takes none
    RefuseLanguage,      // --lang without a language the program has
    RefuseLimit,         // --idle-limit or --time-limit without a length of time
    RefuseMissingValue,  // --lang, --idle-limit or --time-limit as the last argument
};

struct Options {
    Command command = Command::RunTest;
    bool plain = false;                  // --plain
    const Language* language = nullptr;  // --lang ru or --lang en (also --lang=en)
    posix::RunLimits limits;             // --idle-limit, --time-limit
    std::string badArgument;             // the first refused argument, the value refused,
                                         // or the option that lacks its value
};

// The arguments after the program's name, in the manner of POSIX: "--"
// ends the options, an argument that begins with '-' (other than "-" alone)
// before it is an option, and every other argument is an operand, which this
// program does not take. A refused argument anywhere refuses the whole
// command line, and the first one refused is named; otherwise -h (--help)
// wins over -V (--version), and -V over running the test. --lang,
// --idle-limit and --time-limit take the next argument as their value (or
// the one after "="); a value that names no edition, or no length of time
// (posix::parseLimitMs), refuses the command line, and so does such an
// option as the last argument, with no value after it. The last of each
// counts; a --lang that names an edition gives the language even of a
// refusal, wherever it stands among the options.
Options parseOptions(std::span<const std::string_view> arguments);

// Plain mode when asked for, when input or output is not a terminal, or
// when TERM is unset, empty or "dumb" (a terminal that cannot move its
// cursor).
bool choosesPlainMode(bool plainRequested, bool inputIsTerminal, bool outputIsTerminal,
                      const char* term);

// Bytes from outside the program (an argument, a library's message) as a
// code page 866 text that can be shown like any other: decoded in the
// locale's encoding, control characters as their codes (they are shown as
// their PC glyphs), and every character the code page lacks as '?'.
std::string shownText(std::string_view bytes, const InputEncoding& encoding);

// What an errno means, in the words of the program's messages in one
// language, as a code page 866 text.
std::string errorDescription(int error, const CommandLineTexts& texts);

}  // namespace psychotype::cli
