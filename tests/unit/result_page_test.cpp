// The type table, the lookup and the two halves of the result pages.

#include <gtest/gtest.h>

#include "dialog_harness.hpp"

namespace psychotype::dialog {
namespace {

using testing::DialogTest;
using testing::utf8;

const Psychotype& row(std::string_view pseudonymUtf8) {
    for (const Psychotype& p : kPsychotypeTable) {
        if (utf8(p.pseudonym) == pseudonymUtf8) return p;
    }
    throw std::runtime_error("no such psychotype");
}

// The answers from the intro prompt to the first half of a code's page.
std::vector<std::string> answersFor(int code) {
    const std::string digits = std::to_string(code);
    return {"", std::string(1, digits[0]), std::string(1, digits[1]), std::string(1, digits[2]),
            std::string(1, digits[3])};
}

bool runTo(testing::DialogDriver& d, int code, std::initializer_list<std::string_view> more = {}) {
    for (const auto& a : answersFor(code)) d.h.keys.answer({a});
    return d.run(more);
}

// The page's rows up to the continue prompt, as printed.
std::vector<std::string> firstHalfRows(const Psychotype& p) {
    std::vector<std::string> rows = {
        "*******************************************************",
        "* * * * * * * * * * * * * * * * * * * * * * * * * * * *",
        utf8(p.headerLine),
        "* * * * * * * * * * * * * * * * * * * * * * * * * * * *",
        "А, значит:",
        utf8(p.formulaLine),
    };
    testing::appendLines(rows, p.portrait.firstHalf);
    rows.push_back(utf8(p.continuePrompt) + "?");
    return rows;
}

std::vector<std::string> wholePageRows(const Psychotype& p, std::string_view continueAnswer) {
    auto rows = firstHalfRows(p);
    if (!continueAnswer.empty()) rows.back() += " " + std::string(continueAnswer);
    testing::appendLines(rows, p.portrait.secondHalf);
    rows.push_back(utf8(p.portrait.finalPrompt) + "?");
    return rows;
}

// The header line rule: the pseudonym from column 35, one blank after it if
// its length is odd and two if even, then stars in the odd columns up to 55.
std::string headerLineByRule(const std::string& pseudonymUtf8, std::size_t length) {
    std::string line = "* * * * Ваш психотип называется * " + pseudonymUtf8;
    std::size_t column = 34 + length;
    line += length % 2 == 1 ? " " : "  ";
    column += length % 2 == 1 ? 1 : 2;
    while (column < 55) {
        line += column % 2 == 0 ? "*" : " ";
        ++column;
    }
    return line;
}

TEST(PsychotypeTable, HeaderLinesFollowTheRule) {
    for (const Psychotype& p : kPsychotypeTable) {
        EXPECT_EQ(p.headerLine.size(), 55u);
        EXPECT_EQ(utf8(p.headerLine), headerLineByRule(utf8(p.pseudonym), p.pseudonym.size()));
    }
}

TEST(PsychotypeTable, CodesAreTheSixteenValidCodesAndAgreeWithTheFormulaLines) {
    std::set<int> codes;
    for (const Psychotype& p : kPsychotypeTable) {
        codes.insert(p.code);
        const std::string formula = utf8(p.formulaLine);
        // The compound word follows "Вы" (and, on all rows but one, " -").
        std::string word = formula.substr(formula.find(' ') + 1);
        if (word.starts_with("- ")) word = word.substr(2);
        const int d1 = p.code / 1000, d2 = p.code / 100 % 10, d3 = p.code / 10 % 10,
                  d4 = p.code % 10;
        const bool rationalFirst = word.starts_with("логико-") || word.starts_with("этико-");
        EXPECT_EQ(rationalFirst, d1 == 1) << formula;
        const bool logic = word.find("логико-") != word.npos || word.find("-логическ") != word.npos;
        EXPECT_EQ(logic, d2 == 3) << formula;
        const bool sensing =
            word.find("сенсорно-") != word.npos || word.find("-сенсорн") != word.npos;
        EXPECT_EQ(sensing, d3 == 5) << formula;
        EXPECT_EQ(formula.find(d4 == 7 ? "интроверт" : "экстраверт") != formula.npos, true)
            << formula;
        EXPECT_GE(p.formulaLine.size(), 44u);
        EXPECT_LE(p.formulaLine.size(), 56u);
    }
    const std::set<int> valid = {1357, 1358, 1367, 1368, 1457, 1458, 1467, 1468,
                                 2357, 2358, 2367, 2368, 2457, 2458, 2467, 2468};
    EXPECT_EQ(codes, valid);
}

TEST(PsychotypeTable, OnlyDreiserAndHuxleyDiffer) {
    for (const Psychotype& p : kPsychotypeTable) {
        const std::string name = utf8(p.pseudonym);
        EXPECT_EQ(utf8(p.continuePrompt), name == "Драйзер" ? "Далее y/n" : "Далее 'Enter'");
        EXPECT_EQ(p.continuesOnAnyAnswer, name == "Гексли");
    }
}

TEST(LookupPsychotype, EachCodeShowsItsRowAndEveryOtherCodeGabin) {
    for (const Psychotype& p : kPsychotypeTable) {
        EXPECT_EQ(&lookupPsychotype(p.code), &p) << p.code;
    }
    for (int code : {0, 7, 1007, 1000, 2360, 1356, 9999, -1}) {
        EXPECT_EQ(utf8(lookupPsychotype(code).pseudonym), "Габен") << code;
    }
    EXPECT_EQ(utf8(lookupPsychotype(2368).pseudonym), "Дон Кихот");
}

TEST_F(DialogTest, WholePassThroughTwoPagesAndARestart) {
    EXPECT_FALSE(run({"h", "", "1", "4", "5", "8"}));
    const Psychotype& hugo = row("Гюго");
    EXPECT_EQ(rows(), testing::scrolledScreenOf(firstHalfRows(hugo)));
    EXPECT_EQ(rows()[2], "* * * * Ваш психотип называется * Гюго  * * * * * * * *");
    EXPECT_EQ(rows()[5], "Вы - этико-сенсорный экстраверт ESFJ, энтузиаст");

    testing::DialogDriver page;
    EXPECT_FALSE(page.run({"h", "", "1", "4", "5", "8", ""}));
    EXPECT_EQ(page.rows(), testing::scrolledScreenOf(wholePageRows(hugo, "")));

    testing::DialogDriver back;
    EXPECT_FALSE(back.run({"h", "", "1", "4", "5", "8", "", "r", "7", "q"}));
    auto expected = firstHalfRows(row("Драйзер"));
    EXPECT_EQ(expected.back(), "Далее y/n?");
    expected.back() += " q";
    expected.push_back("Выйти y/n?");
    EXPECT_EQ(back.rows(), testing::scrolledScreenOf(expected));

    testing::DialogDriver whole;
    EXPECT_TRUE(whole.run({"h", "", "1", "4", "5", "8", "", "r", "7", "q", "x", "n", "q", "y"}));
    EXPECT_EQ(whole.rows()[8], "Назначения кнопок 'h'? q");
    EXPECT_EQ(whole.rows()[9], "Выйти y/n? y");
    EXPECT_EQ(whole.cursor(), (console::Cursor{11, 1}));
    EXPECT_EQ(whole.state.typeCode.value(), 1457);
    EXPECT_EQ(whole.state.exitAnswer, "y");
    EXPECT_EQ(whole.state.pageAnswer, "q");
}

class ContinueRepaint : public DialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(ContinueRepaint, UnknownAnswerRepaintsTheFirstHalf) {
    for (int code : {1458, 1457}) {  // Гюго, and Драйзер whose prompt names y and n
        testing::DialogDriver d;
        EXPECT_FALSE(runTo(d, code, {GetParam()}));
        EXPECT_EQ(d.rows(), testing::scrolledScreenOf(firstHalfRows(lookupPsychotype(code))))
            << code;
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ContinueRepaint,
                         ::testing::Values("x", "Q", "r", "y", "n", "qq"));

TEST_F(DialogTest, HuxleyGoesOnToTheSecondHalfOnAnyAnswerButQ) {
    const Psychotype& huxley = row("Гексли");
    for (const char* answer : {"x", "r", "y"}) {
        testing::DialogDriver d;
        EXPECT_FALSE(runTo(d, 2468, {answer}));
        EXPECT_EQ(d.rows(), testing::scrolledScreenOf(wholePageRows(huxley, answer))) << answer;
    }
    EXPECT_FALSE(runTo(*this, 2468, {"q"}));
    EXPECT_EQ(rows()[16], "Выйти y/n?");
}

TEST_F(DialogTest, BlanksAtTheContinuePromptShowTheSecondHalf) {
    EXPECT_FALSE(runTo(*this, 2357, {"   "}));
    EXPECT_EQ(rows(), testing::scrolledScreenOf(wholePageRows(row("Габен"), "")));
}

TEST_F(DialogTest, QAtTheContinuePromptAsksToLeaveUnderTheFirstHalfAndRShowsQuestion4) {
    EXPECT_FALSE(runTo(*this, 1358, {"q"}));
    auto expected = firstHalfRows(row("Штирлиц"));
    expected.back() += " q";
    expected.push_back("Выйти y/n?");
    EXPECT_EQ(rows(), testing::scrolledScreenOf(expected));

    testing::DialogDriver d;
    EXPECT_FALSE(runTo(d, 1358, {"q", "r"}));
    EXPECT_EQ(d.rows()[10], "Вашему характеру больше подходит описание?");
    EXPECT_EQ(d.state.typeCode.value(), 1350);
}

TEST_F(DialogTest, LongestPageAtItsFinalPromptHasScrolledItsHeaderAway) {
    EXPECT_FALSE(runTo(*this, 1358, {""}));
    const Psychotype& stierlitz = row("Штирлиц");
    const auto page = wholePageRows(stierlitz, "");
    ASSERT_EQ(page.size(), 32u);
    EXPECT_EQ(rows(), testing::scrolledScreenOf(page));
    // Header, "А, значит:", the formula line and point 1's first two lines are gone.
    EXPECT_EQ(rows()[0], utf8(stierlitz.portrait.firstHalf[2]));
    EXPECT_EQ(cursor().row, 24);
}

TEST_F(DialogTest, ShortestPageAtItsFinalPromptStillShowsItsHeader) {
    EXPECT_FALSE(runTo(*this, 2468, {""}));
    const auto page = wholePageRows(row("Гексли"), "");
    ASSERT_EQ(page.size(), 24u);
    EXPECT_EQ(rows(), testing::scrolledScreenOf(page));
    EXPECT_EQ(rows()[0], "*******************************************************");
    EXPECT_EQ(rows()[23].substr(rows()[23].size() - std::string("Выйти y/n?").size()),
              "Выйти y/n?");
}

TEST_F(DialogTest, DonQuixoteEndsWithKonetsAndItsFinalPromptLeadsOn) {
    EXPECT_FALSE(runTo(*this, 2368, {""}));
    const std::string last = rows()[cursor().row - 1];
    EXPECT_TRUE(last.ends_with("       Конец. Выйти y/n?")) << last;

    // "r" there shows question 4 with 2360 counted; "7" shows Бальзак.
    testing::DialogDriver d;
    EXPECT_FALSE(runTo(d, 2368, {"", "r"}));
    EXPECT_EQ(d.state.typeCode.value(), 2360);
    EXPECT_EQ(d.rows()[10], "Вашему характеру больше подходит описание?");
    testing::DialogDriver balzac;
    EXPECT_FALSE(runTo(balzac, 2368, {"", "r", "7"}));
    EXPECT_EQ(balzac.rows(), testing::scrolledScreenOf(firstHalfRows(row("Бальзак"))));
}

TEST_F(DialogTest, FinalPromptAnswersGoWhereTheExitConfirmationSendsThem) {
    EXPECT_TRUE(runTo(*this, 1367, {"", "y"}));
    EXPECT_EQ(cursor(), (console::Cursor{24, 1}));

    testing::DialogDriver other;
    EXPECT_FALSE(runTo(other, 1367, {"", "x"}));
    EXPECT_EQ(other.rows()[23], "Выйти y/n?");
    EXPECT_EQ(other.state.exitAnswer, "x");

    testing::DialogDriver restart;
    EXPECT_FALSE(runTo(restart, 1367, {"", "n"}));
    EXPECT_EQ(restart.rows()[8], "Назначения кнопок 'h'?");

    testing::DialogDriver again;
    EXPECT_FALSE(runTo(again, 1367, {"", "n", "q", "r", "8"}));
    EXPECT_EQ(again.state.typeCode.value(), 1368);
    EXPECT_EQ(again.rows()[2], "* * * * Ваш психотип называется * Джек  * * * * * * * *");
}

}  // namespace
}  // namespace psychotype::dialog
