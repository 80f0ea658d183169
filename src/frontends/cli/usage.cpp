#include "frontends/cli/usage.hpp"

#include <algorithm>
#include <optional>
#include <string_view>

namespace psychotype::cli {

namespace {

// How this edition names a language; one it does not name goes by its short
// name.
LanguageName namesOf(const CommandLineTexts& texts, const Language& language) {
    const auto found =
        std::ranges::find(texts.languageNames, language.shortName, &LanguageName::shortName);
    if (found != texts.languageNames.end()) return *found;
    return {language.shortName, language.shortName, language.shortName};
}

// "a", "a or b", "a, b or c".
std::string listed(const std::vector<Text>& items, Text orWord) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i + 1 == items.size() && i > 0) {
            out.append(" ").append(orWord).append(" ");
        } else if (i > 0) {
            out.append(", ");
        }
        out.append(items[i]);
    }
    return out;
}

struct Fillings {
    std::string codesJoined;  // {codes|}
    std::string codes;        // {codes}
    std::string named;        // {named}
    std::string others;       // {others}
    std::string byDefault;    // {default}
};

Fillings fillingsFor(const Language& shown) {
    const CommandLineTexts& texts = shown.edition.commandLine;
    std::vector<Text> named = {namesOf(texts, shown).inList};
    std::vector<Text> others;
    Fillings fillings;
    for (const Language& language : languages()) {
        if (!fillings.codesJoined.empty()) fillings.codesJoined += '|';
        fillings.codesJoined += language.shortName;
        if (&language != &shown) named.push_back(namesOf(texts, language).inList);
        if (&language != &defaultLanguage()) others.push_back(namesOf(texts, language).name);
    }
    fillings.codes = languageCodesListed(texts);
    fillings.named = listed(named, texts.orWord);
    fillings.others = listed(others, texts.orWord);
    fillings.byDefault = namesOf(texts, defaultLanguage()).name;
    return fillings;
}

void replaceAll(std::string& line, std::string_view placeholder, const std::string& filling) {
    for (std::size_t at = line.find(placeholder); at != std::string::npos;
         at = line.find(placeholder, at + filling.size())) {
        line.replace(at, placeholder.size(), filling);
    }
}

std::size_t indentOf(std::string_view line) {
    const std::size_t indent = line.find_first_not_of(' ');
    return indent == std::string_view::npos ? 0 : indent;
}

// "{codes|}" followed by blanks is the option's argument in the table of
// options: its description starts at `column`, however long the list of
// codes is; when the option reaches that column, the description goes on
// a line of its own below it, returned here.
std::optional<std::string> fillOptionArgument(std::string& line, const std::string& codes,
                                              std::size_t column) {
    constexpr std::string_view kPlaceholder = "{codes|}";
    const std::size_t at = line.find(kPlaceholder);
    if (at == std::string::npos) return std::nullopt;
    const std::size_t blanksFrom = at + kPlaceholder.size();
    const std::size_t blanksTo = line.find_first_not_of(' ', blanksFrom);
    if (blanksTo == blanksFrom || blanksTo == std::string::npos) return std::nullopt;
    const std::size_t end = at + codes.size();
    if (end < column) {
        line.replace(at, blanksTo - at, codes + std::string(column - end, ' '));
        return std::nullopt;
    }
    std::string description = std::string(column, ' ') + line.substr(blanksTo);
    line.replace(at, std::string::npos, codes);
    return description;
}

// Whether `next` goes on the paragraph of `line`: it is indented further,
// or as far when `line` itself goes on a paragraph (the lines of an
// option's description); a line that names an option never does.
bool goesOn(std::string_view line, std::string_view next, bool lineGoesOn) {
    const std::size_t indent = indentOf(next);
    if (indent < next.size() && next[indent] == '-') return false;
    return indent > indentOf(line) || (indent == indentOf(line) && lineGoesOn && indent > 0);
}

// A line longer than a row holds is cut at its last blank that leaves it
// short enough; the rest begins the next line when that goes on the same
// paragraph, or a line of its own below it, indented as the line.
void rewrap(std::vector<std::string>& lines) {
    bool lineGoesOn = false;  // lines[i] goes on the paragraph above it
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool nextGoesOn = i + 1 < lines.size() && goesOn(lines[i], lines[i + 1], lineGoesOn);
        lineGoesOn = nextGoesOn;
        std::string& line = lines[i];
        if (line.size() <= kMaxTextLength) continue;
        const std::size_t cut = line.rfind(' ', kMaxTextLength);
        if (cut == std::string::npos || cut <= indentOf(line)) continue;
        const std::string rest = line.substr(cut + 1);
        line.resize(cut);
        if (nextGoesOn) {
            std::string& next = lines[i + 1];
            next.insert(indentOf(next), rest + ' ');
        } else {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                         std::string(indentOf(line), ' ') + rest);
            lineGoesOn = false;
        }
    }
}

std::string filled(std::string line, const Fillings& fillings) {
    replaceAll(line, "{codes|}", fillings.codesJoined);
    replaceAll(line, "{codes}", fillings.codes);
    replaceAll(line, "{named}", fillings.named);
    replaceAll(line, "{others}", fillings.others);
    replaceAll(line, "{default}", fillings.byDefault);
    return line;
}

}  // namespace

std::string languageCodesListed(const CommandLineTexts& texts) {
    std::vector<Text> codes;
    for (const Language& language : languages()) codes.push_back(language.shortName);
    return listed(codes, texts.orWord);
}

std::vector<std::string> usageLines(const Language& shown) {
    const Fillings fillings = fillingsFor(shown);
    const Lines usage = shown.edition.commandLine.usage;
    std::vector<std::string> lines;
    for (std::size_t i = 0; i < usage.size(); ++i) {
        std::string line(usage[i]);
        // An option's description continues on the next line, at the
        // table's column.
        std::optional<std::string> description;
        if (i + 1 < usage.size()) {
            description = fillOptionArgument(line, fillings.codesJoined, indentOf(usage[i + 1]));
        }
        lines.push_back(filled(std::move(line), fillings));
        if (description) lines.push_back(filled(std::move(*description), fillings));
    }
    rewrap(lines);
    return lines;
}

}  // namespace psychotype::cli
