// Психотип: an interactive personality-type test on an emulated 80x25 text
// screen, or as a plain stream of lines where there is no screen to draw on.
// main reads the command line and the locale, picks the mode and runs the
// dialog; every way out leaves the terminal as it was found.

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <initializer_list>
#include <optional>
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

using psychotype::Lines;
using psychotype::Text;
using psychotype::cli::Command;
using psychotype::locale::TerminalEncoding;

constexpr int kStatusDone = 0;
constexpr int kStatusFailed = 1;
constexpr int kStatusBadArgument = 2;

// Writes everything; the errno of the failure if the stream failed.
std::optional<int> writeAll(std::FILE* stream, const std::string& bytes) {
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() &&
        std::fflush(stream) == 0) {
        return std::nullopt;
    }
    return errno;
}

// One line "psychotype: <message>" on standard error. The message is a code
// page 866 text and goes out through the locale's tables like every other
// text, so that it cannot hold a byte a terminal would act on.
void complain(const TerminalEncoding& encoding, const std::string& message) {
    writeAll(stderr, "psychotype: " + psychotype::encodeText(message, encoding.lines) + "\n");
}

std::string failureMessage(Text failure, int error) {
    return std::string(failure) + ": " + psychotype::cli::errorDescription(error);
}

// Code page 866 lines on standard output, each ended by a line feed; a
// failed write is reported on standard error.
int showLines(const TerminalEncoding& encoding, std::initializer_list<Lines> blocks) {
    std::string bytes;
    for (const Lines block : blocks) {
        for (const Text line : block) bytes += psychotype::encodeText(line, encoding.lines) + "\n";
    }
    if (const auto error = writeAll(stdout, bytes)) {
        complain(encoding, failureMessage(psychotype::cli::kWriteFailure, *error));
        return kStatusFailed;
    }
    return kStatusDone;
}

int showUsage(const TerminalEncoding& encoding) {
    return showLines(encoding, {psychotype::cli::kUsageLines});
}

int showVersion(const TerminalEncoding& encoding) {
    static constexpr Text kNameAndVersion[] = {"psychotype " PSYCHOTYPE_VERSION};
    return showLines(encoding, {kNameAndVersion, psychotype::cli::kVersionLines});
}

int refuseArgument(const TerminalEncoding& encoding, Text reason, std::string_view argument) {
    complain(encoding, std::string(reason) + " \"" +
                           psychotype::cli::shownText(argument, encoding.input) + "\"; " +
                           std::string(psychotype::cli::kSeeHelp));
    return kStatusBadArgument;
}

int runOnTerminal(const TerminalEncoding& encoding) {
    psychotype::terminal::Terminal terminal;
    psychotype::dialog::runOnTerminal(terminal, {&encoding.output, encoding.input.singleByte});
    return kStatusDone;  // the modes are put back as `terminal` goes out of scope
}

int runPlain(const TerminalEncoding& encoding) {
    using Call = psychotype::plain::StreamFailure::Call;
    const auto failure = psychotype::plain::runPlainDialog(encoding.lines, encoding.input);
    if (!failure) return kStatusDone;
    const Text what = failure->call == Call::Read    ? psychotype::cli::kReadFailure
                      : failure->call == Call::Write ? psychotype::cli::kWriteFailure
                                                     : psychotype::cli::kWaitFailure;
    complain(encoding, failureMessage(what, failure->error));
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
            return showVersion(encoding);
        case Command::RefuseOption:
            return refuseArgument(encoding, psychotype::cli::kUnknownOption, options.badArgument);
        case Command::RefuseOperand:
            return refuseArgument(encoding, psychotype::cli::kUnexpectedOperand,
                                  options.badArgument);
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
        complain(encoding, std::string(psychotype::cli::kInternalError) + ": " +
                               psychotype::cli::shownText(error.what(), {}));
        return kStatusFailed;
    } catch (...) {
        complain(encoding, std::string(psychotype::cli::kInternalError));
        return kStatusFailed;
    }
}
