#include "console/console.hpp"

namespace psychotype::console {

namespace {

constexpr char kCursorLeft = 29;
constexpr char kBlank = ' ';
constexpr char kDoubleQuote = '"';
constexpr char kComma = ',';

bool isLeadingSeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

}  // namespace

std::string firstField(std::string_view line) {
    std::size_t start = 0;
    while (start < line.size() && isLeadingSeparator(line[start])) ++start;
    if (start == line.size()) return {};
    if (line[start] == kDoubleQuote) {
        const std::size_t open = start + 1;
        const std::size_t close = line.find(kDoubleQuote, open);
        return std::string(
            line.substr(open, close == std::string_view::npos ? line.npos : close - open));
    }
    const std::size_t comma = line.find(kComma, start);
    return std::string(
        line.substr(start, comma == std::string_view::npos ? line.npos : comma - start));
}

std::string Console::ask(Text prompt) {
    writeText(prompt);
    writeText("? ");
    std::string line;
    for (;;) {
        display_.show(screen_, true);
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
    static constexpr char kErase[] = {kCursorLeft, kBlank, kCursorLeft};
    for (char c : kErase) screen_.write(Text(&c, 1));
}

}  // namespace psychotype::console
