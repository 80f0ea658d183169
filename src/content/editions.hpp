#pragma once
// The editions the program offers, one for each language. A language is a
// folder under content/ that gives one Edition, and one row of the list in
// editions.cpp.

#include <optional>
#include <span>
#include <string_view>

#include "content/edition.hpp"

namespace psychotype {

enum class Language { Russian, English };

// The edition of a language.
const Edition& editionOf(Language language);

// The Russian edition, the one a front end shows when it offers no choice.
const Edition& russianEdition();

// The language a short name ("ru", "en") stands for, if any: the value of
// --lang and the page's address.
std::optional<Language> languageNamed(std::string_view name);

// The short name of a language.
std::string_view shortNameOf(Language language);

}  // namespace psychotype
