#pragma once
// The opening screens, the key help and the exit confirmation.

#include "console/console_operations.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

using console::ConsoleOperations;

DialogStep start(ConsoleOperations& console, DialogState& state);
DialogStep intro(ConsoleOperations& console, DialogState& state);
DialogStep introPrompt(ConsoleOperations& console, DialogState& state);
DialogStep keyHelp(ConsoleOperations& console, DialogState& state);
DialogStep exitConfirm(ConsoleOperations& console, DialogState& state);

}  // namespace psychotype::dialog
