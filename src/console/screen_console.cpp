/*
 * Turns the dialog's requests into changes of the screen model and hands the model to the display
 * after them. Input goes key by key through a line editor until it reports the line's end. A
 * pending break is acted on before a line is printed and before each wait for a key.
 */
#include "console/screen_console.hpp"

#include "console/first_field.hpp"
#include "console/line_editor.hpp"

namespace psychotype::console {

void ScreenConsole::show(bool cursorVisible) {
    display_.show(screen_, screen_.takeChanges(), cursorVisible);
}

void ScreenConsole::clearScreen() {
    screen_.clear();
    show(false);
}

void ScreenConsole::printLine(Text text) {
    checkBreak();
    screen_.write(text);
    screen_.lineBreak();
    show(false);
}

void ScreenConsole::writeText(Text text) {
    screen_.write(text);
    show(false);
}

void ScreenConsole::lineBreak() {
    screen_.lineBreak();
    show(false);
}

void ScreenConsole::checkBreak() {
    if (keyboard_.takeBreakRequest()) {
        keyboard_.discardTypeAhead();
        endProgram();
    }
}

std::string ScreenConsole::ask(Text prompt) {
    writeText(prompt);
    writeText("? ");
    LineEditor editor;
    for (;;) {
        show(true);
        const Edit edit = editor.press(nextKey());
        // The ending key's own writes are not put on the screen; lineBreak() below ends the row
        // and shows the screen with the cursor hidden.
        if (edit.lineEnded) break;
        // The display follows before the next key is awaited, in one piece
        // with the cursor shown again.
        for (char byte : edit.writes) screen_.write(Text(&byte, 1));
    }
    lineBreak();
    return firstField(editor.line());
}

void ScreenConsole::showEntered(Text prompt) {
    checkBreak();
    writeText(prompt);
    writeText("? ");
    lineBreak();
}

Key ScreenConsole::nextKey() {
    for (;;) {
        checkBreak();
        if (const auto key = keyboard_.waitForKey()) return *key;
    }
}

}  // namespace psychotype::console
