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
    return kStepAfterStart;
}

DialogStep intro(ConsoleOperations& console, DialogState&) {
    console.clearScreen();
    printLines(console, texts::kIntroLines);
    return kStepAfterIntro;
}

DialogStep introPrompt(ConsoleOperations& console, DialogState& state) {
    state.introAnswer = console.ask(texts::kIntroPrompt);
    return afterIntroPrompt(state.introAnswer);
}

DialogStep keyHelp(ConsoleOperations& console, DialogState& state) {
    printLines(console, texts::kKeyHelpLines);
    state.helpAnswer = console.ask(texts::kHelpPrompt);
    return afterKeyHelpPrompt(state.helpAnswer);
}

DialogStep exitConfirm(ConsoleOperations& console, DialogState& state) {
    state.exitAnswer = console.ask(texts::kExitPrompt);
    return dispatchExitAnswer(state.exitAnswer);
}

}  // namespace psychotype::dialog
