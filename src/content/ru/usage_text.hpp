/*
 * Supplies the help screen and the short command-line messages as constants. The help repeats
 * rules that are carried out elsewhere, such as the answer keys, the language choice and the exit
 * codes, so a change to that behaviour needs a matching change here.
 */
#pragma once
// The text of --help and the messages of the command line in Russian, each
// line as printed; they go out in the locale's encoding like every other text.

#include "text/text.hpp"

namespace psychotype::ru::cli {

// The printf example is a complete run: the first empty line leaves the intro, 1, 4, 5 and 8 build
// code 1458 (Гюго), the next empty line opens the second half of the page, another one at the
// final prompt leads to the exit question, and y ends the dialog. Backslashes are doubled so that
// the reader sees \n and can paste the command. The list gives 1 - 8 for all questions together; a
// single question accepts just its own two numbers.
inline constexpr Text kUsageLines[] = {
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

// Fixed wording only: the rejected argument is not part of it. The help gives exit code 2 for this
// case and for an unknown language.
inline constexpr Text kUnknownArgument = "неизвестный параметр"_cp866;
inline constexpr Text kUnknownLanguage = "неизвестный язык"_cp866;
inline constexpr Text kSeeHelp = "справка: psychotype --help"_cp866;
// Reading and writing share this one message, and the help puts both under exit code 1, together
// with internal errors.
inline constexpr Text kStreamFailure = "ошибка ввода-вывода"_cp866;
inline constexpr Text kInternalError = "внутренняя ошибка"_cp866;

}  // namespace psychotype::ru::cli
