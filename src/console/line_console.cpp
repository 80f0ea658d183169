#include "console/line_console.hpp"

#include "console/first_field.hpp"

namespace psychotype::console {

namespace {

Text withoutTrailingBlanks(Text text) {
    const std::size_t end = text.find_last_not_of(' ');
    return end == Text::npos ? Text{} : text.substr(0, end + 1);
}

}  // namespace

std::string keptLine(std::string_view bytes, const InputEncoding& encoding) {
    std::string line = decodeInput(bytes, encoding);
    if (line.size() > kMaxLineLength) line.resize(kMaxLineLength);
    return line;
}

// Every byte goes out as its glyph, control codes included: the line end
// that follows is the only control byte the console writes.
void LineConsole::writeText(Text text) {
    stream_.write(encodeText(text, *options_.output));
}

void LineConsole::clearScreen() {
    stream_.write("\n");
}

void LineConsole::printLine(Text text) {
    checkBreak();
    writeText(withoutTrailingBlanks(text));
    stream_.write("\n");
}

void LineConsole::checkBreak() {
    if (stream_.takeBreakRequest()) endProgram();
}

std::string LineConsole::ask(Text prompt) {
    writeText(prompt);
    writeText("? ");
    stream_.flush();
    if (stream_.takeBreakRequest()) endAtPrompt();
    const std::optional<std::string> read = stream_.readLine();
    if (!read) endAtPrompt();
    const std::string line = keptLine(*read, options_.input);
    if (options_.echoAnswers) {
        writeText(line);
        stream_.write("\n");
    }
    return firstField(line);
}

// Nothing was typed, so no terminal echoed a line end: the console writes it
// whether it echoes answers or not.
void LineConsole::showEntered(Text prompt) {
    checkBreak();
    writeText(prompt);
    writeText("? ");
    stream_.write("\n");
}

// The end of input or a break at a prompt: the prompt's row is ended, and
// nothing else is written. A break that ended the read is taken here, so
// that the last flush still gets the time a reader is given after one.
void LineConsole::endAtPrompt() {
    stream_.takeBreakRequest();
    stream_.write("\n");
    stream_.flush();
    endProgram();
}

}  // namespace psychotype::console
