/*
 * Keeps the Russian wording of the command line apart from the code that prints it. The help lines
 * and the language names are separate arrays, and a single constant ties them together with the
 * short messages, so a user of this edition needs just that one object. The arrays have to be
 * defined before the constant that refers to them. What the help says about options, limits and
 * exit codes is plain text that nothing here checks against the program's behaviour.
 */
#pragma once
// The text of --help and the messages of the command line, each line as
// printed; they go out in the locale's encoding like every other text.

#include "content/edition.hpp"
#include "text/text.hpp"

namespace psychotype::ru::cli {

// Braced words such as {codes|} and {named} are placeholders and must keep their exact spelling.
// Descriptions of options start after 17 characters; the --lang row looks three too wide because
// {codes|} has 8 characters, but with the 5 of "ru|en" it lines up: 9 + 5 + 3 = 17. Doubled
// backslashes print as one, so the printf example shows \n to the reader. Its answers 1, 4, 5 and
// 8 make code 1458, Гюго; the empty line after them passes the continue prompt, and y confirms
// quitting.
inline constexpr Text kUsageLines[] = {
    "Использование: psychotype [--plain] [--lang {codes|}] [--idle-limit N]"_cp866,
    "                          [--time-limit N] [--]"_cp866,
    "               psychotype -h | --help | -V | --version"_cp866,
    ""_cp866,
    "Психотип - тест на тип личности. Он задаёт четыре вопроса, в каждом - два"_cp866,
    "пронумерованных описания поведения; в ответ вводится номер того, которое"_cp866,
    "подходит больше. По ответам программа определяет один из шестнадцати"_cp866,
    "психотипов и показывает его описание."_cp866,
    ""_cp866,
    "Параметры:"_cp866,
    "  --plain        построчный режим: те же вопросы и ответы потоком строк"_cp866,
    "  --lang {codes|}   язык теста: {named}; без --lang - язык"_cp866,
    "                 локали (LANGUAGE, LC_ALL, LC_MESSAGES, LANG), если он"_cp866,
    "                 {others}, иначе {default}"_cp866,
    "  --idle-limit N завершить тест, как клавиша завершения, если N минут не"_cp866,
    "                 нажата ни одна клавиша (Ns - N секунд); без него срока нет"_cp866,
    "  --time-limit N так же завершить тест через N минут (Ns - секунд) от начала"_cp866,
    "  -h, --help     показать эту справку и выйти"_cp866,
    "  -V, --version  показать версию и выйти"_cp866,
    "  --             конец параметров (других параметров программа не принимает)"_cp866,
    ""_cp866,
    "Ответы (каждый завершается клавишей Enter):"_cp866,
    "  Enter      дальше                 1 - 8    номер описания"_cp866,
    "  q          выйти                  r        на один экран назад"_cp866,
    "  h          назначения кнопок      y, n     ответ на \"Выйти y/n\""_cp866,
    "  На экране Backspace и стрелка влево стирают символ, Esc - всю строку."_cp866,
    "  Работу сразу прекращает клавиша завершения (quit, обычно Ctrl+\\), а в"_cp866,
    "  построчном режиме - и Ctrl+C."_cp866,
    ""_cp866,
    "Режимы:"_cp866,
    "  В терминале программа рисует экран 80x25 (нужно не меньше 80x24)."_cp866,
    "  Построчный режим включается сам, если ввод или вывод - не терминал или"_cp866,
    "  переменная TERM пуста, не задана или равна dumb: тогда ответы читаются"_cp866,
    "  по строке, а вывод не содержит управляющих последовательностей, например:"_cp866,
    "    printf '\\n1\\n4\\n5\\n8\\n\\ny\\n' | psychotype > протокол.txt"_cp866,
    "  Кодировка терминала берётся из локали (LC_ALL, LC_CTYPE, LANG): UTF-8,"_cp866,
    "  KOI8-R, KOI8-U, CP1251, CP866 или ISO-8859-5; в локали C - UTF-8; в"_cp866,
    "  кодировках без кириллицы текст пишется латиницей (как в загранпаспорте,"_cp866,
    "  а на экране - буква в букву, ГОСТ 7.79-2000, система А)."_cp866,
    ""_cp866,
    "Коды завершения:"_cp866,
    "  0  тест завершён: ответом y, концом ввода или сигналом"_cp866,
    "  1  внутренняя ошибка или ошибка чтения или записи"_cp866,
    "  2  неизвестный или лишний параметр командной строки, неизвестный язык или"_cp866,
    "     неверный срок"_cp866,
};

// The code is a bare ASCII literal, while the two names carry _cp866 like other display text. Both
// name fields hold the same word in each row, yet both have to be filled in when a language is
// added.
inline constexpr LanguageName kLanguageNames[] = {
    {"ru", "русский"_cp866, "русский"_cp866},
    {"en", "английский"_cp866, "английский"_cp866},
};

// Designated initializers must follow the order in which CommandLineTexts declares its members. A
// member left out need not stop the build, so a new message has to be added here deliberately. The
// messages start in lower case and have no final full stop, which lets them stand as parts of a
// longer line. The examples in limitForms must agree with the help: 5 means five minutes, 30s
// thirty seconds.
inline constexpr CommandLineTexts kCommandLineTexts{
    .usage = kUsageLines,
    .languageNames = kLanguageNames,
    .orWord = "или"_cp866,
    .unknownOption = "неизвестный параметр"_cp866,
    .unexpectedOperand = "лишний параметр"_cp866,
    .unknownLanguage = "неизвестный язык"_cp866,
    .invalidLimit = "неверный срок"_cp866,
    .limitForms = "минуты: 5, секунды: 30s"_cp866,
    .missingValue = "параметр без значения"_cp866,
    .seeHelp = "справка: psychotype --help"_cp866,
    .internalError = "внутренняя ошибка"_cp866,
    // A failed read or write, and what the system said about it.
    .readFailure = "ошибка чтения"_cp866,
    .writeFailure = "ошибка записи"_cp866,
    .waitFailure = "ошибка ожидания ввода-вывода"_cp866,
    .noSpace = "нет места на устройстве"_cp866,
    .deviceError = "ошибка устройства"_cp866,
    .quotaExceeded = "превышена дисковая квота"_cp866,
    .fileTooLarge = "файл слишком велик"_cp866,
    .streamClosed = "поток закрыт"_cp866,
    .noPermission = "нет доступа"_cp866,
    .streamUnsuitable = "поток для этого не годится"_cp866,
    .deviceGone = "устройство недоступно"_cp866,
    .isDirectory = "это каталог"_cp866,
    .systemError = "системная ошибка"_cp866,
};

}  // namespace psychotype::ru::cli
