#include "dialog/result_page.hpp"

#include "dialog/navigation.hpp"
#include "dialog/result_text.hpp"

namespace psychotype::dialog {

DialogStep resultPageFirstHalf(Dialog& dialog) {
    console::Console& console = dialog.console;
    DialogState& state = dialog.state;
    const Psychotype& shown = *state.shownPsychotype;

    console.clearScreen();
    for (Text line : firstHalfLines(dialog.edition, shown)) console.printLine(line);

    state.pageAnswer = console.ask(shown.continuePrompt);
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
