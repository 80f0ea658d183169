/*
 * Holds the Russian wording as compile-time constants, with no logic of its own. The edition
 * object takes the opening, question, result and exit texts, while the two continue prompts go
 * into rows of the psychotype table. Keys named here are only wording: the navigation functions
 * decide what an answer does, so a key changed here must be changed there too.
 */
#pragma once
// The fixed texts of the opening screens, the prompts and the frame of the
// question screens and result pages, each as printed.

#include "text/text.hpp"

namespace psychotype::ru::texts {

inline constexpr Text kIntroLines[] = {
    "*************************************************************"_cp866,
    "*  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *  *"_cp866,
    "Здравствуйте! Благодарю Вас за то, что выбрали мою программу."_cp866,
    "Эта программа позволит определить Ваш характер после того, как Вы"_cp866,
    "выберите 4 утверждения наиболее полно отражающие Ваш характер."_cp866,
    "Программа основывается на метод Вениамина Староборцева изложенного"_cp866,
    "в книге Туровцева 'Азбука характеров: шестнадцать типов'."_cp866,
    "                                Рябинцев Игорь"_cp866,
};

inline constexpr Text kKeyHelpLines[] = {
    "***********************************************************"_cp866,
    "Пользуйтесь английский алфавитом при выборе команд"_cp866,
    "Предыдущий вопрос         'r'"_cp866,
    "Выход                     'q'"_cp866,
    "Далее                 'Enter'"_cp866,
};

// An empty answer here skips the key help and goes straight to the first question.
inline constexpr Text kIntroPrompt = "Назначения кнопок 'h'"_cp866;
inline constexpr Text kHelpPrompt = "Приступить к вопросам 'Enter'"_cp866;
inline constexpr Text kExitPrompt = "Выйти y/n"_cp866;

inline constexpr Text kQuestionSeparator =
    "------------------------------------------------------"_cp866;
inline constexpr Text kQuestionPrompt = "Вашему характеру больше подходит описание"_cp866;

inline constexpr Text kResultBannerLine =
    "*******************************************************"_cp866;
inline constexpr Text kResultStarsLine =
    "* * * * * * * * * * * * * * * * * * * * * * * * * * * *"_cp866;
inline constexpr Text kResultLeadIn = "А, значит:"_cp866;
inline constexpr Text kContinueWithEnter = "Далее 'Enter'"_cp866;
// The row with code 1457 shows this prompt; the other rows take the Enter prompt above.
inline constexpr Text kContinueYesNo = "Далее y/n"_cp866;

}  // namespace psychotype::ru::texts
