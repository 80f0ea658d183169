#pragma once
// The Russian edition.

#include "content/edition.hpp"

namespace psychotype::ru {

extern const Edition kEdition;

}  // namespace psychotype::ru
