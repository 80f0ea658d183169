#pragma once
// A result page named by its type code, as a link to it names it: the page
// a pass that chose the code's statements shows, reached without the pass.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/edition.hpp"
#include "dialog/dialog_state.hpp"

namespace psychotype::dialog {

// The type code a text names: exactly four digits, the k-th one of the two
// statements question k offers, so one of the sixteen codes a pass can
// reach. Nothing for any other text.
std::optional<int> linkedTypeCode(std::string_view text);

// Every text linkedTypeCode accepts, in ascending order.
std::vector<std::string> linkableTypeCodes();

// The state a pass leaves once it has chosen the statements of a type code
// (one linkedTypeCode accepts) and Enter was pressed at its result page's
// continue prompt: the four answers, the type code, the page shown.
void chooseStatementsOf(int typeCode, const Edition& edition, DialogState& state);

}  // namespace psychotype::dialog
