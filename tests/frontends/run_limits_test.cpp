// The limits of a run: the lengths the command line takes, and when a run
// with them set has run out, at times passed in.

#include "frontends/posix/run_limits.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace psychotype::posix {
namespace {

constexpr std::int64_t kMinute = 60000;

struct LengthCase {
    std::string_view text;
    std::optional<std::int64_t> ms;
};

class ParseLimit : public ::testing::TestWithParam<LengthCase> {};

TEST_P(ParseLimit, Of) {
    EXPECT_EQ(parseLimitMs(GetParam().text), GetParam().ms);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseLimit,
    ::testing::Values(LengthCase{"30", 30 * kMinute}, LengthCase{"1", kMinute},
                      LengthCase{"007", 7 * kMinute}, LengthCase{"90s", 90000},
                      LengthCase{"1s", 1000}, LengthCase{"100000", 100000 * kMinute},
                      LengthCase{"6000000s", 100000 * kMinute},
                      // Refused: nothing, no number, zero, too long, other units, signs.
                      LengthCase{"", std::nullopt}, LengthCase{"s", std::nullopt},
                      LengthCase{"0", std::nullopt}, LengthCase{"0s", std::nullopt},
                      LengthCase{"100001", std::nullopt}, LengthCase{"6000001s", std::nullopt},
                      LengthCase{"99999999999999999999", std::nullopt},
                      LengthCase{"5m", std::nullopt}, LengthCase{"2h", std::nullopt},
                      LengthCase{"1.5", std::nullopt}, LengthCase{"-1", std::nullopt},
                      LengthCase{"+1", std::nullopt}, LengthCase{" 1", std::nullopt},
                      LengthCase{"1ss", std::nullopt}, LengthCase{"S1", std::nullopt}));

TEST(LimitClock, WithoutLimitsNeverRunsOut) {
    const LimitClock clock({}, 1000);
    EXPECT_EQ(clock.deadline(), std::nullopt);
    EXPECT_FALSE(clock.runOut(INT64_MAX));
}

// Each key typed starts the idle time again; the time in all counts from
// the start whatever is typed; the earlier of the two ends the run.
TEST(LimitClock, IdleTimeCountsFromTheLastKeyAndTheTotalFromTheStart) {
    LimitClock clock({.idleMs = 10 * kMinute, .totalMs = 25 * kMinute}, 1000);
    EXPECT_EQ(clock.deadline(), 1000 + 10 * kMinute);
    EXPECT_FALSE(clock.runOut(1000 + 10 * kMinute - 1));
    EXPECT_TRUE(clock.runOut(1000 + 10 * kMinute));

    clock.keyTyped(1000 + 9 * kMinute);
    EXPECT_EQ(clock.deadline(), 1000 + 19 * kMinute);
    EXPECT_FALSE(clock.runOut(1000 + 10 * kMinute));
    clock.keyTyped(1000 + 18 * kMinute);
    EXPECT_EQ(clock.deadline(), 1000 + 25 * kMinute);  // the total comes first now
    EXPECT_TRUE(clock.runOut(1000 + 25 * kMinute));
}

TEST(LimitClock, EitherLimitAlone) {
    LimitClock idle({.idleMs = 5000, .totalMs = std::nullopt}, 0);
    idle.keyTyped(1000000);
    EXPECT_EQ(idle.deadline(), 1005000);
    LimitClock total({.idleMs = std::nullopt, .totalMs = 5000}, 0);
    total.keyTyped(4000);
    EXPECT_EQ(total.deadline(), 5000);
}

// A limit that ran out stays run out whatever is typed after it: it sets no
// moment to wait for any more, and the run is told once.
TEST(LimitClock, RunOutOnceAndToldOnce) {
    LimitClock clock({.idleMs = 5000, .totalMs = std::nullopt}, 0);
    clock.check(4999);
    EXPECT_FALSE(clock.ranOut());
    EXPECT_EQ(clock.pendingDeadline(), 5000);
    EXPECT_FALSE(clock.takeRunOut());

    clock.check(5000);
    EXPECT_TRUE(clock.ranOut());
    EXPECT_TRUE(clock.runOutNotTaken());
    EXPECT_EQ(clock.pendingDeadline(), std::nullopt);
    clock.keyTyped(6000);
    clock.check(6000);
    EXPECT_TRUE(clock.ranOut());
    EXPECT_EQ(clock.pendingDeadline(), std::nullopt);
    EXPECT_TRUE(clock.takeRunOut());
    EXPECT_FALSE(clock.takeRunOut());
    clock.check(20000);
    EXPECT_FALSE(clock.takeRunOut());
}

TEST(Earliest, OfTwoMomentsEitherOfWhichMayBeNone) {
    EXPECT_EQ(earliest(std::nullopt, std::nullopt), std::nullopt);
    EXPECT_EQ(earliest(7, std::nullopt), 7);
    EXPECT_EQ(earliest(std::nullopt, 7), 7);
    EXPECT_EQ(earliest(9, 7), 7);
}

}  // namespace
}  // namespace psychotype::posix
