// The type table, the lookup and the two halves of the result pages.

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "dialog_harness.hpp"
#include "russian_edition.hpp"

namespace psychotype::dialog {
namespace {

using expected::kExitPrompt;
using expected::kIntroPrompt;
using expected::kQuestionPrompt;
using testing::DialogTest;
using testing::kRussian;
using testing::utf8;

// Finds a table row by its UTF-8 name, since the table keeps its texts in another encoding. An
// unknown name throws, so a misspelt one in a test fails it instead of comparing against a wrong
// row.
const Psychotype& row(std::string_view pseudonymUtf8) {
    for (const Psychotype& p : kRussian.psychotypes) {
        if (utf8(p.pseudonym) == pseudonymUtf8) return p;
    }
    throw std::runtime_error("no such psychotype");
}

// The answers from the intro prompt to the first half of a code's page.
std::vector<std::string> answersFor(int code) {
    // The code must have four digits, as each is taken by its position. 1458 gives "", "1", "4",
    // "5", "8": the empty answer passes the intro prompt and the digits answer the four questions.
    const std::string digits = std::to_string(code);
    return {"", std::string(1, digits[0]), std::string(1, digits[1]), std::string(1, digits[2]),
            std::string(1, digits[3])};
}

// Queues the answers that lead to the page before the run starts, then passes on those to give at
// the page itself. The result is that of the driver's run: true when the dialog ended by itself,
// false when it was still asking as the answers ran out.
bool runTo(testing::DialogDriver& d, int code, std::initializer_list<std::string_view> more = {}) {
    for (const auto& a : answersFor(code)) d.h.keys.answer({a});
    return d.run(more);
}

// The page's rows up to the continue prompt, as printed.
std::vector<std::string> firstHalfRows(const Psychotype& p) {
    // Six rows come before the portrait, so the header line is at index 2 and the formula line at
    // index 5; the tests below rely on these places.
    std::vector<std::string> rows = {
        "*******************************************************",
        "* * * * * * * * * * * * * * * * * * * * * * * * * * * *",
        utf8(p.headerLine),
        "* * * * * * * * * * * * * * * * * * * * * * * * * * * *",
        "А, значит:",
        utf8(p.formulaLine),
    };
    testing::appendLines(rows, p.portrait.firstHalf);
    // The table holds the prompt without its question mark, which is added here as it is for the
    // final prompt.
    rows.push_back(utf8(p.continuePrompt) + "?");
    return rows;
}

std::vector<std::string> wholePageRows(const Psychotype& p, std::string_view continueAnswer) {
    auto rows = firstHalfRows(p);
    // The second half is printed under the answered prompt without a clearing, so the answer stays
    // in view, one blank after the question mark. An empty answer leaves the prompt row as it was.
    if (!continueAnswer.empty()) rows.back().append(" ").append(continueAnswer);
    testing::appendLines(rows, p.portrait.secondHalf);
    rows.push_back(utf8(p.portrait.finalPrompt) + "?");
    return rows;
}

// The header line rule: the pseudonym from column 35, one blank after it if
// its length is odd and two if even, then stars in the odd columns up to 55.
std::string headerLineByRule(const std::string& pseudonymUtf8, std::size_t length) {
    // The length is passed in because the UTF-8 text takes more than one byte for a Cyrillic
    // letter, so its own size would give the wrong column.
    std::string line = "* * * * Ваш психотип называется * " + pseudonymUtf8;
    // Counts the columns already filled: the fixed text before the name takes 34. For "Гюго" that
    // makes 38, and two blanks bring it to 40.
    std::size_t column = 34 + length;
    line += length % 2 == 1 ? " " : "  ";
    column += length % 2 == 1 ? 1 : 2;
    while (column < 55) {
        // The character added here lands in column + 1, so an even count puts a star in an odd
        // column. From 40 the stars stand in columns 41, 43 and so on to 55, eight of them. The
        // one or two blanks above make the count even for a name of either parity.
        line += column % 2 == 0 ? "*" : " ";
        ++column;
    }
    return line;
}

TEST(PsychotypeTable, HeaderLinesFollowTheRule) {
    for (const Psychotype& p : kRussian.psychotypes) {
        // The size counts characters here, as the table's encoding has one byte for each; the
        // UTF-8 form is longer.
        EXPECT_EQ(p.headerLine.size(), 55u);
        EXPECT_EQ(utf8(p.headerLine), headerLineByRule(utf8(p.pseudonym), p.pseudonym.size()));
    }
}

// The codes themselves, in lookup order, are asserted while compiling.
TEST(PsychotypeTable, CodesAgreeWithTheFormulaLines) {
    for (const Psychotype& p : kRussian.psychotypes) {
        const std::string formula = utf8(p.formulaLine);
        // The compound word follows "Вы" (and, on all rows but one, " -").
        std::string word = formula.substr(formula.find(' ') + 1);
        // Drops the dash where the row has one, so that the word begins with its first stem either
        // way. "Вы - этико-сенсорный экстраверт" leaves "этико-сенсорный экстраверт" at the front.
        if (word.starts_with("- ")) word = word.substr(2);
        // For 1458 the digits are 1, 4, 5 and 8, and the formula must then say этико- first, no
        // logic, sensing, and экстраверт.
        const int d1 = p.code / 1000, d2 = p.code / 100 % 10, d3 = p.code / 10 % 10,
                  d4 = p.code % 10;
        const bool rationalFirst = word.starts_with("логико-") || word.starts_with("этико-");
        EXPECT_EQ(rationalFirst, d1 == 1) << formula;
        // A stem may be the first or the second half of the compound, with a different form in
        // each place. The second form is cut before its ending, so the ending does not matter.
        const bool logic = word.find("логико-") != word.npos || word.find("-логическ") != word.npos;
        EXPECT_EQ(logic, d2 == 3) << formula;
        const bool sensing =
            word.find("сенсорно-") != word.npos || word.find("-сенсорн") != word.npos;
        EXPECT_EQ(sensing, d3 == 5) << formula;
        EXPECT_EQ(formula.find(d4 == 7 ? "интроверт" : "экстраверт") != formula.npos, true)
            << formula;
        // Measured in the table's own encoding, so these bounds are characters and not UTF-8
        // bytes.
        EXPECT_GE(p.formulaLine.size(), 44u);
        EXPECT_LE(p.formulaLine.size(), 56u);
    }
}

TEST(PsychotypeTable, OnlyDreiserAndHuxleyDiffer) {
    for (const Psychotype& p : kRussian.psychotypes) {
        const std::string name = utf8(p.pseudonym);
        EXPECT_EQ(utf8(p.continuePrompt), name == "Драйзер" ? "Далее y/n" : "Далее 'Enter'");
        // This flag is what makes Гексли's page go on to its second half after answers that
        // repaint the first half on other pages.
        EXPECT_EQ(p.continuesOnAnyAnswer, name == "Гексли");
    }
}

TEST(LookupPsychotype, EachCodeShowsItsRowAndEveryOtherCodeGabin) {
    for (const Psychotype& p : kRussian.psychotypes) {
        // Compares addresses, so the lookup must return the table's own row and not an equal copy.
        EXPECT_EQ(&lookupPsychotype(kRussian.psychotypes, p.code), &p) << p.code;
    }
    // Among these are a lone digit, codes with a zero where a question has no answer, a near miss
    // of 1357, and a negative number. 2360 is a value the state really takes, after a return to
    // question 4.
    for (int code : {0, 7, 1007, 1000, 2360, 1356, 9999, -1}) {
        EXPECT_EQ(utf8(lookupPsychotype(kRussian.psychotypes, code).pseudonym), "Габен") << code;
    }
    // 2360 above shares its first three digits with this code and still gives "Габен", so a
    // partial match does not count.
    EXPECT_EQ(utf8(lookupPsychotype(kRussian.psychotypes, 2368).pseudonym), "Дон Кихот");
}

// A whole pass, stage by stage: each stage types the answers from the intro
// prompt on and compares the screen they leave.
struct PassStage {
    const char* name;
    std::vector<std::string_view> answers;
    // A function and not a ready list, so the rows are built while the test runs, and the
    // expectations inside the lambdas are counted for that stage.
    std::function<std::vector<std::string>()> printedRows;  // the last one is asked on
};

class WholePass : public DialogTest, public ::testing::WithParamInterface<PassStage> {};

TEST_P(WholePass, LeavesTheScreenOfItsStage) {
    for (std::string_view a : GetParam().answers) h.keys.answer({a});
    // False is expected because no stage confirms leaving: the answers run out while a prompt is
    // waiting.
    EXPECT_FALSE(run({}));
    EXPECT_EQ(rows(), testing::scrolledScreenOf(GetParam().printedRows()));
}

INSTANTIATE_TEST_SUITE_P(
    Stages, WholePass,
    ::testing::Values(PassStage{"HugoFirstHalf",
                                {"h", "", "1", "4", "5", "8"},
                                [] {
                                    auto rows = firstHalfRows(row("Гюго"));
                                    EXPECT_EQ(
                                        rows[2],
                                        "* * * * Ваш психотип называется * Гюго  * * * * * * * *");
                                    EXPECT_EQ(rows[5],
                                              "Вы - этико-сенсорный экстраверт ESFJ, энтузиаст");
                                    return rows;
                                }},
                      PassStage{"HugoWholePage",
                                {"h", "", "1", "4", "5", "8", ""},
                                [] { return wholePageRows(row("Гюго"), ""); }},
                      PassStage{"BackToQuestion4ForDreiserThenQ",
                                {"h", "", "1", "4", "5", "8", "", "r", "7", "q"},
                                [] {
                                    // The "r" at the final prompt goes back to question 4 with 145
                                    // kept, and "7" completes 1457, which is Драйзер. The "q" then
                                    // stays on the prompt row with the exit prompt under it.
                                    auto rows = firstHalfRows(row("Драйзер"));
                                    EXPECT_EQ(rows.back(), "Далее y/n?");
                                    rows.back() += " q";
                                    rows.push_back(kExitPrompt);
                                    return rows;
                                }}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST_F(DialogTest, WholePassEndsAfterARestartWithItsStateKept) {
    // After "7" the page is Драйзер's; "q" asks to leave, "x" does not end the run, and "n" starts
    // again at the intro. There "q" and "y" end it. No question is answered after the restart, so
    // the code is still 1457 and the page answer still the "q" given on that page.
    EXPECT_TRUE(run({"h", "", "1", "4", "5", "8", "", "r", "7", "q", "x", "n", "q", "y"}));
    EXPECT_EQ(rows()[8], kIntroPrompt + " q");
    EXPECT_EQ(rows()[9], kExitPrompt + " y");
    // The answered exit prompt is on row 10, and ending its line leaves the cursor at the start of
    // row 11.
    EXPECT_EQ(cursor(), (console::Cursor{11, 1}));
    EXPECT_EQ(state.typeCode.value(), 1457);
    EXPECT_EQ(state.exitAnswer, "y");
    EXPECT_EQ(state.pageAnswer, "q");
}

// On Гюго, and on Драйзер whose prompt names y and n.
class ContinueRepaint : public DialogTest,
                        public ::testing::WithParamInterface<std::tuple<const char*, int>> {};

// The expected rows end in a bare prompt: the page is printed anew and the unknown answer is gone
// from the screen.
TEST_P(ContinueRepaint, UnknownAnswerRepaintsTheFirstHalf) {
    const auto [answer, code] = GetParam();
    EXPECT_FALSE(runTo(*this, code, {answer}));
    EXPECT_EQ(rows(), testing::scrolledScreenOf(
                          firstHalfRows(lookupPsychotype(kRussian.psychotypes, code))));
}

// Six answers on two pages make twelve cases. "Q" and "qq" show that the whole answer must be
// exactly "q", and "y" and "n" that they mean nothing special even where the prompt names them.
INSTANTIATE_TEST_SUITE_P(Answers, ContinueRepaint,
                         ::testing::Combine(::testing::Values("x", "Q", "r", "y", "n", "qq"),
                                            ::testing::Values(1458, 1457)));

class HuxleyContinue : public DialogTest, public ::testing::WithParamInterface<const char*> {};

// The answer is passed on to the expected rows as well, since it remains beside the continue
// prompt when the second half follows.
TEST_P(HuxleyContinue, AnyAnswerButQShowsTheSecondHalf) {
    EXPECT_FALSE(runTo(*this, 2468, {GetParam()}));
    EXPECT_EQ(rows(), testing::scrolledScreenOf(wholePageRows(row("Гексли"), GetParam())));
}

INSTANTIATE_TEST_SUITE_P(Answers, HuxleyContinue, ::testing::Values("x", "r", "y"));

TEST_F(DialogTest, QAtHuxleysContinuePromptAsksToLeave) {
    EXPECT_FALSE(runTo(*this, 2468, {"q"}));
    // The first half of this page takes 16 rows, so the exit prompt on the next one is at index
    // 16.
    EXPECT_EQ(rows()[16], kExitPrompt);
}

TEST_F(DialogTest, BlanksAtTheContinuePromptShowTheSecondHalf) {
    EXPECT_FALSE(runTo(*this, 2357, {"   "}));
    // The typed blanks count as an empty answer and leave nothing to see in the compared rows,
    // hence the empty answer here.
    EXPECT_EQ(rows(), testing::scrolledScreenOf(wholePageRows(row("Габен"), "")));
}

TEST_F(DialogTest, QAtTheContinuePromptAsksToLeaveUnderTheFirstHalf) {
    EXPECT_FALSE(runTo(*this, 1358, {"q"}));
    auto expected = firstHalfRows(row("Штирлиц"));
    expected.back() += " q";
    expected.push_back(kExitPrompt);
    EXPECT_EQ(rows(), testing::scrolledScreenOf(expected));
}

TEST_F(DialogTest, RAfterQAtTheContinuePromptShowsQuestion4) {
    EXPECT_FALSE(runTo(*this, 1358, {"q", "r"}));
    EXPECT_EQ(rows()[10], kQuestionPrompt);
    // Going back clears the last digit but leaves the others in their places, so 1358 becomes 1350
    // and a new answer can be added to it.
    EXPECT_EQ(state.typeCode.value(), 1350);
}

TEST_F(DialogTest, LongestPageAtItsFinalPromptHasScrolledItsHeaderAway) {
    EXPECT_FALSE(runTo(*this, 1358, {""}));
    const Psychotype& stierlitz = row("Штирлиц");
    const auto page = wholePageRows(stierlitz, "");
    ASSERT_EQ(page.size(), 32u);
    // Of 32 rows the window keeps the last 24, so the first eight are lost: the six fixed ones and
    // two of the portrait. That is why the top row is the portrait's line at index 2.
    EXPECT_EQ(rows(), testing::scrolledScreenOf(page));
    // Header, "А, значит:", the formula line and point 1's first two lines are gone.
    EXPECT_EQ(rows()[0], utf8(stierlitz.portrait.firstHalf[2]));
    EXPECT_EQ(cursor().row, 24);
}

TEST_F(DialogTest, ShortestPageAtItsFinalPromptStillShowsItsHeader) {
    EXPECT_FALSE(runTo(*this, 2468, {""}));
    const auto page = wholePageRows(row("Гексли"), "");
    // Exactly as many rows as the window has. One more would scroll the row of stars off the top
    // and break the check below.
    ASSERT_EQ(page.size(), 24u);
    EXPECT_EQ(rows(), testing::scrolledScreenOf(page));
    EXPECT_EQ(rows()[0], "*******************************************************");
    // Looks at the end of the row alone, because the final prompt has other text of the portrait
    // before the question.
    EXPECT_EQ(rows()[23].substr(rows()[23].size() - kExitPrompt.size()), kExitPrompt);
}

TEST_F(DialogTest, DonQuixoteEndsWithKonets) {
    EXPECT_FALSE(runTo(*this, 2368, {""}));
    // The cursor's rows count from 1 and the list from 0. The final prompt is found through the
    // cursor because its row depends on the length of the page.
    const std::string last = rows()[cursor().row - 1];
    EXPECT_TRUE(last.ends_with("       Конец. Выйти y/n?")) << last;
}

TEST_F(DialogTest, RAtTheFinalPromptShowsQuestion4WithTheFirstThreeDigitsCounted) {
    EXPECT_FALSE(runTo(*this, 2368, {"", "r"}));
    EXPECT_EQ(state.typeCode.value(), 2360);
    EXPECT_EQ(rows()[10], kQuestionPrompt);
}

TEST_F(DialogTest, AnotherDigitAfterRAtTheFinalPromptShowsItsPage) {
    EXPECT_FALSE(runTo(*this, 2368, {"", "r", "7"}));
    // The kept 2360 and the new 7 make 2367, whose page starts from its first half again.
    EXPECT_EQ(rows(), testing::scrolledScreenOf(firstHalfRows(row("Бальзак"))));
}

// Answers at the final prompt of Робеспьер's page (26 rows).
struct FinalPromptCase {
    const char* name;
    std::vector<std::string_view> answers;  // from the final prompt on
    // What the run must return: true for "y", false where the dialog goes on to another prompt.
    bool endsNormally;
    std::function<std::vector<std::string>()> printedRows;  // the last one is the cursor's
    // Waiting at a prompt, the cursor stands after the prompt and one blank. "Далее 'Enter'?" has
    // 14 characters, so the column is 16.
    console::Cursor cursor;
    // The last answer given at either the final prompt or the exit prompt, as the state keeps both
    // in the same place.
    std::string exitAnswer;
    int typeCode;
};

class FinalPrompt : public DialogTest, public ::testing::WithParamInterface<FinalPromptCase> {};

TEST_P(FinalPrompt, GoesWhereTheExitConfirmationSendsIt) {
    const FinalPromptCase& c = GetParam();
    // 1367 leads to Робеспьер's page. All answers are queued before the run, so those of the case
    // begin exactly at the final prompt.
    for (const auto& a : answersFor(1367)) h.keys.answer({a});
    h.keys.answer({""});  // the second half
    for (std::string_view a : c.answers) h.keys.answer({a});
    EXPECT_EQ(run({}), c.endsNormally);
    EXPECT_EQ(rows(), testing::scrolledScreenOf(c.printedRows()));
    EXPECT_EQ(cursor(), c.cursor);
    EXPECT_EQ(state.exitAnswer, c.exitAnswer);
    EXPECT_EQ(state.typeCode.value(), c.typeCode);
}

// The whole page with the final prompt answered.
std::vector<std::string> robespierreAnswered(const std::string& answer) {
    auto rows = wholePageRows(row("Робеспьер"), "");
    rows.back() += " " + answer;
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Answers, FinalPrompt,
                         ::testing::Values(
                             // "y" ends at once; ending the bottom row's line scrolls the window.
                             FinalPromptCase{"YEnds",
                                             {"y"},
                                             true,
                                             [] {
                                                 auto rows = robespierreAnswered("y");
                                                 // The empty row is the 27th, so three rows leave the
                                                 // top of the window and the cursor ends at the start
                                                 // of row 24.
                                                 rows.push_back("");
                                                 return rows;
                                             },
                                             {24, 1},
                                             "y",
                                             1367},
                             FinalPromptCase{"OtherAsksToLeaveOnTheNextRow",
                                             {"x"},
                                             false,
                                             [] {
                                                 auto rows = robespierreAnswered("x");
                                                 // The page is not cleared: the question comes as a
                                                 // further row under it and pushes one more row off
                                                 // the top.
                                                 rows.push_back(kExitPrompt);
                                                 return rows;
                                             },
                                             {24, 12},
                                             "x",
                                             1367},
                             FinalPromptCase{"NRepaintsTheIntro",
                                             {"n"},
                                             false,
                                             [] {
                                                 // The intro replaces the page, so none of its 26
                                                 // rows is expected here, though the type code is
                                                 // still 1367.
                                                 auto rows = expected::kIntroRows;
                                                 rows.push_back(kIntroPrompt);
                                                 return rows;
                                             },
                                             {9, 24},
                                             "n",
                                             1367},
                             // After the restart the first three digits still count.
                             FinalPromptCase{
                                 "AfterNQuestion4ThroughTheExitConfirmation",
                                 {"n", "q", "r", "8"},
                                 false,
                                 [] {
                                     // "n" shows the intro, "q" asks to leave, and "r" goes to
                                     // question 4 with 1360 left from before the restart; "8" then
                                     // makes 1368, which is Джек. The stored exit answer is that
                                     // "r", the last one given at an exit question.
                                     auto rows = firstHalfRows(row("Джек"));
                                     EXPECT_EQ(
                                         rows[2],
                                         "* * * * Ваш психотип называется * Джек  * * * * * * * *");
                                     return rows;
                                 },
                                 {17, 16},
                                 "r",
                                 1368}),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace psychotype::dialog
