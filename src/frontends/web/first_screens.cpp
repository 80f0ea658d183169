// The first screen of each edition, for the page's build: the page draws
// it as its own text before its program runs, so that it is shown as soon
// as the page is. Prints one JSON object, by edition, of the 25 rows (UTF-8,
// through the screen's glyph table) and the cursor (counted from 0), as the
// dialog leaves them when it first waits for a key. With
// --linkable-type-codes, a JSON array of every type code a link to a
// result may name, as the dialog decides it.
//
//   node psychotype_first_screens.js [--linkable-type-codes]

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "console/screen_console.hpp"
#include "content/editions.hpp"
#include "dialog/dialog.hpp"
#include "dialog/result_link.hpp"
#include "text/cell_encoding.hpp"

namespace {

using namespace psychotype;

class NoDisplay final : public console::Display {
  public:
    void show(const console::Screen&, const console::Screen::Changes&, bool) override {}
};

// The first wait for a key ends the run: the screen is the first one.
class NoKeys final : public console::Keyboard {
  public:
    std::optional<console::Key> waitForKey() override { console::endProgram(); }
    void discardTypeAhead() override {}
    bool takeBreakRequest() override { return false; }
};

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

// The screen as JSON; nothing if a cell is not in the normal colours, which
// the page's own drawing does not show.
std::optional<std::string> firstScreenOf(const Edition& edition) {
    NoDisplay display;
    NoKeys keys;
    console::ScreenConsole console(display, keys);
    try {
        dialog::runDialog(console, edition);
    } catch (const console::ProgramEnd&) {
    }
    const console::Screen& screen = console.screen();
    std::string rows;
    for (int row = 1; row <= console::kRows; ++row) {
        for (int column = 1; column <= console::kColumns; ++column) {
            if (screen.cell(row, column).attribute != console::kNormalAttribute)
                return std::nullopt;
        }
        rows +=
            (row > 1 ? "," : "") + jsonString(encodeText(screen.rowText(row), utf8CellEncoding()));
    }
    const console::Cursor cursor = screen.cursor();
    return "{\"rows\":[" + rows + "],\"cursor\":{\"x\":" + std::to_string(cursor.column - 1) +
           ",\"y\":" + std::to_string(cursor.row - 1) + "}}";
}

}  // namespace

int printLinkableTypeCodes() {
    std::string out = "[";
    for (const std::string& code : dialog::linkableTypeCodes()) {
        out += (out.size() > 1 ? "," : "") + jsonString(code);
    }
    std::puts((out + "]").c_str());
    return 0;
}

int main(int argc, char** argv) {
    if (argc > 1 && std::string_view(argv[1]) == "--linkable-type-codes") {
        return printLinkableTypeCodes();
    }
    std::string out = "{";
    for (const Language& language : languages()) {
        const std::optional<std::string> screen = firstScreenOf(language.edition);
        if (!screen) {
            std::fprintf(stderr, "the first screen holds colours the page does not draw\n");
            return 1;
        }
        out += (out.size() > 1 ? "," : "") + jsonString(std::string(language.shortName)) + ":" +
               *screen;
    }
    std::puts((out + "}").c_str());
    return 0;
}
