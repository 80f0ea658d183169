#pragma once
// The opening screens, the key help and the exit confirmation.

#include "console/console.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

using console::Console;

DialogStep start(Console& console, DialogState& state);
DialogStep intro(Console& console, DialogState& state);
DialogStep introPrompt(Console& console, DialogState& state);
DialogStep keyHelp(Console& console, DialogState& state);
DialogStep exitConfirm(Console& console, DialogState& state);

}  // namespace psychotype::dialog
