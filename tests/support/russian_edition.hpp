#pragma once
// The Russian edition, whose texts the unit tests compare with.

#include "content/editions.hpp"

namespace psychotype::testing {

inline const Edition& kRussian = russianEdition();

}  // namespace psychotype::testing
