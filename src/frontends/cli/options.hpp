#pragma once
// The command line and the choice between the drawn screen and plain mode.
// Pure: main passes in what it found out about the streams and TERM.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "content/editions.hpp"

namespace psychotype::cli {

enum class Command {
    RunTest,
    ShowHelp,
    ShowVersion,
    RefuseArgument,  // an argument that is not an option of the program
    RefuseLanguage,  // --lang without a language the program has
};

struct Options {
    Command command = Command::RunTest;
    bool plain = false;                // --plain
    std::optional<Language> language;  // --lang ru or --lang en (also --lang=en)
    std::string badArgument;           // the first unknown argument, or the value --lang refused
};

// The arguments after the program's name. An unknown argument anywhere
// refuses the whole command line, and so does --lang with no value or one
// that names no edition; otherwise --help wins over --version, and
// --version over running the test. The last --lang counts.
Options parseOptions(std::span<const std::string_view> arguments);

// Plain mode when asked for, when input or output is not a terminal, or
// when TERM is unset, empty or "dumb" (a terminal that cannot move its
// cursor).
bool choosesPlainMode(bool plainRequested, bool inputIsTerminal, bool outputIsTerminal,
                      const char* term);

// An argument as it can be shown in a message: control characters, and in
// UTF-8 the C1 controls, become '?', so that no argument can send a
// terminal commands.
std::string printableArgument(std::string_view argument, bool utf8);

}  // namespace psychotype::cli
