#include "dialog/dialog.hpp"

#include "dialog/opening_steps.hpp"
#include "dialog/questionnaire.hpp"
#include "dialog/result_page.hpp"

namespace psychotype::dialog {

DialogStep runStep(DialogStep step, console::Console& console, DialogState& state) {
    switch (step) {
        case DialogStep::Start:
            return start(console, state);
        case DialogStep::Intro:
            return intro(console, state);
        case DialogStep::IntroPrompt:
            return introPrompt(console, state);
        case DialogStep::KeyHelp:
            return keyHelp(console, state);
        case DialogStep::Question1:
            return question(1, console, state);
        case DialogStep::Question2:
            return question(2, console, state);
        case DialogStep::Question3:
            return question(3, console, state);
        case DialogStep::Question4:
            return question(4, console, state);
        case DialogStep::ResultPageFirstHalf:
            return resultPageFirstHalf(console, state);
        case DialogStep::ResultPageSecondHalf:
            return resultPageSecondHalf(console, state);
        case DialogStep::ExitConfirm:
            return exitConfirm(console, state);
        case DialogStep::End:
            break;
    }
    return DialogStep::End;
}

void runDialog(console::Console& console, DialogState& state) {
    DialogStep step = DialogStep::Start;
    while (step != DialogStep::End) step = runStep(step, console, state);
}

void runDialog(console::Console& console) {
    DialogState state;
    runDialog(console, state);
}

}  // namespace psychotype::dialog
