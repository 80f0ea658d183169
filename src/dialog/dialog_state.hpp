#pragma once
// The dialog's steps, the record of its variables, and what every step is
// handed: the console, the edition whose texts it shows, the record.

#include <array>
#include <string>

#include "console/console.hpp"
#include "content/edition.hpp"
#include "dialog/type_code.hpp"

namespace psychotype::dialog {

enum class DialogStep {
    Start,
    Intro,
    IntroPrompt,
    KeyHelp,
    Question1,
    Question2,
    Question3,
    Question4,
    ResultPageFirstHalf,
    ResultPageSecondHalf,
    ExitConfirm,
    End,
};

// The step that shows question `number` (1 to kQuestionCount).
constexpr DialogStep questionStep(int number) {
    constexpr DialogStep kQuestionSteps[] = {DialogStep::Question1, DialogStep::Question2,
                                             DialogStep::Question3, DialogStep::Question4};
    static_assert(std::size(kQuestionSteps) == kQuestionCount);
    return kQuestionSteps[number - 1];
}

inline constexpr DialogStep kLastQuestionStep = questionStep(kQuestionCount);

// Each answer is kept as it was typed at its prompt; every step decides
// from the answer it has just stored.
struct DialogState {
    std::string introAnswer;
    std::string helpAnswer;
    std::array<std::string, kQuestionCount> questionAnswer;  // by question number - 1
    std::string pageAnswer;
    std::string exitAnswer;
    TypeCode typeCode;
    // The result page's psychotype (a row of the edition's table) from the
    // last question until the intro or a question is shown again.
    const Psychotype* shownPsychotype = nullptr;
};

// What a step works with.
struct Dialog {
    console::Console& console;
    const Edition& edition;
    DialogState& state;
};

}  // namespace psychotype::dialog
