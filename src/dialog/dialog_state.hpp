#pragma once
// The dialog's steps and the record of its variables, handed to every step.

#include <array>
#include <string>

#include "content/psychotype_table.hpp"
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

struct DialogState {
    std::string introAnswer;
    std::string helpAnswer;
    std::array<std::string, kQuestionCount> questionAnswer;  // by question number - 1
    std::string pageAnswer;
    std::string exitAnswer;
    TypeCode typeCode;
    const Psychotype* shownPsychotype = nullptr;
};

}  // namespace psychotype::dialog
