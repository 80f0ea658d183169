#pragma once
// The byte terminal on a real Unix terminal: raw keyboard modes, the job
// control and window signals, writing that a break always gets through,
// and putting back what it changed. Everything that can be decided without
// a terminal is the console's (TerminalDriver); this layer only moves bytes.

#include <sys/types.h>
#include <termios.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "console/byte_terminal.hpp"
#include "frontends/posix/run_limits.hpp"
#include "frontends/posix/signal_wait.hpp"

namespace psychotype::terminal {

// The terminal for writing through an open file of the program's own, so
// that making it non-blocking changes nothing that the shell or any other
// process sharing the terminal sees.
class OutputFile {
  public:
    // Opens the terminal device of `descriptor` again; keeps the descriptor
    // itself (and sets its flags only around each write) where that fails.
    explicit OutputFile(int descriptor);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    int descriptor() const { return descriptor_; }
    bool ownFile() const { return own_; }

  private:
    int descriptor_;
    bool own_ = false;
};

// Typed bytes are taken from the terminal one at a time while fewer than
// kPasteBytes wait, so that the keys typed after the Enter that ends the
// run are left in the terminal's queue for whatever runs next. As many as
// that waiting at once are no typing but a paste (or keys piled up behind
// output the terminal does not take): those are taken in bulk.
class Terminal final : public console::ByteTerminal {
  public:
    static constexpr std::size_t kPasteBytes = 512;
    // The most the program holds of bytes taken while its output waits for
    // room; what comes beyond that then is dropped, as keys pressed when
    // the queue is full.
    static constexpr std::size_t kMostHeldBytes = 65536;

    // Takes the terminal on standard input and output over without clearing
    // it. Throws if they are not a terminal. A limit that runs out ends the
    // run as the break key does.
    explicit Terminal(posix::RunLimits limits = {});
    // Puts the modes back as they were found.
    ~Terminal() override;
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;

    void write(std::string_view bytes) override;
    void writeLast(std::string_view bytes) override;
    console::Input waitForInput(std::optional<std::int64_t> deadlineMs) override;
    void discardInput() override;
    std::optional<console::TerminalSize> size() override;
    std::size_t bytesTypedAhead() override;
    console::TerminalNews takeNews() override;
    void stop() override;
    bool takeBreakRequest() override;

  private:
    void enterRawMode();
    std::size_t bytesWaiting() const;
    console::Input readTyped();
    void holdTypedWhileWaiting(std::size_t waiting);
    void waitForRoom(std::optional<std::int64_t> giveUpAt);
    void writeOnce(std::string_view bytes);
    ssize_t writeWithoutBlocking(std::string_view bytes);
    void giveUpOutput();
    void terminalGone();

    termios savedModes_{};
    OutputFile output_;
    bool gone_ = false;
    bool goneNotReported_ = false;  // the terminal went away: a break the run has not taken
    bool outputGivenUp_ = false;    // a terminal that stopped reading: nothing more is sent
    std::string held_;              // taken from the terminal, not yet handed on
    posix::LimitClock limits_;
    std::optional<posix::SignalHandlers> signals_;
};

}  // namespace psychotype::terminal
