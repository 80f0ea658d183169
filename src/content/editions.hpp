#pragma once
// The editions the program offers.

#include "content/edition.hpp"

namespace psychotype {

// The Russian edition, the one a front end shows when it offers no choice.
const Edition& russianEdition();

}  // namespace psychotype
