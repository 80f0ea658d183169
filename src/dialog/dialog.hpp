#pragma once
// The test dialog: one loop over steps, each of which prints its screen or
// lines, asks one prompt and names the step that follows.

#include <array>
#include <string>

#include "console/console.hpp"
#include "content/psychotype_table.hpp"

namespace psychotype::dialog {

using console::Console;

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

inline constexpr int kQuestionCount = 4;

// The type code as the contributions of the questions that currently count:
// a question's contribution counts from the moment its digit is accepted
// until that question or an earlier one is shown again.
class TypeCode {
  public:
    // Showing question k: its contribution and those of later questions go.
    void discardFrom(int question);
    void count(int question, int contribution);
    int value() const;

  private:
    std::array<int, kQuestionCount> contributions_{};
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

// The steps; each takes the state and returns the next step.
DialogStep start(Console& console, DialogState& state);
DialogStep intro(Console& console, DialogState& state);
DialogStep introPrompt(Console& console, DialogState& state);
DialogStep keyHelp(Console& console, DialogState& state);
DialogStep question(int number, Console& console, DialogState& state);
DialogStep resultPageFirstHalf(Console& console, DialogState& state);
DialogStep resultPageSecondHalf(Console& console, DialogState& state);
DialogStep exitConfirm(Console& console, DialogState& state);

// Where an answer to "Выйти y/n" or to a result page's final prompt leads.
DialogStep dispatchExitAnswer(const std::string& answer);

// Carries out one step.
DialogStep runStep(DialogStep step, Console& console, DialogState& state);

// Runs the dialog from Start until End, on the given state.
void runTestDialog(Console& console, DialogState& state);
// The same on a fresh state.
void runTestDialog(Console& console);

// The row of the table shown for a type code: the first of rows 1 to 15
// with that code, and Габен for every other code.
const Psychotype& lookupPsychotype(int typeCode);

}  // namespace psychotype::dialog
