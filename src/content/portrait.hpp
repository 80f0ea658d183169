#pragma once
// A psychotype's portrait: its eight numbered points as the lines in which
// they are printed on the result page, and the page's final prompt.

#include <cstddef>

#include "text/text.hpp"

namespace psychotype {

struct Portrait {
    Lines firstHalf;    // points 1 to 4, each line from the first column
    Lines secondHalf;   // points 5 to 8 indented, without point 8's last line
    Text lastLine;      // point 8's last line: the start of the final prompt
    Text closingWords;  // the words that end the final prompt, "Выйти y/n" or longer
    Text finalPrompt;   // lastLine, a run of blanks and closingWords: asked, not printed
};

// The final prompt with its "? " and the one-character answer stays on
// one row of 79 characters: the answer never lands in the last column,
// where the terminal would wrap at the next character.
inline constexpr std::size_t kMaxPromptLength = kMaxTextLength - 3;

namespace content {

template <std::size_t N>
struct JoinedPrompt {
    char bytes[N]{};
    std::size_t lastLineSize = 0;
    std::size_t closingStart = 0;
    std::size_t size = 0;
};

// Not constexpr, like the checks of the literals: reaching one fails the build.
inline void finalPromptLongerThan76Characters() {}
inline void finalPromptNeedsABlankBeforeItsClosingWords() {}

template <Utf8Literal LastLine, std::size_t Blanks, Utf8Literal Closing>
consteval auto joinFinalPrompt() {
    const auto& last = kConverted<LastLine>;
    const auto& closing = kConverted<Closing>;
    JoinedPrompt<sizeof(last.bytes) + Blanks + sizeof(closing.bytes)> out;
    if (Blanks == 0) finalPromptNeedsABlankBeforeItsClosingWords();
    for (std::size_t i = 0; i < last.size; ++i) out.bytes[out.size++] = last.bytes[i];
    out.lastLineSize = out.size;
    for (std::size_t i = 0; i < Blanks; ++i) out.bytes[out.size++] = ' ';
    out.closingStart = out.size;
    for (std::size_t i = 0; i < closing.size; ++i) out.bytes[out.size++] = closing.bytes[i];
    if (out.size > kMaxPromptLength) finalPromptLongerThan76Characters();
    return out;
}

template <Utf8Literal LastLine, std::size_t Blanks, Utf8Literal Closing>
inline constexpr auto kJoinedPrompt = joinFinalPrompt<LastLine, Blanks, Closing>();

}  // namespace content

// A portrait whose final prompt is point 8's last line, `Blanks` blanks and
// the closing words, joined while compiling into one text that the three
// fields view.
template <content::Utf8Literal LastLine, std::size_t Blanks, content::Utf8Literal Closing>
consteval Portrait portrait(Lines firstHalf, Lines secondHalf) {
    const auto& joined = content::kJoinedPrompt<LastLine, Blanks, Closing>;
    const Text whole{joined.bytes, joined.size};
    return Portrait{
        .firstHalf = firstHalf,
        .secondHalf = secondHalf,
        .lastLine = whole.substr(0, joined.lastLineSize),
        .closingWords = whole.substr(joined.closingStart),
        .finalPrompt = whole,
    };
}

}  // namespace psychotype
