#pragma once
// Where each answer leads.

#include <string>

#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// Where an answer to "Выйти y/n" or to a result page's final prompt leads.
DialogStep dispatchExitAnswer(const std::string& answer);

}  // namespace psychotype::dialog
