/*
 * Installs signal handlers, keeps the flags they set, and polls descriptors so that a signal
 * cannot slip in unnoticed before the wait. onEndingSignal sets two process-wide flags:
 * takeBreakSignal consumes one, while the other stays set until clearEndingSignals. waitUntilReady
 * blocks the signals, asks the caller's check, and lets ppoll lift the block. Callers holding a
 * moment rather than a duration convert it with msUntil against monotonicMs.
 */
#include "frontends/posix/signal_wait.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>

namespace psychotype::posix {

namespace {

void setAction(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, previous);
}

std::atomic<bool> breakSignal{false};
std::atomic<bool> endingSignal{false};
// A handler may touch an atomic only if it takes no lock.
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

void onEndingSignal(int) {
    // Stored first, so code that sees the break request also sees this mark.
    endingSignal.store(true);
    breakSignal.store(true);
}

void clearEndingSignals() {
    breakSignal.store(false);
    endingSignal.store(false);
}

bool breakSignalPending() {
    return breakSignal.load();
}

bool takeBreakSignal() {
    return breakSignal.exchange(false);
}

bool endingSignalArrived() {
    return endingSignal.load();
}

SignalHandlers::SignalHandlers(std::initializer_list<std::span<const HandlerSetting>> lists) {
    for (const std::span<const HandlerSetting> handlers : lists) {
        for (const HandlerSetting& wanted : handlers) {
            Installed& entry = installed_.emplace_back(Installed{wanted.signal, {}});
            setAction(wanted.signal, wanted.handler, wanted.flags, &entry.previous);
        }
    }
}

SignalHandlers::~SignalHandlers() {
    // Newest first: for a signal listed twice, the action found at the start is restored last.
    for (auto it = installed_.rbegin(); it != installed_.rend(); ++it) {
        ::sigaction(it->signal, &it->previous, nullptr);
    }
}

void setHandler(int signal, void (*handler)(int), int flags) {
    setAction(signal, handler, flags, nullptr);
}

sigset_t signalSet(std::initializer_list<int> signals) {
    sigset_t set;
    sigemptyset(&set);
    for (int signal : signals) sigaddset(&set, signal);
    return set;
}

sigset_t signalSet(std::span<const HandlerSetting> handlers) {
    sigset_t set;
    sigemptyset(&set);
    for (const HandlerSetting& handler : handlers) sigaddset(&set, handler.signal);
    return set;
}

Wait waitUntilReady(pollfd& descriptor, std::optional<std::int64_t> timeoutMs,
                    const sigset_t& signals, bool (*interrupted)()) {
    return waitUntilReady(std::span<pollfd>(&descriptor, 1), timeoutMs, signals, interrupted);
}

Wait waitUntilReady(std::span<pollfd> descriptors, std::optional<std::int64_t> timeoutMs,
                    const sigset_t& signals, bool (*interrupted)()) {
    // The caller's own mask, used during ppoll and restored afterwards; a signal already blocked
    // on entry stays blocked throughout.
    sigset_t unblocked;
    ::sigprocmask(SIG_BLOCK, &signals, &unblocked);
    int ready = -1;
    // Stands when ppoll is skipped, making the result Interrupted.
    int error = EINTR;
    if (!interrupted()) {
        timespec timeout{};
        if (timeoutMs) {
            const std::int64_t ms = *timeoutMs > 0 ? *timeoutMs : 0;
            timeout.tv_sec = ms / 1000;
            // 1500 ms becomes 1 s and 500000000 ns.
            timeout.tv_nsec = (ms % 1000) * 1000000;
        }
        ready = ::ppoll(descriptors.data(), descriptors.size(), timeoutMs ? &timeout : nullptr,
                        &unblocked);
        // Saved before sigprocmask can overwrite it.
        error = errno;
    }
    ::sigprocmask(SIG_SETMASK, &unblocked, nullptr);
    errno = error;  // for a caller that reports a failure
    if (ready > 0) return Wait::Ready;
    if (ready == 0) return Wait::TimedOut;
    return error == EINTR ? Wait::Interrupted : Wait::Failed;
}

std::int64_t monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

std::optional<std::int64_t> msUntil(std::optional<std::int64_t> momentMs, std::int64_t nowMs) {
    if (!momentMs) return std::nullopt;
    // A moment already past gives 0, so the wait polls once and returns.
    return std::max<std::int64_t>(0, *momentMs - nowMs);
}

}  // namespace psychotype::posix
