#pragma once
// A console over the real screen model with scripted keys, for driving the
// line input and the dialog without a terminal.

#include <deque>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "console/screen_console.hpp"
#include "expected_screens.hpp"
#include "text/codepage.hpp"

namespace psychotype::testing {

using console::Key;
using expected::screenOf;
using expected::trimmedRight;

// A code page 866 text as the screen shows it, in UTF-8.
inline std::string utf8(std::string_view cp866Text) {
    std::string out;
    for (char byte : cp866Text) {
        appendUtf8(out, glyphForCell(static_cast<std::uint8_t>(byte)));
    }
    return out;
}

// The row as UTF-8, without trailing blanks.
inline std::string rowAsUtf8(const console::Screen& screen, int row) {
    return trimmedRight(utf8(screen.rowText(row)));
}

// All 25 rows as UTF-8 without trailing blanks.
inline std::vector<std::string> screenRows(const console::Screen& screen) {
    std::vector<std::string> rows;
    for (int row = 1; row <= console::kRows; ++row) rows.push_back(rowAsUtf8(screen, row));
    return rows;
}

// Code page 866 bytes of a UTF-8 text, for comparing answers.
inline std::string cp866(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t ch = lead;
        std::size_t length = 1;
        if (lead >= 0xE0) {
            ch = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xC0) {
            ch = lead & 0x1F;
            length = 2;
        }
        for (std::size_t k = 1; k < length; ++k) ch = (ch << 6) | (utf8[i + k] & 0x3F);
        i += length;
        if (ch < 0x80) {
            out.push_back(static_cast<char>(ch));
        } else {
            out.push_back(static_cast<char>(cp866ByteOf(ch).value_or(0)));
        }
    }
    return out;
}

struct BreakKey {};

// Keys typed ahead, with break requests among them. When the script runs
// out the input has ended, which ends the program as a break does.
class ScriptedKeyboard : public console::Keyboard {
  public:
    // Typed text: '\r' is Enter, '\b' Backspace, '\x1b' Esc; other
    // characters (UTF-8) are character keys of their code page 866 byte.
    void type(std::string_view text) {
        for (char c : cp866(text)) {
            switch (c) {
                case '\r':
                    events_.emplace_back(console::kEnter);
                    break;
                case '\b':
                    events_.emplace_back(console::kBackspace);
                    break;
                case '\x1b':
                    events_.emplace_back(console::kEsc);
                    break;
                default:
                    events_.emplace_back(console::characterKey(static_cast<std::uint8_t>(c)));
            }
        }
    }
    // Lines, each followed by Enter.
    void answer(std::initializer_list<std::string_view> lines) {
        for (std::string_view line : lines) {
            type(line);
            type("\r");
        }
    }
    void press(Key key) { events_.emplace_back(key); }
    void pressBreak() { events_.emplace_back(BreakKey{}); }
    // A break asked for before the next key is awaited.
    void requestBreak() { breakRequested_ = true; }

    std::optional<Key> waitForKey() override {
        if (events_.empty()) {
            breakRequested_ = true;
            return std::nullopt;
        }
        const Event event = events_.front();
        events_.pop_front();
        if (std::holds_alternative<BreakKey>(event)) {
            breakRequested_ = true;
            return std::nullopt;
        }
        return std::get<Key>(event);
    }
    void discardTypeAhead() override {
        events_.clear();
        ++discards;
    }
    bool takeBreakRequest() override { return std::exchange(breakRequested_, false); }

    std::size_t pending() const { return events_.size(); }
    int discards = 0;

  private:
    using Event = std::variant<Key, BreakKey>;
    std::deque<Event> events_;
    bool breakRequested_ = false;
};

// Records how the console used the display.
class RecordingDisplay : public console::Display {
  public:
    void show(const console::Screen&, const console::Screen::Changes&,
              bool cursorVisible) override {
        cursorVisible_ = cursorVisible;
        ++shows;
    }
    bool cursorVisible() const { return cursorVisible_; }
    int shows = 0;

  private:
    bool cursorVisible_ = false;
};

struct ConsoleHarness {
    std::vector<std::string> rows() const { return screenRows(console.screen()); }
    console::Cursor cursor() const { return console.screen().cursor(); }

    RecordingDisplay display;
    ScriptedKeyboard keys;
    console::ScreenConsole console{display, keys};
};

}  // namespace psychotype::testing
