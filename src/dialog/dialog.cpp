#include "dialog/dialog.hpp"

#include "content/dialog_texts.hpp"

namespace psychotype::dialog {

namespace {

void printLines(Console& console, Lines lines) {
    for (Text line : lines) console.printLine(line);
}

}  // namespace

DialogStep start(Console& console, DialogState&) {
    console.clearScreen();
    return DialogStep::Intro;
}

DialogStep intro(Console& console, DialogState&) {
    console.clearScreen();
    printLines(console, texts::kIntroLines);
    return DialogStep::IntroPrompt;
}

DialogStep introPrompt(Console& console, DialogState& state) {
    state.introAnswer = console.ask(texts::kIntroPrompt);
    const std::string& answer = state.introAnswer;
    if (answer == "h") return DialogStep::KeyHelp;
    if (answer == "q") return DialogStep::ExitConfirm;
    if (answer.empty()) return DialogStep::Question1;
    return DialogStep::Intro;
}

DialogStep keyHelp(Console& console, DialogState& state) {
    printLines(console, texts::kKeyHelpLines);
    state.helpAnswer = console.ask(texts::kHelpPrompt);
    const std::string& answer = state.helpAnswer;
    if (answer.empty()) return DialogStep::Question1;
    if (answer == "r") return DialogStep::Intro;
    if (answer == "q") return DialogStep::ExitConfirm;
    return DialogStep::IntroPrompt;
}

DialogStep exitConfirm(Console& console, DialogState& state) {
    state.exitAnswer = console.ask(texts::kExitPrompt);
    return dispatchExitAnswer(state.exitAnswer);
}

DialogStep dispatchExitAnswer(const std::string& answer) {
    if (answer == "r") return DialogStep::Question4;
    if (answer == "y") return DialogStep::End;
    if (answer == "n") return DialogStep::Intro;
    return DialogStep::ExitConfirm;
}

DialogStep runStep(DialogStep step, Console& console, DialogState& state) {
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

void runTestDialog(Console& console, DialogState& state) {
    DialogStep step = DialogStep::Start;
    while (step != DialogStep::End) step = runStep(step, console, state);
}

void runTestDialog(Console& console) {
    DialogState state;
    runTestDialog(console, state);
}

}  // namespace psychotype::dialog
