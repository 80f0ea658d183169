// Every edition beside the Russian one it was made from: the same rows,
// codes, prompts and line counts, so that every page fills and scrolls the
// screen exactly as its Russian counterpart does. What the build already
// asserts of each edition (numbered statements and points, portraits that
// fit the screen, codes in lookup order, prompts that fit their row) is not
// checked again here.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/editions.hpp"
#include "russian_edition.hpp"

namespace psychotype {
namespace {

// What sets an edition apart from the others, written here for each.
struct EditionCase {
    std::string_view shortName;
    bool asciiOnly;  // every text plain ASCII, so that no codeset needs a Latin spelling
};

constexpr EditionCase kEditionCases[] = {
    {"ru", false},
    {"en", true},
};

class EditionTexts : public ::testing::TestWithParam<EditionCase> {
  protected:
    const Edition& edition() const {
        const Language* language = languageNamed(GetParam().shortName);
        if (language == nullptr) throw std::logic_error("no such language");
        return language->edition;
    }
};

// Every text of an edition the program can show or print.
std::vector<Text> allTexts(const Edition& edition) {
    std::vector<Text> texts;
    auto add = [&](Lines lines) { texts.insert(texts.end(), lines.begin(), lines.end()); };
    add(edition.opening.introLines);
    add(edition.opening.keyHelpLines);
    for (Lines statement : edition.statements) add(statement);
    for (const Psychotype& row : edition.psychotypes) {
        add(row.portrait.firstHalf);
        add(row.portrait.secondHalf);
        texts.insert(texts.end(), {row.pseudonym, row.headerLine, row.formulaLine,
                                   row.continuePrompt, row.portrait.finalPrompt});
    }
    const CommandLineTexts& cli = edition.commandLine;
    add(cli.usage);
    for (const LanguageName& name : cli.languageNames) {
        texts.insert(texts.end(), {name.name, name.inList});
    }
    texts.insert(texts.end(), {edition.opening.introPrompt,
                               edition.opening.helpPrompt,
                               edition.exitPrompt,
                               edition.questions.separator,
                               edition.questions.prompt,
                               edition.results.bannerLine,
                               edition.results.starsLine,
                               edition.results.leadIn,
                               edition.notices.notice,
                               edition.notices.shortNotice,
                               edition.notices.leave,
                               cli.orWord,
                               cli.unknownOption,
                               cli.unexpectedOperand,
                               cli.unknownLanguage,
                               cli.seeHelp,
                               cli.internalError,
                               cli.readFailure,
                               cli.writeFailure,
                               cli.waitFailure,
                               cli.noSpace,
                               cli.deviceError,
                               cli.quotaExceeded,
                               cli.fileTooLarge,
                               cli.streamClosed,
                               cli.noPermission,
                               cli.streamUnsuitable,
                               cli.deviceGone,
                               cli.isDirectory,
                               cli.systemError});
    return texts;
}

TEST(EditionTexts, EveryLanguageOfferedHasItsCase) {
    for (const Language& language : languages()) {
        EXPECT_TRUE(std::ranges::any_of(
            kEditionCases, [&](const EditionCase& c) { return c.shortName == language.shortName; }))
            << "no row for the language " << language.shortName
            << " in kEditionCases (tests/unit/edition_texts_test.cpp)";
    }
}

TEST_P(EditionTexts, AreAsciiOnlyWhereTheEditionIs) {
    int beyondAscii = 0;
    for (Text text : allTexts(edition())) {
        const bool ascii = std::ranges::all_of(text, [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
        });
        if (ascii) continue;
        ++beyondAscii;
        if (GetParam().asciiOnly) {
            ADD_FAILURE() << "\"" << text << "\"";
        }
    }
    if (!GetParam().asciiOnly) {
        EXPECT_GT(beyondAscii, 0);
    }
}

TEST_P(EditionTexts, StatementsHaveTheRussianLineCounts) {
    for (std::size_t n = 0; n < 8; ++n) {
        const Lines lines = edition().statements[n];
        EXPECT_EQ(lines.size(), testing::kRussian.statements[n].size()) << "statement " << n + 1;
        for (Text line : lines) EXPECT_LE(line.size(), 67u) << line;
    }
}

TEST_P(EditionTexts, TableRowsMatchTheRussianRows) {
    const PsychotypeTable mine = edition().psychotypes;
    const PsychotypeTable russian = testing::kRussian.psychotypes;
    for (std::size_t i = 0; i < kPsychotypeCount; ++i) {
        const Psychotype& ru = russian[i];
        const Psychotype& row = mine[i];
        SCOPED_TRACE(std::string(row.pseudonym));
        EXPECT_EQ(row.continuesOnAnyAnswer, ru.continuesOnAnyAnswer);
        // Rows that share a continue prompt in Russian share it here too.
        for (std::size_t j = 0; j < kPsychotypeCount; ++j) {
            EXPECT_EQ(row.continuePrompt == mine[j].continuePrompt,
                      ru.continuePrompt == russian[j].continuePrompt)
                << "rows " << i + 1 << " and " << j + 1;
        }
        // The four Latin letters of the formula, as the Russian row shows them.
        const std::size_t comma = ru.formulaLine.rfind(',');
        const Text letters = ru.formulaLine.substr(comma - 4, 4);
        EXPECT_NE(row.formulaLine.find(std::string(letters) + ", "), Text::npos) << row.formulaLine;
        EXPECT_EQ(row.portrait.firstHalf.size(), ru.portrait.firstHalf.size());
        EXPECT_EQ(row.portrait.secondHalf.size(), ru.portrait.secondHalf.size());
    }
}

TEST_P(EditionTexts, HeaderStarsStandUnderTheStarsAbove) {
    const Text stars = edition().results.starsLine;
    for (const Psychotype& row : edition().psychotypes) {
        const Text header = row.headerLine;
        ASSERT_EQ(header.size(), stars.size()) << header;
        std::string framed = " ";
        framed.append(row.pseudonym).append(" ");
        EXPECT_NE(header.find(framed), Text::npos);
        for (std::size_t column = 0; column < header.size(); ++column) {
            if (header[column] != '*') continue;
            EXPECT_EQ(stars[column], '*') << header << " at " << column + 1;
        }
    }
}

// Each page ends in the exit confirmation alone, Don Quixote's with one
// word before it, and no line of a portrait asks it early.
TEST_P(EditionTexts, PortraitsCloseWithTheExitConfirmation) {
    const Text exitPrompt = edition().exitPrompt;
    const Text quitWord = exitPrompt.substr(0, exitPrompt.find(' '));
    for (const Psychotype& row : edition().psychotypes) {
        SCOPED_TRACE(std::string(row.pseudonym));
        const Text closing = row.portrait.closingWords;
        if (row.code == 2368) {
            EXPECT_GT(closing.size(), exitPrompt.size() + 1);
            EXPECT_TRUE(closing.ends_with(exitPrompt));
            EXPECT_EQ(closing[closing.size() - exitPrompt.size() - 1], ' ') << closing;
        } else {
            EXPECT_EQ(closing, exitPrompt);
        }
        const Portrait& portrait = row.portrait;
        std::vector<Text> lines(portrait.firstHalf.begin(), portrait.firstHalf.end());
        lines.insert(lines.end(), portrait.secondHalf.begin(), portrait.secondHalf.end());
        lines.push_back(portrait.lastLine);
        for (Text line : lines) EXPECT_EQ(line.find(quitWord), Text::npos) << line;
    }
}

// How many printed lines each of the eight points takes.
std::vector<std::size_t> linesPerPoint(const Portrait& portrait) {
    std::vector<Text> lines(portrait.firstHalf.begin(), portrait.firstHalf.end());
    lines.insert(lines.end(), portrait.secondHalf.begin(), portrait.secondHalf.end());
    lines.push_back(portrait.lastLine);
    std::vector<std::size_t> counts;
    for (Text line : lines) {
        const Text rest = line.substr(line.find_first_not_of(' '));
        const bool opensAPoint =
            rest.size() > 2 && rest[0] >= '1' && rest[0] <= '8' && rest[1] == ')' && rest[2] == ' ';
        if (opensAPoint) counts.push_back(0);
        if (!counts.empty()) ++counts.back();
    }
    return counts;
}

// Point by point, not only half by half: a point that grows by a line while
// its neighbour shrinks would keep the halves' totals but not the page.
TEST_P(EditionTexts, EveryPointTakesTheRussianNumberOfLines) {
    for (std::size_t i = 0; i < kPsychotypeCount; ++i) {
        const Psychotype& row = edition().psychotypes[i];
        SCOPED_TRACE(std::string(row.pseudonym));
        EXPECT_EQ(linesPerPoint(row.portrait),
                  linesPerPoint(testing::kRussian.psychotypes[i].portrait));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EditionTexts, ::testing::ValuesIn(kEditionCases),
                         [](const auto& instance) {
                             return std::string(instance.param.shortName);
                         });

}  // namespace
}  // namespace psychotype
