// The edition a run shows, from --lang and the locale's variables.

#include "frontends/locale/message_language.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontends/cli/options.hpp"

namespace psychotype::locale {
namespace {

struct LanguageCase {
    std::vector<std::string_view> arguments;
    MessageVariables variables;
    std::string_view language;  // the short name
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, OfArgumentsAndEnvironment) {
    const cli::Options options = cli::parseOptions(GetParam().arguments);
    ASSERT_EQ(options.command, cli::Command::RunTest);
    EXPECT_EQ(chosenLanguage(options.language, GetParam().variables).shortName,
              GetParam().language);
}

constexpr std::string_view ru = "ru";
constexpr std::string_view en = "en";

MessageVariables withLang(const char* lang) {
    return {.lang = lang};
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoice,
    ::testing::Values(
        // Nothing set, and the C locale in its spellings: Russian.
        LanguageCase{{}, {}, ru}, LanguageCase{{}, withLang("C"), ru},
        LanguageCase{{}, withLang("POSIX"), ru}, LanguageCase{{}, withLang("C.UTF-8"), ru},
        // The locale's own language.
        LanguageCase{{}, withLang("en_US.UTF-8"), en}, LanguageCase{{}, withLang("en"), en},
        LanguageCase{{}, withLang("en_GB@euro"), en}, LanguageCase{{}, withLang("ru_RU.UTF-8"), ru},
        LanguageCase{{}, withLang("xx_XX.UTF-8"), ru},
        // Not English: a name that only begins with the letters.
        LanguageCase{{}, withLang("eng"), ru}, LanguageCase{{}, withLang("en-US"), ru},
        // LC_ALL before LC_MESSAGES before LANG; an empty one counts as unset.
        LanguageCase{{}, {.lcAll = "ru_RU.UTF-8", .lcMessages = "en_US", .lang = "en_US"}, ru},
        LanguageCase{{}, {.lcAll = "", .lcMessages = "en_US.UTF-8", .lang = "ru_RU"}, en},
        LanguageCase{{}, {.lcAll = "", .lcMessages = "", .lang = "en_US.UTF-8"}, en},
        // LANGUAGE's first entry before all of them, unless the locale is C.
        LanguageCase{{}, {.language = "en", .lang = "ru_RU.UTF-8"}, en},
        LanguageCase{{}, {.language = "ru:en", .lang = "en_US.UTF-8"}, ru},
        LanguageCase{{}, {.language = "::en_GB:ru", .lang = "ru_RU.UTF-8"}, en},
        LanguageCase{{}, {.language = "xx:en", .lcAll = "en_US.UTF-8"}, ru},
        LanguageCase{{}, {.language = "", .lang = "en_US.UTF-8"}, en},
        LanguageCase{{}, {.language = "en"}, ru},
        LanguageCase{{}, {.language = "en", .lcAll = "C"}, ru},
        // --lang before every variable; the last one counts.
        LanguageCase{{"--lang", "en"}, withLang("ru_RU.UTF-8"), en},
        LanguageCase{{"--lang=ru"}, {.language = "en", .lang = "en_US.UTF-8"}, ru},
        LanguageCase{{"--lang", "en", "--plain", "--lang", "ru"}, {}, ru},
        LanguageCase{{"--plain", "--lang=en"}, {}, en}));

struct RefusedCase {
    std::vector<std::string_view> arguments;
    cli::Command command;
    std::string badArgument;
    std::string_view language = {};  // the short name --lang gives the message, if any
};

class LanguageRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(LanguageRefused, NamesWhatWasRefused) {
    const cli::Options options = cli::parseOptions(GetParam().arguments);
    EXPECT_EQ(options.command, GetParam().command);
    EXPECT_EQ(options.badArgument, GetParam().badArgument);
    EXPECT_EQ(options.language ? options.language->shortName : std::string_view(),
              GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Table, LanguageRefused,
    ::testing::Values(
        RefusedCase{{"--lang", "xy"}, cli::Command::RefuseLanguage, "xy"},
        RefusedCase{{"--lang", "EN"}, cli::Command::RefuseLanguage, "EN"},
        RefusedCase{{"--lang=en_US"}, cli::Command::RefuseLanguage, "en_US"},
        RefusedCase{{"--lang"}, cli::Command::RefuseMissingValue, "--lang"},
        RefusedCase{{"--lang="}, cli::Command::RefuseLanguage, ""},
        RefusedCase{{"--help", "--lang", "xx"}, cli::Command::RefuseLanguage, "xx"},
        RefusedCase{{"--lang", "--help"}, cli::Command::RefuseLanguage, "--help"},
        RefusedCase{{"--", "--lang", "en"}, cli::Command::RefuseOperand, "--lang"},
        // A --lang that names an edition, before or after the refusal.
        RefusedCase{{"--lang", "en", "x"}, cli::Command::RefuseOperand, "x", en},
        RefusedCase{{"x", "--lang", "en"}, cli::Command::RefuseOperand, "x", en},
        RefusedCase{{"--lang", "xx", "--lang=ru"}, cli::Command::RefuseLanguage, "xx", ru},
        RefusedCase{{"--lang=en", "--lang"}, cli::Command::RefuseMissingValue, "--lang", en},
        // Here "--lang" is the limit's value, and "en" an operand.
        RefusedCase{{"--idle-limit", "--lang", "en"}, cli::Command::RefuseLimit, "--lang"},
        RefusedCase{{"--language", "en"}, cli::Command::RefuseOption, "--language"}));

}  // namespace
}  // namespace psychotype::locale
