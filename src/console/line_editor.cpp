/*
 * Applies each key to the held line and returns the characters that make the display follow it.
 */
#include "console/line_editor.hpp"

#include "text/control_codes.hpp"

namespace psychotype::console {

Edit LineEditor::press(Key key) {
    Edit edit;
    switch (key.kind) {
        case KeyKind::Enter:
            edit.lineEnded = true;
            break;
        case KeyKind::Backspace:
        case KeyKind::Left:
            eraseLastCharacter(edit.writes);
            break;
        // With "ab" held, Esc yields six characters, three for each one erased.
        case KeyKind::Esc:
            while (!line_.empty()) eraseLastCharacter(edit.writes);
            break;
        case KeyKind::Character:
            // In a full line the key is neither stored nor echoed, so line and display stay in
            // step.
            if (line_.size() < kMaxLineLength) {
                line_.push_back(static_cast<char>(key.code));
                edit.writes.push_back(line_.back());
            }
            break;
    }
    return edit;
}

// One cell back, blank it, stay on it, whatever the removed character did
// when it was echoed.
void LineEditor::eraseLastCharacter(std::string& writes) {
    // Writing nothing here keeps the cursor from moving back past the line's start.
    if (line_.empty()) return;
    line_.pop_back();
    writes += static_cast<char>(control::kCursorLeft);
    writes += ' ';
    writes += static_cast<char>(control::kCursorLeft);
}

}  // namespace psychotype::console
