// Психотип in a web page: the same dialog over the same screen console, its
// byte terminal being the page's terminal widget; or, in the page's
// reading view, over the line console. The page starts a run with one of
// the two entry points and is told of its end when the returned promise
// settles.

#include <emscripten.h>

#include <string>

#include "console/break_request.hpp"
#include "console/line_console.hpp"
#include "dialog/result_text.hpp"
#include "dialog/run_to_end.hpp"
#include "frontends/web/browser_host.hpp"
#include "text/cell_encoding.hpp"

namespace {

using psychotype::Psychotype;
using psychotype::dialog::DialogState;

std::string toUtf8(std::string_view cp866) {
    const psychotype::CellEncoding& encoding = psychotype::utf8CellEncoding();
    std::string out;
    for (char byte : cp866) out += encoding[static_cast<std::uint8_t>(byte)];
    return out;
}

// Offers the shown result to the page each time it changes.
class ResultOffer {
  public:
    explicit ResultOffer(const DialogState& state) : state_(state) {}
    void update() {
        if (state_.shownPsychotype == nullptr || state_.shownPsychotype == offered_) return;
        offered_ = state_.shownPsychotype;
        psychotype::web::offerResultText(toUtf8(psychotype::dialog::resultText(*offered_)));
    }

  private:
    const DialogState& state_;
    const Psychotype* offered_ = nullptr;
};

}  // namespace

extern "C" {

// The test on the terminal widget. Returns 0 once the program has ended.
EMSCRIPTEN_KEEPALIVE int psychotype_run_screen() {
    psychotype::console::resetBreakRequest();
    DialogState state;
    ResultOffer offer(state);
    psychotype::web::BrowserTerminal terminal([&offer] { offer.update(); });
    psychotype::dialog::runOnTerminal(terminal, {}, state);
    return 0;
}

// The test as a stream of lines for the reading view: every answer is
// written after its prompt, so the lines read like the whole session.
EMSCRIPTEN_KEEPALIVE int psychotype_run_lines() {
    psychotype::console::resetBreakRequest();
    DialogState state;
    ResultOffer offer(state);
    psychotype::web::BrowserLineStream stream([&offer] { offer.update(); });
    psychotype::console::LineConsoleOptions options;
    options.echoAnswers = true;
    psychotype::console::LineConsole console(stream, options);
    psychotype::dialog::runToEnd(console, state);
    return 0;
}
}
