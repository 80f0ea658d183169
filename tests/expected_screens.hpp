#pragma once
// The opening screens as the user must see them, in UTF-8, written out here
// rather than taken from the program so that a change of the texts shows.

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

}  // namespace psychotype::expected
