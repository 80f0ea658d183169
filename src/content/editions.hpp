#pragma once
// The languages the program offers, each with its edition. A language is a
// folder under content/ that gives one Edition, and one row of the table in
// editions.cpp; everything that lists or chooses languages reads the table.

#include <span>
#include <string_view>

#include "content/edition.hpp"

namespace psychotype {

struct Language {
    // "ru", "en": the value of --lang, the page's address, and the start of
    // a locale's name that asks for it.
    std::string_view shortName;
    const Edition& edition;
};

// Every language offered, in the order the help lists them.
std::span<const Language> languages();

// The language shown when nothing asks for one the program offers: no
// --lang, a locale in no offered language, a page address without one.
const Language& defaultLanguage();

// The language of a short name, if the program offers it; nullptr otherwise.
const Language* languageNamed(std::string_view shortName);

}  // namespace psychotype
