#pragma once
// What --version prints after "psychotype <version>", as GNU programs print
// it: the same in every edition.

#include "text/text.hpp"

namespace psychotype::cli {

inline constexpr Text kVersionLines[] = {
    "Copyright (C) 2026 the psychotype developers"_cp866,
    "License MIT: <https://opensource.org/licenses/MIT>"_cp866,
    "This is free software: you are free to change and redistribute it."_cp866,
    "There is NO WARRANTY, to the extent permitted by law."_cp866,
};

}  // namespace psychotype::cli
