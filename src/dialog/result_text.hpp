#pragma once
// A result page as plain text, for keeping it: what a front end copies
// when the user asks for the whole result, including the rows that have
// scrolled off the screen.

#include <string>

#include "content/psychotype_table.hpp"

namespace psychotype::dialog {

// The header line, "А, значит:", the formula line and the eight points as
// the page prints them, one line each, every line ended by '\n'. Point 8's
// last line is taken from the final prompt without the run of blanks and
// the words that follow it. Code page 866, like the page.
std::string resultText(const Psychotype& psychotype);

// The last line of point 8: the final prompt up to the run of blanks before
// its closing words.
Text lastLineOfPortrait(Text finalPrompt);

}  // namespace psychotype::dialog
