/*
 * Supplies the English wording of the command line as compile-time constants, gathered at the end
 * into one CommandLineTexts. The help is a template: the places in braces are filled in by the
 * front end from the languages offered and from the name table here. The two arrays stand before
 * the aggregate because it refers to them, and its span of names needs them to outlive it, which
 * constants at namespace scope do.
 */
#pragma once
// The text of --help and the messages of the command line in English, each
// line as printed; they go out in the locale's encoding like every other text.

#include "content/edition.hpp"
#include "text/text.hpp"

namespace psychotype::en::cli {

inline constexpr Text kUsageLines[] = {
    "Usage: psychotype [--plain] [--lang {codes|}] [--idle-limit N]"_cp866,
    "                  [--time-limit N] [--]"_cp866,
    "       psychotype -h | --help | -V | --version"_cp866,
    ""_cp866,
    "Psychotype is a personality-type test. It asks four questions, each with two"_cp866,
    "numbered descriptions of behaviour; you answer with the number of the one that"_cp866,
    "fits you better. From your answers the program works out which of sixteen"_cp866,
    "psychotypes is yours and shows its description."_cp866,
    ""_cp866,
    "Options:"_cp866,
    "  --plain        plain mode: the same questions and answers as lines of text"_cp866,
    "  --lang LANG    the language of the test: {named}; by"_cp866,
    "                 default the language of the locale (LANGUAGE, LC_ALL,"_cp866,
    "                 LC_MESSAGES, LANG) if it is {others}, otherwise {default}"_cp866,
    "  --idle-limit N after N minutes (Ns: N seconds) with no key pressed, end the"_cp866,
    "                 test as the quit key ends it; no limit without it"_cp866,
    "  --time-limit N end the test N minutes (Ns: N seconds) after it started"_cp866,
    "  -h, --help     show this help and exit"_cp866,
    "  -V, --version  show the version and exit"_cp866,
    "  --             the end of the options (the program takes no other arguments)"_cp866,
    ""_cp866,
    "Answers (each followed by Enter):"_cp866,
    "  Enter      go on                  1 - 8    number of a description"_cp866,
    "  q          quit                   r        back one screen"_cp866,
    "  h          key help               y, n     answer to \"Quit y/n\""_cp866,
    "  On the screen Backspace and Left arrow erase a character, Esc the whole line."_cp866,
    "  The quit key (usually Ctrl+\\) ends the program at once; in plain mode, so"_cp866,
    "  does Ctrl+C."_cp866,
    ""_cp866,
    "Modes:"_cp866,
    "  On a terminal the program draws an 80x25 screen (it needs at least 80x24)."_cp866,
    "  Plain mode is chosen automatically when input or output is not a terminal,"_cp866,
    "  or TERM is unset, empty or dumb: answers are then read a line at a time,"_cp866,
    "  and the output holds no control sequences, for example:"_cp866,
    "    printf '\\n1\\n4\\n5\\n8\\n\\ny\\n' | psychotype --lang en > transcript.txt"_cp866,
    "  The terminal's encoding comes from the locale (LC_ALL, LC_CTYPE, LANG):"_cp866,
    "  UTF-8, KOI8-R, KOI8-U, CP1251, CP866 or ISO-8859-5; UTF-8 in the C locale;"_cp866,
    "  in a codeset without Cyrillic, Russian is written in Latin letters."_cp866,
    ""_cp866,
    "Exit status:"_cp866,
    "  0  the test ended: with y, at the end of input or by a signal"_cp866,
    "  1  an internal error, or an error in reading or writing"_cp866,
    "  2  an unknown option, an unexpected argument, --lang without {codes},"_cp866,
    "     or an invalid time limit"_cp866,
};

// The short names must be spelled as in the table of languages offered, since a language without a
// row here appears in the help under its bare short name.
inline constexpr LanguageName kLanguageNames[] = {
    {"en", "English"_cp866, "en (English)"_cp866},
    {"ru", "Russian"_cp866, "ru (Russian)"_cp866},
};

// Designated initializers must keep the order in which CommandLineTexts declares its members. The
// messages are fragments without capital or full stop, to be joined with other text: missingValue
// ends in "for" so that the option can follow it. The forms in limitForms have to agree with N and
// Ns in the usage lines: 5 is five minutes, 30s thirty seconds.
inline constexpr CommandLineTexts kCommandLineTexts{
    .usage = kUsageLines,
    .languageNames = kLanguageNames,
    .orWord = "or"_cp866,
    .unknownOption = "unknown option"_cp866,
    .unexpectedOperand = "unexpected argument"_cp866,
    .unknownLanguage = "unknown language"_cp866,
    .invalidLimit = "invalid time limit"_cp866,
    .limitForms = "minutes: 5, seconds: 30s"_cp866,
    .missingValue = "missing value for"_cp866,
    .seeHelp = "see psychotype --help"_cp866,
    .internalError = "internal error"_cp866,
    // A failed read or write, and what the system said about it.
    .readFailure = "read error"_cp866,
    .writeFailure = "write error"_cp866,
    .waitFailure = "error waiting for input or output"_cp866,
    .noSpace = "no space left on device"_cp866,
    .deviceError = "device error"_cp866,
    .quotaExceeded = "disk quota exceeded"_cp866,
    .fileTooLarge = "file too large"_cp866,
    .streamClosed = "stream closed"_cp866,
    .noPermission = "permission denied"_cp866,
    .streamUnsuitable = "stream unsuitable for this"_cp866,
    .deviceGone = "device not available"_cp866,
    .isDirectory = "is a directory"_cp866,
    .systemError = "system error"_cp866,
};

}  // namespace psychotype::en::cli
