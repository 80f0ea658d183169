/*
 * Shows the result page in two steps, each returning the DialogStep that the navigation functions
 * pick from the answer just stored in the dialog state. Both halves dereference
 * state.shownPsychotype, so it must be set before either runs. The second half prints without
 * clearing the screen, so its lines follow on from those of the first.
 */
#include "dialog/result_page.hpp"

#include "dialog/navigation.hpp"
#include "dialog/result_text.hpp"

namespace psychotype::dialog {

namespace {

void printFirstHalf(Dialog& dialog) {
    console::Console& console = dialog.console;
    const Psychotype& shown = *dialog.state.shownPsychotype;

    console.clearScreen();
    for (Text line : firstHalfLines(dialog.edition, shown)) console.printLine(line);
}

}  // namespace

DialogStep resultPageFirstHalf(Dialog& dialog) {
    DialogState& state = dialog.state;
    const Psychotype& shown = *state.shownPsychotype;
    printFirstHalf(dialog);
    state.pageAnswer = dialog.console.ask(shown.continuePrompt);
    return afterContinuePrompt(state.pageAnswer, shown.continuesOnAnyAnswer);
}

DialogStep resultPageFirstHalfEntered(Dialog& dialog) {
    DialogState& state = dialog.state;
    const Psychotype& shown = *state.shownPsychotype;
    printFirstHalf(dialog);
    dialog.console.showEntered(shown.continuePrompt);
    // Enter alone is an empty answer; clearing also drops whatever an earlier prompt left here.
    state.pageAnswer.clear();
    return afterContinuePrompt(state.pageAnswer, shown.continuesOnAnyAnswer);
}

DialogStep resultPageSecondHalf(Dialog& dialog) {
    DialogState& state = dialog.state;
    const Psychotype& shown = *state.shownPsychotype;
    for (Text line : shown.portrait.secondHalf) dialog.console.printLine(line);
    state.exitAnswer = dialog.console.ask(shown.portrait.finalPrompt);
    return afterExitPrompt(state.exitAnswer);
}

}  // namespace psychotype::dialog
