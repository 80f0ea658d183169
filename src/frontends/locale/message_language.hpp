#pragma once
// The language of the locale's messages, chosen the way gettext chooses a
// catalogue. Pure: main passes in the environment's values.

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
// entry of LANGUAGE takes its place. The language so found is the offered
// one whose short name it begins with ("en", "en_GB.UTF-8", "en@quot"), or
// the default language.
const Language& messageLanguage(const MessageVariables& variables);

// The language --lang asked for (nullptr: none), else the locale's.
const Language& chosenLanguage(const Language* requested, const MessageVariables& variables);

}  // namespace psychotype::locale
