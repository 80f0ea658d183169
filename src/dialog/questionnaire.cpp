/*
 * Runs one question screen from display to decision, and on the way to the result page also picks
 * the psychotype to show there.
 */
#include "dialog/questionnaire.hpp"

#include "dialog/lookup.hpp"
#include "dialog/navigation.hpp"

namespace psychotype::dialog {

// Showing a question discards what it and the later questions counted, and
// a chosen statement counts at once.
DialogStep question(int number, Dialog& dialog) {
    console::Console& console = dialog.console;
    const Edition& edition = dialog.edition;
    DialogState& state = dialog.state;

    console.clearScreen();
    state.typeCode.discardFrom(number);
    // Returning to the first question starts a new pass, so the page and exit answers of the
    // previous one are dropped.
    if (number == 1) {
        state.pageAnswer.clear();
        state.exitAnswer.clear();
    }
    console.printLine(edition.questions.separator);
    for (int statement : {firstStatementOf(number), secondStatementOf(number)}) {
        // Statements are numbered from 1 and the array from 0: question 2 prints statements 3 and
        // 4 from indexes 2 and 3.
        for (Text line : edition.statements[static_cast<std::size_t>(statement - 1)]) {
            console.printLine(line);
        }
    }

    std::string& answer = state.questionAnswer[static_cast<std::size_t>(number - 1)];
    answer = console.ask(edition.questions.prompt);
    const QuestionOutcome outcome = afterQuestionPrompt(number, answer);
    // The choice must be counted before the lookup below, which needs the last digit: 8 after 1, 4
    // and 5 makes 1458.
    if (outcome.chosenStatement != 0) state.typeCode.choose(number, outcome.chosenStatement);
    if (outcome.next == DialogStep::ResultPageFirstHalf) {
        state.shownPsychotype = &lookupPsychotype(edition.psychotypes, state.typeCode.value());
    }
    return outcome.next;
}

}  // namespace psychotype::dialog
