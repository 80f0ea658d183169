#pragma once
// Which psychotype a type code shows.

#include "content/psychotype.hpp"

namespace psychotype::dialog {

// The row of the table shown for a type code: the first of rows 1 to 15
// with that code, and the last row (Габен) for every other code.
const Psychotype& lookupPsychotype(PsychotypeTable table, int typeCode);

}  // namespace psychotype::dialog
