// The opening screens, the key help and the exit confirmation, compared as
// whole screens.

#include <gtest/gtest.h>

#include "content/ru/edition.hpp"
#include "dialog_harness.hpp"
#include "expected_screens.hpp"
#include "russian_edition.hpp"

namespace psychotype::dialog {
namespace {

using expected::kExitPrompt;
using expected::kHelpPrompt;
using expected::kIntroPrompt;
using expected::kQuestionPrompt;
using expected::kQuestionSeparator;
using testing::DialogTest;
using testing::screenOf;

// Drives the whole dialog with scripted answers and compares what is left on the console with
// screens put together from the expected texts. A test hands run its answers in typing order,
// starting at the intro prompt, then reads rows, the cursor or state. The intro takes eight rows,
// so its prompt stands on row 9; rows() is indexed from 0, while the cursor counts from 1. run is
// expected to return true only where a y ends the dialog.
const std::vector<std::string>& kIntro = expected::kIntroRows;
const std::vector<std::string>& kKeyHelp = expected::kKeyHelpRows;

std::vector<std::string> introWith(std::vector<std::string> below) {
    std::vector<std::string> rows = kIntro;
    rows.insert(rows.end(), below.begin(), below.end());
    return screenOf(rows);
}

std::vector<std::string> concat(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST_F(DialogTest, IntroScreenAsPrinted) {
    EXPECT_FALSE(run({}));
    EXPECT_EQ(rows(), introWith({kIntroPrompt}));
    EXPECT_EQ(cursor(), (console::Cursor{9, 24}));
}

TEST_F(DialogTest, IntroLinesHaveTheirFixedLengths) {
    const std::size_t lengths[] = {61, 61, 61, 65, 62, 66, 57, 46};
    const Lines intro = testing::kRussian.opening.introLines;
    // Stops the test on a different line count, since the loop indexes intro by the table's
    // entries.
    ASSERT_EQ(intro.size(), std::size(lengths));
    for (std::size_t i = 0; i < std::size(lengths); ++i) {
        EXPECT_EQ(intro[i].size(), lengths[i]) << "row " << i + 1;
    }
}

TEST_F(DialogTest, KeyHelpBelowTheIntro) {
    EXPECT_FALSE(run({"h"}));
    EXPECT_EQ(rows(), introWith(concat({{kIntroPrompt + " h"}, kKeyHelp, {kHelpPrompt}})));
    EXPECT_EQ(cursor(), (console::Cursor{15, 32}));
}

// Answers are compared exactly: capitals, a doubled letter or a blank after h fail to match, and
// the bare intro returns with no trace of what was typed.
class IntroRepaint : public DialogTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(IntroRepaint, UnknownAnswerClearsAndRepaintsTheIntro) {
    EXPECT_FALSE(run({GetParam()}));
    EXPECT_EQ(rows(), introWith({kIntroPrompt}));
}

INSTANTIATE_TEST_SUITE_P(Answers, IntroRepaint,
                         ::testing::Values("H", "Q", "r", "y", "1", "hh", "h ", "n"));

TEST_F(DialogTest, LeadingBlanksAreSkippedBeforeTheAnswer) {
    EXPECT_FALSE(run({" h"}));
    EXPECT_EQ(rows()[14], kHelpPrompt);
}

// Once the leading blanks are skipped nothing remains, so this acts as the empty answer, which
// moves on to question 1.
TEST_F(DialogTest, BlanksOnlyAtTheIntroPromptShowQuestion1) {
    EXPECT_FALSE(run({"   "}));
    EXPECT_EQ(rows()[0], kQuestionSeparator);
    EXPECT_EQ(rows()[14], kQuestionPrompt);
}

TEST_F(DialogTest, UnknownAnswerAtTheKeyHelpAsksTheIntroPromptAgainBelow) {
    EXPECT_FALSE(run({"h", "x"}));
    EXPECT_EQ(
        rows(),
        introWith(concat({{kIntroPrompt + " h"}, kKeyHelp, {kHelpPrompt + " x", kIntroPrompt}})));
}

TEST_F(DialogTest, RepeatedKeyHelpFillsTheScreenAndScrolls) {
    EXPECT_FALSE(run({"h", "x", "h", "x", "h"}));
    // 8 intro rows and three rounds of 7 rows: 29 rows, the first 5 gone.
    const auto round = concat({{kIntroPrompt + " h"}, kKeyHelp, {kHelpPrompt + " x"}});
    auto all = concat({kIntro, round, round, round});
    // The third round is still waiting: only two x answers were given, so its help prompt must
    // lose the x.
    all.back() = kHelpPrompt;
    EXPECT_EQ(rows(), testing::scrolledScreenOf(all));
    EXPECT_EQ(cursor(), (console::Cursor{24, 32}));
}

TEST_F(DialogTest, KeyHelpRGoesBackToTheIntroAndQAsksToLeave) {
    EXPECT_FALSE(run({"h", "r"}));
    EXPECT_EQ(rows(), introWith({kIntroPrompt}));
}

TEST_F(DialogTest, KeyHelpQAsksToLeaveOnTheNextRow) {
    EXPECT_FALSE(run({"h", "q"}));
    EXPECT_EQ(rows()[15], kExitPrompt);
}

TEST_F(DialogTest, QAtTheIntroAsksToLeaveOnRow10AndNRepaints) {
    EXPECT_FALSE(run({"q"}));
    EXPECT_EQ(rows(), introWith({kIntroPrompt + " q", kExitPrompt}));
    EXPECT_EQ(cursor(), (console::Cursor{10, 12}));
}

TEST_F(DialogTest, NAtTheExitConfirmationStartsAgain) {
    EXPECT_FALSE(run({"q", "n"}));
    EXPECT_EQ(rows(), introWith({kIntroPrompt}));
}

TEST_F(DialogTest, OnlyYLeavesTheExitConfirmation) {
    EXPECT_TRUE(run({"q", "", "Y", "N", "q", "yes", "y"}));
    EXPECT_EQ(rows(),
              introWith({kIntroPrompt + " q", kExitPrompt, kExitPrompt + " Y", kExitPrompt + " N",
                         kExitPrompt + " q", kExitPrompt + " yes", kExitPrompt + " y"}));
    // The seven prompts fill rows 9 to 15, the empty answer leaving a bare one on row 10, and the
    // final y moves the cursor to row 16.
    EXPECT_EQ(cursor(), (console::Cursor{16, 1}));
}

TEST_F(DialogTest, AfterARestartQAtTheKeyHelpStillAsksToLeave) {
    EXPECT_FALSE(run({"q", "n", "h", "q"}));
    EXPECT_EQ(rows()[15], kExitPrompt);
    // The n of the first confirmation is still stored here; the second prompt must wait for its
    // own answer and not act on the old one.
    EXPECT_EQ(state.exitAnswer, "n");
}

TEST_F(DialogTest, YAtTheExitConfirmationEndsWithoutDiscardingTypeAhead) {
    // Types raw keys ahead, before the dialog reads the first. The five letters of extra follow
    // the closing y and must stay unread.
    h.keys.type("q\ry\rextra");
    dialog::runDialog(h.console, ru::kEdition, state);
    EXPECT_EQ(h.keys.pending(), 5u);
    EXPECT_EQ(cursor(), (console::Cursor{11, 1}));
}

}  // namespace
}  // namespace psychotype::dialog
