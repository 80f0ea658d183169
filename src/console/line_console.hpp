#pragma once
// The console as a plain stream of lines instead of a drawn screen: every
// printed line goes out as one line of text, a clearing as an empty line, a
// prompt as its text and "? ", and each answer is read as a whole line. No
// escape sequence and no control code other than the line end is written.
// For pipes, screen readers and logs.

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "console/console.hpp"
#include "text/cell_encoding.hpp"
#include "text/input_decoding.hpp"

namespace psychotype::console {

// The byte stream behind a line console.
class LineStream {
  public:
    virtual ~LineStream() = default;
    virtual void write(std::string_view bytes) = 0;
    // Makes what was written visible; called before every read.
    virtual void flush() = 0;
    // The next line, without its line end (LF or CR LF). Nothing at the end
    // of input, or when a break request interrupted the wait.
    virtual std::optional<std::string> readLine() = 0;
    // Whether a break has been asked of the run since the last call (a
    // signal that ends the program); each request is reported once.
    virtual bool takeBreakRequest() = 0;
};

struct LineConsoleOptions {
    const CellEncoding* output = &utf8CellEncoding();
    InputEncoding input;
    // Input that is not a terminal is not echoed by anyone: the console
    // writes each answer after its prompt, so the output reads like a session.
    bool echoAnswers = false;
};

class LineConsole final : public Console {
  public:
    LineConsole(LineStream& stream, LineConsoleOptions options)
        : stream_(stream), options_(std::move(options)) {}

    void clearScreen() override;
    void printLine(Text text) override;
    std::string ask(Text prompt) override;
    void showEntered(Text prompt) override;

    // Ends the program if a break was requested.
    void checkBreak() override;

  private:
    void writeText(Text text);
    [[noreturn]] void endAtPrompt();

    LineStream& stream_;
    LineConsoleOptions options_;
};

// A line as it was read, made into the line an answer is taken from: decoded
// into code page 866 and cut to the first 255 characters.
std::string keptLine(std::string_view bytes, const InputEncoding& encoding);

}  // namespace psychotype::console
