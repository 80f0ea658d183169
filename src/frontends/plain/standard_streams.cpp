#include "frontends/plain/standard_streams.hpp"

#include <limits.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "frontends/posix/signal_wait.hpp"

namespace psychotype::plain {

namespace {

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;

// The handlers, and the signals a wait unblocks, from this one list.
constexpr posix::HandlerSetting kBreakHandlers[] = {
    {SIGINT, posix::onEndingSignal, 0},  {SIGTERM, posix::onEndingSignal, 0},
    {SIGHUP, posix::onEndingSignal, 0},  {SIGQUIT, posix::onEndingSignal, 0},
    {SIGPIPE, posix::onEndingSignal, 0},
};

const sigset_t& breakSignals() {
    static const sigset_t set = posix::signalSet(kBreakHandlers);
    return set;
}

bool breakPending() {
    return posix::breakSignalPending();
}

// How long a reader gets to take the last output once an ending signal has
// arrived, as a terminal gets after a break.
constexpr std::int64_t kEndingDrainMs = 200;

}  // namespace

// No SA_RESTART: a signal must end a wait.
BreakSignals::BreakSignals() {
    posix::clearEndingSignals();
    handlers_.emplace(
        std::initializer_list<std::span<const posix::HandlerSetting>>{kBreakHandlers});
}

StandardStreams::StandardStreams(posix::RunLimits limits) : limits_(limits, posix::monotonicMs()) {}

StandardStreams::~StandardStreams() {
    flush();
}

bool StandardStreams::takeBreakRequest() {
    const bool limit = limits_.takeRunOut();
    return posix::takeBreakSignal() || limit;
}

void StandardStreams::write(std::string_view bytes) {
    if (!outputGone_) pending_ += bytes;
}

// Writes in pieces no larger than a pipe takes at once, each after waiting
// for room, so that a break request always ends a wait for a slow reader.
void StandardStreams::flush() {
    std::size_t done = 0;
    while (done < pending_.size() && !outputGone_) {
        if (!waitUntilReady(kOutput, POLLOUT)) {
            outputGone_ = true;  // a break: the program ends without the rest
            break;
        }
        const std::size_t piece = std::min<std::size_t>(pending_.size() - done, PIPE_BUF);
        const ssize_t n = ::write(kOutput, pending_.data() + done, piece);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
        } else if (n < 0 && errno == EPIPE) {
            outputGone_ = true;  // the reader has gone; SIGPIPE requested the break
        } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
            fail(StreamFailure::Call::Write, errno);
            outputGone_ = true;
        }
    }
    pending_.clear();
}

std::optional<std::string> StandardStreams::readLine() {
    for (;;) {
        if (auto line = splitter_.takeLine()) return line;
        if (inputEnded_) return failure_ ? std::nullopt : splitter_.takeUnendedLine();
        if (!waitUntilReady(kInput, POLLIN)) return std::nullopt;
        readChunk();
    }
}

void StandardStreams::readChunk() {
    char buffer[4096];
    const ssize_t n = ::read(kInput, buffer, sizeof buffer);
    if (n > 0) {
        limits_.keyTyped(posix::monotonicMs());
        splitter_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    } else if (n == 0) {
        inputEnded_ = true;
    } else if (errno != EINTR && errno != EAGAIN) {
        fail(StreamFailure::Call::Read, errno);
        inputEnded_ = true;
    }
}

// Waits until the descriptor is ready or has failed; false if a break
// request came first, or if an ending signal came (or a limit ran out) and
// the descriptor did not get ready within kEndingDrainMs after it.
bool StandardStreams::waitUntilReady(int fd, short events) {
    for (;;) {
        // A limit that ran out ends the run as a break does, and the way
        // out gets the time an ending signal gives it.
        limits_.check(posix::monotonicMs());
        if ((posix::endingSignalArrived() || limits_.ranOut()) && !giveUpAtMs_) {
            giveUpAtMs_ = posix::monotonicMs() + kEndingDrainMs;
        }
        if (limits_.runOutNotTaken()) return false;  // as a break request would
        const std::optional<std::int64_t> until =
            giveUpAtMs_ ? giveUpAtMs_ : limits_.pendingDeadline();
        const std::optional<std::int64_t> timeout = posix::msUntil(until, posix::monotonicMs());
        pollfd watched{fd, events, 0};
        const posix::Wait wait =
            posix::waitUntilReady(watched, timeout, breakSignals(), breakPending);
        const int error = errno;
        switch (wait) {
            case posix::Wait::Ready:
                return true;  // ready, hung up or failed: the call tells which
            case posix::Wait::TimedOut:
                if (!giveUpAtMs_) break;  // a limit ran out: it ends the run above
                return false;
            case posix::Wait::Interrupted:
                if (breakPending()) return false;
                break;
            case posix::Wait::Failed:
                fail(StreamFailure::Call::Wait, error);
                return false;
        }
    }
}

void StandardStreams::fail(StreamFailure::Call call, int error) {
    if (!failure_) failure_ = StreamFailure{call, error};
}

}  // namespace psychotype::plain
