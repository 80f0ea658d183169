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

#include "console/screen_console.hpp"
#include "dialog/dialog.hpp"
#include "frontends/cli/options.hpp"
#include "frontends/locale/message_language.hpp"
#include "frontends/locale/terminal_encoding.hpp"
#include "frontends/plain/plain_mode.hpp"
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
using psychotype::console::ProgramEnd;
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

int showUsage(const TerminalEncoding& encoding, const CommandLineTexts& texts) {
    std::string text;
    for (const Text line : texts.usage) {
        text += psychotype::encodeText(line, encoding.output) + "\n";
    }
    return writeAll(stdout, text) ? kStatusDone : kStatusFailed;
}

int showVersion() {
    return writeAll(stdout, "psychotype " PSYCHOTYPE_VERSION "\n") ? kStatusDone : kStatusFailed;
}

// "psychotype: <what> "<argument>"; <see help>" on standard error.
int refuse(const TerminalEncoding& encoding, Text what, std::string_view argument, Text seeHelp) {
    const bool utf8 = encoding.name == "UTF-8";
    writeAll(stderr, "psychotype: " + psychotype::encodeText(what, encoding.output) + " \"" +
                         psychotype::cli::printableArgument(argument, utf8) + "\"; " +
                         psychotype::encodeText(seeHelp, encoding.output) + "\n");
    return kStatusBadArgument;
}

// The terminal has been taken over (modes, signals, a cleared break
// request); a break request made during start-up ends the program before
// anything is shown.
void startConsole(psychotype::console::ScreenConsole& console) {
    console.checkBreak();
}

int runOnTerminal(const TerminalEncoding& encoding, const Edition& edition) {
    psychotype::terminal::Terminal terminal(encoding.output, encoding.input.singleByte);
    psychotype::console::ScreenConsole console(terminal, terminal);
    try {
        startConsole(console);
        psychotype::dialog::runDialog(console, edition);
        psychotype::console::endProgram();
    } catch (const ProgramEnd&) {
        return kStatusDone;  // the terminal is restored as `terminal` goes out of scope
    }
}

int runPlain(const TerminalEncoding& encoding, const Edition& edition,
             const CommandLineTexts& texts) {
    const auto failure =
        psychotype::plain::runPlainDialog(encoding.output, encoding.input, edition);
    if (!failure) return kStatusDone;
    complain(encoding, texts.streamFailure, *failure);
    return kStatusFailed;
}

int runTest(const TerminalEncoding& encoding, bool plainRequested, Language language,
            const CommandLineTexts& texts) {
    const bool plain =
        psychotype::cli::choosesPlainMode(plainRequested, ::isatty(STDIN_FILENO) != 0,
                                          ::isatty(STDOUT_FILENO) != 0, std::getenv("TERM"));
    const Edition& edition = psychotype::editionOf(language);
    return plain ? runPlain(encoding, edition, texts) : runOnTerminal(encoding, edition);
}

int run(const psychotype::cli::Options& options, Language language,
        const TerminalEncoding& encoding) {
    const CommandLineTexts& texts = psychotype::editionOf(language).commandLine;
    switch (options.command) {
        case Command::ShowHelp:
            return showUsage(encoding, texts);
        case Command::ShowVersion:
            return showVersion();
        case Command::RefuseArgument:
            return refuse(encoding, texts.unknownArgument, options.badArgument, texts.seeHelp);
        case Command::RefuseLanguage:
            return refuse(encoding, texts.unknownLanguage, options.badArgument, texts.seeHelp);
        case Command::RunTest:
            break;
    }
    return runTest(encoding, options.plain, language, texts);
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
    Language language = psychotype::locale::messageLanguage(variables);
    try {
        const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
        const psychotype::cli::Options options = psychotype::cli::parseOptions(arguments);
        language = psychotype::locale::chosenLanguage(options.language, variables);
        return run(options, language, encoding);
    } catch (const std::exception& error) {
        // The terminal was restored while the exception left run().
        complain(encoding, psychotype::editionOf(language).commandLine.internalError, error.what());
        return kStatusFailed;
    } catch (...) {
        complain(encoding, psychotype::editionOf(language).commandLine.internalError);
        return kStatusFailed;
    }
}
