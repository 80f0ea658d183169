#pragma once
// Where each answer leads: the map of the whole dialog, one entry per step,
// in the order the dialog meets them. Each prompt's decision is a pure
// function of the answer (and, on a result page, of the page's one flag);
// the steps that print and ask call these and do nothing else to choose.
// Every comparison is exact and case-sensitive; the empty answer is Enter.

#include <string>

#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// Start                 clears once         always Intro
inline constexpr DialogStep kStepAfterStart = DialogStep::Intro;

// Intro                 clears, prints      always IntroPrompt
inline constexpr DialogStep kStepAfterIntro = DialogStep::IntroPrompt;

// IntroPrompt           "Назначения кнопок 'h'"
//                       "h": KeyHelp; "q": ExitConfirm; empty: Question1;
//                       anything else: Intro
DialogStep afterIntroPrompt(const std::string& answer);

// KeyHelp               "Приступить к вопросам 'Enter'"
//                       empty: Question1; "r": Intro; "q": ExitConfirm;
//                       anything else: IntroPrompt
DialogStep afterKeyHelpPrompt(const std::string& answer);

// Question1 to 4        "Вашему характеру больше подходит описание"
//                       "r": Intro or the question before; the digit of
//                       either statement of question k: that statement is
//                       chosen, then the next question or, after the last
//                       question, ResultPageFirstHalf; "q": ExitConfirm;
//                       anything else: the same question again
struct QuestionOutcome {
    DialogStep next;
    int chosenStatement = 0;  // 1 to 8; 0 when the answer chose none

    friend bool operator==(const QuestionOutcome&, const QuestionOutcome&) = default;
};
QuestionOutcome afterQuestionPrompt(int number, const std::string& answer);

// ResultPageFirstHalf   the page's continue prompt
//                       empty: ResultPageSecondHalf; "q": ExitConfirm;
//                       anything else: ResultPageFirstHalf again, or
//                       ResultPageSecondHalf on the page that continues on
//                       any answer
DialogStep afterContinuePrompt(const std::string& answer, bool continuesOnAnyAnswer);

// ResultPageSecondHalf  the page's final prompt, ending in "Выйти y/n"
// ExitConfirm           "Выйти y/n"
//                       "r": the last question; "y": End; "n": Intro;
//                       anything else: ExitConfirm
DialogStep afterExitPrompt(const std::string& answer);

// End                   the program ends

}  // namespace psychotype::dialog
