#pragma once
// What the user must see, in UTF-8, shared by the unit and the terminal
// tests: the opening screens and the prompts, written out here rather than
// taken from the program so that a change of the texts shows, and the
// helpers that make an expected screen.

#include <string>
#include <vector>

namespace psychotype::expected {

inline const std::vector<std::string> kIntroRows = {
    "*************************************************************",
    "*  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *",
    "Здравствуйте! Благодарю Вас за то, что выбрали мою программу.",
    "Эта программа позволит определить Ваш характер после того, как Вы",
    "выберите 4 утверждения наиболее полно отражающие Ваш характер.",
    "Программа основывается на метод Вениамина Староборцева изложенного",
    "в книге Туровцева 'Азбука характеров: шестнадцать типов'.",
    "                                Рябинцев Игорь",
};

inline const std::vector<std::string> kKeyHelpRows = {
    "***********************************************************",
    "Пользуйтесь английский алфавитом при выборе команд",
    "Предыдущий вопрос         'r'",
    "Выход                     'q'",
    "Далее                 'Enter'",
};

// Prompts as a screen shows them while they wait: a row's trailing blanks,
// the one after "?" included, are trimmed with the rest of the row.
inline const std::string kIntroPrompt = "Назначения кнопок 'h'?";
inline const std::string kHelpPrompt = "Приступить к вопросам 'Enter'?";
inline const std::string kExitPrompt = "Выйти y/n?";
inline const std::string kQuestionPrompt = "Вашему характеру больше подходит описание?";
inline const std::string kQuestionSeparator =
    "------------------------------------------------------";

// A row as the expected screens hold it: without trailing blanks and line ends.
inline std::string trimmedRight(std::string text) {
    while (!text.empty() && (text.back() == ' ' || text.back() == '\n')) text.pop_back();
    return text;
}

// The expected screen: the given rows from the top, the rest blank.
inline std::vector<std::string> screenOf(std::vector<std::string> topRows, int rows = 25) {
    topRows.resize(static_cast<std::size_t>(rows));
    return topRows;
}

}  // namespace psychotype::expected
