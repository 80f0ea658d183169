#pragma once
// A result page as plain text, for keeping it: what a front end copies
// when the user asks for the whole result, including the rows that have
// scrolled off the screen.

#include <string>

#include "content/edition.hpp"

namespace psychotype::dialog {

// The header line, the edition's lead-in, the formula line and the eight
// points as the page prints them, point 8's last line without the closing
// words of the final prompt; one line each, every line ended by '\n'. Code
// page 866, like the page.
std::string resultText(const Edition& edition, const Psychotype& psychotype);
// The same for a row of the Russian edition.
std::string resultText(const Psychotype& psychotype);

}  // namespace psychotype::dialog
