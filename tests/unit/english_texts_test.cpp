// The English texts beside the Russian ones: plain ASCII throughout, the
// same rows, codes and prompts as the Russian table, and portraits whose
// halves take the same number of lines as the Russian ones, so that every
// page fills and scrolls the screen exactly as its Russian counterpart does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "content/en/command_line_texts.hpp"
#include "content/en/dialog_texts.hpp"
#include "content/en/edition.hpp"
#include "content/en/notice_texts.hpp"
#include "content/ru/dialog_texts.hpp"
#include "russian_edition.hpp"

namespace psychotype {
namespace {

// Gathers the texts into one flat list, so a single loop can hold them all to one rule. Single
// lines go in through the initializer list, and blocks of lines go through the add lambda.
std::vector<Text> allEnglishTexts() {
    std::vector<Text> texts;
    auto add = [&](std::span<const Text> lines) {
        texts.insert(texts.end(), lines.begin(), lines.end());
    };
    add(en::texts::kIntroLines);
    add(en::texts::kKeyHelpLines);
    add(en::cli::kUsageLines);
    for (Lines statement : en::kEdition.statements) add(statement);
    for (const Psychotype& row : en::kEdition.psychotypes) {
        add(row.portrait.firstHalf);
        add(row.portrait.secondHalf);
        texts.insert(texts.end(), {row.pseudonym, row.headerLine, row.formulaLine,
                                   row.continuePrompt, row.portrait.finalPrompt});
    }
    texts.insert(
        texts.end(),
        {en::texts::kIntroPrompt, en::texts::kHelpPrompt, en::texts::kExitPrompt,
         en::texts::kQuestionSeparator, en::texts::kQuestionPrompt, en::texts::kResultBannerLine,
         en::texts::kResultStarsLine, en::texts::kResultLeadIn, en::texts::kTooSmallNotice,
         en::texts::kTooSmallShortNotice, en::cli::kUnknownArgument, en::cli::kUnknownLanguage,
         en::cli::kSeeHelp, en::cli::kInternalError});
    return texts;
}

TEST(EnglishTexts, AreAsciiOnly) {
    for (Text text : allEnglishTexts()) {
        // Accepts bytes 0x20 to 0x7E only, so a tab, a line break or DEL fails just as a letter
        // beyond ASCII does. An empty text passes, because all_of over no characters is true.
        const bool ascii = std::ranges::all_of(text, [](char c) {
            return static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F;
        });
        EXPECT_TRUE(ascii) << "\"" << text << "\"";
    }
}

TEST(EnglishTexts, StatementsHaveTheRussianLineCountsAndNumbers) {
    for (std::size_t n = 0; n < 8; ++n) {
        const Lines english = en::kEdition.statements[n];
        EXPECT_EQ(english.size(), testing::kRussian.statements[n].size()) << "statement " << n + 1;
        // The index counts from 0 and the printed number from 1, so statements[0] must open with
        // "1. " and statements[7] with "8. ".
        EXPECT_TRUE(english[0].starts_with(std::to_string(n + 1) + ". ")) << english[0];
        for (Text line : english) EXPECT_LE(line.size(), 67u) << line;
    }
}

TEST(EnglishTexts, TableRowsMatchTheRussianRows) {
    for (std::size_t i = 0; i < kPsychotypeCount; ++i) {
        const Psychotype& ru = testing::kRussian.psychotypes[i];
        // This local shares its name with the namespace. A name before :: is looked up among
        // namespaces and types only, so en::kEdition here and en::texts below still reach the
        // namespace.
        const Psychotype& en = en::kEdition.psychotypes[i];
        SCOPED_TRACE(std::string(en.pseudonym));
        EXPECT_EQ(en.code, ru.code);
        EXPECT_EQ(en.continuesOnAnyAnswer, ru.continuesOnAnyAnswer);
        // The prompts differ by language, so what is compared is whether each row uses its own
        // language's yes/no prompt: both must, or neither.
        EXPECT_EQ(en.continuePrompt == en::texts::kContinueYesNo,
                  ru.continuePrompt == ru::texts::kContinueYesNo);
        // The four Latin letters of the formula, as the Russian row shows them.
        const std::size_t comma = ru.formulaLine.rfind(',');
        // Takes the four characters just before the last comma. In a line such as "x ABCD, y" the
        // comma is at index 6, so substr(2, 4) gives "ABCD".
        const Text letters = ru.formulaLine.substr(comma - 4, 4);
        EXPECT_NE(en.formulaLine.find(std::string(letters) + ", "), Text::npos) << en.formulaLine;
        EXPECT_EQ(en.portrait.firstHalf.size(), ru.portrait.firstHalf.size());
        EXPECT_EQ(en.portrait.secondHalf.size(), ru.portrait.secondHalf.size());
    }
}

TEST(EnglishTexts, HeaderStarsStandUnderTheStarsAbove) {
    const Text stars = en::texts::kResultStarsLine;
    for (const Psychotype& row : en::kEdition.psychotypes) {
        const Text header = row.headerLine;
        // An ASSERT, not an EXPECT: the loop below indexes stars by the header's columns, so
        // unequal lengths must end the test first.
        ASSERT_EQ(header.size(), stars.size()) << header;
        // The space on each side makes the pseudonym stand as a separate word in the header, not
        // as part of a longer one or touching a star.
        std::string framed = " ";
        framed.append(row.pseudonym).append(" ");
        EXPECT_NE(header.find(framed), Text::npos);
        for (std::size_t column = 0; column < header.size(); ++column) {
            // The check runs one way only. A star in the header needs a star above it, but a star
            // above may have the pseudonym or a space below it.
            if (header[column] != '*') continue;
            EXPECT_EQ(stars[column], '*') << header << " at " << column + 1;
        }
    }
}

// Each portrait line as the page prints it, point 8's last line included.
std::vector<Text> printedLines(const Portrait& portrait) {
    // The order matters: callers tell the halves apart by index and count points in sequence.
    std::vector<Text> lines(portrait.firstHalf.begin(), portrait.firstHalf.end());
    lines.insert(lines.end(), portrait.secondHalf.begin(), portrait.secondHalf.end());
    lines.push_back(portrait.lastLine);
    return lines;
}

TEST(EnglishTexts, PortraitsAreNumberedIndentedAndClosed) {
    for (const Psychotype& row : en::kEdition.psychotypes) {
        SCOPED_TRACE(std::string(row.pseudonym));
        const Portrait& portrait = row.portrait;
        EXPECT_EQ(portrait.closingWords, row.code == 2368 ? "The end. Quit y/n" : "Quit y/n");
        const std::vector<Text> lines = printedLines(portrait);
        EXPECT_LE(portrait.finalPrompt.size(), 74u);
        int point = 0;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const Text line = lines[i];
            // Lines of the first half start at column 0, and all later ones, the last line
            // included, after three spaces. With a first half of 10 lines, indexes 0 to 9 need
            // indent 0 and index 10 onward needs 3.
            const std::size_t indent = i < portrait.firstHalf.size() ? 0 : 3;
            EXPECT_EQ(line.find_first_not_of(' '), indent) << line;
            EXPECT_FALSE(line.ends_with(' ')) << line;
            EXPECT_EQ(line.find("Quit"), Text::npos) << line;
            const Text rest = line.substr(indent);
            if (rest.size() > 2 && rest[1] == ')') {
                // The counter rises before it is compared and is not reset between halves, so the
                // numbering must run 1, 2, 3 straight through the portrait.
                EXPECT_EQ(rest.substr(0, 3), std::to_string(++point) + ") ") << line;
            }
        }
        // Catches points missing at the end, which the sequence check alone would let through.
        EXPECT_EQ(point, 8);
    }
}

// How many printed lines each of the eight points takes.
std::vector<std::size_t> linesPerPoint(const Portrait& portrait) {
    std::vector<std::size_t> counts;
    for (Text line : printedLines(portrait)) {
        // Strips the indent so that both halves are read alike. Each line must hold something
        // besides spaces, since substr throws when given npos.
        const Text rest = line.substr(line.find_first_not_of(' '));
        const bool opensAPoint =
            rest.size() > 2 && rest[0] >= '1' && rest[0] <= '8' && rest[1] == ')' && rest[2] == ' ';
        if (opensAPoint) counts.push_back(0);
        // The opening line counts toward its own point, as its fresh 0 becomes 1 here. Lines "1)
        // a", "b", "2) c" give {2, 1}; lines before the first point are not counted.
        if (!counts.empty()) ++counts.back();
    }
    return counts;
}

// Point by point, not only half by half: a point that grows by a line while
// its neighbour shrinks would keep the halves' totals but not the page.
TEST(EnglishTexts, EveryPointTakesTheRussianNumberOfLines) {
    for (std::size_t i = 0; i < kPsychotypeCount; ++i) {
        const Psychotype& en = en::kEdition.psychotypes[i];
        SCOPED_TRACE(std::string(en.pseudonym));
        // Comparing whole vectors also fails when the number of points differs.
        EXPECT_EQ(linesPerPoint(en.portrait),
                  linesPerPoint(testing::kRussian.psychotypes[i].portrait));
    }
}

}  // namespace
}  // namespace psychotype
