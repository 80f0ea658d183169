#pragma once
// Splits a byte stream, arriving in chunks of any size, into lines ended by
// LF or CR LF. Pure: the plain front end feeds it what it reads.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.hpp"

namespace psychotype::console {

class LineSplitter {
  public:
    // A line keeps at most this many bytes, enough for its first
    // kMaxLineLength characters in any encoding (a UTF-8 character takes up
    // to four bytes, a broken one counts one character per byte): the rest
    // of a line could never reach an answer, and an endless line from a
    // pipe must not fill the memory.
    static constexpr std::size_t kMaxLineBytes = 4 * kMaxLineLength + 1;

    void feed(std::string_view bytes);

    // The oldest complete line, without its line end.
    std::optional<std::string> takeLine();

    // At the end of input: a last line that had no line end, if there is one
    // (a CR at its end dropped as before a line end).
    std::optional<std::string> takeUnendedLine();

  private:
    void endLine();
    std::string finishLine();

    std::deque<std::string> lines_;
    std::string current_;
    bool currentStarted_ = false;
    bool currentCut_ = false;
};

}  // namespace psychotype::console
