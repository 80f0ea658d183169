// The map of the whole dialog: for every step and answer, the step that
// follows and the statement chosen, one row per entry of the map.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "dialog/navigation.hpp"

namespace psychotype::dialog {
namespace {

using S = DialogStep;

// The page flag that makes every answer but "q" go on to the second half.
enum class Page { Ordinary, ContinuesOnAnyAnswer };

// One entry of the map. The last two members have defaults, so most rows name just the step, the
// answer and the step that follows.
struct MapRow {
    DialogStep step;
    std::string answer;
    DialogStep next;
    // 0 stands for no statement chosen. Rows that leave it out therefore also check that their
    // step chooses none.
    int chosenStatement = 0;
    Page page = Page::Ordinary;
};

// Shown by GoogleTest when a row fails. The rows have no names of their own, so the step number,
// the answer and the page flag are what identifies one.
std::ostream& operator<<(std::ostream& out, const MapRow& row) {
    return out << "step " << static_cast<int>(row.step) << ", answer \"" << row.answer << "\""
               << (row.page == Page::ContinuesOnAnyAnswer ? " (continues on any answer)" : "");
}

// Relies on the four question steps having consecutive values in order: Question3 lies 2 above
// Question1, which gives 3. An enumerator inserted between them would shift the numbers.
int questionNumber(DialogStep step) {
    return static_cast<int>(step) - static_cast<int>(DialogStep::Question1) + 1;
}

// What the map gives for a row's step and answer.
QuestionOutcome decide(const MapRow& row) {
    // There is no default branch, so a compiler that warns about unhandled enumerators will point
    // here when a step is added.
    switch (row.step) {
        case S::Start:
            // This step and the next have fixed successors, so the answer in their rows is not
            // looked at.
            return {kStepAfterStart};
        case S::Intro:
            return {kStepAfterIntro};
        case S::IntroPrompt:
            // The braces fill in the next step alone. The chosen statement keeps the default of
            // QuestionOutcome, which has to equal the row's 0 for the comparison to hold.
            return {afterIntroPrompt(row.answer)};
        case S::KeyHelp:
            return {afterKeyHelpPrompt(row.answer)};
        case S::Question1:
        case S::Question2:
        case S::Question3:
        case S::Question4:
            // The one branch whose function returns a whole outcome, since only the questions can
            // choose a statement.
            return afterQuestionPrompt(questionNumber(row.step), row.answer);
        case S::ResultPageFirstHalf:
            // The page flag is used nowhere else, so setting it on a row for another step has no
            // effect.
            return {afterContinuePrompt(row.answer, row.page == Page::ContinuesOnAnyAnswer)};
        case S::ResultPageSecondHalf:
        case S::ExitConfirm:
            // Both steps share one rule, so a change to it shows in the rows of either.
            return {afterExitPrompt(row.answer)};
        case S::End:
            break;
    }
    // Records the failure but does not leave the function, which is why a return value still has
    // to follow.
    ADD_FAILURE() << "End has no answers";
    return {S::End};
}

class NavigationMap : public ::testing::TestWithParam<MapRow> {};

TEST_P(NavigationMap, LeadsToTheNextStep) {
    const MapRow& row = GetParam();
    // Compares step and statement together, so a right move with a wrong statement fails too.
    EXPECT_EQ(decide(row), (QuestionOutcome{row.next, row.chosenStatement}));
}

constexpr Page kAnyAnswer = Page::ContinuesOnAnyAnswer;

// Question n accepts 2n - 1 and 2n, so question 3 takes "5" and "6", and "r" goes back one step.
// Answers must match exactly: "56", "Q", "yes" and " y" stay on the same step. On an ordinary
// first half "y" repeats the page, while with the flag set even "x" goes on, though "q" still
// leads to the exit prompt.
INSTANTIATE_TEST_SUITE_P(
    Rows, NavigationMap,
    ::testing::Values(
        // clang-format off
        MapRow{S::Start, "", S::Intro},
        MapRow{S::Intro, "", S::IntroPrompt},

        MapRow{S::IntroPrompt, "h", S::KeyHelp},
        MapRow{S::IntroPrompt, "q", S::ExitConfirm},
        MapRow{S::IntroPrompt, "", S::Question1},
        MapRow{S::IntroPrompt, "H", S::Intro},
        MapRow{S::IntroPrompt, "r", S::Intro},
        MapRow{S::IntroPrompt, "1", S::Intro},

        MapRow{S::KeyHelp, "", S::Question1},
        MapRow{S::KeyHelp, "r", S::Intro},
        MapRow{S::KeyHelp, "q", S::ExitConfirm},
        MapRow{S::KeyHelp, "h", S::IntroPrompt},
        MapRow{S::KeyHelp, "x", S::IntroPrompt},

        MapRow{S::Question1, "r", S::Intro},
        MapRow{S::Question1, "1", S::Question2, 1},
        MapRow{S::Question1, "2", S::Question2, 2},
        MapRow{S::Question1, "q", S::ExitConfirm},
        MapRow{S::Question1, "3", S::Question1},
        MapRow{S::Question1, "", S::Question1},

        MapRow{S::Question2, "r", S::Question1},
        MapRow{S::Question2, "3", S::Question3, 3},
        MapRow{S::Question2, "4", S::Question3, 4},
        MapRow{S::Question2, "q", S::ExitConfirm},
        MapRow{S::Question2, "1", S::Question2},

        MapRow{S::Question3, "r", S::Question2},
        MapRow{S::Question3, "5", S::Question4, 5},
        MapRow{S::Question3, "6", S::Question4, 6},
        MapRow{S::Question3, "q", S::ExitConfirm},
        MapRow{S::Question3, "56", S::Question3},

        MapRow{S::Question4, "r", S::Question3},
        MapRow{S::Question4, "7", S::ResultPageFirstHalf, 7},
        MapRow{S::Question4, "8", S::ResultPageFirstHalf, 8},
        MapRow{S::Question4, "q", S::ExitConfirm},
        MapRow{S::Question4, "Q", S::Question4},

        MapRow{S::ResultPageFirstHalf, "", S::ResultPageSecondHalf},
        MapRow{S::ResultPageFirstHalf, "q", S::ExitConfirm},
        MapRow{S::ResultPageFirstHalf, "r", S::ResultPageFirstHalf},
        MapRow{S::ResultPageFirstHalf, "y", S::ResultPageFirstHalf},
        MapRow{S::ResultPageFirstHalf, "", S::ResultPageSecondHalf, 0, kAnyAnswer},
        MapRow{S::ResultPageFirstHalf, "q", S::ExitConfirm, 0, kAnyAnswer},
        MapRow{S::ResultPageFirstHalf, "x", S::ResultPageSecondHalf, 0, kAnyAnswer},

        MapRow{S::ResultPageSecondHalf, "r", S::Question4},
        MapRow{S::ResultPageSecondHalf, "y", S::End},
        MapRow{S::ResultPageSecondHalf, "n", S::Intro},
        MapRow{S::ResultPageSecondHalf, "x", S::ExitConfirm},

        MapRow{S::ExitConfirm, "r", S::Question4},
        MapRow{S::ExitConfirm, "y", S::End},
        MapRow{S::ExitConfirm, "n", S::Intro},
        MapRow{S::ExitConfirm, "", S::ExitConfirm},
        MapRow{S::ExitConfirm, "q", S::ExitConfirm},
        MapRow{S::ExitConfirm, "Y", S::ExitConfirm},
        MapRow{S::ExitConfirm, "yes", S::ExitConfirm},
        MapRow{S::ExitConfirm, " y", S::ExitConfirm}  // clang-format on
        ));

}  // namespace
}  // namespace psychotype::dialog
