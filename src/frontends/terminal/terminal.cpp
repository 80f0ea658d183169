#include "frontends/terminal/terminal.hpp"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <span>
#include <stdexcept>
#include <utility>

#include "console/terminal_sequences.hpp"

namespace psychotype::terminal {

using console::Input;
using console::InputEvent;
using posix::Wait;
namespace sequences = console::sequences;

namespace {

constexpr int kInput = STDIN_FILENO;
constexpr int kOutput = STDOUT_FILENO;
constexpr cc_t kDefaultQuitCharacter = 0x1C;  // Ctrl+Backslash

// Set by the signal handlers, acted on by the single thread.
std::atomic<bool> resized{false};
std::atomic<bool> suspendRequested{false};
std::atomic<bool> continued{false};

// What a crash handler puts back, from what is already in memory: the
// modes, and the output's file status flags while a write on the shared
// descriptor has made it non-blocking (-1 otherwise).
termios modesForCrash{};
std::atomic<bool> modesForCrashSaved{false};
std::atomic<int> outputForCrash{kOutput};
std::atomic<int> outputFlagsForCrash{-1};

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
    [[maybe_unused]] auto written =
        ::write(outputForCrash.load(), kRestore.data(), kRestore.size());
    if (modesForCrashSaved.load()) ::tcsetattr(kInput, TCSANOW, &modesForCrash);
    if (const int flags = outputFlagsForCrash.load(); flags >= 0) ::fcntl(kOutput, F_SETFL, flags);
    ::raise(signal);
}

// No SA_RESTART: a signal must wake the key wait and a wait for room. The
// handlers, and the signals a wait unblocks, come from this one list. Every
// catchable signal that would otherwise end the program ends it as the
// break key does, so that none of them leaves the terminal in raw mode; the
// program uses none of them for anything else.
constexpr posix::HandlerSetting kWaitEndingHandlers[] = {
    {SIGQUIT, posix::onEndingSignal, 0},
    {SIGINT, posix::onEndingSignal, 0},
    {SIGTERM, posix::onEndingSignal, 0},
    {SIGHUP, posix::onEndingSignal, 0},
    {SIGUSR1, posix::onEndingSignal, 0},
    {SIGUSR2, posix::onEndingSignal, 0},
    {SIGALRM, posix::onEndingSignal, 0},
    {SIGVTALRM, posix::onEndingSignal, 0},
    {SIGPROF, posix::onEndingSignal, 0},
    {SIGXCPU, posix::onEndingSignal, 0},
    {SIGXFSZ, posix::onEndingSignal, 0},
    {SIGPIPE, posix::onEndingSignal, 0},
    {SIGWINCH, onResize, 0},
    {SIGTSTP, onSuspend, 0},
    {SIGCONT, onContinue, 0},
};

constexpr int kCrashFlags = SA_RESETHAND | SA_NODEFER;
constexpr posix::HandlerSetting kCrashHandlers[] = {
    {SIGSEGV, onCrash, kCrashFlags}, {SIGBUS, onCrash, kCrashFlags}, {SIGFPE, onCrash, kCrashFlags},
    {SIGABRT, onCrash, kCrashFlags}, {SIGILL, onCrash, kCrashFlags},
};

const sigset_t& handledSignals() {
    static const sigset_t set = posix::signalSet(kWaitEndingHandlers);
    return set;
}

bool breakPending() {
    return posix::endingSignalArrived();
}

bool nothingInterrupts() {
    return false;
}

bool keyWaitInterrupted() {
    return posix::breakSignalPending() || resized.load() || suspendRequested.load() ||
           continued.load();
}

// The time a terminal gets to take the output once a break is requested.
constexpr std::int64_t kBreakDrainMs = 200;

// For output on the shared descriptor only: it is non-blocking for as long
// as this exists. The flag belongs to the open file, which the shell
// shares, so it is set only around each of the program's write calls.
class NonBlockingOutput {
  public:
    explicit NonBlockingOutput(const OutputFile& output)
        : flags_(output.ownFile() ? -1 : ::fcntl(output.descriptor(), F_GETFL)),
          descriptor_(output.descriptor()) {
        if (changes()) {
            outputFlagsForCrash.store(flags_);
            ::fcntl(descriptor_, F_SETFL, flags_ | O_NONBLOCK);
        }
    }
    ~NonBlockingOutput() {
        if (changes()) {
            ::fcntl(descriptor_, F_SETFL, flags_);
            outputFlagsForCrash.store(-1);
        }
    }
    NonBlockingOutput(const NonBlockingOutput&) = delete;
    NonBlockingOutput& operator=(const NonBlockingOutput&) = delete;

  private:
    bool changes() const { return flags_ >= 0 && (flags_ & O_NONBLOCK) == 0; }
    int flags_;
    int descriptor_;
};

bool sameDevice(int a, int b) {
    struct stat first {};
    struct stat second {};
    return ::fstat(a, &first) == 0 && ::fstat(b, &second) == 0 && S_ISCHR(first.st_mode) &&
           first.st_rdev == second.st_rdev;
}

}  // namespace

OutputFile::OutputFile(int descriptor) : descriptor_(descriptor) {
    const char* name = ::ttyname(descriptor);
    if (name == nullptr) return;
    const int own = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC | O_NONBLOCK);
    if (own < 0) return;
    if (!sameDevice(own, descriptor)) {
        ::close(own);
        return;
    }
    descriptor_ = own;
    own_ = true;
}

OutputFile::~OutputFile() {
    if (own_) ::close(descriptor_);
}

Terminal::Terminal(posix::RunLimits limits)
    : output_(kOutput), limits_(limits, posix::monotonicMs()) {
    if (::tcgetattr(kInput, &savedModes_) != 0) {
        throw std::runtime_error("cannot read the terminal modes");
    }
    modesForCrash = savedModes_;
    modesForCrashSaved.store(true);
    outputForCrash.store(output_.descriptor());
    posix::clearEndingSignals();
    signals_.emplace(std::initializer_list<std::span<const posix::HandlerSetting>>{
        kWaitEndingHandlers, kCrashHandlers});
    enterRawMode();
}

Terminal::~Terminal() {
    // Waiting for a drain that cannot come would hold the program up.
    ::tcsetattr(kInput, outputGivenUp_ ? TCSANOW : TCSADRAIN, &savedModes_);
    outputForCrash.store(kOutput);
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

std::optional<console::TerminalSize> Terminal::size() {
    winsize size{};
    if (::ioctl(output_.descriptor(), TIOCGWINSZ, &size) != 0) return std::nullopt;
    return console::TerminalSize{size.ws_col, size.ws_row};
}

// The terminal's queue alone: bytes the program holds were typed in its
// own modes. (Held bytes come first, so after a stop with some held the
// count falls on them: an LF among them would be taken for Enter. Bytes are
// held only while the output waits for room with a paste's worth typed.)
std::size_t Terminal::bytesTypedAhead() {
    return bytesWaiting();
}

console::TerminalNews Terminal::takeNews() {
    console::TerminalNews news;
    news.stopRequested = suspendRequested.exchange(false);
    if (continued.exchange(false)) {
        // The shell may have changed the modes meanwhile.
        enterRawMode();
        news.continued = true;
    }
    news.resized = resized.exchange(false);
    return news;
}

// The terminal as it was found, a stop, and raw mode again once continued.
void Terminal::stop() {
    ::tcsetattr(kInput, TCSADRAIN, &savedModes_);
    posix::setHandler(SIGTSTP, SIG_DFL, 0);
    const sigset_t tstp = posix::signalSet({SIGTSTP});
    sigset_t previous;
    ::sigprocmask(SIG_UNBLOCK, &tstp, &previous);
    ::raise(SIGTSTP);
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    posix::setHandler(SIGTSTP, onSuspend, 0);
    continued.store(true);
}

Input Terminal::waitForInput(std::optional<std::int64_t> deadlineMs) {
    if (gone_) return Input{InputEvent::Ended, {}, posix::monotonicMs()};
    if (!held_.empty()) {
        return Input{InputEvent::Bytes, std::exchange(held_, {}), posix::monotonicMs()};
    }
    if (bytesWaiting() == 0) {
        const std::optional<std::int64_t> until =
            posix::earliest(limits_.pendingDeadline(), deadlineMs);
        pollfd input{kInput, POLLIN, 0};
        const std::optional<std::int64_t> timeout = posix::msUntil(until, posix::monotonicMs());
        const Wait wait =
            posix::waitUntilReady(input, timeout, handledSignals(), keyWaitInterrupted);
        const std::int64_t now = posix::monotonicMs();
        switch (wait) {
            case Wait::Interrupted:
                return Input{InputEvent::Interrupted, {}, now};
            case Wait::TimedOut:
                if (const auto limit = limits_.pendingDeadline(); !limit || now < *limit) {
                    return Input{InputEvent::Deadline, {}, now};
                }
                limits_.check(now);
                return Input{InputEvent::Interrupted, {}, now};
            case Wait::Failed:
                terminalGone();
                return Input{InputEvent::Ended, {}, now};
            case Wait::Ready:
                if ((input.revents & POLLIN) == 0) {  // hang-up or error with nothing to read
                    terminalGone();
                    return Input{InputEvent::Ended, {}, now};
                }
                break;
        }
    }
    return readTyped();
}

std::size_t Terminal::bytesWaiting() const {
    int waiting = 0;
    if (::ioctl(kInput, FIONREAD, &waiting) != 0 || waiting < 0) return 0;
    return static_cast<std::size_t>(waiting);
}

// One byte, the least any key needs, unless a paste waits: then all of it.
// A read of no more than waits returns at once; with nothing waiting (the
// end of input) it tells the end.
Input Terminal::readTyped() {
    const std::size_t waiting = bytesWaiting();
    char buffer[4096];
    const std::size_t wanted = waiting >= kPasteBytes ? std::min(waiting, sizeof buffer) : 1;
    const ssize_t n = ::read(kInput, buffer, wanted);
    const std::int64_t now = posix::monotonicMs();
    if (n > 0) {
        limits_.keyTyped(now);
        return Input{InputEvent::Bytes, std::string(buffer, static_cast<std::size_t>(n)), now};
    }
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) {
        return Input{InputEvent::Interrupted, {}, now};
    }
    terminalGone();  // the end of input or a read error
    return Input{InputEvent::Ended, {}, now};
}

// While the output waits for room, keys typed pile up in the terminal's
// queue; once it holds a paste's worth they are taken into the program's
// own, so that the terminal always has room for the break key (which it
// acts on only as it takes the key into its queue).
void Terminal::holdTypedWhileWaiting(std::size_t waiting) {
    char buffer[4096];
    const ssize_t n = ::read(kInput, buffer, std::min(waiting, sizeof buffer));
    if (n <= 0) return;
    limits_.keyTyped(posix::monotonicMs());
    const std::size_t room = kMostHeldBytes - std::min(kMostHeldBytes, held_.size());
    held_.append(buffer, std::min(room, static_cast<std::size_t>(n)));
}

void Terminal::discardInput() {
    ::tcflush(kInput, TCIFLUSH);
    held_.clear();
}

// Writes without blocking in write itself and waits for room with the
// signals unblocked, so that a break request always gets through. Once a
// break is requested the output has kBreakDrainMs to go out; a terminal
// that takes none of it by then has stopped reading, and the rest of this
// output and all later output is given up.
void Terminal::write(std::string_view bytes) {
    if (outputGivenUp_) return;
    std::optional<std::int64_t> giveUpAt;
    while (!bytes.empty() && !gone_) {
        // A limit that ran out ends the run as a break does, and the writes
        // on its way out get the time a break gives them.
        limits_.check(posix::monotonicMs());
        if ((breakPending() || limits_.ranOut()) && !giveUpAt) {
            giveUpAt = posix::monotonicMs() + kBreakDrainMs;
        }
        const ssize_t n = writeWithoutBlocking(bytes);
        if (n > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && errno != EAGAIN) {
            terminalGone();
            return;
        }
        if (giveUpAt && *giveUpAt <= posix::monotonicMs()) {
            giveUpOutput();
            return;
        }
        waitForRoom(giveUpAt);
    }
}

// Until the output has room, a signal that ends the wait, the limit's end
// or the moment to give up. Typed keys are watched meanwhile: below a
// paste's worth they stay in the terminal's queue, looked at again every
// kHeldCheckMs, and beyond it they are taken into the program's own.
void Terminal::waitForRoom(std::optional<std::int64_t> giveUpAt) {
    constexpr std::int64_t kHeldCheckMs = 100;
    const std::size_t waiting = bytesWaiting();
    if (waiting >= kPasteBytes) holdTypedWhileWaiting(waiting);
    std::optional<std::int64_t> until = giveUpAt ? giveUpAt : limits_.pendingDeadline();
    const bool keysWaiting = waiting > 0 && waiting < kPasteBytes;
    const std::int64_t now = posix::monotonicMs();
    if (keysWaiting && (!until || *until > now + kHeldCheckMs)) until = now + kHeldCheckMs;
    pollfd watched[] = {{output_.descriptor(), POLLOUT, 0}, {kInput, POLLIN, 0}};
    const std::span<pollfd> descriptors(watched, keysWaiting ? 1 : 2);
    const std::optional<std::int64_t> timeout = posix::msUntil(until, now);
    // A break ends the wait without bound; the wait after it has its deadline.
    const auto interrupted = giveUpAt ? nothingInterrupts : breakPending;
    if (posix::waitUntilReady(descriptors, timeout, handledSignals(), interrupted) ==
        Wait::Failed) {
        terminalGone();
    }
}

// Given up before or while these bytes went out, they get one more
// attempt of their own: they are all a terminal that reads again needs.
void Terminal::writeLast(std::string_view bytes) {
    if (!outputGivenUp_) write(bytes);
    if (outputGivenUp_) writeOnce(bytes);
}

// One attempt without waiting, for the restore bytes after the output was
// given up: on a terminal that reads again they are all it needs.
void Terminal::writeOnce(std::string_view bytes) {
    [[maybe_unused]] const ssize_t written = writeWithoutBlocking(bytes);
}

// One write call that cannot block. On the descriptor shared with the shell
// the flag is set for this call alone: a wait for room with it set would
// give every other writer on the terminal EAGAIN meanwhile, and the shell
// too if the program were stopped in it.
ssize_t Terminal::writeWithoutBlocking(std::string_view bytes) {
    const NonBlockingOutput nonBlocking(output_);
    return ::write(output_.descriptor(), bytes.data(), bytes.size());
}

// The kernel's copy of what could not be shown goes as well, where the
// terminal has one; the restore bytes may then still get through.
void Terminal::giveUpOutput() {
    outputGivenUp_ = true;
    ::tcflush(output_.descriptor(), TCOFLUSH);
}

// The terminal went away: end the program as a break does, never spin.
void Terminal::terminalGone() {
    gone_ = true;
    goneNotReported_ = true;
}

bool Terminal::takeBreakRequest() {
    const bool signalled = posix::takeBreakSignal();
    const bool limit = limits_.takeRunOut();
    return std::exchange(goneNotReported_, false) || limit || signalled;
}

}  // namespace psychotype::terminal
