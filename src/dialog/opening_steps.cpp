#include "dialog/opening_steps.hpp"

#include "content/dialog_texts.hpp"
#include "dialog/navigation.hpp"

namespace psychotype::dialog {

namespace {

void printLines(Console& console, Lines lines) {
    for (Text line : lines) console.printLine(line);
}

}  // namespace

DialogStep start(Console& console, DialogState&) {
    console.clearScreen();
    return kStepAfterStart;
}

DialogStep intro(Console& console, DialogState&) {
    console.clearScreen();
    printLines(console, texts::kIntroLines);
    return kStepAfterIntro;
}

DialogStep introPrompt(Console& console, DialogState& state) {
    state.introAnswer = console.ask(texts::kIntroPrompt);
    return afterIntroPrompt(state.introAnswer);
}

DialogStep keyHelp(Console& console, DialogState& state) {
    printLines(console, texts::kKeyHelpLines);
    state.helpAnswer = console.ask(texts::kHelpPrompt);
    return afterKeyHelpPrompt(state.helpAnswer);
}

DialogStep exitConfirm(Console& console, DialogState& state) {
    state.exitAnswer = console.ask(texts::kExitPrompt);
    return afterExitPrompt(state.exitAnswer);
}

}  // namespace psychotype::dialog
