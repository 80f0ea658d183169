// The whole dialog from bytes typed at the terminal, over the same seam as
// every front end: the key decoder, ask with its line editing, every step
// and every result page, each frame the console's renderer sends applied to
// the strict terminal model and checked against the screen it drew. The
// input ends as a break does when the bytes run out.
//
// Input: the bytes as typed, one at a time; 0xFF is a pause of a second,
// which resolves a lone Esc.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "console/screen_console.hpp"
#include "console/terminal_driver.hpp"
#include "content/ru/edition.hpp"
#include "dialog/run_to_end.hpp"
#include "fuzz_check.hpp"
#include "scripted_terminal.hpp"

namespace {

using psychotype::console::TerminalDriver;
using psychotype::fuzzing::check;
using psychotype::fuzzing::CheckedTerminal;

// Every write is one frame of the screen the driver has just been shown.
class CheckedScriptedTerminal final : public psychotype::testing::ScriptedTerminal {
  public:
    void write(std::string_view bytes) override {
        check(driver != nullptr && driver->shownScreen() != nullptr, "bytes before a screen");
        terminal.showBytes(bytes, *driver->shownScreen(), driver->cursorShown());
        ++frames;
    }
    void writeLast(std::string_view bytes) override {
        if (frames > 0) terminal.restoreBytes(bytes);
    }

    const TerminalDriver* driver = nullptr;
    CheckedTerminal terminal{25};
    int frames = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    CheckedScriptedTerminal terminal;
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0xFF) {
            terminal.pause(1000);
        } else {
            terminal.type(std::string_view(reinterpret_cast<const char*>(data + i), 1), 5);
        }
    }
    {
        TerminalDriver driver(terminal, {}, psychotype::ru::kEdition.notices);
        terminal.driver = &driver;
        psychotype::console::ScreenConsole console(driver, driver);
        psychotype::dialog::runToEnd(console, psychotype::ru::kEdition);
    }
    check(terminal.frames > 0, "the dialog showed nothing");
    return 0;
}
