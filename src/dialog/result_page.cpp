#include "dialog/result_page.hpp"

#include "dialog/navigation.hpp"

namespace psychotype::dialog {

DialogStep resultPageFirstHalf(Dialog& dialog) {
    console::Console& console = dialog.console;
    const ResultTexts& frame = dialog.edition.results;
    DialogState& state = dialog.state;
    const Psychotype& shown = *state.shownPsychotype;

    console.clearScreen();
    console.printLine(frame.bannerLine);
    console.printLine(frame.starsLine);
    console.printLine(shown.headerLine);
    console.printLine(frame.starsLine);
    console.printLine(frame.leadIn);
    console.printLine(shown.formulaLine);
    for (Text line : shown.portrait.firstHalf) console.printLine(line);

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
