// The editions in plain mode: the choice of the edition by --lang and by
// the locale, the help and the refusals in each edition's words, and for
// the English edition a whole pass for each of the sixteen answer sets
// against its golden transcript, with no Cyrillic letter in anything it
// writes (the Russian transcripts are plain_test's).
//
// PSYCHOTYPE_UPDATE_GOLDEN=1 writes the transcripts instead of comparing;
// read each one before committing it.

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "program_run.hpp"

namespace psychotype::plain_testing {
namespace {

const std::filesystem::path kEnglishGolden = std::filesystem::path(PSYCHOTYPE_GOLDEN) / "en";

// The first Cyrillic letter (U+0400 to U+04FF, lead bytes D0 to D3 in
// UTF-8) in the output, if any.
std::optional<std::size_t> firstCyrillicByte(const std::string& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte >= 0xD0 && byte <= 0xD3) return i;
    }
    return std::nullopt;
}

std::string around(const std::string& out, std::size_t at) {
    const std::size_t from = out.rfind('\n', at);
    return out.substr(from == std::string::npos ? 0 : from + 1, 80);
}

struct AnswerSet {
    const char* name;  // the psychotype it shows, also the golden file's name
    const char* statements;
};

// The sixteen answer sets by the type each shows.
const AnswerSet kAnswerSets[] = {
    {"don_quixote", "2368"}, {"dumas", "2457"},      {"hugo", "1458"},   {"robespierre", "1367"},
    {"hamlet", "1468"},      {"maxim", "1357"},      {"zhukov", "2358"}, {"yesenin", "2467"},
    {"napoleon", "2458"},    {"balzac", "2367"},     {"jack", "1368"},   {"dreiser", "1457"},
    {"stierlitz", "1358"},   {"dostoevsky", "1467"}, {"huxley", "2468"}, {"gabin", "2357"},
};

// Enter at the intro, the four statements, Enter at the first half of the
// result page and "y" at its last prompt.
std::string passInput(const char* statements) {
    std::string input = "\n";
    for (const char* digit = statements; *digit != '\0'; ++digit)
        input += std::string(1, *digit) + "\n";
    return input + "\ny\n";
}

class EnglishPass : public ::testing::TestWithParam<AnswerSet> {};

TEST_P(EnglishPass, MatchesItsGoldenTranscript) {
    const Finished run = runWithInput({"--lang", "en"}, passInput(GetParam().statements));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const auto cyrillic = firstCyrillicByte(run.out);
    EXPECT_EQ(cyrillic, std::nullopt) << around(run.out, cyrillic.value_or(0));
    const std::filesystem::path golden = kEnglishGolden / (std::string(GetParam().name) + ".txt");
    if (std::getenv("PSYCHOTYPE_UPDATE_GOLDEN") != nullptr) {
        writeWhole(golden, run.out);
        return;
    }
    EXPECT_EQ(run.out, readWhole(golden));
}

INSTANTIATE_TEST_SUITE_P(EverySet, EnglishPass, ::testing::ValuesIn(kAnswerSets),
                         [](const auto& param) { return std::string(param.param.name); });

// Which edition a run shows: the intro prompt of each, as the first prompt.
enum class Shown { Russian, English };

Shown editionShown(const Finished& run) {
    return run.out.find("Назначения кнопок 'h'? ") != std::string::npos ? Shown::Russian
                                                                        : Shown::English;
}

struct ChoiceCase {
    std::vector<std::string> arguments;
    std::vector<std::string> settings;  // besides LC_ALL=C.UTF-8 unless set here
    Shown shown;
};

class EditionChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(EditionChoice, OfTheCommandLineAndTheLocale) {
    const Finished run = runWithInput(GetParam().arguments, "q\ny\n", GetParam().settings);
    EXPECT_EQ(run.status, 0);
    ASSERT_FALSE(run.out.empty());
    EXPECT_EQ(editionShown(run), GetParam().shown) << run.out;
}

// The whole table of choices is the front end's unit test; these show that
// the program reads the command line and the environment.
INSTANTIATE_TEST_SUITE_P(
    Table, EditionChoice,
    ::testing::Values(ChoiceCase{{}, {}, Shown::Russian},
                      ChoiceCase{{"--lang", "en"}, {}, Shown::English},
                      ChoiceCase{{"--lang", "ru"}, {"LC_ALL=en_US.UTF-8"}, Shown::Russian},
                      ChoiceCase{{}, {"LC_ALL=", "LANG=en_GB.UTF-8"}, Shown::English},
                      ChoiceCase{{}, {"LC_ALL=ru_RU.UTF-8", "LANGUAGE=en:ru"}, Shown::English}));

// The help and a refusal in each edition's words, written out here.
struct CommandLineCase {
    const char* name;
    std::vector<std::string> arguments;  // that ask for the edition
    std::string usage;                   // the help's first lines, the usage
    std::string refusal;                 // of --bogus
    bool cyrillic;                       // whether the help may hold Cyrillic letters
};

class CommandLineInEdition : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLineInEdition, HelpAndRefusalsAreInItsWords) {
    const CommandLineCase& c = GetParam();
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("--help");
    const Finished help = runWithInput(arguments, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with(c.usage + "\n")) << help.out;
    if (!c.cyrillic) {
        EXPECT_EQ(firstCyrillicByte(help.out), std::nullopt) << help.out;
    }
    for (const char* word : {"--plain", "--lang", "--help", "--version", "TERM"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }

    arguments.back() = "--bogus";
    const Finished unknown = runWithInput(arguments, "");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err, c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Editions, CommandLineInEdition,
    ::testing::Values(
        CommandLineCase{
            "ru",
            {"--lang", "ru"},
            "Использование: psychotype [--plain] [--lang ru|en] [--idle-limit N]\n"
            "                          [--time-limit N] [--]\n"
            "               psychotype -h | --help | -V | --version",
            "psychotype: неизвестный параметр \"--bogus\"; справка: psychotype --help\n",
            true},
        CommandLineCase{"en",
                        {"--lang", "en"},
                        "Usage: psychotype [--plain] [--lang ru|en] [--idle-limit N]\n"
                        "                  [--time-limit N] [--]\n"
                        "       psychotype -h | --help | -V | --version",
                        "psychotype: unknown option \"--bogus\"; see psychotype --help\n",
                        false}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A refused command line: the whole message, in the language of a --lang
// that names an edition wherever it stands among the options, else of the
// locale.
struct RefusedCommandLine {
    std::vector<std::string> arguments;
    std::vector<std::string> settings;
    std::string message;
};

class CommandLineRefusal : public ::testing::TestWithParam<RefusedCommandLine> {};

TEST_P(CommandLineRefusal, EndsWithStatusTwoBeforeTheTest) {
    const Finished run = runWithInput(GetParam().arguments, "\n", GetParam().settings);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, GetParam().message);
}

const std::vector<std::string> kEnglishLocale = {"LC_ALL=en_US.UTF-8"};

INSTANTIATE_TEST_SUITE_P(
    Values, CommandLineRefusal,
    ::testing::Values(
        RefusedCommandLine{
            {"--lang", "xx"},
            {},
            "psychotype: неизвестный язык \"xx\" (ru или en); справка: psychotype --help\n"},
        RefusedCommandLine{
            {"--lang=EN"},
            kEnglishLocale,
            "psychotype: unknown language \"EN\" (ru or en); see psychotype --help\n"},
        RefusedCommandLine{{"--lang="},
                           kEnglishLocale,
                           "psychotype: unknown language \"\" (ru or en); see psychotype --help\n"},
        // The language of a later --lang, whatever was refused before it.
        RefusedCommandLine{{"--bogus", "--lang", "en"},
                           {},
                           "psychotype: unknown option \"--bogus\"; see psychotype --help\n"},
        RefusedCommandLine{{"x", "--lang=ru"},
                           kEnglishLocale,
                           "psychotype: лишний параметр \"x\"; справка: psychotype --help\n"},
        RefusedCommandLine{
            {"--lang", "xx", "--lang", "en"},
            {},
            "psychotype: unknown language \"xx\" (ru or en); see psychotype --help\n"},
        // After "--" nothing is an option.
        RefusedCommandLine{{"--", "--lang", "en"},
                           {},
                           "psychotype: лишний параметр \"--lang\"; справка: psychotype --help\n"},
        RefusedCommandLine{{"--time-limit=x", "--lang=en"},
                           {},
                           "psychotype: invalid time limit \"x\" (minutes: 5, seconds: 30s); "
                           "see psychotype --help\n"},
        RefusedCommandLine{{"--idle-limit", "0"},
                           {},
                           "psychotype: неверный срок \"0\" (минуты: 5, секунды: 30s); "
                           "справка: psychotype --help\n"},
        // An option that takes a value, as the last argument.
        RefusedCommandLine{{"--plain", "--lang"},
                           kEnglishLocale,
                           "psychotype: missing value for \"--lang\"; see psychotype --help\n"},
        RefusedCommandLine{
            {"--lang", "en", "--time-limit"},
            {},
            "psychotype: missing value for \"--time-limit\"; see psychotype --help\n"},
        RefusedCommandLine{{"--idle-limit"},
                           {},
                           "psychotype: параметр без значения \"--idle-limit\"; справка: "
                           "psychotype --help\n"}));

}  // namespace
}  // namespace psychotype::plain_testing
