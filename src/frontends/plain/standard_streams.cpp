#include "frontends/plain/standard_streams.hpp"

#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "console/break_request.hpp"

namespace psychotype::plain {

using console::breakRequested;

namespace {

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;

constexpr int kBreakSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
struct sigaction previousActions[std::size(kBreakSignals)];

void onBreakSignal(int) {
    breakRequested.store(true);
}

sigset_t breakSignalSet() {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : kBreakSignals) sigaddset(&set, signal);
    return set;
}

}  // namespace

BreakSignals::BreakSignals() {
    for (std::size_t i = 0; i < std::size(kBreakSignals); ++i) {
        struct sigaction action {};
        action.sa_handler = onBreakSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;  // no SA_RESTART: a signal must end a wait
        ::sigaction(kBreakSignals[i], &action, &previousActions[i]);
    }
}

BreakSignals::~BreakSignals() {
    for (std::size_t i = 0; i < std::size(kBreakSignals); ++i) {
        ::sigaction(kBreakSignals[i], &previousActions[i], nullptr);
    }
}

StandardStreams::~StandardStreams() {
    flush();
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
        splitter_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
    } else if (n == 0) {
        inputEnded_ = true;
    } else if (errno != EINTR && errno != EAGAIN) {
        fail(StreamFailure::Call::Read, errno);
        inputEnded_ = true;
    }
}

// Waits until the descriptor is ready or has failed; false if a break
// request came first. The break signals are blocked from the look at the
// flag to the wait, which unblocks them atomically, so that one arriving
// just before the wait still ends it.
bool StandardStreams::waitUntilReady(int fd, short events) {
    const sigset_t signals = breakSignalSet();
    for (;;) {
        sigset_t unblocked;
        ::sigprocmask(SIG_BLOCK, &signals, &unblocked);
        if (breakRequested.load()) {
            ::sigprocmask(SIG_SETMASK, &unblocked, nullptr);
            return false;
        }
        pollfd watched{fd, events, 0};
        const int ready = ::ppoll(&watched, 1, nullptr, &unblocked);
        const int error = errno;
        ::sigprocmask(SIG_SETMASK, &unblocked, nullptr);
        if (ready > 0) return true;  // ready, hung up or failed: the call tells which
        if (ready < 0 && error != EINTR) {
            fail(StreamFailure::Call::Wait, error);
            return false;
        }
    }
}

void StandardStreams::fail(StreamFailure::Call call, int error) {
    if (!failure_) failure_ = StreamFailure{call, error};
}

}  // namespace psychotype::plain
