#pragma once
// The seam between the core and the page: the screen console's display and
// keyboard, and the line console's stream, over the few functions that the
// page's script provides (writing to the terminal widget, waiting for typed
// bytes or lines). The waits suspend the program through Asyncify, so the
// core's blocking ask works unchanged while the browser goes on running.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "console/key_decoder.hpp"
#include "console/line_console.hpp"
#include "console/renderer.hpp"
#include "console/screen_console.hpp"

namespace psychotype::web {

// The browser's monotonic clock, in whole milliseconds.
std::int64_t nowMs();

// Writes the renderer's bytes to the terminal widget.
class BrowserDisplay final : public console::Display {
  public:
    void show(const console::Screen& screen, const console::Screen::Changes& changes,
              bool cursorVisible) override;
    // At the end of a run: the cursor shown where the screen left it, as a
    // terminal is left.
    void restore();

  private:
    console::Renderer renderer_;
    bool shown_ = false;
};

// The widget's input bytes, as a terminal sends them, through the same key
// decoder; the break key arrives from the page as a request of its own.
class BrowserKeyboard final : public console::Keyboard {
  public:
    // beforeWait runs each time the keyboard is about to wait for the page.
    explicit BrowserKeyboard(std::function<void()> beforeWait)
        : beforeWait_(std::move(beforeWait)) {}

    std::optional<console::Key> waitForKey() override;
    void discardTypeAhead() override;

  private:
    void takeTypedBytes();

    console::KeyDecoder decoder_;
    std::function<void()> beforeWait_;
};

// The reading view's stream: lines out to the page's live region, answers
// in from its input field.
class BrowserLineStream final : public console::LineStream {
  public:
    explicit BrowserLineStream(std::function<void()> beforeWait)
        : beforeWait_(std::move(beforeWait)) {}

    void write(std::string_view bytes) override;
    void flush() override;
    std::optional<std::string> readLine() override;

  private:
    std::function<void()> beforeWait_;
};

// Tells the page the plain text of the result shown last, in UTF-8.
void offerResultText(std::string_view utf8Text);

}  // namespace psychotype::web
