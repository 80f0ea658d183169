#pragma once
// The seam between the console and a front end: a terminal reduced to bytes.
// The front end writes bytes, waits for typed bytes and says how large the
// terminal is and what happened to it; the console does everything else
// (drawing the screen, decoding keys, the too-small notice, repainting) in
// TerminalDriver. A front end on a new kind of terminal implements this and
// makes one call (dialog::runOnTerminal).

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace psychotype::console {

struct TerminalSize {
    int columns = 0;
    int rows = 0;
};

// What ended a wait for typed bytes.
enum class InputEvent {
    Bytes,        // typed bytes arrived
    Deadline,     // the deadline passed first
    Interrupted,  // a break request or news of the terminal came first
    Ended,        // the input ended or failed: nothing more will arrive
};

struct Input {
    InputEvent event = InputEvent::Interrupted;
    std::string bytes;       // what was typed, for Bytes
    std::int64_t nowMs = 0;  // when the wait ended, on the clock of the deadlines
};

// What happened to the terminal outside its byte streams since it was last
// asked; each happening is reported once.
struct TerminalNews {
    bool stopRequested = false;  // the user asked to stop the program (a job-control stop)
    bool continued =
        false;  // the program runs again after a stop: what the terminal shows is unknown
    bool resized = false;
};

class ByteTerminal {
  public:
    virtual ~ByteTerminal() = default;

    // Writes the bytes, waiting for room while the terminal takes them. A
    // front end may give up the output of a terminal that stops reading
    // once a break has been requested.
    virtual void write(std::string_view bytes) = 0;
    // The last bytes of a run, which hand the terminal back as it was found:
    // they are written even when the output has been given up.
    virtual void writeLast(std::string_view bytes) = 0;
    // Waits for typed bytes until deadlineMs (no deadline: without bound),
    // a break request or news of the terminal, whichever comes first; a
    // break request not yet taken ends the wait at once.
    virtual Input waitForInput(std::optional<std::int64_t> deadlineMs) = 0;
    // Drops every typed byte not yet read.
    virtual void discardInput() = 0;
    // The size in cells, if it is known.
    virtual std::optional<TerminalSize> size() = 0;
    // How many typed bytes are waiting to be read. Called when the program
    // takes the terminal and again after every stop: those bytes were typed
    // while the terminal was in its own modes, which turn Enter into LF.
    virtual std::size_t bytesTypedAhead() { return 0; }
    virtual TerminalNews takeNews() { return {}; }
    // Whether a break has been asked of this terminal's run since the last
    // call (the break key, a signal that ends the program, the terminal
    // gone); each request is reported once.
    virtual bool takeBreakRequest() = 0;
    // Called after stopRequested once the terminal has been sent the bytes
    // that restore it: stops the program until it is continued, and takes the
    // terminal over again.
    virtual void stop() {}
};

}  // namespace psychotype::console
