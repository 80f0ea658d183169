#include "dialog/lookup.hpp"

namespace psychotype::dialog {

const Psychotype& lookupPsychotype(int typeCode) {
    const Psychotype& fallback = kPsychotypeTable.back();
    for (const Psychotype& row : kPsychotypeTable) {
        if (&row == &fallback) break;  // the last row's own code decides nothing
        if (row.code == typeCode) return row;
    }
    return fallback;
}

}  // namespace psychotype::dialog
