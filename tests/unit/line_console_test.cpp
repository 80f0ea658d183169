// The line console over a scripted stream, and the splitting of a byte
// stream into lines: what plain mode writes and how it reads.

#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "console/line_console.hpp"
#include "console/line_splitter.hpp"
#include "console_harness.hpp"

namespace psychotype::console {
namespace {

using namespace std::string_literals;
using testing::cp866;

// Lines to read, and everything written, with a mark where each read began.
class ScriptedStream : public LineStream {
  public:
    // The lines are copied into a deque because readLine consumes them from the front.
    explicit ScriptedStream(std::vector<std::string> lines) : lines_(lines.begin(), lines.end()) {}

    // Written bytes stay apart from flushed ones, so that a read can notice output the user would
    // not have seen yet.
    void write(std::string_view bytes) override { pending_ += bytes; }
    void flush() override {
        flushed_ += pending_;
        pending_.clear();
    }
    // Returns nothing both when the script runs out and when a break interrupts the wait. The
    // caller can tell the two apart only through takeBreakRequest.
    std::optional<std::string> readLine() override {
        // Sticky: one read begun with unflushed output marks the whole run, even if later reads
        // are in order.
        unflushedAtRead_ = unflushedAtRead_ || !pending_.empty();
        // The request appears during the read, not before it, which imitates a break that arrives
        // while the console is already waiting.
        if (breakWhileWaiting_) breakRequested_ = true;
        if (lines_.empty() || breakWhileWaiting_) return std::nullopt;
        std::string line = lines_.front();
        lines_.pop_front();
        return line;
    }

    // Reading the request clears it, so one break is reported once.
    bool takeBreakRequest() override { return std::exchange(breakRequested_, false); }

    void breakWhileWaiting() { breakWhileWaiting_ = true; }
    void requestBreak() { breakRequested_ = true; }
    // Also true when no request was ever made, so it means something only after a read has raised
    // one.
    bool breakRequestTaken() const { return !breakRequested_; }
    // Unflushed text is included, so the expected output does not depend on when the console
    // flushes.
    std::string output() const { return flushed_ + pending_; }
    bool readWithUnflushedOutput() const { return unflushedAtRead_; }

  private:
    std::deque<std::string> lines_;
    std::string pending_;
    std::string flushed_;
    bool unflushedAtRead_ = false;
    bool breakWhileWaiting_ = false;
    bool breakRequested_ = false;
};

// Clearing writes one line end, and trailing blanks are cut, so a row of four blanks becomes an
// empty line. The answer "  y, n" loses its leading blanks and ends at the comma, giving "y". No
// echo is asked for, so the second prompt directly follows the first.
TEST(LineConsole, WritesLinesClearingsAndPromptsAndFlushesBeforeEachRead) {
    ScriptedStream stream({"  y, n", "b"});
    LineConsole console(stream, {});
    console.clearScreen();
    console.printLine("Строка   "_cp866);
    console.printLine("    "_cp866);
    EXPECT_EQ(console.ask("Выйти y/n"_cp866), "y");
    EXPECT_EQ(console.ask("Ещё"_cp866), "b");
    EXPECT_EQ(stream.output(), "\nСтрока\n\nВыйти y/n? Ещё? ");
    EXPECT_FALSE(stream.readWithUnflushedOutput());
}

// The glyphs concern the echo only: code 7 is shown as •, tab as ○ and ESC as ←, while the
// returned answer keeps the original codes. An empty answer still echoes its line end, which puts
// the next prompt on a new row.
TEST(LineConsole, EchoesEachAnswerWithControlCodesAsGlyphs) {
    ScriptedStream stream({"\x07q\t\x1b[1m", ""});
    LineConsole console(stream, {.input = {}, .echoAnswers = true});
    EXPECT_EQ(console.ask("Вопрос"_cp866), "\x07q\t\x1b[1m");
    EXPECT_EQ(console.ask("Вопрос"_cp866), "");
    EXPECT_EQ(stream.output(), "Вопрос? •q○←[1m\nВопрос? \n");
}

// The line end after the prompt is written although there is no answer to echo, so that whatever
// comes next starts on its own row.
TEST(LineConsole, EndOfInputAtAPromptEndsItsRowAndTheProgram) {
    ScriptedStream stream({});
    LineConsole console(stream, {.input = {}, .echoAnswers = true});
    EXPECT_THROW(console.ask("Далее 'Enter'"_cp866), ProgramEnd);
    EXPECT_EQ(stream.output(), "Далее 'Enter'? \n");
}

// A line is still queued here, so the end comes from the break and not from an exhausted script.
// The prompt's row is ended even with the echo off.
TEST(LineConsole, BreakWhileWaitingEndsLikeTheEndOfInputAndIsCleared) {
    ScriptedStream stream({"never read"});
    stream.breakWhileWaiting();
    LineConsole console(stream, {});
    EXPECT_THROW(console.ask("Вопрос"_cp866), ProgramEnd);
    EXPECT_EQ(stream.output(), "Вопрос? \n");
    // Taken, so that the flush on the way out is not cut short by it.
    EXPECT_TRUE(stream.breakRequestTaken());
}

// printLine looks for a break before it writes, so the output stays completely empty.
TEST(LineConsole, BreakBeforeAPrintedLineEndsWithoutIt) {
    ScriptedStream stream({});
    LineConsole console(stream, {});
    stream.requestBreak();
    EXPECT_THROW(console.printLine("Невидимая"_cp866), ProgramEnd);
    EXPECT_EQ(stream.output(), "");
}

// 300 bytes of 0xC4 are cut to 255 characters, each turned into 0xA4 by the input table. The echo
// uses the separate output table, which maps 0xA4 back to the single byte 0xC4.
TEST(LineConsole, AnswerIsTakenFromTheFirst255CharactersInTheInputEncoding) {
    // A KOI8-R style table: 0xC4 is д.
    SingleByteInput koi{};
    for (int byte = 0; byte < 0x80; ++byte) koi[byte] = static_cast<std::uint8_t>(byte);
    koi[0xC4] = 0xA4;
    ScriptedStream stream({std::string(300, '\xC4')});
    CellEncoding shown = utf8CellEncoding();
    shown[0xA4] = "\xC4";
    // The output table is handed over by address. Being declared before the console, it is
    // destroyed after it.
    LineConsole console(stream, {&shown, InputEncoding{koi}, true});
    EXPECT_EQ(console.ask("Вопрос"_cp866), std::string(255, '\xA4'));
    EXPECT_EQ(stream.output(), "Вопрос? " + std::string(255, '\xC4') + "\n");
}

// What plain mode and the renderer send for a cell is never a control
// character, so that no text and no echo can command the terminal.
TEST(Utf8CellEncoding, ShowsEveryCellAsOnePrintableCharacter) {
    for (int cell = 0; cell < 256; ++cell) {
        const std::string& shown = utf8CellEncoding()[cell];
        // An assertion that stops the test, because the lines below index into the string.
        ASSERT_FALSE(shown.empty());
        const auto lead = static_cast<std::uint8_t>(shown[0]);
        // In UTF-8 the control characters U+0080 to U+009F are 0xC2 followed by 0x80 to 0x9F.
        // U+00A0, sent as 0xC2 0xA0, is the first one past them and is accepted.
        const bool c1 = lead == 0xC2 && static_cast<std::uint8_t>(shown[1]) < 0xA0;
        EXPECT_TRUE(lead >= 0x20 && lead != 0x7F && !c1) << "cell " << cell;
        // One character: the code page's own, or one of the PC pictures.
        EXPECT_EQ(decodeInput(shown, InputEncoding{}).size(), 1u) << "cell " << cell;
    }
}

// 0xFF can start no character and 0xC3 is cut short by "(", so each becomes code 0 and the "("
// survives. The limit counts characters: 400 become 255.
TEST(KeptLine, DecodesUtf8AndCutsTo255Characters) {
    EXPECT_EQ(keptLine("q\xFF\xC3(ж", InputEncoding{}), "q\0\0("s + cp866("ж"));
    EXPECT_EQ(keptLine(std::string(400, 'x'), InputEncoding{}), std::string(255, 'x'));
    // Four bytes make one character, so one code 0 is expected rather than four.
    EXPECT_EQ(keptLine("\xF0\x9F\x98\x80", InputEncoding{}), "\0"s);  // outside the code page
}

// Bytes fed in chunks, the lines taken, and what remains at the end of input.
struct SplitCase {
    const char* name;
    std::vector<std::string> chunks;
    std::vector<std::string> lines;
    // No value means the input stopped right after a line end, which is different from a last line
    // that is present but lacks its end.
    std::optional<std::string> unended;
};

class LineSplitterSplits : public ::testing::TestWithParam<SplitCase> {};

// All chunks are fed before the first line is taken, so the splitter has to queue finished lines.
// The unended rest is asked for last, as at the end of input.
TEST_P(LineSplitterSplits, ChunksIntoLines) {
    LineSplitter splitter;
    for (const std::string& chunk : GetParam().chunks) splitter.feed(chunk);
    std::vector<std::string> lines;
    while (auto line = splitter.takeLine()) lines.push_back(*line);
    EXPECT_EQ(lines, GetParam().lines);
    EXPECT_EQ(splitter.takeUnendedLine(), GetParam().unended);
}

// Exactly at the limit, so this line must come through uncut while one more byte of text would be
// lost.
const std::string kLongest(LineSplitter::kMaxLineBytes, 'x');

// A CR is dropped only before LF or at the end of input: "a\rb" keeps it, "y\r" ends as "y". After
// a line of the greatest length, "yyy\r" is discarded up to the LF in the next chunk, and "z" is
// whole again. The CR of a line end does not count towards the limit.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSplitterSplits,
    ::testing::Values(
        SplitCase{"LfAndCrLf", {"a\nb\r\n\n\r\n"}, {"a", "b", "", ""}, std::nullopt},
        SplitCase{"CrLfAcrossChunks", {"a\r", "\nb", "c\n"}, {"a", "bc"}, std::nullopt},
        SplitCase{"LoneCrInsideALineStays", {"a\rb\n"}, {"a\rb"}, std::nullopt},
        SplitCase{"LastLineWithoutLineEnd", {"a\nb"}, {"a"}, "b"},
        SplitCase{"LastLineEndedByCrAlone", {"y\r"}, {}, "y"},
        SplitCase{"NothingAfterTheLastLineEnd", {"a\n"}, {"a"}, std::nullopt},
        SplitCase{"LongLineIsCutAndTheNextIsWhole",
                  {kLongest, "yyy\r", "\nz\n"},
                  {kLongest, "z"},
                  std::nullopt},
        SplitCase{"CrLfRightAfterTheLongestLine", {kLongest + "\r\n"}, {kLongest}, std::nullopt}),
    [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
}  // namespace psychotype::console
