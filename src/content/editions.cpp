#include "content/editions.hpp"

#include <array>

#include "content/en/edition.hpp"
#include "content/ru/edition.hpp"

namespace psychotype {

namespace {

struct Offered {
    Language language;
    std::string_view shortName;
    const Edition& edition;
};

const std::array<Offered, 2> kOffered = {{
    {Language::Russian, "ru", ru::kEdition},
    {Language::English, "en", en::kEdition},
}};

const Offered& offeredFor(Language language) {
    for (const Offered& offered : kOffered) {
        if (offered.language == language) return offered;
    }
    return kOffered.front();
}

}  // namespace

const Edition& editionOf(Language language) {
    return offeredFor(language).edition;
}

const Edition& russianEdition() {
    return ru::kEdition;
}

std::optional<Language> languageNamed(std::string_view name) {
    for (const Offered& offered : kOffered) {
        if (offered.shortName == name) return offered.language;
    }
    return std::nullopt;
}

std::string_view shortNameOf(Language language) {
    return offeredFor(language).shortName;
}

}  // namespace psychotype
