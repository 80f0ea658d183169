#pragma once
// A result page's lines, once for the screen and for keeping it: what the
// page prints above its first prompt, and the whole page as plain lines that
// a front end copies or prints when the user asks for the whole result,
// including the rows that have scrolled off the screen.

#include <vector>

#include "content/edition.hpp"

namespace psychotype::dialog {

// What the first half of the page prints above its prompt, in order: the
// banner and star rows, the header line, the edition's lead-in, the formula
// line and the points of the portrait's first half. Code page 866.
std::vector<Text> firstHalfLines(const Edition& edition, const Psychotype& psychotype);

// Every line the result page prints, both halves, in the order it prints
// them: the first half's lines, the portrait's second half, and point 8's
// last line without the closing words of the final prompt. The prompts are
// left out.
std::vector<Text> resultPageLines(const Edition& edition, const Psychotype& psychotype);

}  // namespace psychotype::dialog
