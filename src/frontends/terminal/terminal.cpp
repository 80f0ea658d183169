#include "frontends/terminal/terminal.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <utility>

#include "console/break_request.hpp"
#include "console/terminal_sequences.hpp"

namespace psychotype::terminal {

using console::breakRequested;
using console::kColumns;
using console::kWindowRows;
namespace sequences = console::sequences;

namespace {

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;
constexpr cc_t kDefaultQuitCharacter = 0x1C;  // Ctrl+Backslash

// Set by the signal handlers, acted on by the single thread.
std::atomic<bool> resized{false};
std::atomic<bool> suspendRequested{false};
std::atomic<bool> continued{false};

// The modes to put back from a crash handler, which can only use what is
// already in memory.
termios modesForCrash{};
std::atomic<bool> modesForCrashSaved{false};
// The output's file status flags while a write has made it non-blocking,
// -1 otherwise: a crash handler puts them back for the shell.
std::atomic<int> outputFlagsForCrash{-1};

constexpr int kBreakSignals[] = {SIGQUIT, SIGINT, SIGTERM, SIGHUP};
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGABRT, SIGILL};
constexpr int kJobSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};

void onBreakSignal(int) {
    breakRequested.store(true);
}
void onResize(int) {
    resized.store(true);
}
void onSuspend(int) {
    suspendRequested.store(true);
}
void onContinue(int) {
    continued.store(true);
}

// Only async-signal-safe calls: put the modes and the cursor back, then let
// the signal take its default course (the handler was reset on entry).
void onCrash(int signal) {
    // Saving and restoring the cursor around the region reset keeps the
    // shell's next output below what was drawn instead of at the top.
    constexpr std::string_view kRestore = sequences::kRestoreAfterCrash;
    [[maybe_unused]] auto written = ::write(kOutput, kRestore.data(), kRestore.size());
    if (modesForCrashSaved.load()) ::tcsetattr(kInput, TCSANOW, &modesForCrash);
    if (const int flags = outputFlagsForCrash.load(); flags >= 0) ::fcntl(kOutput, F_SETFL, flags);
    ::raise(signal);
}

struct sigaction oldActions[NSIG];

void setHandler(int signal, void (*handler)(int), int flags, struct sigaction* previous) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    ::sigaction(signal, &action, previous);
}

void install(int signal, void (*handler)(int), int flags) {
    setHandler(signal, handler, flags, &oldActions[signal]);
}

void uninstall(int signal) {
    ::sigaction(signal, &oldActions[signal], nullptr);
}

sigset_t handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int s : kBreakSignals) sigaddset(&set, s);
    for (int s : kJobSignals) sigaddset(&set, s);
    return set;
}

bool breakPending() {
    return breakRequested.load();
}

bool nothingInterrupts() {
    return false;
}

bool keyWaitInterrupted() {
    return breakRequested.load() || resized.load() || suspendRequested.load() || continued.load();
}

enum class Wait { Ready, TimedOut, Interrupted, Failed };

// Polls one descriptor with the handled signals unblocked only for the
// wait itself, so that a signal arriving just before it still wakes it.
// `interrupted` says which of the signals' flags end the wait; no timeout
// waits without bound.
Wait waitUntilReady(pollfd& descriptor, std::optional<std::int64_t> timeoutMs,
                    bool (*interrupted)()) {
    const sigset_t handled = handledSignals();
    sigset_t unblocked;
    ::sigprocmask(SIG_BLOCK, &handled, &unblocked);
    int ready = -1;
    int error = EINTR;
    if (!interrupted()) {
        timespec timeout{};
        if (timeoutMs) {
            timeout.tv_sec = *timeoutMs / 1000;
            timeout.tv_nsec = (*timeoutMs % 1000) * 1000000;
        }
        ready = ::ppoll(&descriptor, 1, timeoutMs ? &timeout : nullptr, &unblocked);
        error = errno;
    }
    ::sigprocmask(SIG_SETMASK, &unblocked, nullptr);
    if (ready > 0) return Wait::Ready;
    if (ready == 0) return Wait::TimedOut;
    return error == EINTR ? Wait::Interrupted : Wait::Failed;
}

// The time a terminal gets to take the output once a break is requested.
constexpr std::int64_t kBreakDrainMs = 200;

// Output without blocking for as long as it exists. The flag belongs to the
// open terminal, which the shell shares, so it is set only around the
// program's own writes and put back right after them.
class NonBlockingOutput {
  public:
    NonBlockingOutput() : flags_(::fcntl(kOutput, F_GETFL)) {
        if (changes()) {
            outputFlagsForCrash.store(flags_);
            ::fcntl(kOutput, F_SETFL, flags_ | O_NONBLOCK);
        }
    }
    ~NonBlockingOutput() {
        if (changes()) {
            ::fcntl(kOutput, F_SETFL, flags_);
            outputFlagsForCrash.store(-1);
        }
    }
    NonBlockingOutput(const NonBlockingOutput&) = delete;
    NonBlockingOutput& operator=(const NonBlockingOutput&) = delete;

  private:
    bool changes() const { return flags_ >= 0 && (flags_ & O_NONBLOCK) == 0; }
    int flags_;
};

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

SignalHandlers::SignalHandlers() {
    // No SA_RESTART: a signal must wake the key wait.
    for (int s : kBreakSignals) install(s, onBreakSignal, 0);
    install(SIGWINCH, onResize, 0);
    install(SIGTSTP, onSuspend, 0);
    install(SIGCONT, onContinue, 0);
    for (int s : kCrashSignals) install(s, onCrash, SA_RESETHAND | SA_NODEFER);
}

SignalHandlers::~SignalHandlers() {
    for (int s : kBreakSignals) uninstall(s);
    for (int s : kJobSignals) uninstall(s);
    for (int s : kCrashSignals) uninstall(s);
}

Terminal::Terminal(const CellEncoding& output, std::optional<SingleByteInput> singleByteInput)
    : renderer_(output), decoder_(std::move(singleByteInput)) {
    if (::tcgetattr(kInput, &savedModes_) != 0) {
        throw std::runtime_error("cannot read the terminal modes");
    }
    modesForCrash = savedModes_;
    modesForCrashSaved.store(true);
    console::resetBreakRequest();
    signals_.emplace();
    enterRawMode();
    checkSize();
}

Terminal::~Terminal() {
    restore();
}

// No echo and no line editing (the console does both); CR arrives as CR;
// Ctrl+S, Ctrl+Q, Ctrl+C, Ctrl+Z and Ctrl+V are ordinary characters. The
// quit character stays a signal: it is the break key. NOFLSH keeps the
// kernel from throwing away output already written when it is pressed.
void Terminal::enterRawMode() {
    termios raw = savedModes_;
    raw.c_iflag &=
        ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON | IXOFF | IXANY);
    raw.c_oflag &= ~OPOST;
    raw.c_lflag &= ~(ECHO | ECHONL | ICANON | IEXTEN);
    raw.c_lflag |= ISIG | NOFLSH;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    raw.c_cc[VINTR] = _POSIX_VDISABLE;
    raw.c_cc[VSUSP] = _POSIX_VDISABLE;
    if (raw.c_cc[VQUIT] == _POSIX_VDISABLE) raw.c_cc[VQUIT] = kDefaultQuitCharacter;
    // TCSADRAIN, not TCSAFLUSH: keys typed ahead must survive.
    ::tcsetattr(kInput, TCSADRAIN, &raw);
}

void Terminal::restore() {
    if (restored_) return;
    restored_ = true;
    const std::string bytes =
        lastScreen_ ? renderer_.restore() : std::string(sequences::kShowCursor);
    if (outputGivenUp_) {
        writeOnce(bytes);
    } else {
        writeOut(bytes);
    }
    // Waiting for a drain that cannot come would hold the program up.
    ::tcsetattr(kInput, outputGivenUp_ ? TCSANOW : TCSADRAIN, &savedModes_);
}

// One attempt without waiting, for the restore bytes after the output was
// given up: on a terminal that reads again they are all it needs.
void Terminal::writeOnce(std::string_view bytes) {
    const NonBlockingOutput nonBlocking;
    [[maybe_unused]] const ssize_t written = ::write(kOutput, bytes.data(), bytes.size());
}

void Terminal::checkSize() {
    winsize size{};
    if (::ioctl(kOutput, TIOCGWINSZ, &size) != 0 || size.ws_col == 0 || size.ws_row == 0) {
        tooSmall_ = false;  // size unknown: assume the screen fits
        columns_ = kColumns;
        return;
    }
    columns_ = size.ws_col;
    const bool wasTooSmall = tooSmall_;
    tooSmall_ = size.ws_col < kColumns || size.ws_row < kWindowRows;
    if (tooSmall_ && !wasTooSmall) noticeShown_ = false;
}

void Terminal::show(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) {
    handlePendingSignals();
    lastScreen_ = screen;
    lastCursorVisible_ = cursorVisible;
    draw(screen, changes, cursorVisible);
}

void Terminal::draw(const Screen& screen, const Screen::Changes& changes, bool cursorVisible) {
    if (tooSmall_) {
        if (!noticeShown_) writeOut(renderer_.renderTooSmall(columns_));
        noticeShown_ = true;
        return;
    }
    writeOut(renderer_.render(screen, changes, cursorVisible));
}

// Every resize repaints the whole screen from the model (or the notice).
void Terminal::redraw() {
    renderer_.invalidate();
    noticeShown_ = false;
    if (lastScreen_) draw(*lastScreen_, Screen::Changes{}, lastCursorVisible_);
}

void Terminal::handlePendingSignals() {
    if (suspendRequested.exchange(false)) suspend();
    if (continued.exchange(false)) resumeAfterStop();
    if (resized.exchange(false)) {
        checkSize();
        redraw();
    }
}

// A stop from outside: hand the terminal back as it was found, stop, and
// take it over again when continued.
void Terminal::suspend() {
    if (lastScreen_) writeOut(renderer_.restore());
    ::tcsetattr(kInput, TCSADRAIN, &savedModes_);
    setHandler(SIGTSTP, SIG_DFL, 0, nullptr);
    sigset_t tstp;
    sigemptyset(&tstp);
    sigaddset(&tstp, SIGTSTP);
    sigset_t previous;
    ::sigprocmask(SIG_UNBLOCK, &tstp, &previous);
    ::raise(SIGTSTP);
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    setHandler(SIGTSTP, onSuspend, 0, nullptr);
    continued.store(true);
}

// Continued after a stop of any kind: the shell may have changed the modes
// and the screen meanwhile.
void Terminal::resumeAfterStop() {
    enterRawMode();
    checkSize();
    redraw();
}

std::optional<Key> Terminal::waitForKey() {
    for (;;) {
        // While the notice is shown the dialog gets no key: what is typed
        // stays typed ahead until the screen can be seen again.
        if (!tooSmall_) {
            if (auto key = decoder_.takeKey()) return key;
        }
        if (gone_ || breakRequested.load()) return std::nullopt;

        // Too small, only a hang-up is watched for, so nothing is read.
        pollfd input{kInput, static_cast<short>(tooSmall_ ? 0 : POLLIN), 0};
        std::optional<std::int64_t> timeout;
        if (const auto deadline = decoder_.deadline(); deadline && !tooSmall_) {
            timeout = std::max<std::int64_t>(0, *deadline - nowMs());
        }
        switch (waitUntilReady(input, timeout, keyWaitInterrupted)) {
            case Wait::Interrupted:
                handlePendingSignals();
                if (breakRequested.load()) return std::nullopt;
                break;
            case Wait::Failed:
                terminalGone();
                return std::nullopt;
            case Wait::TimedOut:
                decoder_.timeout(nowMs());
                break;
            case Wait::Ready:
                if ((input.revents & POLLIN) != 0) {
                    readInput(nowMs());
                } else {
                    terminalGone();  // hang-up or error with nothing to read
                }
                break;
        }
    }
}

// One byte at a time, the least any key needs: the keys typed after the
// Enter that ends the dialog are still in the terminal's queue when the
// program exits, for whatever runs next. At typing speed, and even for a
// long paste, the extra system calls cost nothing noticeable.
void Terminal::readInput(std::int64_t now) {
    for (;;) {
        char byte = 0;
        const ssize_t n = ::read(kInput, &byte, 1);
        if (n == 1) {
            decoder_.feed(std::string_view(&byte, 1), now);
            return;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno == EAGAIN) return;
        terminalGone();  // end of input or a read error
        return;
    }
}

void Terminal::discardTypeAhead() {
    ::tcflush(kInput, TCIFLUSH);
    decoder_.reset();
}

// Writes without blocking in write itself and waits for room with the
// signals unblocked, so that a break request always gets through. Once a
// break is requested the output has kBreakDrainMs to go out; a terminal
// that takes none of it by then has stopped reading, and the rest of this
// output and all later output is given up.
void Terminal::writeOut(std::string_view bytes) {
    if (outputGivenUp_) return;
    const NonBlockingOutput nonBlocking;
    std::optional<std::int64_t> giveUpAt;
    while (!bytes.empty() && !gone_) {
        if (breakRequested.load() && !giveUpAt) giveUpAt = nowMs() + kBreakDrainMs;
        const ssize_t n = ::write(kOutput, bytes.data(), bytes.size());
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            terminalGone();
            return;
        }
        std::optional<std::int64_t> timeout;
        if (giveUpAt) {
            timeout = *giveUpAt - nowMs();
            if (*timeout <= 0) {
                giveUpOutput();
                return;
            }
        }
        // A break ends the wait without bound; the wait after it has its deadline.
        pollfd output{kOutput, POLLOUT, 0};
        const auto interrupted = giveUpAt ? nothingInterrupts : breakPending;
        if (waitUntilReady(output, timeout, interrupted) == Wait::Failed) terminalGone();
    }
}

// The kernel's copy of what could not be shown goes as well, where the
// terminal has one; the restore bytes may then still get through.
void Terminal::giveUpOutput() {
    outputGivenUp_ = true;
    ::tcflush(kOutput, TCOFLUSH);
}

// The terminal went away: end the program as a break does, never spin.
void Terminal::terminalGone() {
    gone_ = true;
    breakRequested.store(true);
}

}  // namespace psychotype::terminal
