#pragma once
// The question screens.

#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// Question `number` (1 to kQuestionCount): shows it, reads the answer,
// counts its digit.
DialogStep question(int number, Dialog& dialog);

}  // namespace psychotype::dialog
