#pragma once
// The two halves of the shown psychotype's result page.

#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

DialogStep resultPageFirstHalf(Dialog& dialog);
// The first half as resultPageFirstHalf shows it, its continue prompt
// passed over as if Enter had been pressed at it: a page opened from a link.
DialogStep resultPageFirstHalfEntered(Dialog& dialog);
DialogStep resultPageSecondHalf(Dialog& dialog);

}  // namespace psychotype::dialog
