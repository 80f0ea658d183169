#pragma once
// The seam between the core and the page: the byte terminal of the screen
// console, and the line console's stream, over the few functions that the
// page's script provides (writing to the terminal widget, waiting for typed
// bytes or lines). The waits suspend the program through Asyncify, so the
// core's blocking ask works unchanged while the browser goes on running.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/byte_terminal.hpp"
#include "console/line_console.hpp"

namespace psychotype::web {

// The browser's monotonic clock, in whole milliseconds.
std::int64_t nowMs();

// The terminal widget as a byte terminal: the program's bytes go to it,
// its input bytes come back as a terminal sends them; the break key
// arrives from the page as a request of its own.
class BrowserTerminal final : public console::ByteTerminal {
  public:
    // beforeWait runs each time the program is about to wait for the page.
    explicit BrowserTerminal(std::function<void()> beforeWait)
        : beforeWait_(std::move(beforeWait)) {}

    void write(std::string_view bytes) override;
    void writeLast(std::string_view bytes) override { write(bytes); }
    console::Input waitForInput(std::optional<std::int64_t> deadlineMs) override;
    void discardInput() override;
    // The widget is always 80x25.
    std::optional<console::TerminalSize> size() override { return std::nullopt; }
    bool takeBreakRequest() override { return std::exchange(breakRequested_, false); }

  private:
    std::function<void()> beforeWait_;
    bool breakRequested_ = false;  // the break key, not yet taken by the run
};

// The reading view's stream: lines out to the page's live region, answers
// in from its input field.
class BrowserLineStream final : public console::LineStream {
  public:
    explicit BrowserLineStream(std::function<void()> beforeWait)
        : beforeWait_(std::move(beforeWait)) {}

    void write(std::string_view bytes) override;
    void flush() override;
    // The break key ends the wait for a line, as the end of input does.
    std::optional<std::string> readLine() override;
    bool takeBreakRequest() override { return false; }

  private:
    std::function<void()> beforeWait_;
};

// Tells the page the plain text of the result shown last, in UTF-8, and
// the type code that links to it; an empty text and 0 once none is shown.
void offerResult(std::string_view utf8Text, int typeCode);

}  // namespace psychotype::web
