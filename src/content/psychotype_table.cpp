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

// The formula lines are kept exactly as the pages have always shown them,
// with their irregularities (Наполеон's missing dash, the shared letters).
const std::array<Psychotype, kPsychotypeCount> kPsychotypeTable = {{
    {2368, "Дон Кихот"_cp866, "* * * * Ваш психотип называется * Дон Кихот * * * * * *"_cp866,
     "Вы - интуитивно-логический экстраверт ENTP, искатель"_cp866, kContinueWithEnter, false,
     p::kDonQuixote},
    {2457, "Дюма"_cp866, "* * * * Ваш психотип называется * Дюма  * * * * * * * *"_cp866,
     "Вы - сенсорно-этический интроверт ISFP, посредник"_cp866, kContinueWithEnter, false,
     p::kDumas},
    {1458, "Гюго"_cp866, "* * * * Ваш психотип называется * Гюго  * * * * * * * *"_cp866,
     "Вы - этико-сенсорный экстраверт ESFJ, энтузиаст"_cp866, kContinueWithEnter, false, p::kHugo},
    {1367, "Робеспьер"_cp866, "* * * * Ваш психотип называется * Робеспьер * * * * * *"_cp866,
     "Вы - логико-интуитивный интроверт INTJ, Аналитик"_cp866, kContinueWithEnter, false,
     p::kRobespierre},
    {1468, "Гамлет"_cp866, "* * * * Ваш психотип называется * Гамлет  * * * * * * *"_cp866,
     "Вы - этико-интуитивный экстраверт ENFJ, артист"_cp866, kContinueWithEnter, false, p::kHamlet},
    {1357, "Максим"_cp866, "* * * * Ваш психотип называется * Максим  * * * * * * *"_cp866,
     "Вы - логико-сенсорный интроверт ISTJ, систематик"_cp866, kContinueWithEnter, false,
     p::kMaxim},
    {2358, "Жуков"_cp866, "* * * * Ваш психотип называется * Жуков * * * * * * * *"_cp866,
     "Вы - сенсорно-логический экстраверт ESTP, организатор"_cp866, kContinueWithEnter, false,
     p::kZhukov},
    {2467, "Есенин"_cp866, "* * * * Ваш психотип называется * Есенин  * * * * * * *"_cp866,
     "Вы - интуитивно-этический интроверт INFP, лирик"_cp866, kContinueWithEnter, false,
     p::kYesenin},
    {2458, "Наполеон"_cp866, "* * * * Ваш психотип называется * Наполеон  * * * * * *"_cp866,
     "Вы сенсорно-этический экстраверт ESTP, лидер"_cp866, kContinueWithEnter, false, p::kNapoleon},
    {2367, "Бальзак"_cp866, "* * * * Ваш психотип называется * Бальзак * * * * * * *"_cp866,
     "Вы - интуитивно-логический интроверт INTP, критик"_cp866, kContinueWithEnter, false,
     p::kBalzac},
    {1368, "Джек"_cp866, "* * * * Ваш психотип называется * Джек  * * * * * * * *"_cp866,
     "Вы - логико-интуитивный экстраверт ENTJ, предприниматель"_cp866, kContinueWithEnter, false,
     p::kJack},
    {1457, "Драйзер"_cp866, "* * * * Ваш психотип называется * Драйзер * * * * * * *"_cp866,
     "Вы - этико-сенсорный интроверт ISFP, хранитель"_cp866, kContinueYesNo, false, p::kDreiser},
    {1358, "Штирлиц"_cp866, "* * * * Ваш психотип называется * Штирлиц * * * * * * *"_cp866,
     "Вы - логико-сенсорный экстраверт ESTJ, администратор"_cp866, kContinueWithEnter, false,
     p::kStierlitz},
    {1467, "Достоевский"_cp866, "* * * * Ваш психотип называется * Достоевский * * * * *"_cp866,
     "Вы - этико-интуитивный интроверт INFJ, гуманист"_cp866, kContinueWithEnter, false,
     p::kDostoevsky},
    {2468, "Гексли"_cp866, "* * * * Ваш психотип называется * Гексли  * * * * * * *"_cp866,
     "Вы - интуитивно-этический экстраверт ENFP, инициатор"_cp866, kContinueWithEnter, true,
     p::kHuxley},
    {2357, "Габен"_cp866, "* * * * Ваш психотип называется * Габен * * * * * * * *"_cp866,
     "Вы - сенсорно-логический интроверт ISTP, мастер"_cp866, kContinueWithEnter, false, p::kGabin},
}};

}  // namespace psychotype
