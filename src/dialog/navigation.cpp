/*
 * Turns an answer into the next step without printing or storing anything; the step functions keep
 * the answer and act on the outcome. Unrecognised input mostly repeats a step, so a typing mistake
 * does not end the dialog.
 */
#include "dialog/navigation.hpp"

#include "content/questions.hpp"

namespace psychotype::dialog {

namespace {

// The answer that chooses a statement: its number as one digit.
bool names(const std::string& answer, int statement) {
    // The whole string is compared, so for statement 4 only "4" matches, not "14" or "4 ". The
    // statement must be a single digit.
    return answer == std::string(1, static_cast<char>('0' + statement));
}

}  // namespace

DialogStep afterIntroPrompt(const std::string& answer) {
    if (answer == "h") return DialogStep::KeyHelp;
    if (answer == "q") return DialogStep::ExitConfirm;
    if (answer.empty()) return DialogStep::Question1;
    return DialogStep::Intro;
}

DialogStep afterKeyHelpPrompt(const std::string& answer) {
    if (answer.empty()) return DialogStep::Question1;
    if (answer == "r") return DialogStep::Intro;
    if (answer == "q") return DialogStep::ExitConfirm;
    return DialogStep::IntroPrompt;
}

QuestionOutcome afterQuestionPrompt(int number, const std::string& answer) {
    // Question 1 needs its own case because questionStep(0) would read before the start of its
    // array.
    if (answer == "r") return {number == 1 ? DialogStep::Intro : questionStep(number - 1)};
    // On question 2, "4" gives Question3 with statement 4, while "1" belongs to another question
    // and shows question 2 again.
    for (int statement : {firstStatementOf(number), secondStatementOf(number)}) {
        if (!names(answer, statement)) continue;
        const DialogStep next =
            number < kQuestionCount ? questionStep(number + 1) : DialogStep::ResultPageFirstHalf;
        return {next, statement};
    }
    if (answer == "q") return {DialogStep::ExitConfirm};
    return {questionStep(number)};
}

DialogStep afterContinuePrompt(const std::string& answer, bool continuesOnAnyAnswer) {
    if (answer.empty()) return DialogStep::ResultPageSecondHalf;
    // Tested before the flag, so "q" leaves even a page that continues on any answer.
    if (answer == "q") return DialogStep::ExitConfirm;
    return continuesOnAnyAnswer ? DialogStep::ResultPageSecondHalf
                                : DialogStep::ResultPageFirstHalf;
}

DialogStep afterExitPrompt(const std::string& answer) {
    if (answer == "r") return kLastQuestionStep;
    if (answer == "y") return DialogStep::End;
    if (answer == "n") return DialogStep::Intro;
    return DialogStep::ExitConfirm;
}

}  // namespace psychotype::dialog
