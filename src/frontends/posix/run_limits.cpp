/*
 * Turns limit texts into milliseconds and works out when a run's idle or total limit ends, reading
 * no clock itself.
 */
#include "frontends/posix/run_limits.hpp"

#include <algorithm>

namespace psychotype::posix {

namespace {

constexpr std::int64_t kMsPerSecond = 1000;
constexpr std::int64_t kMsPerMinute = 60 * kMsPerSecond;
constexpr std::int64_t kMostMinutes = 100000;  // about ten weeks

}  // namespace

std::optional<std::int64_t> parseLimitMs(std::string_view text) {
    std::int64_t unitMs = kMsPerMinute;
    if (text.ends_with('s')) {
        unitMs = kMsPerSecond;
        text.remove_suffix(1);
    }
    // The cap in the chosen unit: 100000 for minutes, 6000000 for seconds.
    const std::int64_t most = kMostMinutes * kMsPerMinute / unitMs;
    // Catches a lone "s" too, which is empty once the suffix is gone.
    if (text.empty()) return std::nullopt;
    std::int64_t count = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        count = count * 10 + (c - '0');
        // Checked after each digit, so a long number stops here before count can overflow.
        if (count > most) return std::nullopt;
    }
    if (count == 0) return std::nullopt;
    return count * unitMs;
}

std::optional<std::int64_t> earliest(std::optional<std::int64_t> a, std::optional<std::int64_t> b) {
    if (!a) return b;
    if (!b) return a;
    return std::min(*a, *b);
}

std::optional<std::int64_t> LimitClock::deadline() const {
    std::optional<std::int64_t> idleEnd;
    std::optional<std::int64_t> totalEnd;
    if (limits_.idleMs) idleEnd = lastKeyMs_ + *limits_.idleMs;
    if (limits_.totalMs) totalEnd = startMs_ + *limits_.totalMs;
    return earliest(idleEnd, totalEnd);
}

bool LimitClock::runOut(std::int64_t nowMs) const {
    const std::optional<std::int64_t> moment = deadline();
    // The deadline itself counts as run out; with no limit set this is false.
    return moment && nowMs >= *moment;
}

}  // namespace psychotype::posix
