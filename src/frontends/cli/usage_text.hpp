/*
 * Holds the help and the messages of the command line as compile-time constants: for each language
 * an array of help lines and a CommandLineTexts that takes the array in with the short messages.
 * commandLineTextsFor picks the set, and a caller then reads the member it needs. Each array
 * stands before the set built from it, because the initializer refers to it by name. The help
 * describes modes, keys and exit codes that are decided elsewhere, so a change in that behaviour
 * has to be written into both arrays by hand.
 */
#pragma once
// The text of --help and the messages of the command line in each
// language, each line as printed; they go out in the locale's encoding like
// every other text.

#include "content/editions.hpp"
#include "text/text.hpp"

namespace psychotype::cli {

// One language's complete set. Both initializers below name the members, and C++ requires the
// names in declaration order, so moving a member here means moving it there too.
struct CommandLineTexts {
    Lines usage;           // --help
    Text unknownArgument;  // before the refused argument
    Text unknownLanguage;  // before the refused value of --lang
    Text seeHelp;          // after either
    // By the help's list of exit codes, this message and internalError go with status 1, and the
    // two about unknown input with status 2.
    Text streamFailure;
    Text internalError;
};

inline constexpr Text kRussianUsageLines[] = {
    "Использование: psychotype [--plain] [--lang ru|en]"_cp866,
    "               psychotype --help | --version"_cp866,
    ""_cp866,
    "Психотип - тест на тип характера. Он задаёт четыре вопроса, в каждом - два"_cp866,
    "пронумерованных описания поведения; в ответ вводится номер того, что"_cp866,
    "подходит больше. По ответам программа определяет один из шестнадцати"_cp866,
    "психотипов и показывает его описание."_cp866,
    ""_cp866,
    "Параметры:"_cp866,
    "  --plain       построчный режим: те же вопросы и ответы потоком строк"_cp866,
    "  --lang ru|en  язык теста: русский или английский; без параметра - язык"_cp866,
    "                локали (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), иначе русский"_cp866,
    "  --help        показать эту справку и выйти"_cp866,
    "  --version     показать версию и выйти"_cp866,
    ""_cp866,
    "Ответы (каждый завершается Enter):"_cp866,
    "  Enter      дальше                 1 - 8    номер описания"_cp866,
    "  q          выйти                  r        на экран назад"_cp866,
    "  h          назначения кнопок      y, n     ответ на \"Выйти y/n\""_cp866,
    "  На экране Backspace и стрелка влево стирают символ, Esc - всю строку."_cp866,
    "  Ctrl+\\ завершает программу сразу, в построчном режиме - и Ctrl+C."_cp866,
    ""_cp866,
    "Режимы:"_cp866,
    "  В терминале программа рисует экран 80x25 (нужно не меньше 80x24)."_cp866,
    "  Построчный режим включается сам, если ввод или вывод - не терминал или"_cp866,
    "  TERM не задана или равна dumb: тогда ответы читаются по строке, а вывод"_cp866,
    "  не содержит управляющих последовательностей, например:"_cp866,
    "    printf '\\n1\\n4\\n5\\n8\\n\\n\\ny\\n' | psychotype > протокол.txt"_cp866,
    "  Кодировка терминала берётся из локали (LC_ALL, LC_CTYPE, LANG): UTF-8,"_cp866,
    "  KOI8-R, KOI8-U, CP1251, CP866 или ISO-8859-5; в прочих - UTF-8."_cp866,
    ""_cp866,
    "Код возврата:"_cp866,
    "  0  тест завершён: ответом y, концом ввода или сигналом"_cp866,
    "  1  внутренняя ошибка или ошибка чтения или записи"_cp866,
    "  2  неизвестный параметр командной строки или язык"_cp866,
};

// The messages end without a colon, space or line break, so whatever prints them has to add these.
inline constexpr CommandLineTexts kRussianTexts{
    .usage = kRussianUsageLines,
    .unknownArgument = "неизвестный параметр"_cp866,
    .unknownLanguage = "неизвестный язык (ru или en)"_cp866,
    .seeHelp = "справка: psychotype --help"_cp866,
    .streamFailure = "ошибка ввода-вывода"_cp866,
    .internalError = "внутренняя ошибка"_cp866,
};

// The sample command feeds eight lines: an empty one, the answers 1, 4, 5 and 8, two empty ones
// and y. Four questions with two descriptions each give the numbers 1 to 8, and four choices
// between two give 2 x 2 x 2 x 2 = 16 psychotypes. Unlike the Russian sample, this one passes
// --lang en, since the language would otherwise follow the locale.
inline constexpr Text kEnglishUsageLines[] = {
    "Usage: psychotype [--plain] [--lang ru|en]"_cp866,
    "       psychotype --help | --version"_cp866,
    ""_cp866,
    "Psychotype is a personality-type test. It asks four questions, each with two"_cp866,
    "numbered descriptions of behaviour; you answer with the number of the one"_cp866,
    "that fits you better. From your answers the program finds one of sixteen"_cp866,
    "psychotypes and shows its portrait."_cp866,
    ""_cp866,
    "Options:"_cp866,
    "  --plain       plain mode: the same questions and answers as a stream of lines"_cp866,
    "  --lang ru|en  the test's language, Russian or English; without it, the"_cp866,
    "                locale's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), else Russian"_cp866,
    "  --help        show this help and exit"_cp866,
    "  --version     show the version and exit"_cp866,
    ""_cp866,
    "Answers (each one ended by Enter):"_cp866,
    "  Enter      go on                  1 - 8    the number of a description"_cp866,
    "  q          leave                  r        back one screen"_cp866,
    "  h          key help               y, n     the answer to \"Exit y/n\""_cp866,
    "  On the screen Backspace and the Left arrow erase a character, Esc the line."_cp866,
    "  Ctrl+\\ ends the program at once; in plain mode Ctrl+C does too."_cp866,
    ""_cp866,
    "Modes:"_cp866,
    "  On a terminal the program draws an 80x25 screen (it needs at least 80x24)."_cp866,
    "  Plain mode starts by itself when input or output is not a terminal, or"_cp866,
    "  when TERM is unset or dumb: answers are then read a line at a time, and"_cp866,
    "  the output holds no control sequences, for example:"_cp866,
    "    printf '\\n1\\n4\\n5\\n8\\n\\n\\ny\\n' | psychotype --lang en > transcript.txt"_cp866,
    "  The terminal's encoding comes from the locale (LC_ALL, LC_CTYPE, LANG):"_cp866,
    "  UTF-8, KOI8-R, KOI8-U, CP1251, CP866 or ISO-8859-5; any other gets UTF-8."_cp866,
    ""_cp866,
    "Exit status:"_cp866,
    "  0  the test has ended: with the answer y, the end of input or a signal"_cp866,
    "  1  an internal error, or a read or write that failed"_cp866,
    "  2  an unknown command-line argument or language"_cp866,
};

// A member left out here would not fall back to its Russian counterpart.
inline constexpr CommandLineTexts kEnglishTexts{
    .usage = kEnglishUsageLines,
    .unknownArgument = "unknown argument"_cp866,
    .unknownLanguage = "unknown language (ru or en)"_cp866,
    .seeHelp = "see psychotype --help"_cp866,
    .streamFailure = "input or output failed"_cp866,
    .internalError = "internal error"_cp866,
};

// Whatever is not English gets the Russian set, so a further language needs its own case here. The
// reference is to a constant with static storage and stays valid for the whole run.
inline const CommandLineTexts& commandLineTextsFor(Language language) {
    return language == Language::English ? kEnglishTexts : kRussianTexts;
}

}  // namespace psychotype::cli
