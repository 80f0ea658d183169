#pragma once
// The Russian edition, whose texts the unit tests compare with.

#include "content/ru/edition.hpp"

namespace psychotype::testing {

inline const Edition& kRussian = ru::kEdition;

}  // namespace psychotype::testing
