// The whole dialog from bytes typed at the terminal: the key decoder, ask
// with its line editing, every step and every result page, each frame drawn
// by the renderer into the strict terminal model and checked. The input
// ends as a break does when the bytes run out.
//
// Input: the bytes as typed, one at a time; 0xFF is a pause of a second,
// which resolves a lone Esc.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/key_decoder.hpp"
#include "console/screen_console.hpp"
#include "dialog/dialog.hpp"
#include "fuzz_check.hpp"

namespace {

using psychotype::console::Key;
using psychotype::console::KeyDecoder;
using psychotype::console::Screen;
using psychotype::fuzzing::check;
using psychotype::fuzzing::CheckedTerminal;

class TypedBytes final : public psychotype::console::Keyboard {
  public:
    explicit TypedBytes(std::string_view bytes) : bytes_(bytes) {}

    std::optional<Key> waitForKey() override {
        for (;;) {
            if (auto key = decoder_.takeKey()) return key;
            if (next_ == bytes_.size()) {
                if (const auto deadline = decoder_.deadline()) {
                    decoder_.timeout(*deadline);
                    continue;
                }
                psychotype::console::requestBreak();  // the end of input
                return std::nullopt;
            }
            const char byte = bytes_[next_++];
            now_ += 5;
            if (static_cast<std::uint8_t>(byte) == 0xFF) {
                now_ += 1000;
                decoder_.timeout(now_);
            } else {
                decoder_.feed(std::string_view(&byte, 1), now_);
            }
        }
    }
    void discardTypeAhead() override {
        next_ = bytes_.size();
        decoder_.reset();
    }

  private:
    std::string_view bytes_;
    std::size_t next_ = 0;
    std::int64_t now_ = 0;
    KeyDecoder decoder_;
};

class CheckedDisplay final : public psychotype::console::Display {
  public:
    void show(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) override {
        // As on a terminal: the frames of a step are drawn when it waits.
        terminal.show(screen, changes, cursorVisible, false);
        ++shows;
    }
    CheckedTerminal terminal{25};
    int shows = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    psychotype::console::resetBreakRequest();
    TypedBytes keyboard(std::string_view(reinterpret_cast<const char*>(data), size));
    CheckedDisplay display;
    psychotype::console::ScreenConsole console(display, keyboard);
    try {
        console.checkBreak();
        psychotype::dialog::runDialog(console);
    } catch (const psychotype::console::ProgramEnd&) {
        // The break at the end of the input, or a break key typed.
    }
    check(display.shows > 0, "the dialog showed nothing");
    display.terminal.restore();
    return 0;
}
