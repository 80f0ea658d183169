// The command line and the choice of mode.

#include "frontends/cli/options.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace psychotype::cli {
namespace {

// One command line without the program's name, and what parsing it must give. The views point at
// string literals, which live for the whole run, so a case can be copied freely.
struct OptionsCase {
    std::vector<std::string_view> arguments;
    Command command;
    // Expected on refused lines too: a --plain read before the refusal still counts, so "--plain x
    // y" gives true, while one after "--" is an operand and gives false.
    bool plain;
    // Empty when nothing is refused, but also when the refused argument is itself "", so only the
    // command tells the two apart.
    std::string badArgument;
};

class ParseOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptions, OfArguments) {
    const Options options = parseOptions(GetParam().arguments);
    EXPECT_EQ(options.command, GetParam().command);
    EXPECT_EQ(options.plain, GetParam().plain);
    EXPECT_EQ(options.badArgument, GetParam().badArgument);
}

// Options match whole and in exact case: "--pla", "-hV" and "--PLAIN" are refused under their full
// spelling. A refusal outranks a request for help, as "--help extra" shows. Of two bad operands
// the first is named, so "x y" gives "x". A second "--" is an operand, since the first has already
// ended the options.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseOptions,
    ::testing::Values(OptionsCase{{}, Command::RunTest, false, ""},
                      OptionsCase{{"--plain"}, Command::RunTest, true, ""},
                      OptionsCase{{"--plain", "--plain"}, Command::RunTest, true, ""},
                      OptionsCase{{"--help"}, Command::ShowHelp, false, ""},
                      OptionsCase{{"-h"}, Command::ShowHelp, false, ""},
                      OptionsCase{{"--version"}, Command::ShowVersion, false, ""},
                      OptionsCase{{"-V"}, Command::ShowVersion, false, ""},
                      OptionsCase{{"--version", "--help"}, Command::ShowHelp, false, ""},
                      OptionsCase{{"-V", "-h", "--"}, Command::ShowHelp, false, ""},
                      OptionsCase{{"--plain", "--version"}, Command::ShowVersion, true, ""},
                      // "--" ends the options; the program takes no operands.
                      OptionsCase{{"--"}, Command::RunTest, false, ""},
                      OptionsCase{{"--plain", "--"}, Command::RunTest, true, ""},
                      OptionsCase{{"--", "--plain"}, Command::RefuseOperand, false, "--plain"},
                      OptionsCase{{"--", "--"}, Command::RefuseOperand, false, "--"},
                      OptionsCase{{"--plain", "x", "y"}, Command::RefuseOperand, true, "x"},
                      OptionsCase{{"--help", "extra"}, Command::RefuseOperand, false, "extra"},
                      OptionsCase{{"-"}, Command::RefuseOperand, false, "-"},
                      OptionsCase{{""}, Command::RefuseOperand, false, ""},
                      OptionsCase{{"--help", "--pla"}, Command::RefuseOption, false, "--pla"},
                      OptionsCase{{"-hV"}, Command::RefuseOption, false, "-hV"},
                      OptionsCase{{"-H"}, Command::RefuseOption, false, "-H"},
                      OptionsCase{{"--PLAIN"}, Command::RefuseOption, false, "--PLAIN"}));

struct ModeCase {
    bool plainRequested;
    bool inputIsTerminal;
    bool outputIsTerminal;
    // A pointer rather than a string, so that a case can pass nullptr for a variable that is not
    // set, as getenv reports it.
    const char* term;
    bool plain;
};

class ChoosesPlainMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ChoosesPlainMode, Of) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(choosesPlainMode(c.plainRequested, c.inputIsTerminal, c.outputIsTerminal, c.term),
              c.plain);
}

// The first row is the baseline for the full screen, and the rows down to the null TERM each
// change what alone must force plain mode: the request, either stream not being a terminal, or a
// TERM that is "dumb", empty or null. The last row holds the match to the whole word, so
// "dumb-ish" keeps the full screen.
INSTANTIATE_TEST_SUITE_P(Table, ChoosesPlainMode,
                         ::testing::Values(ModeCase{false, true, true, "xterm-256color", false},
                                           ModeCase{true, true, true, "xterm", true},
                                           ModeCase{false, false, true, "xterm", true},
                                           ModeCase{false, true, false, "xterm", true},
                                           ModeCase{false, true, true, "dumb", true},
                                           ModeCase{false, true, true, "", true},
                                           ModeCase{false, true, true, nullptr, true},
                                           ModeCase{false, true, true, "dumb-ish", false}));

struct LimitsCase {
    std::vector<std::string_view> arguments;
    Command command;
    // Milliseconds, the idle limit first and the total second; nullopt or {} stands for a limit
    // not set.
    posix::RunLimits limits;
    // The value when the value is bad ("ten"), but the option's own name when no value follows it.
    std::string badArgument;
};

class ParseLimits : public ::testing::TestWithParam<LimitsCase> {};

TEST_P(ParseLimits, OfArguments) {
    const Options options = parseOptions(GetParam().arguments);
    EXPECT_EQ(options.command, GetParam().command);
    EXPECT_EQ(options.limits, GetParam().limits);
    EXPECT_EQ(options.badArgument, GetParam().badArgument);
}

// A bare number counts in minutes and a trailing "s" means seconds: "120" becomes 7200000 and "5s"
// 5000.
constexpr std::int64_t kMinute = 60000;

// A repeated limit takes its last value, so 2 and then 3 gives 180000. "--time-limit=" has a
// value, an empty one, and is refused as a bad limit, whereas a bare "--time-limit" at the end is
// refused as missing its value.
INSTANTIATE_TEST_SUITE_P(
    Table, ParseLimits,
    ::testing::Values(
        LimitsCase{{}, Command::RunTest, {}, ""},
        LimitsCase{{"--idle-limit", "30"}, Command::RunTest, {30 * kMinute, std::nullopt}, ""},
        LimitsCase{
            {"--idle-limit=5s", "--time-limit=120"}, Command::RunTest, {5000, 120 * kMinute}, ""},
        LimitsCase{{"--time-limit", "2", "--plain", "--time-limit", "3"},
                   Command::RunTest,
                   {std::nullopt, 3 * kMinute},
                   ""},
        LimitsCase{{"--idle-limit", "0"}, Command::RefuseLimit, {}, "0"},
        LimitsCase{{"--idle-limit=ten"}, Command::RefuseLimit, {}, "ten"},
        LimitsCase{{"--time-limit="}, Command::RefuseLimit, {}, ""},
        // The option named when nothing follows it to be its value.
        LimitsCase{{"--time-limit"}, Command::RefuseMissingValue, {}, "--time-limit"},
        LimitsCase{{"--plain", "--idle-limit"}, Command::RefuseMissingValue, {}, "--idle-limit"},
        // The first refusal is named.
        LimitsCase{{"--idle-limit", "x", "--bogus"}, Command::RefuseLimit, {}, "x"},
        LimitsCase{{"--bogus", "--idle-limit"}, Command::RefuseOption, {}, "--bogus"},
        // The value is taken whatever it looks like, as --lang's is.
        LimitsCase{{"--idle-limit", "--help"}, Command::RefuseLimit, {}, "--help"},
        LimitsCase{{"--idle-limitx", "1"}, Command::RefuseOption, {}, "--idle-limitx"},
        LimitsCase{{"--", "--idle-limit", "1"}, Command::RefuseOperand, {}, "--idle-limit"}));

// A control character becomes its own code (shown as its PC glyph), a
// character outside the code page and broken UTF-8 a '?'.
TEST(ShownText, KeepsControlCodesAndMarksWhatTheCodePageLacks) {
    // With no single-byte table set, the input is read as UTF-8.
    const InputEncoding utf8{};
    EXPECT_EQ(shownText("--x\x1b[2J\x07\x7F", utf8), "--x\x1b[2J\x07\x7F");
    // The literal is split after \x9B because a hex escape takes every hex digit that follows, and
    // would swallow the "31". The bytes D0 B6 decode to U+0436, whose code page byte is A6.
    EXPECT_EQ(shownText("\xC2\x9B"
                        "31m\xFF\xD0\xB6\xE2\x82\xAC",
                        utf8),
              "?31m?\xA6?");  // C1 CSI, a broken byte, ж, €
    // Starts as all zeros and only ASCII is filled in, so bytes from 0x80 up keep 0, which shows
    // as '?': 9B and E9 give one mark each.
    SingleByteInput latin{};
    for (int byte = 0; byte < 0x80; ++byte) latin[byte] = static_cast<std::uint8_t>(byte);
    EXPECT_EQ(shownText("a\x9B\xE9", InputEncoding{latin}), "a??");
}

}  // namespace
}  // namespace psychotype::cli
