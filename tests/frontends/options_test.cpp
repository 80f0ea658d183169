// The command line and the choice of mode.

#include "frontends/cli/options.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace psychotype::cli {
namespace {

struct OptionsCase {
    std::vector<std::string_view> arguments;
    Command command;
    bool plain;
    std::string badArgument;
};

class ParseOptions : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ParseOptions, OfArguments) {
    const Options options = parseOptions(GetParam().arguments);
    EXPECT_EQ(options.command, GetParam().command);
    EXPECT_EQ(options.plain, GetParam().plain);
    EXPECT_EQ(options.badArgument, GetParam().badArgument);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ParseOptions,
    ::testing::Values(OptionsCase{{}, Command::RunTest, false, ""},
                      OptionsCase{{"--plain"}, Command::RunTest, true, ""},
                      OptionsCase{{"--plain", "--plain"}, Command::RunTest, true, ""},
                      OptionsCase{{"--help"}, Command::ShowHelp, false, ""},
                      OptionsCase{{"--version"}, Command::ShowVersion, false, ""},
                      OptionsCase{{"--version", "--help"}, Command::ShowHelp, false, ""},
                      OptionsCase{{"--plain", "--version"}, Command::ShowVersion, true, ""},
                      OptionsCase{{"-h"}, Command::RefuseArgument, false, "-h"},
                      OptionsCase{{"--help", "--pla"}, Command::RefuseArgument, false, "--pla"},
                      OptionsCase{{"--plain", "x", "y"}, Command::RefuseArgument, true, "x"},
                      OptionsCase{{"--"}, Command::RefuseArgument, false, "--"},
                      OptionsCase{{""}, Command::RefuseArgument, false, ""},
                      OptionsCase{{"--PLAIN"}, Command::RefuseArgument, false, "--PLAIN"}));

struct ModeCase {
    bool plainRequested;
    bool inputIsTerminal;
    bool outputIsTerminal;
    const char* term;
    bool plain;
};

class ChoosesPlainMode : public ::testing::TestWithParam<ModeCase> {};

TEST_P(ChoosesPlainMode, Of) {
    const ModeCase& c = GetParam();
    EXPECT_EQ(choosesPlainMode(c.plainRequested, c.inputIsTerminal, c.outputIsTerminal, c.term),
              c.plain);
}

INSTANTIATE_TEST_SUITE_P(Table, ChoosesPlainMode,
                         ::testing::Values(ModeCase{false, true, true, "xterm-256color", false},
                                           ModeCase{true, true, true, "xterm", true},
                                           ModeCase{false, false, true, "xterm", true},
                                           ModeCase{false, true, false, "xterm", true},
                                           ModeCase{false, true, true, "dumb", true},
                                           ModeCase{false, true, true, "", true},
                                           ModeCase{false, true, true, nullptr, true},
                                           ModeCase{false, true, true, "dumb-ish", false}));

TEST(PrintableArgument, ControlCharactersBecomeQuestionMarks) {
    EXPECT_EQ(printableArgument("--x\x1b[2J\x07\x7F", true), "--x?[2J??");
    EXPECT_EQ(printableArgument("\xC2\x9B"
                                "31m\xC2\xA0ж",
                                true),
              "?31m\xC2\xA0ж");
    // In a single-byte encoding 0xC2 0x9B are two letters.
    EXPECT_EQ(printableArgument("\xC2\x9B", false), "\xC2\x9B");
}

}  // namespace
}  // namespace psychotype::cli
