#include "dialog/lookup.hpp"

namespace psychotype::dialog {

const Psychotype& lookupPsychotype(PsychotypeTable table, int typeCode) {
    const Psychotype& fallback = table.back();
    for (const Psychotype& row : table) {
        if (&row == &fallback) break;  // the last row's own code decides nothing
        if (row.code == typeCode) return row;
    }
    return fallback;
}

}  // namespace psychotype::dialog
