#pragma once
// The break request: one flag, set at any moment (from a signal handler
// too), tested and cleared by the console's checkBreak.

#include <atomic>

namespace psychotype::console {

inline std::atomic<bool> breakRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

inline void requestBreak() {
    breakRequested.store(true);
}

// For a front end starting a run and for tests: no break is pending.
inline void resetBreakRequest() {
    breakRequested.store(false);
}

}  // namespace psychotype::console
