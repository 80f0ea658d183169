#include "dialog/result_page.hpp"

#include "content/dialog_texts.hpp"
#include "dialog/navigation.hpp"

namespace psychotype::dialog {

DialogStep resultPageFirstHalf(console::Console& console, DialogState& state) {
    const Psychotype& shown = *state.shownPsychotype;
    console.clearScreen();
    console.printLine(texts::kResultBannerLine);
    console.printLine(texts::kResultStarsLine);
    console.printLine(shown.headerLine);
    console.printLine(texts::kResultStarsLine);
    console.printLine(texts::kResultLeadIn);
    console.printLine(shown.formulaLine);
    for (Text line : shown.portrait.firstHalf) console.printLine(line);

    state.pageAnswer = console.ask(shown.continuePrompt);
    return afterContinuePrompt(state.pageAnswer, shown.continuesOnAnyAnswer);
}

DialogStep resultPageSecondHalf(console::Console& console, DialogState& state) {
    const Psychotype& shown = *state.shownPsychotype;
    for (Text line : shown.portrait.secondHalf) console.printLine(line);
    state.exitAnswer = console.ask(shown.portrait.finalPrompt);
    return afterExitPrompt(state.exitAnswer);
}

}  // namespace psychotype::dialog
