#include "console/console.hpp"

#include "console/first_field.hpp"
#include "text/control_codes.hpp"

namespace psychotype::console {

void Console::show(bool cursorVisible) {
    display_.show(screen_, screen_.takeChanges(), cursorVisible);
}

void Console::clearScreen() {
    screen_.clear();
    show(false);
}

void Console::printLine(Text text) {
    checkBreak();
    screen_.write(text);
    screen_.lineBreak();
    show(false);
}

void Console::writeText(Text text) {
    screen_.write(text);
    show(false);
}

void Console::lineBreak() {
    screen_.lineBreak();
    show(false);
}

void Console::checkBreak() {
    if (breakRequested.exchange(false)) {
        keyboard_.discardTypeAhead();
        endProgram();
    }
}

std::string Console::ask(Text prompt) {
    writeText(prompt);
    writeText("? ");
    std::string line;
    for (;;) {
        show(true);
        const Key key = nextKey();
        if (key.kind == KeyKind::Enter) break;
        switch (key.kind) {
            case KeyKind::Backspace:
            case KeyKind::Left:
                eraseLastCharacter(line);
                break;
            case KeyKind::Esc:
                while (!line.empty()) eraseLastCharacter(line);
                break;
            default:
                if (line.size() < kMaxLineLength) {
                    line.push_back(static_cast<char>(key.code));
                    echo(Text(&line.back(), 1));
                }
                break;
        }
    }
    lineBreak();
    return firstField(line);
}

Key Console::nextKey() {
    for (;;) {
        checkBreak();
        if (const auto key = keyboard_.waitForKey()) return *key;
    }
}

// Echoing a key is a write of its own; the display follows before the next
// key is awaited, in one piece with the cursor shown again.
void Console::echo(Text bytes) {
    screen_.write(bytes);
}

// One cell back, blank it, stay on it: three writes of one character each,
// whatever the removed character did when it was echoed.
void Console::eraseLastCharacter(std::string& line) {
    if (line.empty()) return;
    line.pop_back();
    static constexpr char kErase[] = {static_cast<char>(control::kCursorLeft), ' ',
                                      static_cast<char>(control::kCursorLeft)};
    for (char c : kErase) screen_.write(Text(&c, 1));
}

}  // namespace psychotype::console
