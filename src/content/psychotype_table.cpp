#include "content/psychotype_table.hpp"

#include "content/dialog_texts.hpp"
#include "content/portraits/balzac.hpp"
#include "content/portraits/don_quixote.hpp"
#include "content/portraits/dostoevsky.hpp"
#include "content/portraits/dreiser.hpp"
#include "content/portraits/dumas.hpp"
#include "content/portraits/gabin.hpp"
#include "content/portraits/hamlet.hpp"
#include "content/portraits/hugo.hpp"
#include "content/portraits/huxley.hpp"
#include "content/portraits/jack.hpp"
#include "content/portraits/maxim.hpp"
#include "content/portraits/napoleon.hpp"
#include "content/portraits/robespierre.hpp"
#include "content/portraits/stierlitz.hpp"
#include "content/portraits/yesenin.hpp"
#include "content/portraits/zhukov.hpp"

namespace psychotype {

namespace {
using texts::kContinueWithEnter;
using texts::kContinueYesNo;
namespace p = portraits;
}  // namespace

// Each row as shown on its page. The formula lines are display text and
// nothing derives them from the code: they keep their irregularities
// (Наполеон's missing dash, the letters two pairs of rows share).
const std::array<Psychotype, kPsychotypeCount> kPsychotypeTable = {{
    {
        .code = 2368,
        .pseudonym = "Дон Кихот"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Дон Кихот * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-логический экстраверт ENTP, искатель"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kDonQuixote,
    },
    {
        .code = 2457,
        .pseudonym = "Дюма"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Дюма  * * * * * * * *"_cp866,
        .formulaLine = "Вы - сенсорно-этический интроверт ISFP, посредник"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kDumas,
    },
    {
        .code = 1458,
        .pseudonym = "Гюго"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Гюго  * * * * * * * *"_cp866,
        .formulaLine = "Вы - этико-сенсорный экстраверт ESFJ, энтузиаст"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kHugo,
    },
    {
        .code = 1367,
        .pseudonym = "Робеспьер"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Робеспьер * * * * * *"_cp866,
        .formulaLine = "Вы - логико-интуитивный интроверт INTJ, Аналитик"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kRobespierre,
    },
    {
        .code = 1468,
        .pseudonym = "Гамлет"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Гамлет  * * * * * * *"_cp866,
        .formulaLine = "Вы - этико-интуитивный экстраверт ENFJ, артист"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kHamlet,
    },
    {
        .code = 1357,
        .pseudonym = "Максим"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Максим  * * * * * * *"_cp866,
        .formulaLine = "Вы - логико-сенсорный интроверт ISTJ, систематик"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kMaxim,
    },
    {
        .code = 2358,
        .pseudonym = "Жуков"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Жуков * * * * * * * *"_cp866,
        .formulaLine = "Вы - сенсорно-логический экстраверт ESTP, организатор"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kZhukov,
    },
    {
        .code = 2467,
        .pseudonym = "Есенин"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Есенин  * * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-этический интроверт INFP, лирик"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kYesenin,
    },
    {
        .code = 2458,
        .pseudonym = "Наполеон"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Наполеон  * * * * * *"_cp866,
        .formulaLine = "Вы сенсорно-этический экстраверт ESTP, лидер"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kNapoleon,
    },
    {
        .code = 2367,
        .pseudonym = "Бальзак"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Бальзак * * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-логический интроверт INTP, критик"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kBalzac,
    },
    {
        .code = 1368,
        .pseudonym = "Джек"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Джек  * * * * * * * *"_cp866,
        .formulaLine = "Вы - логико-интуитивный экстраверт ENTJ, предприниматель"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kJack,
    },
    {
        .code = 1457,
        .pseudonym = "Драйзер"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Драйзер * * * * * * *"_cp866,
        .formulaLine = "Вы - этико-сенсорный интроверт ISFP, хранитель"_cp866,
        .continuePrompt = kContinueYesNo,
        .continuesOnAnyAnswer = false,
        .portrait = p::kDreiser,
    },
    {
        .code = 1358,
        .pseudonym = "Штирлиц"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Штирлиц * * * * * * *"_cp866,
        .formulaLine = "Вы - логико-сенсорный экстраверт ESTJ, администратор"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kStierlitz,
    },
    {
        .code = 1467,
        .pseudonym = "Достоевский"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Достоевский * * * * *"_cp866,
        .formulaLine = "Вы - этико-интуитивный интроверт INFJ, гуманист"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kDostoevsky,
    },
    {
        .code = 2468,
        .pseudonym = "Гексли"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Гексли  * * * * * * *"_cp866,
        .formulaLine = "Вы - интуитивно-этический экстраверт ENFP, инициатор"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = true,
        .portrait = p::kHuxley,
    },
    {
        .code = 2357,
        .pseudonym = "Габен"_cp866,
        .headerLine = "* * * * Ваш психотип называется * Габен * * * * * * * *"_cp866,
        .formulaLine = "Вы - сенсорно-логический интроверт ISTP, мастер"_cp866,
        .continuePrompt = kContinueWithEnter,
        .continuesOnAnyAnswer = false,
        .portrait = p::kGabin,
    },
}};

}  // namespace psychotype
