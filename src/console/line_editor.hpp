#pragma once
// Line editing, one key at a time: the line typed so far and what each key
// writes to the screen. Pure: the console shows the writes and reads the keys.

#include <string>

#include "console/console.hpp"
#include "console/key_decoder.hpp"

namespace psychotype::console {

// What one key does.
struct Edit {
    // Each byte is written on its own, as one write of one character: the
    // echo of a typed key, or 29, 32, 29 (left, blank, left) for each
    // character erased.
    std::string writes;
    // Enter: the line is complete and nothing is written.
    bool lineEnded = false;

    friend bool operator==(const Edit&, const Edit&) = default;
};

class LineEditor {
  public:
    // Enter ends the line; Backspace and Left erase the last character and
    // Esc every character (nothing on an empty line); any other key is added
    // and echoed while the line holds fewer than kMaxLineLength characters,
    // and dropped silently after that.
    Edit press(Key key);

    // The characters typed, without the editing keys and the Enter.
    const std::string& line() const { return line_; }

  private:
    void eraseLastCharacter(std::string& writes);

    std::string line_;
};

}  // namespace psychotype::console
