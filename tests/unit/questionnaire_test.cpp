// The question screens and the type code, driven through the whole dialog.

#include <gtest/gtest.h>

#include "dialog_harness.hpp"
#include "russian_edition.hpp"

namespace psychotype::dialog {
namespace {

using expected::kExitPrompt;
using expected::kIntroPrompt;
using expected::kQuestionPrompt;
using expected::kQuestionSeparator;
using testing::DialogTest;
using testing::screenOf;

// The question screen as printed, with the prompt and no answer yet.
std::vector<std::string> questionScreen(int number) {
    std::vector<std::string> rows = {kQuestionSeparator};
    testing::appendLines(rows, testing::kRussian.statements[2 * number - 2]);
    testing::appendLines(rows, testing::kRussian.statements[2 * number - 1]);
    rows.push_back(kQuestionPrompt);
    return screenOf(rows);
}

TEST(Statements, FirstLinesLineCountsAndWidths) {
    const std::size_t lineCounts[] = {6, 7, 7, 5, 6, 5, 5, 4};
    const char* firstLines[] = {
        "1. Ваша работоспособность равномерна, а если меняется,",
        "2. Ваша работоспособность характеризуется подъемами",
        "3. Вы не придаете большого значения эмоциональным",
        "4. Вы хорошо разбираетесь в скрытых чувствах, побуждениях",
        "5. Вы реалистичны, практичны и деятельны. Уверены в своих",
        "6. Вы человек с развитым воображением, хорошо предвидите развитие",
        "7. Вам обычно свойственны сдержанность и осторожность в",
        "8. Вам присущи смелость, импульсивность, решительность. Вы не",
    };
    for (int n = 1; n <= 8; ++n) {
        const Lines lines = testing::kRussian.statements[n - 1];
        ASSERT_EQ(lines.size(), lineCounts[n - 1]) << "statement " << n;
        EXPECT_EQ(testing::utf8(lines[0]), firstLines[n - 1]);
        for (Text line : lines.subspan(1)) {
            EXPECT_LE(line.size(), 67u) << testing::utf8(line);
            EXPECT_NE(line.front(), ' ') << testing::utf8(line);
            EXPECT_NE(line.back(), ' ') << testing::utf8(line);
            EXPECT_FALSE(line[0] >= '1' && line[0] <= '8' && line[1] == '.') << testing::utf8(line);
        }
    }
}

struct ScreenCase {
    int number;                             // the question shown
    std::vector<std::string_view> answers;  // from the intro prompt on
    int promptRow;
};

class QuestionScreen : public DialogTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(QuestionScreen, AsksBelowItsTwoStatements) {
    const ScreenCase& c = GetParam();
    for (std::string_view a : c.answers) h.keys.answer({a});
    EXPECT_FALSE(run({}));
    EXPECT_EQ(rows(), questionScreen(c.number));
    EXPECT_EQ(cursor(), (console::Cursor{c.promptRow, 44}));
}

INSTANTIATE_TEST_SUITE_P(Questions, QuestionScreen,
                         ::testing::Values(ScreenCase{1, {""}, 15}, ScreenCase{2, {"", "1"}, 14},
                                           ScreenCase{3, {"", "1", "3"}, 13},
                                           ScreenCase{4, {"", "1", "3", "5"}, 11}));

struct CodeCase {
    std::vector<std::string_view> answers;  // from the intro prompt on
    int shownQuestion;                      // the question on screen at the end
    int typeCode;                           // while it is shown
};

class TypeCodeRule : public DialogTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(TypeCodeRule, CountsTheCurrentAnswersOnly) {
    const CodeCase& c = GetParam();
    for (std::string_view a : c.answers) h.keys.answer({a});
    EXPECT_FALSE(run({}));
    EXPECT_EQ(rows(), questionScreen(c.shownQuestion));
    EXPECT_EQ(state.typeCode.value(), c.typeCode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypeCodeRule,
    ::testing::Values(
        // Answers that match nothing repaint question 1 and count nothing.
        CodeCase{{"", "", "R", "Q", "11", "3", "1 "}, 1, 0},
        // A leading blank is skipped.
        CodeCase{{"", " 2"}, 2, 2000},
        // Going back discards the contributions of that question and later ones.
        CodeCase{{"", "1", "3", "r"}, 2, 1000}, CodeCase{{"", "1", "3", "r", "4"}, 3, 1400},
        CodeCase{{"", "2", "r"}, 1, 0},
        // From the exit confirmation "r" shows question 4 with what still counts.
        CodeCase{{"", "1", "q", "r"}, 4, 1000}, CodeCase{{"q", "r"}, 4, 0},
        // A fresh question 1 starts from 0 whatever came before.
        CodeCase{{"", "2", "3", "q", "n", ""}, 1, 0},
        // Digits of another question are not answers.
        CodeCase{{"", "1", "1", "5", "8"}, 2, 1000}));

TEST_F(DialogTest, QAtQuestion3AsksToLeaveBelowTheQuestion) {
    EXPECT_FALSE(run({"", "1", "3", "q"}));
    auto expected = questionScreen(3);
    expected[12] += " q";
    expected[13] = kExitPrompt;
    EXPECT_EQ(rows(), expected);
}

TEST_F(DialogTest, RAtQuestion1GoesBackToTheIntro) {
    EXPECT_FALSE(run({"", "r"}));
    EXPECT_EQ(rows()[8], kIntroPrompt);
}

TEST_F(DialogTest, ShowingQuestion1EmptiesThePageAndExitAnswers) {
    EXPECT_FALSE(run({"q", "x", "n", ""}));
    EXPECT_EQ(state.exitAnswer, "");
    EXPECT_EQ(state.introAnswer, "");
}

struct FullCode {
    std::vector<std::string_view> digits;
    int code;
};

class FinishedCode : public DialogTest, public ::testing::WithParamInterface<FullCode> {};

TEST_P(FinishedCode, IsTheDigitsOfTheChosenStatements) {
    h.keys.answer({""});
    for (std::string_view d : GetParam().digits) h.keys.answer({d});
    EXPECT_FALSE(run({}));
    EXPECT_EQ(state.typeCode.value(), GetParam().code);
    EXPECT_EQ(state.shownPsychotype,
              &lookupPsychotype(testing::kRussian.psychotypes, GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(Codes, FinishedCode,
                         ::testing::Values(FullCode{{"1", "3", "5", "7"}, 1357},
                                           FullCode{{"2", "4", "6", "8"}, 2468},
                                           FullCode{{"2", "3", "6", "8"}, 2368},
                                           FullCode{{"1", "4", "5", "8"}, 1458}));

// Codes that no four answers form, from questions left without a current
// answer, show the page of Габен.
struct UnformedCase {
    std::vector<std::string_view> answers;  // from the intro prompt on
    int typeCode;
};

class UnformedCode : public DialogTest, public ::testing::WithParamInterface<UnformedCase> {};

TEST_P(UnformedCode, ShowsGabin) {
    for (std::string_view a : GetParam().answers) h.keys.answer({a});
    EXPECT_FALSE(run({}));
    EXPECT_EQ(state.typeCode.value(), GetParam().typeCode);
    EXPECT_EQ(state.shownPsychotype, &testing::kRussian.psychotypes.back());
    EXPECT_EQ(rows()[2], "* * * * Ваш психотип называется * Габен * * * * * * * *");
}

INSTANTIATE_TEST_SUITE_P(Codes, UnformedCode,
                         ::testing::Values(UnformedCase{{"q", "r", "7"}, 7},
                                           UnformedCase{{"", "1", "q", "r", "7"}, 1007}));

}  // namespace
}  // namespace psychotype::dialog
