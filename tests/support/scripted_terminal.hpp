#pragma once
// A byte terminal played from a script, for driving the console over the
// same seam as a real terminal: typed bytes arriving at given moments,
// pauses, the break key, resizes and stops. What the program writes goes
// into the strict terminal model, so a test reads the screen as a user
// would see it. The script running out is the end of input.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "console/byte_terminal.hpp"
#include "console/screen.hpp"
#include "terminal_model.hpp"
#include "text/codepage.hpp"

namespace psychotype::testing {

class ScriptedTerminal : public console::ByteTerminal {
  public:
    explicit ScriptedTerminal(int rows = console::kRows, int columns = console::kColumns)
        : model_(rows, columns), size_{columns, rows} {}

    // Bytes typed `afterMs` after the event before.
    void type(std::string_view bytes, std::int64_t afterMs = 1) {
        push(Event{Kind::Bytes, std::string(bytes), afterMs, {}});
    }
    // Nothing typed for a while: the key decoder's deadlines pass.
    void pause(std::int64_t ms) { push(Event{Kind::Pause, {}, ms, {}}); }
    void pressBreak() { push(Event{Kind::Break, {}, 1, {}}); }
    void resize(int columns, int rows) { push(Event{Kind::Resize, {}, 1, {columns, rows}}); }
    // A job-control stop asked for, and the program continued at once;
    // what was typed while it was stopped went through the terminal's own
    // modes (Enter as LF) and waits for it.
    void stopAndContinue(std::string_view typedWhileStopped = {}) {
        push(Event{Kind::Stop, std::string(typedWhileStopped), 1, {}});
    }

    // Bytes waiting when the program takes the terminal, typed in its own
    // modes (Enter as LF).
    void typeBeforeStart(std::string_view bytes) {
        type(bytes, 0);
        typedAhead_ = bytes.size();
    }

    // Runs before every wait that takes the next event of the script.
    void onEachWait(std::function<void()> hook) { beforeWait_ = std::move(hook); }

    const TerminalModel& model() const { return model_; }
    // The rows the terminal shows, in UTF-8 without trailing blanks.
    std::vector<std::string> rows() const {
        std::vector<std::string> rows;
        for (int row = 1; row <= size_.rows; ++row) {
            std::string text;
            for (char32_t c : model_.row(row)) appendUtf8(text, c);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            rows.push_back(std::move(text));
        }
        return rows;
    }
    // Everything written, in order.
    const std::string& written() const { return written_; }
    // Of that, what writeLast wrote.
    const std::string& writtenLast() const { return writtenLast_; }
    std::size_t eventsLeft() const { return events_.size(); }
    int stops() const { return stops_; }
    bool cursorShownAtStop() const { return cursorShownAtStop_; }
    bool regionSetAtStop() const { return regionSetAtStop_; }
    int discards() const { return discards_; }

    void write(std::string_view bytes) override {
        written_ += bytes;
        model_.apply(bytes);
    }
    void writeLast(std::string_view bytes) override {
        write(bytes);
        writtenLast_ += bytes;
    }

    console::Input waitForInput(std::optional<std::int64_t> deadlineMs) override {
        using console::InputEvent;
        if (deadlineMs && (events_.empty() || nowMs_ + events_.front().afterMs > *deadlineMs)) {
            nowMs_ = std::max(nowMs_, *deadlineMs);
            return console::Input{InputEvent::Deadline, {}, nowMs_};
        }
        if (beforeWait_) beforeWait_();
        if (events_.empty()) return console::Input{InputEvent::Ended, {}, nowMs_};
        Event event = std::move(events_.front());
        events_.pop_front();
        nowMs_ += event.afterMs;
        switch (event.kind) {
            case Kind::Bytes:
                return console::Input{InputEvent::Bytes, std::move(event.bytes), nowMs_};
            case Kind::Pause:
                return console::Input{InputEvent::Deadline, {}, nowMs_};
            case Kind::Break:
                breakRequested_ = true;
                break;
            case Kind::Resize:
                size_ = event.size;
                news_.resized = true;
                break;
            case Kind::Stop:
                news_.stopRequested = true;
                typedWhileStopped_ = std::move(event.bytes);
                break;
        }
        return console::Input{InputEvent::Interrupted, {}, nowMs_};
    }

    void discardInput() override {
        events_.clear();
        ++discards_;
    }
    std::optional<console::TerminalSize> size() override { return size_; }
    std::size_t bytesTypedAhead() override { return std::exchange(typedAhead_, 0); }
    console::TerminalNews takeNews() override { return std::exchange(news_, {}); }
    bool takeBreakRequest() override { return std::exchange(breakRequested_, false); }
    // The shell draws on the screen while the program is stopped; what the
    // terminal showed when it stopped is kept for the test.
    void stop() override {
        ++stops_;
        cursorShownAtStop_ = model_.cursorVisible();
        regionSetAtStop_ = model_.scrollRegionSet();
        model_.apply("\x1b[H\x1b[2Jstopped");
        news_.continued = true;
        typedAhead_ = typedWhileStopped_.size();
        if (!typedAhead_) return;
        events_.push_front(Event{Kind::Bytes, std::exchange(typedWhileStopped_, {}), 1, {}});
    }

  private:
    enum class Kind { Bytes, Pause, Break, Resize, Stop };
    struct Event {
        Kind kind;
        std::string bytes;
        std::int64_t afterMs;
        console::TerminalSize size;
    };
    void push(Event event) { events_.push_back(std::move(event)); }

    TerminalModel model_;
    console::TerminalSize size_;
    std::deque<Event> events_;
    std::int64_t nowMs_ = 0;
    std::size_t typedAhead_ = 0;
    std::string typedWhileStopped_;
    console::TerminalNews news_;
    bool breakRequested_ = false;
    int stops_ = 0;
    bool cursorShownAtStop_ = false;
    bool regionSetAtStop_ = true;
    int discards_ = 0;
    std::string written_;
    std::string writtenLast_;
    std::function<void()> beforeWait_;
};

}  // namespace psychotype::testing
