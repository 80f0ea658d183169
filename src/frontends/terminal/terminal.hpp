#pragma once
// The console on a real Unix terminal: raw keyboard modes, signals, drawing
// the screen model and reading keys. Everything that can be decided without
// a terminal lives in the renderer, the key decoder and the console; this
// layer only moves bytes and restores what it changed.

#include <termios.h>

#include <optional>
#include <string_view>

#include "console/key_decoder.hpp"
#include "console/renderer.hpp"
#include "console/screen_console.hpp"

namespace psychotype::terminal {

using console::Key;
using console::Screen;

// Installs the handlers for the break request, window changes, job control
// and crashes, and puts the previous handlers back when destroyed.
class SignalHandlers {
  public:
    SignalHandlers();
    ~SignalHandlers();
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;
};

class Terminal final : public console::Display, public console::Keyboard {
  public:
    // Takes the terminal on standard input and output over without
    // clearing it. Throws if they are not a terminal. The screen goes out in
    // the output encoding; typed keys are UTF-8 unless a single-byte table
    // is given.
    explicit Terminal(const CellEncoding& output = utf8CellEncoding(),
                      std::optional<SingleByteInput> singleByteInput = std::nullopt);
    // Leaves the screen as it is and puts the terminal back as it was found.
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void show(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) override;
    std::optional<Key> waitForKey() override;
    void discardTypeAhead() override;

    // Idempotent: modes, scrolling region and cursor as they were found.
    void restore();

  private:
    void enterRawMode();
    void handlePendingSignals();
    void suspend();
    void resumeAfterStop();
    void checkSize();
    void redraw();
    void draw(const Screen& screen, const Screen::Changes& changes, bool cursorVisible);
    void readInput(std::int64_t now);
    void writeOut(std::string_view bytes);
    void writeOnce(std::string_view bytes);
    void giveUpOutput();
    void terminalGone();

    termios savedModes_{};
    bool restored_ = false;
    bool gone_ = false;
    bool outputGivenUp_ = false;  // a terminal that stopped reading: nothing more is sent
    bool tooSmall_ = false;
    bool noticeShown_ = false;
    int columns_ = 0;
    // A copy of the screen shown last, for repainting after a resize or a
    // stop: the console that owns the screen may be gone by then.
    std::optional<Screen> lastScreen_;
    bool lastCursorVisible_ = false;
    console::Renderer renderer_;
    console::KeyDecoder decoder_;
    std::optional<SignalHandlers> signals_;
};

}  // namespace psychotype::terminal
