#include "dialog/questionnaire.hpp"

#include <string_view>

#include "content/dialog_texts.hpp"
#include "content/statements.hpp"
#include "dialog/lookup.hpp"

namespace psychotype::dialog {

namespace {

constexpr DialogStep kQuestionStep[kQuestionCount] = {DialogStep::Question1, DialogStep::Question2,
                                                      DialogStep::Question3, DialogStep::Question4};

DialogStep stepBefore(int number) {
    return number == 1 ? DialogStep::Intro : kQuestionStep[number - 2];
}

}  // namespace

// Question k offers statements 2k-1 and 2k; choosing statement n adds n
// times the place value of the question's digit.
DialogStep question(int number, console::ConsoleOperations& console, DialogState& state) {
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
    if (answer == "r") return stepBefore(number);
    for (int statement : {first, first + 1}) {
        if (answer == std::string(1, static_cast<char>('0' + statement))) {
            state.typeCode.choose(number, statement);
            if (number < kQuestionCount) return kQuestionStep[number];
            state.shownPsychotype = &lookupPsychotype(state.typeCode.value());
            return DialogStep::ResultPageFirstHalf;
        }
    }
    if (answer == "q") return DialogStep::ExitConfirm;
    return kQuestionStep[number - 1];
}

}  // namespace psychotype::dialog
