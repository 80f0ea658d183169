#pragma once
// The screen console's display and keyboard over a byte terminal: the one
// place that draws the screen model into bytes (the renderer) and makes
// typed bytes into keys (the key decoder), shows the notice on a terminal
// too small for the screen, repaints after a resize or a stop, and hands
// the terminal back with the restore bytes last. Pure: the byte terminal
// does the I/O and brings the time.

#include <optional>

#include "console/byte_terminal.hpp"
#include "console/key_decoder.hpp"
#include "console/renderer.hpp"
#include "console/screen_console.hpp"
#include "text/cell_encoding.hpp"
#include "text/input_decoding.hpp"

namespace psychotype::console {

// How a terminal's bytes are encoded: the screen goes out in `output`;
// typed keys are UTF-8 unless a single-byte table is given.
struct TerminalCoding {
    const CellEncoding* output = &utf8CellEncoding();
    std::optional<SingleByteInput> singleByteInput;
};

class TerminalDriver final : public Display, public Keyboard {
  public:
    // The notices are the front end's texts for a terminal too small for
    // the screen.
    TerminalDriver(ByteTerminal& terminal, TerminalCoding coding, TooSmallNotices notices);
    // Writes the restore bytes.
    ~TerminalDriver() override;
    TerminalDriver(const TerminalDriver&) = delete;
    TerminalDriver& operator=(const TerminalDriver&) = delete;

    void show(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) override;
    std::optional<Key> waitForKey() override;
    void discardTypeAhead() override;
    bool takeBreakRequest() override;

    // Idempotent: the bytes that leave the terminal as the shell expects it,
    // the last the terminal is sent.
    void restore();

    // The screen shown last, if any, and whether its cursor was shown.
    const Screen* shownScreen() const { return lastScreen_ ? &*lastScreen_ : nullptr; }
    bool cursorShown() const { return lastCursorVisible_; }

  private:
    bool breakPending();
    void handleNews();
    void suspend();
    void resumeAfterStop();
    void checkSize();
    void redraw();
    void draw(const Screen& screen, const Screen::Changes& changes, bool cursorVisible);

    ByteTerminal& terminal_;
    Renderer renderer_;
    KeyDecoder decoder_;
    bool inputEnded_ = false;
    bool breakRequested_ = false;  // reported by the terminal, not yet taken by the console
    bool restored_ = false;
    bool tooSmall_ = false;
    bool noticeShown_ = false;
    int columns_ = kColumns;
    int rows_ = kWindowRows;
    TooSmallNotices notices_;
    // A copy of the screen shown last, for repainting after a resize or a
    // stop: the console that owns the screen may be gone by then.
    std::optional<Screen> lastScreen_;
    bool lastCursorVisible_ = false;
};

}  // namespace psychotype::console
