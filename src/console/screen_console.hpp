#pragma once
// The screen console the dialog talks to: clearScreen, printLine and ask
// over the screen model, with the terminal behind two small interfaces so
// that tests can drive everything with scripted keys.

#include <optional>
#include <string>

#include "console/console.hpp"
#include "console/key_decoder.hpp"
#include "console/screen.hpp"
#include "text/text.hpp"

namespace psychotype::console {

// Shows the screen model; called once after every console operation with
// what changed since the call before. The console owns the screen: a
// display keeps whatever it needs of it beyond the call.
class Display {
  public:
    virtual ~Display() = default;
    // cursorVisible: the cursor is shown at the model's cursor (only while
    // ask waits for a key); otherwise it stays hidden.
    virtual void show(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) = 0;
};

// The keys typed ahead.
class Keyboard {
  public:
    virtual ~Keyboard() = default;
    // The oldest key typed ahead, waiting for one if there is none. Returns
    // nothing when the wait was interrupted (a break request, a signal, the
    // end of input) so that the caller can check for a break and ask again.
    virtual std::optional<Key> waitForKey() = 0;
    // Drops every key typed and not yet read.
    virtual void discardTypeAhead() = 0;
    // Whether a break has been requested of the run since the last call:
    // the console then ends the run. Each request is reported once.
    virtual bool takeBreakRequest() = 0;
};

class ScreenConsole final : public Console {
  public:
    ScreenConsole(Display& display, Keyboard& keyboard) : display_(display), keyboard_(keyboard) {}

    void clearScreen() override;
    void printLine(Text text) override;
    std::string ask(Text prompt) override;
    void showEntered(Text prompt) override;

    void writeText(Text text);
    void lineBreak();
    // Ends the program, discarding the keys typed ahead, if a break was requested.
    void checkBreak() override;

    const Screen& screen() const { return screen_; }

  private:
    void show(bool cursorVisible);
    Key nextKey();

    Screen screen_;
    Display& display_;
    Keyboard& keyboard_;
};

}  // namespace psychotype::console
