#pragma once
// The answer in a typed line.

#include <string>
#include <string_view>

namespace psychotype::console {

// Leading blanks, tabs and line feeds skipped, then the text between double
// quotes, or up to the first comma.
std::string firstField(std::string_view line);

}  // namespace psychotype::console
