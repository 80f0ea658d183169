#pragma once
// The language of the locale's messages, chosen the way gettext chooses a
// catalogue. Pure: main passes in the environment's values.

#include <optional>
#include <string_view>

#include "content/editions.hpp"

namespace psychotype::locale {

// The variables gettext consults, each unset (nullptr) or as set.
struct MessageVariables {
    const char* language = nullptr;    // LANGUAGE, a colon-separated list
    const char* lcAll = nullptr;       // LC_ALL
    const char* lcMessages = nullptr;  // LC_MESSAGES
    const char* lang = nullptr;        // LANG
};

// The locale of messages is the first non-empty of LC_ALL, LC_MESSAGES and
// LANG. Unless that is the C locale (or none is set), the first non-empty
// entry of LANGUAGE takes its place. English when the language so found is
// English ("en", "en_GB.UTF-8", "en@quot"), Russian otherwise.
Language messageLanguage(const MessageVariables& variables);

// The language a --lang value asks for, else the locale's.
Language chosenLanguage(std::optional<Language> requested, const MessageVariables& variables);

}  // namespace psychotype::locale
