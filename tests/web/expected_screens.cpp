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
//   web_expected_screens --lang=en screens|lines ...   the same in another
//       edition than the Russian one
//
// The keys go through the same byte seam, key decoder and renderer as in
// the browser, each step arriving a second after the one before, so a lone
// Esc is resolved by its deadline.

#include <cstdio>
#include <deque>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/line_console.hpp"
#include "content/editions.hpp"
#include "dialog/run_to_end.hpp"
#include "scripted_terminal.hpp"
#include "text/cell_encoding.hpp"
#include "text/utf8.hpp"

namespace {

using namespace psychotype;

constexpr std::string_view kRestart = "@restart";
constexpr char kBreakKey = '\x1c';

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
    for (std::size_t i = 0; i < lines.size(); ++i)
        out.append(i ? "," : "").append(jsonString(lines[i]));
    return out + "]";
}

struct Snapshot {
    std::vector<std::string> rows;
    console::Cursor cursor;
    bool ended;
};

std::string toJson(const Snapshot& s) {
    std::ostringstream out;
    out << "{\"rows\":" << jsonLines(s.rows) << ",\"cursor\":{\"x\":" << s.cursor.column - 1
        << ",\"y\":" << s.cursor.row - 1 << "},\"ended\":" << (s.ended ? "true" : "false") << "}";
    return out.str();
}

// Runs the scripted steps through one or more runs of the dialog, each
// over the byte seam as the browser runs it; the screens are what the
// terminal model shows of the bytes.
class ScreenScript {
  public:
    ScreenScript(const Edition& edition, std::deque<std::string> steps)
        : edition_(edition), steps_(std::move(steps)) {}

    std::vector<Snapshot> run() {
        for (;;) {
            const bool abandoned = runOnce();
            if (abandoned) break;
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

  private:
    // One run of the dialog, up to its end or to a "@restart" or the end of
    // the steps before it ends (then true: the run was abandoned there).
    bool runOnce() {
        state_ = dialog::DialogState{};
        terminal_.emplace();
        bool abandoned = false;
        // Each wait for the page is a moment the browser shows a screen.
        terminal_->onEachWait([&] {
            takeSnapshot(false);
            if (terminal_->eventsLeft() > 0) return;
            if (steps_.empty() || steps_.front() == kRestart) {
                abandoned = true;
                terminal_->pressBreak();
                return;
            }
            script(steps_.front());
            steps_.pop_front();
        });
        dialog::runOnTerminal(*terminal_, {}, edition_, state_);
        return abandoned;
    }

    // A step arrives a second after the one before. The break key ends the
    // program; what the same burst typed is dropped.
    void script(std::string_view bytes) {
        if (bytes.find(kBreakKey) != std::string_view::npos) {
            terminal_->pressBreak();
            return;
        }
        terminal_->type(bytes, 1000);
    }

    void takeSnapshot(bool ended) {
        const testing::TerminalModel& shown = terminal_->model();
        Snapshot s{{}, {}, ended};
        for (int row = 1; row <= console::kRows; ++row) {
            std::string text;
            for (char32_t c : shown.row(row)) appendUtf8(text, c);
            while (!text.empty() && text.back() == ' ') text.pop_back();
            s.rows.push_back(text);
        }
        s.cursor = console::Cursor{shown.cursor().row, shown.cursor().column};
        snapshots_.push_back(std::move(s));
    }

    const Edition& edition_;
    std::deque<std::string> steps_;
    std::vector<Snapshot> snapshots_;
    std::optional<testing::ScriptedTerminal> terminal_;
    dialog::DialogState state_;
};

class ScriptedLines final : public console::LineStream {
  public:
    explicit ScriptedLines(std::deque<std::string> answers) : answers_(std::move(answers)) {}
    void write(std::string_view bytes) override { out_ += bytes; }
    void flush() override {}
    bool takeBreakRequest() override { return false; }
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

std::vector<std::string> readingViewLines(const Edition& edition, std::deque<std::string> answers) {
    ScriptedLines stream(std::move(answers));
    console::LineConsoleOptions options;
    options.echoAnswers = true;
    console::LineConsole console(stream, options);
    dialog::runToEnd(console, edition);
    return stream.lines();
}

}  // namespace

int main(int argc, char** argv) {
    const Edition* edition = &defaultLanguage().edition;
    constexpr std::string_view kLanguageOption = "--lang=";
    if (argc > 1 && std::string_view(argv[1]).starts_with(kLanguageOption)) {
        const auto language =
            languageNamed(std::string_view(argv[1]).substr(kLanguageOption.size()));
        if (!language) {
            std::cerr << "web_expected_screens: unknown language " << argv[1] << "\n";
            return 2;
        }
        edition = &language->edition;
        --argc;
        ++argv;
    }
    const std::string_view mode = argc > 1 ? argv[1] : "";
    std::deque<std::string> steps(argv + std::min(argc, 2), argv + argc);
    if (mode == "screens") {
        const std::vector<Snapshot> snapshots = ScreenScript(*edition, std::move(steps)).run();
        std::cout << "[";
        for (std::size_t i = 0; i < snapshots.size(); ++i) {
            std::cout << (i ? ",\n" : "") << toJson(snapshots[i]);
        }
        std::cout << "]\n";
        return 0;
    }
    if (mode == "lines") {
        std::cout << jsonLines(readingViewLines(*edition, std::move(steps))) << "\n";
        return 0;
    }
    std::cerr << "usage: web_expected_screens [--lang=ru|en] screens STEP... | lines ANSWER...\n";
    return 2;
}
