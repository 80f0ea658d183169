#pragma once
// The English edition.

#include "content/edition.hpp"

namespace psychotype::en {

extern const Edition kEdition;

}  // namespace psychotype::en
