/*
 * Turns four environment values, passed in by the caller, into one offered language. An explicit
 * request wins in chosenLanguage; otherwise messageLanguage finds the locale name, lets LANGUAGE
 * replace it and cuts the result to a short name for the lookup.
 */
#include "frontends/locale/message_language.hpp"

namespace psychotype::locale {

namespace {

std::string_view valueOf(const char* variable) {
    return variable == nullptr ? std::string_view{} : std::string_view(variable);
}

// A locale name without its codeset and modifier: "ru_RU.UTF-8@x" -> "ru_RU".
std::string_view withoutCodesetAndModifier(std::string_view name) {
    return name.substr(0, name.find_first_of(".@"));
}

bool isCLocale(std::string_view name) {
    const std::string_view bare = withoutCodesetAndModifier(name);
    return bare == "C" || bare == "POSIX";
}

// The language a locale name begins with ("en", or "en" followed by a
// territory, codeset or modifier), if the program offers it.
const Language* offeredLanguageOf(std::string_view name) {
    const std::string_view bare = withoutCodesetAndModifier(name);
    return languageNamed(bare.substr(0, bare.find('_')));
}

// Empty entries are skipped: "::en:ru" loses its two leading colons and gives "en". A list of
// nothing but colons gives an empty view.
std::string_view firstListed(std::string_view list) {
    while (!list.empty()) {
        const std::size_t colon = list.find(':');
        const std::string_view entry = list.substr(0, colon);
        if (!entry.empty()) return entry;
        if (colon == std::string_view::npos) break;
        list.remove_prefix(colon + 1);
    }
    return {};
}

}  // namespace

const Language& messageLanguage(const MessageVariables& variables) {
    std::string_view locale;
    for (const char* variable : {variables.lcAll, variables.lcMessages, variables.lang}) {
        locale = valueOf(variable);
        if (!locale.empty()) break;
    }
    // Tested before LANGUAGE is read, so LANGUAGE=en has no effect under LANG=C, nor under
    // C.UTF-8, whose codeset is cut off first.
    if (locale.empty() || isCLocale(locale)) return defaultLanguage();
    const std::string_view listed = firstListed(valueOf(variables.language));
    // One name is looked up, no more: with LANGUAGE=fr:en and no fr on offer, the result is the
    // default language, not en.
    const Language* offered = offeredLanguageOf(listed.empty() ? locale : listed);
    return offered != nullptr ? *offered : defaultLanguage();
}

const Language& chosenLanguage(const Language* requested, const MessageVariables& variables) {
    return requested ? *requested : messageLanguage(variables);
}

}  // namespace psychotype::locale
