/*
 * Drives the dialog as a state machine: a loop hands the current step to a dispatcher, which calls
 * the step's function and gets back the next step. The steps share one Dialog, which refers to the
 * caller's console, edition and state, so what one step stores the next can read. A run begins
 * either at Start or on the result page of a given code.
 */
#include "dialog/dialog.hpp"

#include "dialog/opening_steps.hpp"
#include "dialog/questionnaire.hpp"
#include "dialog/result_link.hpp"
#include "dialog/result_page.hpp"

namespace psychotype::dialog {

namespace {

// Inverts questionStep by trying each number, so the mapping is kept in one place. Zero means the
// step is not a question.
int questionNumberOf(DialogStep step) {
    for (int number = 1; number <= kQuestionCount; ++number) {
        if (questionStep(number) == step) return number;
    }
    return 0;
}

// The intro and the questions take the result page off the screen: until a
// result page is shown again, no psychotype is.
void runFrom(DialogStep step, Dialog& dialog) {
    while (step != DialogStep::End) {
        // This must come before the step runs: the last question sets shownPsychotype itself, and
        // clearing afterwards would take it from the result page.
        if (step == DialogStep::Intro || questionNumberOf(step) != 0) {
            dialog.state.shownPsychotype = nullptr;
        }
        step = runStep(step, dialog);
    }
}

}  // namespace

DialogStep runStep(DialogStep step, Dialog& dialog) {
    switch (step) {
        case DialogStep::Start:
            return start(dialog);
        case DialogStep::Intro:
            return intro(dialog);
        case DialogStep::IntroPrompt:
            return introPrompt(dialog);
        case DialogStep::KeyHelp:
            return keyHelp(dialog);
        case DialogStep::Question1:
        case DialogStep::Question2:
        case DialogStep::Question3:
        case DialogStep::Question4:
            return question(questionNumberOf(step), dialog);
        case DialogStep::ResultPageFirstHalf:
            return resultPageFirstHalf(dialog);
        case DialogStep::ResultPageSecondHalf:
            return resultPageSecondHalf(dialog);
        case DialogStep::ExitConfirm:
            return exitConfirm(dialog);
        case DialogStep::End:
            break;
    }
    // Reached for End; the loop stops before running that step, but a direct caller gets End back.
    return DialogStep::End;
}

void runDialog(console::Console& console, const Edition& edition, DialogState& state) {
    Dialog dialog{console, edition, state};
    runFrom(DialogStep::Start, dialog);
}

void runDialog(console::Console& console, const Edition& edition) {
    DialogState state;
    runDialog(console, edition, state);
}

void runDialogAtResult(console::Console& console, const Edition& edition, DialogState& state,
                       int typeCode) {
    Dialog dialog{console, edition, state};
    // This path skips the questions, so their results are filled in first: 1458 stores the answers
    // 1, 4, 5 and 8 and sets the psychotype to show. The dialog object refers to the same state
    // and sees these changes.
    chooseStatementsOf(typeCode, edition, state);
    runFrom(resultPageFirstHalfEntered(dialog), dialog);
}

}  // namespace psychotype::dialog
