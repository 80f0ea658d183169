#pragma once
// The opening screens, the key help and the exit confirmation.

#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

DialogStep start(Dialog& dialog);
DialogStep intro(Dialog& dialog);
DialogStep introPrompt(Dialog& dialog);
DialogStep keyHelp(Dialog& dialog);
DialogStep exitConfirm(Dialog& dialog);

}  // namespace psychotype::dialog
