/*
 * Prints the opening screens and asks their prompts and the exit question. Each asking step stores
 * the raw answer in the shared state, then lets the navigation functions choose what follows.
 */
#include "dialog/opening_steps.hpp"

#include "dialog/navigation.hpp"

namespace psychotype::dialog {

namespace {

void printLines(console::Console& console, Lines lines) {
    for (Text line : lines) console.printLine(line);
}

}  // namespace

DialogStep start(Dialog& dialog) {
    dialog.console.clearScreen();
    return kStepAfterStart;
}

DialogStep intro(Dialog& dialog) {
    // Clears again because "r" and "n" can return here later with other text on the screen.
    dialog.console.clearScreen();
    printLines(dialog.console, dialog.edition.opening.introLines);
    return kStepAfterIntro;
}

DialogStep introPrompt(Dialog& dialog) {
    DialogState& state = dialog.state;
    state.introAnswer = dialog.console.ask(dialog.edition.opening.introPrompt);
    return afterIntroPrompt(state.introAnswer);
}

// Does not clear the screen first, so the key list is printed after what is already there.
DialogStep keyHelp(Dialog& dialog) {
    DialogState& state = dialog.state;
    printLines(dialog.console, dialog.edition.opening.keyHelpLines);
    state.helpAnswer = dialog.console.ask(dialog.edition.opening.helpPrompt);
    return afterKeyHelpPrompt(state.helpAnswer);
}

DialogStep exitConfirm(Dialog& dialog) {
    DialogState& state = dialog.state;
    state.exitAnswer = dialog.console.ask(dialog.edition.exitPrompt);
    return afterExitPrompt(state.exitAnswer);
}

}  // namespace psychotype::dialog
