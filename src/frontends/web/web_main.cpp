// Психотип in a web page: the same dialog over the same screen console, its
// byte terminal being the page's terminal widget; or, in the page's
// reading view, over the line console. The page starts a run with one of
// the two entry points, naming the edition ("ru", "en") and the type code
// its address names, if any (a run then opens on that code's result page,
// or at the start for a text that names none of the sixteen), and is told
// of its end when the returned promise settles.

#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

#include "console/line_console.hpp"
#include "content/editions.hpp"
#include "dialog/result_link.hpp"
#include "dialog/result_text.hpp"
#include "dialog/run_to_end.hpp"
#include "frontends/web/browser_host.hpp"
#include "text/cell_encoding.hpp"

namespace {

using psychotype::Psychotype;
using psychotype::dialog::DialogState;

// A text as UTF-8 for the clipboard: each line through the screen's glyph
// table, each ended by a real line feed. Joining converted lines (rather
// than converting a text holding line ends) keeps code 10 a line end
// instead of the glyph the screen shows for it.
std::string utf8Lines(const std::vector<psychotype::Text>& lines) {
    std::string out;
    for (psychotype::Text line : lines) {
        out += psychotype::encodeText(line, psychotype::utf8CellEncoding());
        out += '\n';
    }
    return out;
}

// The edition a short name stands for; the default one for none or an
// unknown one.
const psychotype::Edition& editionNamed(const char* language) {
    const psychotype::Language* named =
        psychotype::languageNamed(language == nullptr ? "" : language);
    return (named != nullptr ? *named : psychotype::defaultLanguage()).edition;
}

// The type code a text from the page's address names, if any.
std::optional<int> linkedTypeCode(const char* text) {
    return psychotype::dialog::linkedTypeCode(text == nullptr ? "" : text);
}

// Offers the shown result, and its type code for a link, to the page each
// time it changes; an empty text with type code 0 once no result is shown.
class ResultOffer {
  public:
    ResultOffer(const psychotype::Edition& edition, const DialogState& state)
        : edition_(edition), state_(state) {}
    void update() {
        if (state_.shownPsychotype == offered_) return;
        offered_ = state_.shownPsychotype;
        if (offered_ == nullptr) {
            psychotype::web::offerResult({}, 0);
            return;
        }
        psychotype::web::offerResult(
            utf8Lines(psychotype::dialog::resultPageLines(edition_, *offered_)), offered_->code);
    }

  private:
    const psychotype::Edition& edition_;
    const DialogState& state_;
    const Psychotype* offered_ = nullptr;
};

}  // namespace

extern "C" {

// The test on the terminal widget. Returns 0 once the program has ended.
EMSCRIPTEN_KEEPALIVE int psychotype_run_screen(const char* language, const char* typeCode) {
    const psychotype::Edition& edition = editionNamed(language);
    DialogState state;
    ResultOffer offer(edition, state);
    psychotype::web::BrowserTerminal terminal([&offer] { offer.update(); });
    psychotype::dialog::runOnTerminal(terminal, {}, edition, state, linkedTypeCode(typeCode));
    return 0;
}

// The test as a stream of lines for the reading view: every answer is
// written after its prompt, so the lines read like the whole session.
EMSCRIPTEN_KEEPALIVE int psychotype_run_lines(const char* language, const char* typeCode) {
    const psychotype::Edition& edition = editionNamed(language);
    DialogState state;
    ResultOffer offer(edition, state);
    psychotype::web::BrowserLineStream stream([&offer] { offer.update(); });
    psychotype::console::LineConsoleOptions options;
    options.echoAnswers = true;
    psychotype::console::LineConsole console(stream, options);
    psychotype::dialog::runToEnd(console, edition, state, linkedTypeCode(typeCode));
    return 0;
}
}
