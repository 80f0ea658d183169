// The result as plain text for copying: for every psychotype, exactly the
// lines the page prints from its header line on, with point 8's last line
// as the final prompt shows it, without its closing words.

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "console/console.hpp"
#include "content/editions.hpp"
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

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines) text += line + "\n";
    return text;
}

class ResultText : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ResultText, IsThePrintedPageFromTheHeaderLineOn) {
    const psychotype::Edition& russian = psychotype::russianEdition();
    const Psychotype& type = russian.psychotypes[GetParam()];
    TranscriptConsole console(answersFor(type.code));
    EXPECT_THROW(psychotype::dialog::runDialog(console, russian), psychotype::console::ProgramEnd);

    // Printed: banner, stars, header, stars, then the lines to keep.
    std::vector<std::string> kept(console.printed.begin() + 2, console.printed.end());
    kept.erase(kept.begin() + 1);
    kept.push_back(withoutClosingWords(console.lastPrompt));
    EXPECT_EQ(psychotype::dialog::resultText(russian, type), joined(kept));
}

INSTANTIATE_TEST_SUITE_P(EveryPsychotype, ResultText,
                         ::testing::Range<std::size_t>(0, psychotype::kPsychotypeCount));

}  // namespace
