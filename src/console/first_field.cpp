/*
 * Cuts one answer out of a typed line in a single left-to-right scan and returns it as a copy.
 */
#include "console/first_field.hpp"

namespace psychotype::console {

namespace {

constexpr char kDoubleQuote = '"';
constexpr char kComma = ',';

bool isLeadingSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

std::string firstField(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && isLeadingSeparator(line[start])) ++start;
    if (start == line.size()) return {};
    if (line[start] == kDoubleQuote) {
        const std::size_t open = start + 1;
        const std::size_t close = line.find(kDoubleQuote, open);
        // With no closing quote the rest of the line is taken; text after a closing quote is
        // dropped.
        return std::string(
            line.substr(open, close == std::string_view::npos ? line.npos : close - open));
    }
    const std::size_t comma = line.find(kComma, start);
    // Trailing blanks stay: " x ,y" gives "x ".
    return std::string(
        line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
}

}  // namespace psychotype::console
