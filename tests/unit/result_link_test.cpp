// A result page opened by its type code: which texts name a code, and the
// page such a run shows, on the line console and on the screen, against
// the plain-mode transcripts of whole passes (every English one, one per
// psychotype, and the Russian one): from the clearing before the result
// page to the final prompt and its "y".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "console/line_console.hpp"
#include "content/editions.hpp"
#include "dialog/dialog.hpp"
#include "dialog/result_link.hpp"
#include "dialog_harness.hpp"
#include "whole_file.hpp"

namespace psychotype {
namespace {

using dialog::linkedTypeCode;

TEST(LinkedTypeCode, IsFourDigitsEachAStatementOfItsQuestion) {
    const struct {
        const char* text;
        std::optional<int> code;
    } cases[] = {
        {"1458", 1458},          {"2357", 2357},         {"1357", 1357},
        {"2468", 2468},          {"", std::nullopt},  // no code at all
        {"145", std::nullopt},                        // too short
        {"14580", std::nullopt},                      // too long
        {"1234", std::nullopt},                       // 2 is not a statement of question 2
        {"3458", std::nullopt},                       // nor 3 of question 1
        {"1459", std::nullopt},                       // 9 is no statement
        {"1450", std::nullopt},  {"+458", std::nullopt}, {" 458", std::nullopt},
        {"14٥8", std::nullopt},  // a digit of another script
        {"abcd", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(linkedTypeCode(c.text), c.code) << '"' << c.text << '"';
}

// The sixteen codes, one for each way through the four questions.
TEST(LinkableTypeCodes, AreTheSixteenEachOfTheStatementsOfItsQuestion) {
    const std::vector<std::string> sixteen = {"1357", "1358", "1367", "1368", "1457", "1458",
                                              "1467", "1468", "2357", "2358", "2367", "2368",
                                              "2457", "2458", "2467", "2468"};
    EXPECT_EQ(dialog::linkableTypeCodes(), sixteen);
}

using psychotype::testing::readWhole;

// A whole pass's transcript, split where its fourth statement was chosen:
// the code those four answers make, and what follows them.
struct Transcript {
    std::string name;
    const Edition* edition;
    std::string typeCode;
    std::string afterFourthAnswer;
};

Transcript transcriptOf(const std::string& name, const Edition& edition) {
    const std::string text = readWhole(std::filesystem::path(PSYCHOTYPE_GOLDEN) / name);
    static const std::regex kStatementAnswer("\\? ([1-8])\n");
    Transcript t{name, &edition, "", ""};
    for (auto it = std::sregex_iterator(text.begin(), text.end(), kStatementAnswer);
         it != std::sregex_iterator() && t.typeCode.size() < 4; ++it) {
        t.typeCode += (*it)[1].str();
        t.afterFourthAnswer = text.substr(static_cast<std::size_t>(it->position() + it->length()));
    }
    return t;
}

std::vector<Transcript> everyTranscript() {
    std::vector<Transcript> all{transcriptOf("complete_pass.txt", languageNamed("ru")->edition)};
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(PSYCHOTYPE_GOLDEN) / "en")) {
        all.push_back(
            transcriptOf("en/" + entry.path().filename().string(), languageNamed("en")->edition));
    }
    return all;
}

class StringLines final : public console::LineStream {
  public:
    explicit StringLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    void write(std::string_view bytes) override { out.append(bytes); }
    void flush() override {}
    std::optional<std::string> readLine() override {
        if (next_ == lines_.size()) return std::nullopt;
        return lines_[next_++];
    }
    bool takeBreakRequest() override { return false; }
    std::string out;

  private:
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
};

TEST(OpenedAtResult, WritesWhatAPassWritesFromItsResultPageOn) {
    const std::vector<Transcript> transcripts = everyTranscript();
    ASSERT_EQ(transcripts.size(), 17u);
    for (const Transcript& t : transcripts) {
        SCOPED_TRACE(t.name);
        const std::optional<int> code = linkedTypeCode(t.typeCode);
        ASSERT_TRUE(code);
        StringLines stream({"y"});
        console::LineConsoleOptions options;
        options.echoAnswers = true;
        console::LineConsole console(stream, options);
        dialog::DialogState state;
        dialog::runDialogAtResult(console, *t.edition, state, *code);
        EXPECT_EQ(stream.out, t.afterFourthAnswer);
        EXPECT_EQ(state.typeCode.value(), *code);
    }
}

// The rows a transcript's lines leave on the screen at the final prompt.
struct ExpectedScreen {
    std::vector<std::string> rows;
    console::Cursor cursor;
};

ExpectedScreen screenAtFinalPrompt(const std::string& afterFourthAnswer) {
    std::vector<std::string> lines;
    std::istringstream in(afterFourthAnswer);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    lines.erase(lines.begin());  // the clearing
    std::string& prompt = lines.back();
    prompt.resize(prompt.size() - 1);  // its answer, "y"
    const std::size_t shown = std::min(lines.size(), std::size_t{console::kWindowRows});
    int promptCells = 0;  // one for each UTF-8 lead byte
    for (char byte : prompt) promptCells += (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    return {testing::scrolledScreenOf(lines), {static_cast<int>(shown), promptCells + 1}};
}

TEST(OpenedAtResult, ShowsTheScreenAPassLeavesAtTheFinalPrompt) {
    for (const Transcript& t : everyTranscript()) {
        SCOPED_TRACE(t.name);
        testing::ConsoleHarness h;
        dialog::DialogState state;
        EXPECT_THROW(
            dialog::runDialogAtResult(h.console, *t.edition, state, *linkedTypeCode(t.typeCode)),
            console::ProgramEnd);
        const ExpectedScreen expected = screenAtFinalPrompt(t.afterFourthAnswer);
        EXPECT_EQ(h.rows(), expected.rows);
        EXPECT_EQ(h.cursor(), expected.cursor);
    }
}

}  // namespace
}  // namespace psychotype
