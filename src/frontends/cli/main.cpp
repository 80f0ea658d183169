// Психотип: an interactive personality-type test on an emulated 80x25 text
// screen, or as a plain stream of lines where there is no screen to draw on.
// main reads the command line and the locale, picks the mode and runs the
// dialog; every way out leaves the terminal as it was found.

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dialog/run_to_end.hpp"
#include "frontends/cli/options.hpp"
#include "frontends/cli/usage.hpp"
#include "frontends/cli/version_text.hpp"
#include "frontends/locale/message_language.hpp"
#include "frontends/locale/terminal_encoding.hpp"
#include "frontends/plain/plain_mode.hpp"
#include "frontends/posix/signal_wait.hpp"
#include "frontends/terminal/terminal.hpp"

#ifndef PSYCHOTYPE_VERSION
#error "the build defines PSYCHOTYPE_VERSION"
#endif

namespace {

using psychotype::CommandLineTexts;
using psychotype::Edition;
using psychotype::Language;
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

std::string failureMessage(Text failure, int error, const CommandLineTexts& texts) {
    return std::string(failure) + ": " + psychotype::cli::errorDescription(error, texts);
}

// Code page 866 lines on standard output, each ended by a line feed; a
// failed write is reported on standard error. A reader that has gone away
// (a closed pipe, as in `psychotype --help | head -1`) took all it wanted:
// that ends the program quietly, as it ends the dialog in plain mode. SIGPIPE
// is ignored meanwhile so that the write tells of it instead of the signal
// ending the program.
int showLines(const TerminalEncoding& encoding, const CommandLineTexts& texts,
              const std::vector<Text>& lines) {
    std::string bytes;
    for (const Text line : lines) bytes += psychotype::encodeText(line, encoding.lines) + "\n";
    const psychotype::posix::HandlerSetting pipeIgnored[] = {{SIGPIPE, SIG_IGN, 0}};
    const psychotype::posix::SignalHandlers ignoring({pipeIgnored});
    const auto error = writeAll(stdout, bytes);
    if (!error || *error == EPIPE) return kStatusDone;
    complain(encoding, failureMessage(texts.writeFailure, *error, texts));
    return kStatusFailed;
}

int showUsage(const TerminalEncoding& encoding, const Language& language) {
    const std::vector<std::string> usage = psychotype::cli::usageLines(language);
    return showLines(encoding, language.edition.commandLine,
                     std::vector<Text>(usage.begin(), usage.end()));
}

int showVersion(const TerminalEncoding& encoding, const CommandLineTexts& texts) {
    std::vector<Text> lines = {"psychotype " PSYCHOTYPE_VERSION};
    lines.insert(lines.end(), std::begin(psychotype::cli::kVersionLines),
                 std::end(psychotype::cli::kVersionLines));
    return showLines(encoding, texts, lines);
}

// "<reason> "<argument>" (<choices>); <see the help>", the choices (what
// would have been accepted) only where there are any.
int refuseArgument(const TerminalEncoding& encoding, const CommandLineTexts& texts, Text reason,
                   std::string_view argument, std::string_view choices = {}) {
    std::string message =
        std::string(reason) + " \"" + psychotype::cli::shownText(argument, encoding.input) + "\"";
    if (!choices.empty()) message.append(" (").append(choices).append(")");
    complain(encoding, message + "; " + std::string(texts.seeHelp));
    return kStatusBadArgument;
}

int runOnTerminal(const TerminalEncoding& encoding, const Edition& edition,
                  const psychotype::posix::RunLimits& limits) {
    psychotype::terminal::Terminal terminal(limits);
    psychotype::dialog::runOnTerminal(terminal, {&encoding.output, encoding.input.singleByte},
                                      edition);
    return kStatusDone;  // the modes are put back as `terminal` goes out of scope
}

int runPlain(const TerminalEncoding& encoding, const Edition& edition,
             const psychotype::posix::RunLimits& limits, const CommandLineTexts& texts) {
    using Call = psychotype::plain::StreamFailure::Call;
    const auto failure =
        psychotype::plain::runPlainDialog(encoding.lines, encoding.input, edition, limits);
    if (!failure) return kStatusDone;
    const Text what = failure->call == Call::Read    ? texts.readFailure
                      : failure->call == Call::Write ? texts.writeFailure
                                                     : texts.waitFailure;
    complain(encoding, failureMessage(what, failure->error, texts));
    return kStatusFailed;
}

int runTest(const TerminalEncoding& encoding, const psychotype::cli::Options& options,
            const Edition& edition) {
    const bool plain =
        psychotype::cli::choosesPlainMode(options.plain, ::isatty(STDIN_FILENO) != 0,
                                          ::isatty(STDOUT_FILENO) != 0, std::getenv("TERM"));
    return plain ? runPlain(encoding, edition, options.limits, edition.commandLine)
                 : runOnTerminal(encoding, edition, options.limits);
}

int run(const psychotype::cli::Options& options, const Language& language,
        const TerminalEncoding& encoding) {
    const Edition& edition = language.edition;
    const CommandLineTexts& texts = edition.commandLine;
    switch (options.command) {
        case Command::ShowHelp:
            return showUsage(encoding, language);
        case Command::ShowVersion:
            return showVersion(encoding, texts);
        case Command::RefuseOption:
            return refuseArgument(encoding, texts, texts.unknownOption, options.badArgument);
        case Command::RefuseOperand:
            return refuseArgument(encoding, texts, texts.unexpectedOperand, options.badArgument);
        case Command::RefuseLanguage:
            return refuseArgument(encoding, texts, texts.unknownLanguage, options.badArgument,
                                  psychotype::cli::languageCodesListed(texts));
        case Command::RefuseLimit:
            return refuseArgument(encoding, texts, texts.invalidLimit, options.badArgument,
                                  texts.limitForms);
        case Command::RefuseMissingValue:
            return refuseArgument(encoding, texts, texts.missingValue, options.badArgument);
        case Command::RunTest:
            break;
    }
    return runTest(encoding, options, edition);
}

psychotype::locale::MessageVariables messageVariablesOfEnvironment() {
    return {.language = std::getenv("LANGUAGE"),
            .lcAll = std::getenv("LC_ALL"),
            .lcMessages = std::getenv("LC_MESSAGES"),
            .lang = std::getenv("LANG")};
}

}  // namespace

int main(int argc, char** argv) {
    const TerminalEncoding encoding = psychotype::locale::encodingOfLocale();
    const psychotype::locale::MessageVariables variables = messageVariablesOfEnvironment();
    const Language* language = &psychotype::locale::messageLanguage(variables);
    try {
        const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        const psychotype::cli::Options options = psychotype::cli::parseOptions(arguments);
        language = &psychotype::locale::chosenLanguage(options.language, variables);
        return run(options, *language, encoding);
    } catch (const std::exception& error) {
        // The terminal was restored while the exception left run().
        const Text internalError = language->edition.commandLine.internalError;
        complain(encoding,
                 std::string(internalError) + ": " + psychotype::cli::shownText(error.what(), {}));
        return kStatusFailed;
    } catch (...) {
        complain(encoding, std::string(language->edition.commandLine.internalError));
        return kStatusFailed;
    }
}
