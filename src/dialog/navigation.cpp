#include "dialog/navigation.hpp"

namespace psychotype::dialog {

DialogStep dispatchExitAnswer(const std::string& answer) {
    if (answer == "r") return DialogStep::Question4;
    if (answer == "y") return DialogStep::End;
    if (answer == "n") return DialogStep::Intro;
    return DialogStep::ExitConfirm;
}

}  // namespace psychotype::dialog
