#pragma once
// Checks of an edition's layout while compiling, on top of those of every
// literal (the code page, 79 characters a line): each edition's folder
// asserts them on its own edition, so a text that breaks the screen
// layout stops the build.

#include <cstddef>

#include "content/edition.hpp"
#include "text/screen_size.hpp"

namespace psychotype::content {

// Above a portrait's first half: the banner, three header rows, the lead-in
// and the formula line.
inline constexpr std::size_t kResultHeaderRows = 6;

// The point number at the start of a line after its indent ("5) "), or 0.
constexpr int pointNumberOf(Text line) {
    const std::size_t start = line.find_first_not_of(' ');
    if (start == Text::npos || start + 3 > line.size()) return 0;
    const char digit = line[start];
    if (digit < '1' || digit > '9' || line[start + 1] != ')' || line[start + 2] != ' ') return 0;
    return digit - '0';
}

// The half's lines open with point `first` and go on through `last` in
// order; every other line continues a point. In the first half every line
// starts in the first column, in the second every line is indented.
constexpr bool halfIsNumbered(Lines lines, int first, int last, bool indented) {
    int expected = first;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text line = lines[i];
        if (line.empty() || line.back() == ' ') return false;
        if ((line.front() == ' ') != indented) return false;
        const int number = pointNumberOf(line);
        if (i == 0 && number != first) return false;
        if (number == 0) continue;
        if (number != expected) return false;
        ++expected;
    }
    return expected == last + 1;
}

constexpr bool portraitIsLaidOut(const Portrait& portrait) {
    return halfIsNumbered(portrait.firstHalf, 1, 4, false) &&
           halfIsNumbered(portrait.secondHalf, 5, 8, true) &&
           portrait.lastLine.starts_with("   ") && pointNumberOf(portrait.lastLine) == 0;
}

// The first half and its continue prompt fit a cleared screen; the second
// half and its final prompt fit the window when printed below it.
constexpr bool portraitFitsTheScreen(const Portrait& portrait) {
    constexpr auto kRowsThatScroll = static_cast<std::size_t>(kWindowRows);
    return kResultHeaderRows + portrait.firstHalf.size() + 1 <= kRowsThatScroll &&
           portrait.secondHalf.size() + 1 <= kRowsThatScroll;
}

// Each check below gives the type code of the first row that breaks its
// rule, or 0; layoutFaultsOf() gathers them.

// A portrait's points: 1) to 4) in its first half, 5) to 8) in its second.
constexpr int firstPortraitNotNumbered(const Edition& edition) {
    for (const Psychotype& row : edition.psychotypes) {
        if (!portraitIsLaidOut(row.portrait)) return row.code;
    }
    return 0;
}

constexpr int firstPortraitTooTall(const Edition& edition) {
    for (const Psychotype& row : edition.psychotypes) {
        if (!portraitFitsTheScreen(row.portrait)) return row.code;
    }
    return 0;
}

// A portrait's final prompt ends in the words of the exit confirmation.
constexpr int firstPortraitNotClosingWithExitPrompt(const Edition& edition) {
    for (const Psychotype& row : edition.psychotypes) {
        if (!row.portrait.closingWords.ends_with(edition.exitPrompt)) return row.code;
    }
    return 0;
}

constexpr int firstContinuePromptTooLong(const Edition& edition) {
    for (const Psychotype& row : edition.psychotypes) {
        if (row.continuePrompt.size() > kMaxPromptLength) return row.code;
    }
    return 0;
}

// The codes of the sixteen rows in lookup order, the same in every edition.
inline constexpr int kCodesInLookupOrder[kPsychotypeCount] = {
    2368, 2457, 1458, 1367, 1468, 1357, 2358, 2467, 2458, 2367, 1368, 1457, 1358, 1467, 2468, 2357,
};

// The first row whose code is not the one of its place, or 0.
constexpr int firstCodeOutOfLookupOrder(const Edition& edition) {
    for (std::size_t i = 0; i < kPsychotypeCount; ++i) {
        if (edition.psychotypes[i].code != kCodesInLookupOrder[i])
            return edition.psychotypes[i].code;
    }
    return 0;
}

// What breaks an edition's layout: for each rule, the type code of the
// first row that breaks it, 0 where none does. An edition asserts each is
// 0 on a constant of this type, so that a failed assertion shows the code
// ("the comparison reduces to (1458 == 0)") and its message names the rule.
struct LayoutFaults {
    int portraitNotNumbered;
    int portraitTooTall;
    int portraitNotClosingWithExitPrompt;
    int continuePromptTooLong;
    int codeOutOfLookupOrder;
};

constexpr LayoutFaults layoutFaultsOf(const Edition& edition) {
    return {
        .portraitNotNumbered = firstPortraitNotNumbered(edition),
        .portraitTooTall = firstPortraitTooTall(edition),
        .portraitNotClosingWithExitPrompt = firstPortraitNotClosingWithExitPrompt(edition),
        .continuePromptTooLong = firstContinuePromptTooLong(edition),
        .codeOutOfLookupOrder = firstCodeOutOfLookupOrder(edition),
    };
}

constexpr bool promptsFitTheirRow(const Edition& edition) {
    for (Text prompt : {edition.opening.introPrompt, edition.opening.helpPrompt,
                        edition.questions.prompt, edition.exitPrompt}) {
        if (prompt.size() > kMaxPromptLength) return false;
    }
    return true;
}

// The rules every edition's texts keep, checked where the edition is
// defined by one line at the end of its edition.cpp:
//     template struct psychotype::content::EditionChecks<psychotype::xx::kEdition>;
// The compiler names the edition beside the rule it breaks, and where a
// row breaks a rule it shows that row's type code.
template <const Edition& edition>
struct EditionChecks {
    static_assert(statementsAreNumbered(edition.statements),
                  "statements.hpp: each statement must open with its number, 1. to 8.");
    static constexpr LayoutFaults kFaults = layoutFaultsOf(edition);
    static_assert(kFaults.portraitNotNumbered == 0,
                  "portraits: this type's first half must hold points 1) to 4) from the first "
                  "column, its second half 5) to 8) indented, its last line indented");
    static_assert(kFaults.portraitTooTall == 0,
                  "portraits: this type's halves, each with its prompt, must fit the screen");
    static_assert(kFaults.portraitNotClosingWithExitPrompt == 0,
                  "portraits: this type's closing words must end in the exit prompt");
    static_assert(kFaults.continuePromptTooLong == 0,
                  "psychotype_table.hpp: this type's continue prompt is longer than a prompt row");
    static_assert(
        kFaults.codeOutOfLookupOrder == 0,
        "psychotype_table.hpp: the rows must be in lookup order; this code is out of place");
    static_assert(promptsFitTheirRow(edition),
                  "dialog_texts.hpp: a prompt is longer than a prompt row");
};

}  // namespace psychotype::content
