#pragma once
// A result page as plain lines, for keeping it: what a front end copies or
// prints when the user asks for the whole result, including the rows that
// have scrolled off the screen.

#include <vector>

#include "content/edition.hpp"

namespace psychotype::dialog {

// Every line the result page prints, both halves, in the order it prints
// them: the banner and star rows, the header line, the edition's lead-in,
// the formula line and the eight points, point 8's last line without the
// closing words of the final prompt. The prompts are left out. Code page
// 866, like the page.
std::vector<Text> resultPageLines(const Edition& edition, const Psychotype& psychotype);

}  // namespace psychotype::dialog
