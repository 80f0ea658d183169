#include "dialog/opening_steps.hpp"

#include "content/dialog_texts.hpp"
#include "dialog/navigation.hpp"

namespace psychotype::dialog {

namespace {

void printLines(ConsoleOperations& console, Lines lines) {
    for (Text line : lines) console.printLine(line);
}

}  // namespace

DialogStep start(ConsoleOperations& console, DialogState&) {
    console.clearScreen();
    return DialogStep::Intro;
}

DialogStep intro(ConsoleOperations& console, DialogState&) {
    console.clearScreen();
    printLines(console, texts::kIntroLines);
    return DialogStep::IntroPrompt;
}

DialogStep introPrompt(ConsoleOperations& console, DialogState& state) {
    state.introAnswer = console.ask(texts::kIntroPrompt);
    const std::string& answer = state.introAnswer;
    if (answer == "h") return DialogStep::KeyHelp;
    if (answer == "q") return DialogStep::ExitConfirm;
    if (answer.empty()) return DialogStep::Question1;
    return DialogStep::Intro;
}

DialogStep keyHelp(ConsoleOperations& console, DialogState& state) {
    printLines(console, texts::kKeyHelpLines);
    state.helpAnswer = console.ask(texts::kHelpPrompt);
    const std::string& answer = state.helpAnswer;
    if (answer.empty()) return DialogStep::Question1;
    if (answer == "r") return DialogStep::Intro;
    if (answer == "q") return DialogStep::ExitConfirm;
    return DialogStep::IntroPrompt;
}

DialogStep exitConfirm(ConsoleOperations& console, DialogState& state) {
    state.exitAnswer = console.ask(texts::kExitPrompt);
    return dispatchExitAnswer(state.exitAnswer);
}

}  // namespace psychotype::dialog
