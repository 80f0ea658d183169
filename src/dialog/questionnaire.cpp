#include "dialog/questionnaire.hpp"

#include "content/dialog_texts.hpp"
#include "content/statements.hpp"
#include "dialog/lookup.hpp"
#include "dialog/navigation.hpp"

namespace psychotype::dialog {

// Question k offers statements 2k-1 and 2k; showing it discards what it and
// the later questions counted, and a chosen statement counts at once.
DialogStep question(int number, console::Console& console, DialogState& state) {
    console.clearScreen();
    state.typeCode.discardFrom(number);
    if (number == 1) {
        state.pageAnswer.clear();
        state.exitAnswer.clear();
    }
    console.printLine(texts::kQuestionSeparator);
    const int first = 2 * number - 1;
    for (int statement : {first, first + 1}) {
        for (Text line : statements::kStatementLines[statement - 1]) console.printLine(line);
    }

    std::string& answer = state.questionAnswer[number - 1];
    answer = console.ask(texts::kQuestionPrompt);
    const QuestionOutcome outcome = afterQuestionPrompt(number, answer);
    if (outcome.chosenStatement != 0) state.typeCode.choose(number, outcome.chosenStatement);
    if (outcome.next == DialogStep::ResultPageFirstHalf) {
        state.shownPsychotype = &lookupPsychotype(state.typeCode.value());
    }
    return outcome.next;
}

}  // namespace psychotype::dialog
