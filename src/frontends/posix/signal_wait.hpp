#pragma once
// Signal handlers for as long as an object lives, and the wait that a
// signal always ends: the two things every POSIX front end needs so that a
// break request from a signal is never missed.

#include <poll.h>
#include <signal.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <vector>

namespace psychotype::posix {

struct HandlerSetting {
    int signal;
    void (*handler)(int);
    int flags;  // sigaction flags; no SA_RESTART where a signal must end a wait
};

// Installs the handlers of every list and puts the previous ones back when
// destroyed.
class SignalHandlers {
  public:
    explicit SignalHandlers(std::initializer_list<std::span<const HandlerSetting>> lists);
    ~SignalHandlers();
    SignalHandlers(const SignalHandlers&) = delete;
    SignalHandlers& operator=(const SignalHandlers&) = delete;

  private:
    struct Installed {
        int signal;
        struct sigaction previous;
    };
    std::vector<Installed> installed_;
};

// Sets one handler without keeping the previous one (for a moment's change
// inside the lifetime of a SignalHandlers).
void setHandler(int signal, void (*handler)(int), int flags);

sigset_t signalSet(std::initializer_list<int> signals);
// The signals of a list of handlers: the set a wait that they end unblocks,
// made from the same list the handlers are installed from.
sigset_t signalSet(std::span<const HandlerSetting> handlers);

// What an ending signal's handler, onEndingSignal, sets (a process runs
// one front end, and the flags are the process's): the break request,
// which the run takes, and the mark that an ending signal arrived, which
// taking the request leaves set, so that the writes on the way out (the
// rest of a frame, the restore bytes) still get only the time a reader is
// given after a break. Both are cleared as a front end starts.
void onEndingSignal(int);
void clearEndingSignals();
bool breakSignalPending();
bool takeBreakSignal();
bool endingSignalArrived();

enum class Wait { Ready, TimedOut, Interrupted, Failed };

// Polls one descriptor with the given signals blocked from the look at
// `interrupted` to the wait, which unblocks them atomically: a signal that
// arrives just before the wait still ends it. `interrupted` says whether
// what the handlers set ends the wait; no timeout waits without bound.
// errno tells why a wait Failed.
Wait waitUntilReady(pollfd& descriptor, std::optional<std::int64_t> timeoutMs,
                    const sigset_t& signals, bool (*interrupted)());
// The same for several descriptors: Ready when any of them is.
Wait waitUntilReady(std::span<pollfd> descriptors, std::optional<std::int64_t> timeoutMs,
                    const sigset_t& signals, bool (*interrupted)());

// The monotonic clock in whole milliseconds.
std::int64_t monotonicMs();

// A wait's timeout until a moment (none for none), never below zero.
std::optional<std::int64_t> msUntil(std::optional<std::int64_t> momentMs, std::int64_t nowMs);

}  // namespace psychotype::posix
