#include "console/console.hpp"

namespace psychotype::console {

void Console::clearScreen() {
    screen_.clear();
    display_.show(screen_, false);
}

void Console::printLine(Text text) {
    checkBreak();
    screen_.write(text);
    screen_.lineBreak();
    display_.show(screen_, false);
}

void Console::writeText(Text text) {
    screen_.write(text);
    display_.show(screen_, false);
}

void Console::lineBreak() {
    screen_.lineBreak();
    display_.show(screen_, false);
}

void Console::checkBreak() {
    if (breakRequested.exchange(false)) {
        keyboard_.discardTypeAhead();
        endProgram();
    }
}

}  // namespace psychotype::console
