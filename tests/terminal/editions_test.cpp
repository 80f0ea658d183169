// Each edition on the drawn screen: a whole pass in a tmux pane, each
// screen compared with the rows of the reviewed plain-mode transcript of the
// same answers, and the edition's notice on a window too small.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_session.hpp"

namespace {

using psychotype::expected::screenOf;
using psychotype::terminal_testing::cellsOf;
using psychotype::terminal_testing::Cursor;
using psychotype::terminal_testing::cursorBecomes;
using psychotype::terminal_testing::screenBecomes;
using psychotype::terminal_testing::TmuxSession;

// Written out here for each edition: how it is asked for, the transcript of
// statements 1, 4, 5 and 8 (the page of Hugo, whose second half scrolls the
// window), the two notices, the way out shown below them, and the short
// notice as it wraps on a window 15 columns wide.
struct EditionCase {
    const char* name;
    const char* arguments;
    const char* hugoTranscript;  // under the golden folder
    std::string notice;
    std::string shortNotice;
    std::string leave;
    std::vector<std::string> wrappedIn15;
};

const EditionCase kEditions[] = {
    {"ru",
     "",
     "complete_pass.txt",
     "Нужен терминал не меньше 80x24",
     "Мало места: нужно 80x24",
     "Выход: Ctrl+\\",
     {"Мало места:", "нужно 80x24"}},
    {"en",
     "--lang en",
     "en/hugo.txt",
     "Terminal too small: need 80x24",
     "Too small: need 80x24",
     "Quit: Ctrl+\\",
     {"Too small: need", "80x24"}},
};

class Edition : public ::testing::TestWithParam<EditionCase> {};

std::vector<std::string> transcriptLines(const std::string& path) {
    std::ifstream in(std::filesystem::path(PSYCHOTYPE_GOLDEN) / path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A row as the screen shows it: without trailing blanks.
std::string shownRow(const std::string& line) {
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

// The rows when the prompt of line `end` is asked: the lines from the
// screen cleared before it (an empty line) up to it, the echoed answer
// taken off.
std::vector<std::string> rowsAskingAt(const std::vector<std::string>& lines, std::size_t end,
                                      const std::string& answer) {
    std::size_t begin = end;
    while (begin > 0 && !lines[begin - 1].empty()) --begin;
    std::vector<std::string> rows;
    for (std::size_t i = begin; i < end; ++i) rows.push_back(shownRow(lines[i]));
    rows.push_back(shownRow(lines[end].substr(0, lines[end].size() - answer.size())));
    return rows;
}

// The rows a 24-row window shows of them.
std::vector<std::string> windowOf(std::vector<std::string> rows) {
    if (rows.size() > 24) rows.erase(rows.begin(), rows.end() - 24);
    return screenOf(rows);
}

Cursor cursorAfter(const std::vector<std::string>& rows) {
    const int row = static_cast<int>(std::min<std::size_t>(rows.size(), 24)) - 1;
    return Cursor{cellsOf(rows.back()) + 1, row, true};
}

// The first line from `from` on that is a prompt answered with `answer`.
std::size_t promptLine(const std::vector<std::string>& lines, std::size_t from,
                       const std::string& answer) {
    for (std::size_t i = from; i < lines.size(); ++i) {
        if (lines[i].ends_with("? " + answer)) return i;
    }
    ADD_FAILURE() << "no prompt answered with \"" << answer << "\" after line " << from;
    return lines.size() - 1;
}

TEST_P(Edition, EveryScreenOfAPassIsTheTranscriptsScreen) {
    const std::vector<std::string> lines = transcriptLines(GetParam().hugoTranscript);
    ASSERT_GT(lines.size(), 40u) << "no transcript";
    TmuxSession session(80, 25, GetParam().arguments);

    std::size_t line = 0;
    for (const std::string answer : {"", "1", "4", "5", "8", "", "y"}) {
        line = promptLine(lines, line, answer);
        const std::vector<std::string> rows = rowsAskingAt(lines, line, answer);
        ASSERT_TRUE(screenBecomes(session, windowOf(rows))) << "at line " << line + 1;
        ASSERT_TRUE(cursorBecomes(session, cursorAfter(rows))) << "at line " << line + 1;
        if (!answer.empty()) session.typeText(answer);
        session.pressKeys("Enter");
        ++line;
    }
    EXPECT_EQ(session.waitForExitStatus(), 0);
    EXPECT_EQ(session.modesAfter(), session.modesBefore());
}

// On a window too small for the screen the edition's notice stands on the
// first row and the way out below it, the shorter notice on a window
// narrower than the notice, wrapped at blanks on one narrower than that.
TEST_P(Edition, ShowsItsNoticeOnAWindowTooSmall) {
    const EditionCase& c = GetParam();
    TmuxSession session(60, 20, c.arguments);
    EXPECT_TRUE(screenBecomes(session, screenOf({c.notice, c.leave}, 20)));
    session.resize(25, 20);
    EXPECT_TRUE(screenBecomes(session, screenOf({c.shortNotice, c.leave}, 20)));
    session.resize(15, 10);
    std::vector<std::string> wrapped = c.wrappedIn15;
    wrapped.push_back(c.leave);
    EXPECT_TRUE(screenBecomes(session, screenOf(wrapped, 10)));
    EXPECT_FALSE(session.hasExited());
}

INSTANTIATE_TEST_SUITE_P(Editions, Edition, ::testing::ValuesIn(kEditions),
                         [](const auto& instance) { return std::string(instance.param.name); });

}  // namespace
