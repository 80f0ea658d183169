#pragma once
// The sixteen psychotypes of the Russian edition, in lookup order.

#include <array>

#include "content/psychotype.hpp"
#include "content/ru/dialog_texts.hpp"
#include "content/ru/portraits/balzac.hpp"
#include "content/ru/portraits/don_quixote.hpp"
#include "content/ru/portraits/dostoevsky.hpp"
#include "content/ru/portraits/dreiser.hpp"
#include "content/ru/portraits/dumas.hpp"
#include "content/ru/portraits/gabin.hpp"
#include "content/ru/portraits/hamlet.hpp"
#include "content/ru/portraits/hugo.hpp"
#include "content/ru/portraits/huxley.hpp"
#include "content/ru/portraits/jack.hpp"
#include "content/ru/portraits/maxim.hpp"
#include "content/ru/portraits/napoleon.hpp"
#include "content/ru/portraits/robespierre.hpp"
#include "content/ru/portraits/stierlitz.hpp"
#include "content/ru/portraits/yesenin.hpp"
#include "content/ru/portraits/zhukov.hpp"

namespace psychotype::ru {

// Each row as shown on its page. The formula lines are display text and
// nothing derives them from the code: they keep their irregularities
// (Наполеон's missing dash, the letters two pairs of rows share).
inline constexpr std::array<Psychotype, kPsychotypeCount> kPsychotypeTable = {{
    {
        .code = 2368,
        .pseudonym = "Дон Кихот"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Дон Кихот * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-логический экстраверт ENTP, искатель"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDonQuixote,
    },
    {
        .code = 2457,
        .pseudonym = "Дюма"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Дюма  * * * * * * * *"_cp866,
        .formulaLine = "Вы - сенсорно-этический интроверт ISFP, посредник"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDumas,
    },
    {
        .code = 1458,
        .pseudonym = "Гюго"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Гюго  * * * * * * * *"_cp866,
        .formulaLine = "Вы - этико-сенсорный экстраверт ESFJ, энтузиаст"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kHugo,
    },
    {
        .code = 1367,
        .pseudonym = "Робеспьер"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Робеспьер * * * * * *"_cp866,
        .formulaLine = "Вы - логико-интуитивный интроверт INTJ, Аналитик"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kRobespierre,
    },
    {
        .code = 1468,
        .pseudonym = "Гамлет"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Гамлет  * * * * * * *"_cp866,
        .formulaLine = "Вы - этико-интуитивный экстраверт ENFJ, артист"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kHamlet,
    },
    {
        .code = 1357,
        .pseudonym = "Максим"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Максим  * * * * * * *"_cp866,
        .formulaLine = "Вы - логико-сенсорный интроверт ISTJ, систематик"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kMaxim,
    },
    {
        .code = 2358,
        .pseudonym = "Жуков"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Жуков * * * * * * * *"_cp866,
        .formulaLine = "Вы - сенсорно-логический экстраверт ESTP, организатор"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kZhukov,
    },
    {
        .code = 2467,
        .pseudonym = "Есенин"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Есенин  * * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-этический интроверт INFP, лирик"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kYesenin,
    },
    {
        .code = 2458,
        .pseudonym = "Наполеон"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Наполеон  * * * * * *"_cp866,
        .formulaLine = "Вы сенсорно-этический экстраверт ESTP, лидер"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kNapoleon,
    },
    {
        .code = 2367,
        .pseudonym = "Бальзак"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Бальзак * * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-логический интроверт INTP, критик"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kBalzac,
    },
    {
        .code = 1368,
        .pseudonym = "Джек"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Джек  * * * * * * * *"_cp866,
        .formulaLine = "Вы - логико-интуитивный экстраверт ENTJ, предприниматель"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kJack,
    },
    {
        .code = 1457,
        .pseudonym = "Драйзер"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Драйзер * * * * * * *"_cp866,
        .formulaLine = "Вы - этико-сенсорный интроверт ISFP, хранитель"_cp866,
        .continuePrompt = texts::kContinueYesNo,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDreiser,
    },
    {
        .code = 1358,
        .pseudonym = "Штирлиц"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Штирлиц * * * * * * *"_cp866,
        .formulaLine = "Вы - логико-сенсорный экстраверт ESTJ, администратор"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kStierlitz,
    },
    {
        .code = 1467,
        .pseudonym = "Достоевский"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Достоевский * * * * *"_cp866,
        .formulaLine = "Вы - этико-интуитивный интроверт INFJ, гуманист"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kDostoevsky,
    },
    {
        .code = 2468,
        .pseudonym = "Гексли"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Гексли  * * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-этический экстраверт ENFP, инициатор"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = true,
        .portrait = portraits::kHuxley,
    },
    {
        .code = 2357,
        .pseudonym = "Габен"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Габен * * * * * * * *"_cp866,
        .formulaLine = "Вы - сенсорно-логический интроверт ISTP, мастер"_cp866,
        .continuePrompt = texts::kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = portraits::kGabin,
    },
}};

}  // namespace psychotype::ru
