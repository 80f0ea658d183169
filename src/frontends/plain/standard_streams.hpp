#pragma once
// The line console's byte stream on standard input and output, for plain
// mode: no terminal modes are touched, so a terminal keeps its own echo and
// line editing. SIGINT, SIGTERM, SIGHUP, SIGQUIT and SIGPIPE make the break
// request while the streams exist; a reader that has gone away (a closed
// pipe) ends the program like a break, quietly.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "console/line_console.hpp"
#include "console/line_splitter.hpp"
#include "frontends/posix/run_limits.hpp"
#include "frontends/posix/signal_wait.hpp"

namespace psychotype::plain {

// What went wrong with a stream: the call that failed and its errno.
struct StreamFailure {
    enum class Call { Read, Write, Wait };
    Call call;
    int error;
};

// Installs the break handlers and puts the previous ones back when destroyed.
class BreakSignals {
  public:
    BreakSignals();

  private:
    std::optional<posix::SignalHandlers> handlers_;
};

class StandardStreams final : public console::LineStream {
  public:
    explicit StandardStreams(posix::RunLimits limits = {});
    // Writes out whatever is still held.
    ~StandardStreams() override;
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    void write(std::string_view bytes) override;
    void flush() override;
    std::optional<std::string> readLine() override;
    bool takeBreakRequest() override;

    // What went wrong reading or writing, other than a closed pipe or an
    // interruption by a break (for example a full disk), if anything did.
    const std::optional<StreamFailure>& failure() const { return failure_; }

  private:
    bool waitUntilReady(int fd, short events);
    void readChunk();
    void fail(StreamFailure::Call call, int error);

    std::string pending_;                     // written but not yet flushed
    std::optional<std::int64_t> giveUpAtMs_;  // the last moment to wait, after an ending signal
    bool outputGone_ = false;
    bool inputEnded_ = false;
    console::LineSplitter splitter_;
    std::optional<StreamFailure> failure_;
    posix::LimitClock limits_;
};

}  // namespace psychotype::plain
