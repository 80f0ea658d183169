#pragma once
// The help (--help) in a language, with the languages offered filled in
// from the table of languages, so that a new language appears in every
// edition's help by itself.

#include <string>
#include <vector>

#include "content/editions.hpp"

namespace psychotype::cli {

// The help's lines in code page 866, as printed. A line the languages make
// longer than a row holds goes on in the next line of its paragraph.
std::vector<std::string> usageLines(const Language& shown);

// The short names of the languages offered, in the help's order and with
// the edition's word for "or" ("ru or en"), as the help lists them.
std::string languageCodesListed(const CommandLineTexts& texts);

}  // namespace psychotype::cli
