// Психотип: an interactive personality-type test on an emulated 80x25 text
// screen, or as a plain stream of lines where there is no screen to draw on.
// main reads the command line and the locale, picks the mode and runs the
// dialog; every way out leaves the terminal as it was found.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/run_to_end.hpp"
#include "frontends/cli/options.hpp"
#include "frontends/cli/usage_text.hpp"
#include "frontends/locale/terminal_encoding.hpp"
#include "frontends/plain/plain_mode.hpp"
#include "frontends/terminal/terminal.hpp"

#ifndef PSYCHOTYPE_VERSION
#error "the build defines PSYCHOTYPE_VERSION"
#endif

namespace {

using psychotype::Text;
using psychotype::cli::Command;
using psychotype::locale::TerminalEncoding;

constexpr int kStatusDone = 0;
constexpr int kStatusFailed = 1;
constexpr int kStatusBadArgument = 2;

// Writes everything; false if the stream failed.
bool writeAll(std::FILE* stream, const std::string& bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
           std::fflush(stream) == 0;
}

// "psychotype: <message>[: <detail>]" on standard error, the message in the
// locale's encoding and the detail as it stands.
void complain(const TerminalEncoding& encoding, Text message, std::string_view detail = {}) {
    std::string line = "psychotype: " + psychotype::encodeText(message, encoding.output);
    if (!detail.empty()) line.append(": ").append(detail);
    writeAll(stderr, line + "\n");
}

int showUsage(const TerminalEncoding& encoding) {
    std::string text;
    for (const Text line : psychotype::cli::kUsageLines) {
        text += psychotype::encodeText(line, encoding.output) + "\n";
    }
    return writeAll(stdout, text) ? kStatusDone : kStatusFailed;
}

int showVersion() {
    return writeAll(stdout, "psychotype " PSYCHOTYPE_VERSION "\n") ? kStatusDone : kStatusFailed;
}

int refuseArgument(const TerminalEncoding& encoding, std::string_view argument) {
    const bool utf8 = encoding.name == "UTF-8";
    writeAll(stderr,
             "psychotype: " +
                 psychotype::encodeText(psychotype::cli::kUnknownArgument, encoding.output) +
                 " \"" + psychotype::cli::printableArgument(argument, utf8) + "\"; " +
                 psychotype::encodeText(psychotype::cli::kSeeHelp, encoding.output) + "\n");
    return kStatusBadArgument;
}

int runOnTerminal(const TerminalEncoding& encoding) {
    psychotype::terminal::Terminal terminal;
    psychotype::dialog::runOnTerminal(terminal, {&encoding.output, encoding.input.singleByte});
    return kStatusDone;  // the modes are put back as `terminal` goes out of scope
}

int runPlain(const TerminalEncoding& encoding) {
    const auto failure = psychotype::plain::runPlainDialog(encoding.output, encoding.input);
    if (!failure) return kStatusDone;
    complain(encoding, psychotype::cli::kStreamFailure, *failure);
    return kStatusFailed;
}

int runTest(const TerminalEncoding& encoding, bool plainRequested) {
    const bool plain =
        psychotype::cli::choosesPlainMode(plainRequested, ::isatty(STDIN_FILENO) != 0,
                                          ::isatty(STDOUT_FILENO) != 0, std::getenv("TERM"));
    return plain ? runPlain(encoding) : runOnTerminal(encoding);
}

int run(int argc, char** argv, const TerminalEncoding& encoding) {
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const psychotype::cli::Options options = psychotype::cli::parseOptions(arguments);
    switch (options.command) {
        case Command::ShowHelp:
            return showUsage(encoding);
        case Command::ShowVersion:
            return showVersion();
        case Command::RefuseArgument:
            return refuseArgument(encoding, options.badArgument);
        case Command::RunTest:
            break;
    }
    return runTest(encoding, options.plain);
}

}  // namespace

int main(int argc, char** argv) {
    const TerminalEncoding encoding = psychotype::locale::encodingOfLocale();
    try {
        return run(argc, argv, encoding);
    } catch (const std::exception& error) {
        // The terminal was restored while the exception left run().
        complain(encoding, psychotype::cli::kInternalError, error.what());
        return kStatusFailed;
    } catch (...) {
        complain(encoding, psychotype::cli::kInternalError);
        return kStatusFailed;
    }
}
