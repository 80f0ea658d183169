// The result as plain lines for copying and printing: for every
// psychotype, exactly the lines the page prints, both halves, with point
// 8's last line as the final prompt shows it, without its closing words.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "content/ru/edition.hpp"
#include "dialog/dialog.hpp"
#include "dialog/result_text.hpp"

namespace {

using psychotype::Psychotype;
using psychotype::Text;
using psychotype::operator""_cp866;

// Records every printed line and prompt, answering from a script.
class TranscriptConsole final : public psychotype::console::Console {
  public:
    explicit TranscriptConsole(std::deque<std::string> answers) : answers_(std::move(answers)) {}
    void clearScreen() override { printed.clear(); }
    void printLine(Text text) override { printed.emplace_back(text); }
    std::string ask(Text prompt) override {
        lastPrompt = prompt;
        if (answers_.empty()) psychotype::console::endProgram();
        std::string answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    void showEntered(Text prompt) override { lastPrompt = prompt; }
    void checkBreak() override {}
    std::vector<std::string> printed;  // since the last clearing
    std::string lastPrompt;

  private:
    std::deque<std::string> answers_;
};

// The answers that show a psychotype's whole page: its code's four digits,
// then Enter for the second half; the final prompt stays unanswered.
std::deque<std::string> answersFor(int code) {
    const std::string digits = std::to_string(code);
    return {"", digits.substr(0, 1), digits.substr(1, 1), digits.substr(2, 1), digits.substr(3, 1),
            ""};
}

// The final prompt without the words that close every page and the blanks
// before them.
std::string withoutClosingWords(std::string prompt) {
    for (Text closing : {"Конец. Выйти y/n"_cp866, "Выйти y/n"_cp866}) {
        if (!prompt.ends_with(closing)) continue;
        prompt.resize(prompt.size() - closing.size());
        break;
    }
    return prompt.substr(0, prompt.find_last_not_of(' ') + 1);
}

class ResultText : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ResultText, IsEveryLineThePagePrints) {
    const psychotype::Edition& russian = psychotype::ru::kEdition;
    const Psychotype& type = russian.psychotypes[GetParam()];
    TranscriptConsole console(answersFor(type.code));
    EXPECT_THROW(psychotype::dialog::runDialog(console, russian), psychotype::console::ProgramEnd);

    // Every printed line since the page cleared the screen, then point 8's
    // last line from the final prompt.
    std::vector<std::string> page = console.printed;
    page.push_back(withoutClosingWords(console.lastPrompt));
    const std::vector<Text> lines = psychotype::dialog::resultPageLines(russian, type);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.end()), page);
}

INSTANTIATE_TEST_SUITE_P(EveryPsychotype, ResultText,
                         ::testing::Range<std::size_t>(0, psychotype::kPsychotypeCount));

}  // namespace
