#pragma once
// The two halves of the shown psychotype's result page.

#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

DialogStep resultPageFirstHalf(Dialog& dialog);
DialogStep resultPageSecondHalf(Dialog& dialog);

}  // namespace psychotype::dialog
