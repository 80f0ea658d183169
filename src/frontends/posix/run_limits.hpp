#pragma once
// Limits on how long one run may last, for a host that offers the test to
// visitors: an end after so long without a typed key, and an end after so
// long in all. Both are off unless the command line sets them; a limit that
// runs out ends the run as the break key does. Pure: the front end brings
// the time, on the clock of its waits.

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace psychotype::posix {

struct RunLimits {
    std::optional<std::int64_t> idleMs;   // without a typed key
    std::optional<std::int64_t> totalMs;  // from the start of the run

    friend bool operator==(const RunLimits&, const RunLimits&) = default;
};

// A limit's length as the command line gives it: whole minutes ("30"), or
// whole seconds with an "s" after the number ("90s"); from 1 up to
// 100000 minutes, or as many seconds.
std::optional<std::int64_t> parseLimitMs(std::string_view text);

// The earlier of two moments, either of which may be none.
std::optional<std::int64_t> earliest(std::optional<std::int64_t> a, std::optional<std::int64_t> b);

// The limits of one run: when it started and when a key was typed last.
class LimitClock {
  public:
    LimitClock(RunLimits limits, std::int64_t startMs)
        : limits_(limits), startMs_(startMs), lastKeyMs_(startMs) {}

    void keyTyped(std::int64_t nowMs) { lastKeyMs_ = nowMs; }

    // The moment the first limit runs out; nothing when no limit is set.
    std::optional<std::int64_t> deadline() const;

    bool runOut(std::int64_t nowMs) const;

    // Looked at on the front end's clock, a limit that has run out stays
    // run out: it sets no moment to wait for from then on, and the run is
    // told once, as a break request it takes (takeRunOut). It ends this run
    // alone, not the process.
    void check(std::int64_t nowMs) {
        if (!ranOut_ && runOut(nowMs)) ranOut_ = notTaken_ = true;
    }
    bool ranOut() const { return ranOut_; }
    bool runOutNotTaken() const { return notTaken_; }
    bool takeRunOut() { return std::exchange(notTaken_, false); }
    // The moment to wait for: the deadline, until a limit has run out.
    std::optional<std::int64_t> pendingDeadline() const {
        return ranOut_ ? std::nullopt : deadline();
    }

  private:
    RunLimits limits_;
    std::int64_t startMs_;
    std::int64_t lastKeyMs_;
    bool ranOut_ = false;
    bool notTaken_ = false;
};

}  // namespace psychotype::posix
