#include "console/line_splitter.hpp"

namespace psychotype::console {

void LineSplitter::feed(std::string_view bytes) {
    for (char byte : bytes) {
        if (byte == '\n') {
            endLine();
            continue;
        }
        currentStarted_ = true;
        if (current_.size() < kMaxLineBytes) {
            current_.push_back(byte);
        } else {
            currentCut_ = true;
        }
    }
}

void LineSplitter::endLine() {
    lines_.push_back(finishLine());
}

// The current line without a CR at its end; in a cut line the CR before the
// line end was dropped with the rest.
std::string LineSplitter::finishLine() {
    std::string line = std::move(current_);
    if (!currentCut_ && !line.empty() && line.back() == '\r') line.pop_back();
    current_.clear();
    currentStarted_ = false;
    currentCut_ = false;
    return line;
}

std::optional<std::string> LineSplitter::takeLine() {
    if (lines_.empty()) return std::nullopt;
    std::string line = std::move(lines_.front());
    lines_.pop_front();
    return line;
}

std::optional<std::string> LineSplitter::takeUnendedLine() {
    if (!currentStarted_) return std::nullopt;
    return finishLine();
}

}  // namespace psychotype::console
