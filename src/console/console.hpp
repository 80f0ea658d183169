#pragma once
// The console the dialog talks to: clearScreen, printLine and ask over the
// screen model, with the terminal behind two small interfaces so that tests
// can drive everything with scripted keys.

#include <atomic>
#include <optional>
#include <string>

#include "console/key_decoder.hpp"
#include "console/screen.hpp"
#include "content/text.hpp"

namespace psychotype::console {

inline constexpr std::size_t kMaxLineLength = 255;

// Shows the screen model; called once after every console operation.
class Display {
  public:
    virtual ~Display() = default;
    // cursorVisible: the cursor is shown at the model's cursor (only while
    // ask waits for a key); otherwise it stays hidden.
    virtual void show(Screen& screen, bool cursorVisible) = 0;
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
};

// The break request. Set at any moment (from signal handlers too), tested
// and cleared only by Console::checkBreak.
inline std::atomic<bool> breakRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

inline void requestBreak() {
    breakRequested.store(true);
}

// Thrown by endProgram: unwinding to main restores the terminal through the
// destructors on the way, and main then exits with status 0.
struct ProgramEnd {};

[[noreturn]] inline void endProgram() {
    throw ProgramEnd{};
}

class Console {
  public:
    Console(Display& display, Keyboard& keyboard) : display_(display), keyboard_(keyboard) {}

    // Blanks all 25 rows and puts the cursor in the top left corner.
    void clearScreen();
    // Ends the program first if a break was requested; otherwise writes the
    // text at the cursor and ends the row.
    void printLine(Text text);
    // Shows the prompt and "? ", reads an edited line and returns its first field.
    std::string ask(Text prompt);

    void writeText(Text text);
    void lineBreak();
    // Ends the program, discarding the keys typed ahead, if a break was requested.
    void checkBreak();

    const Screen& screen() const { return screen_; }

  private:
    Key nextKey();
    void echo(Text bytes);
    void eraseLastCharacter(std::string& line);

    Screen screen_;
    Display& display_;
    Keyboard& keyboard_;
};

// The answer in a typed line: leading blanks, tabs and line feeds skipped,
// then the text between double quotes, or up to the first comma.
std::string firstField(std::string_view line);

}  // namespace psychotype::console
