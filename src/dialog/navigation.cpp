#include "dialog/navigation.hpp"

#include "dialog/type_code.hpp"

namespace psychotype::dialog {

namespace {

DialogStep questionStep(int number) {
    constexpr DialogStep kQuestionStep[kQuestionCount] = {
        DialogStep::Question1, DialogStep::Question2, DialogStep::Question3, DialogStep::Question4};
    return kQuestionStep[number - 1];
}

// The answer that chooses a statement: its number as one digit.
bool names(const std::string& answer, int statement) {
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

// Question k offers statements 2k-1 and 2k.
QuestionOutcome afterQuestionPrompt(int number, const std::string& answer) {
    if (answer == "r") return {number == 1 ? DialogStep::Intro : questionStep(number - 1)};
    const int first = 2 * number - 1;
    for (int statement : {first, first + 1}) {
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
    if (answer == "q") return DialogStep::ExitConfirm;
    return continuesOnAnyAnswer ? DialogStep::ResultPageSecondHalf
                                : DialogStep::ResultPageFirstHalf;
}

DialogStep afterExitPrompt(const std::string& answer) {
    if (answer == "r") return DialogStep::Question4;
    if (answer == "y") return DialogStep::End;
    if (answer == "n") return DialogStep::Intro;
    return DialogStep::ExitConfirm;
}

}  // namespace psychotype::dialog
