#include "content/editions.hpp"

#include <array>

#include "content/en/edition.hpp"
#include "content/ru/edition.hpp"

namespace psychotype {

namespace {

// One row per folder under content/ (the build refuses a folder without
// its row); the first is the default.
const auto kLanguages = std::to_array<Language>({
    {"ru", ru::kEdition},
    {"en", en::kEdition},
});

}  // namespace

std::span<const Language> languages() {
    return kLanguages;
}

// Russian: the language the test was written in.
const Language& defaultLanguage() {
    return kLanguages.front();
}

const Language* languageNamed(std::string_view shortName) {
    for (const Language& language : kLanguages) {
        if (language.shortName == shortName) return &language;
    }
    return nullptr;
}

}  // namespace psychotype
