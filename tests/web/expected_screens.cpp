// The screens the browser must show, from the native core: runs the dialog
// over the screen model for a list of steps (each the bytes one step types,
// as the terminal widget sends them) and prints, as JSON, the 25 rows and
// the cursor before the first step and after each one.
//
//   web_expected_screens screens STEP...   the screen after each step; a
//       step "@restart" takes the test again after it has ended; a step
//       holding byte 0x1C is the break key
//   web_expected_screens lines ANSWER...   the reading view's lines for the
//       answers: the line console's transcript with every answer echoed
//
// The keys go through the same key decoder as in the browser, each step
// arriving a second after the one before, so a lone Esc is resolved by its
// deadline.

#include <cstdio>
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/break_request.hpp"
#include "console/line_console.hpp"
#include "console/screen_console.hpp"
#include "dialog/dialog.hpp"
#include "dialog/result_text.hpp"
#include "text/cell_encoding.hpp"

namespace {

using namespace psychotype;

constexpr std::string_view kRestart = "@restart";
constexpr char kBreakKey = '\x1c';

std::string utf8(std::string_view cp866) {
    std::string out;
    for (char byte : cp866) out += utf8CellEncoding()[static_cast<std::uint8_t>(byte)];
    return out;
}

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string jsonLines(const std::vector<std::string>& lines) {
    std::string out = "[";
    for (std::size_t i = 0; i < lines.size(); ++i) out += (i ? "," : "") + jsonString(lines[i]);
    return out + "]";
}

class NullDisplay final : public console::Display {
  public:
    void show(const console::Screen&, const console::Screen::Changes&, bool) override {}
};

struct Snapshot {
    std::vector<std::string> rows;
    console::Cursor cursor;
    bool ended;
    std::string resultText;
};

std::string toJson(const Snapshot& s) {
    std::ostringstream out;
    out << "{\"rows\":" << jsonLines(s.rows) << ",\"cursor\":{\"x\":" << s.cursor.column - 1
        << ",\"y\":" << s.cursor.row - 1 << "},\"ended\":" << (s.ended ? "true" : "false")
        << ",\"resultText\":" << jsonString(s.resultText) << "}";
    return out.str();
}

// Runs the scripted steps through one or more runs of the dialog.
class ScreenScript final : public console::Keyboard {
  public:
    explicit ScreenScript(std::deque<std::string> steps) : steps_(std::move(steps)) {}

    std::vector<Snapshot> run() {
        for (;;) {
            runOnce();
            if (abandoned_) break;
            takeSnapshot(true);
            // After the end typing does nothing; "@restart" takes the test again.
            while (!steps_.empty() && steps_.front() != kRestart) {
                steps_.pop_front();
                takeSnapshot(true);
            }
            if (steps_.empty()) break;
            steps_.pop_front();
        }
        return snapshots_;
    }

    std::optional<console::Key> waitForKey() override {
        for (;;) {
            if (auto key = decoder_.takeKey()) return key;
            if (const auto deadline = decoder_.deadline()) {
                decoder_.timeout(*deadline);
                continue;
            }
            if (console::breakRequested.load()) return std::nullopt;
            takeSnapshot(false);
            if (steps_.empty() || steps_.front() == kRestart) {
                abandoned_ = true;
                console::requestBreak();
                return std::nullopt;
            }
            feed(steps_.front());
            steps_.pop_front();
        }
    }

    void discardTypeAhead() override { decoder_.reset(); }

  private:
    void runOnce() {
        console::resetBreakRequest();
        state_ = dialog::DialogState{};
        NullDisplay display;
        console::ScreenConsole console(display, *this);
        console_ = &console;
        try {
            dialog::runDialog(console, state_);
            console::endProgram();
        } catch (const console::ProgramEnd&) {
        }
        lastScreen_ = console.screen();
        console_ = nullptr;
    }

    // The break key ends the program; what the same burst typed is dropped.
    void feed(std::string_view bytes) {
        now_ += 1000;
        if (bytes.find(kBreakKey) != std::string_view::npos) {
            console::requestBreak();
            return;
        }
        decoder_.feed(bytes, now_);
    }

    void takeSnapshot(bool ended) {
        const console::Screen& screen = console_ ? console_->screen() : lastScreen_;
        Snapshot s{{}, screen.cursor(), ended, {}};
        for (int row = 1; row <= console::kRows; ++row) {
            std::string text = utf8(screen.rowText(row));
            while (!text.empty() && text.back() == ' ') text.pop_back();
            s.rows.push_back(text);
        }
        if (state_.shownPsychotype)
            s.resultText = utf8(dialog::resultText(*state_.shownPsychotype));
        snapshots_.push_back(std::move(s));
    }

    std::deque<std::string> steps_;
    std::vector<Snapshot> snapshots_;
    console::KeyDecoder decoder_;
    std::int64_t now_ = 0;
    bool abandoned_ = false;
    dialog::DialogState state_;
    console::ScreenConsole* console_ = nullptr;
    console::Screen lastScreen_;
};

class ScriptedLines final : public console::LineStream {
  public:
    explicit ScriptedLines(std::deque<std::string> answers) : answers_(std::move(answers)) {}
    void write(std::string_view bytes) override { out_ += bytes; }
    void flush() override {}
    std::optional<std::string> readLine() override {
        if (answers_.empty()) return std::nullopt;
        std::string line = answers_.front();
        answers_.pop_front();
        return line;
    }
    // The written lines; a last line without its line end counts too.
    std::vector<std::string> lines() const {
        std::vector<std::string> lines;
        std::istringstream in(out_);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

  private:
    std::deque<std::string> answers_;
    std::string out_;
};

std::vector<std::string> readingViewLines(std::deque<std::string> answers) {
    console::resetBreakRequest();
    ScriptedLines stream(std::move(answers));
    console::LineConsoleOptions options;
    options.echoAnswers = true;
    console::LineConsole console(stream, options);
    try {
        dialog::runDialog(console);
        console::endProgram();
    } catch (const console::ProgramEnd&) {
    }
    return stream.lines();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    std::deque<std::string> steps(argv + std::min(argc, 2), argv + argc);
    if (mode == "screens") {
        const std::vector<Snapshot> snapshots = ScreenScript(std::move(steps)).run();
        std::cout << "[";
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            std::cout << (i ? ",\n" : "") << toJson(snapshots[i]);
        }
        std::cout << "]\n";
        return 0;
    }
    if (mode == "lines") {
        std::cout << jsonLines(readingViewLines(std::move(steps))) << "\n";
        return 0;
    }
    std::cerr << "usage: web_expected_screens screens STEP... | lines ANSWER...\n";
    return 2;
}
