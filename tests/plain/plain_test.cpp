// The real program in plain mode, its streams on files and pipes: whole
// transcripts against the golden files, the ends of input, signals and a
// closed pipe, the command line, and a run in a KOI8-R locale.
//
// PSYCHOTYPE_UPDATE_GOLDEN=1 writes the transcripts instead of comparing;
// read the difference before committing it.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <iconv.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "program_run.hpp"

namespace psychotype::plain_testing {
namespace {

const std::filesystem::path kGolden = PSYCHOTYPE_GOLDEN;

// The answers of a complete pass: Enter at the intro, statements 1, 4, 5
// and 8, Enter on the first half of the result page, then "y" at its last
// prompt, "Выйти y/n".
const std::string kCompletePass = "\n1\n4\n5\n8\n\ny\n";

// A byte a terminal could act on: a control byte other than the line end,
// DEL, or a C1 control in UTF-8.
std::optional<std::size_t> firstControlByte(const std::string& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        const bool c1 =
            byte == 0xC2 && i + 1 < out.size() && static_cast<unsigned char>(out[i + 1]) < 0xA0;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) return i;
    }
    return std::nullopt;
}

std::string golden(const std::string& name) {
    return readWhole(kGolden / (name + ".txt"));
}

std::string withCrLf(const std::string& lines) {
    std::string out;
    for (char ch : lines) out += ch == '\n' ? std::string("\r\n") : std::string(1, ch);
    return out;
}

struct TranscriptCase {
    const char* name;  // also the golden file's name
    std::string input;
};

class Transcript : public ::testing::TestWithParam<TranscriptCase> {};

TEST_P(Transcript, MatchesTheGoldenFile) {
    const Finished run = runWithInput({}, GetParam().input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(firstControlByte(run.out), std::nullopt);
    if (std::getenv("PSYCHOTYPE_UPDATE_GOLDEN") != nullptr) {
        writeWhole(kGolden / (std::string(GetParam().name) + ".txt"), run.out);
        return;
    }
    EXPECT_EQ(run.out, golden(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(
    Golden, Transcript,
    ::testing::Values(TranscriptCase{"complete_pass", kCompletePass},
                      // The key help, back from question 2 to 1, on through the result
                      // page, Enter at its last prompt and "r" at "Выйти y/n" back to
                      // question 4, another answer there, and "q" at the last prompt to leave.
                      TranscriptCase{"going_back", "h\n\n1\nr\n2\n3\n6\n7\n\n\nr\n8\n\nq\ny\n"},
                      // "q" at the intro, an unknown answer at "Выйти y/n", "n" back to the
                      // intro, then "q" at a question and the end of input there.
                      TranscriptCase{"leave_and_restart", "q\nx\nn\n\nq\n"},
                      // A line far longer than the 255 characters kept, then the end of input.
                      TranscriptCase{"over_long_line", std::string(100000, 'x') + "\n"},
                      // Broken UTF-8, control characters and a character outside the code
                      // page: each shown as one glyph, none sent as a control byte.
                      TranscriptCase{"invalid_utf8",
                                     "\xFF\xC3(q\x80\n\a\x1B[2J\t\x7F\xF0\x9F\x98\x80\x01\n"}),
    [](const auto& instance) { return std::string(instance.param.name); });

TEST(PlainLineEnds, CrLfAndAMissingLastLineEndGiveTheSameTranscript) {
    const std::string expected = golden("complete_pass");
    EXPECT_EQ(runWithInput({}, withCrLf(kCompletePass)).out, expected);
    EXPECT_EQ(runWithInput({}, "\r\n1\n4\r\n5\n8\r\n\ny").out, expected);
}

// The end of input at a prompt ends the program there: the transcript is
// the golden one up to that prompt, with the prompt's row ended.
struct EndCase {
    const char* name;
    std::string input;
    const char* golden;  // a transcript whose input begins with `input`
};

class EndOfInput : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndOfInput, AtAPromptEndsItsRowAndExitsWithZero) {
    const EndCase& c = GetParam();
    const std::string full = golden(c.golden);
    const auto answered =
        static_cast<std::size_t>(std::count(c.input.begin(), c.input.end(), '\n'));
    std::size_t end = 0;
    for (std::size_t prompt = 0; prompt <= answered; ++prompt) {
        end = full.find("? ", end);
        ASSERT_NE(end, std::string::npos) << "the golden file has too few prompts";
        end += 2;
    }
    const Finished run = runWithInput({}, c.input);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, full.substr(0, end) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    EachKindOfPrompt, EndOfInput,
    ::testing::Values(EndCase{"Intro", "", "complete_pass"},
                      EndCase{"KeyHelp", "h\n", "going_back"},
                      EndCase{"Question", "\n1\n4\n", "complete_pass"},
                      EndCase{"ResultPageFirstHalf", "\n1\n4\n5\n8\n", "complete_pass"},
                      EndCase{"ResultPageLastPrompt", "\n1\n4\n5\n8\n\n", "complete_pass"},
                      EndCase{"ExitConfirmation", "q\n", "leave_and_restart"}),
    [](const auto& instance) { return std::string(instance.param.name); });

// A pipe the test holds both ends of.
struct Pipe {
    Pipe() {
        if (::pipe2(fds, O_CLOEXEC) != 0) ADD_FAILURE() << "pipe2 failed";
    }
    ~Pipe() {
        closeRead();
        closeWrite();
    }
    void closeRead() {
        if (fds[0] >= 0) ::close(fds[0]);
        fds[0] = -1;
    }
    void closeWrite() {
        if (fds[1] >= 0) ::close(fds[1]);
        fds[1] = -1;
    }
    int fds[2] = {-1, -1};
};

// Reads from the pipe until the text has arrived or the bound has passed.
bool readUntil(int fd, std::string& seen, const std::string& text) {
    return plain_testing::readUntil(
        fd, seen, [&](const std::string& s) { return s.find(text) != std::string::npos; });
}

class PlainSignal : public ::testing::TestWithParam<int> {};

TEST_P(PlainSignal, AtAPromptEndsQuietlyWithZero) {
    Pipe input;
    Pipe output;
    const ScratchDirectory dir;
    const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    Program program({}, input.fds[0], output.fds[1], err);
    output.closeWrite();
    std::string seen;
    ASSERT_TRUE(readUntil(output.fds[0], seen, "'h'? ")) << seen;
    program.signal(GetParam());
    EXPECT_EQ(program.waitForExit(), 0);
    readUntil(output.fds[0], seen, "'h'? \n");
    ::close(err);
    EXPECT_TRUE(seen.ends_with("'h'? \n")) << seen;
    EXPECT_EQ(readWhole(dir / "err"), "");
}

INSTANTIATE_TEST_SUITE_P(Signals, PlainSignal,
                         ::testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE),
                         [](const auto& instance) {
                             return std::string(sigabbrev_np(instance.param));
                         });

// A limit on the run's time ends plain mode as an ending signal does: at a
// prompt nobody answers, and at a reader that does not read.
TEST(PlainLimits, EndAPromptNobodyAnswersQuietlyWithZero) {
    for (const char* limit : {"--idle-limit=1s", "--time-limit=1s"}) {
        Pipe input;
        Pipe output;
        const ScratchDirectory dir;
        const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        Program program({limit}, input.fds[0], output.fds[1], err);
        output.closeWrite();
        std::string seen;
        ASSERT_TRUE(readUntil(output.fds[0], seen, "'h'? ")) << seen;
        EXPECT_EQ(program.waitForExit(10s), 0) << limit;
        readUntil(output.fds[0], seen, "'h'? \n");
        ::close(err);
        EXPECT_TRUE(seen.ends_with("'h'? \n")) << limit << ": " << seen;
        EXPECT_EQ(readWhole(dir / "err"), "");
    }
}

// The program answering endless empty lines, which repaint the screens over
// and over, into a pipe the test holds both ends of.
class EndlessOutput : public ::testing::Test {
  protected:
    EndlessOutput() {
        writeWhole(dir_ / "in", std::string(1'000'000, '\n'));
        in_ = ::open((dir_ / "in").c_str(), O_RDONLY | O_CLOEXEC);
        err_ = ::open((dir_ / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        program_.emplace(std::vector<std::string>{}, in_, output_.fds[1], err_);
    }
    ~EndlessOutput() override {
        program_.reset();
        ::close(in_);
        ::close(err_);
    }

    std::string errors() const { return readWhole(dir_ / "err"); }

    const ScratchDirectory dir_;
    int in_ = -1;
    int err_ = -1;
    Pipe output_;
    std::optional<Program> program_;
};

TEST_F(EndlessOutput, EndsQuietlyWithZeroWhenTheReaderGoes) {
    output_.closeWrite();
    std::string seen;
    ASSERT_TRUE(readUntil(output_.fds[0], seen, "описание? \n"));
    output_.closeRead();
    EXPECT_EQ(program_->waitForExit(), 0);
    EXPECT_EQ(errors(), "");
}

TEST_F(EndlessOutput, ASignalEndsTheWaitForAReaderThatDoesNotRead) {
    // Full: the pipe takes no more writes, so the program waits for room.
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    pollfd room{output_.fds[1], POLLOUT, 0};
    while (::poll(&room, 1, 0) != 0 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    ASSERT_EQ(::poll(&room, 1, 0), 0) << "the pipe never filled";
    program_->signal(SIGTERM);
    EXPECT_EQ(program_->waitForExit(10s), 0);
    EXPECT_EQ(errors(), "");
}

TEST(PlainLimits, EndTheWaitForAReaderThatDoesNotRead) {
    const ScratchDirectory dir;
    writeWhole(dir / "in", std::string(1'000'000, '\n'));
    const int in = ::open((dir / "in").c_str(), O_RDONLY | O_CLOEXEC);
    Pipe output;  // never read
    Program program({"--time-limit", "2s"}, in, output.fds[1], output.fds[1]);
    EXPECT_EQ(program.waitForExit(10s), 0);
    ::close(in);
}

// A failed write is one line on standard error, in Russian like every other
// message, and status 1: in plain mode and for the help and the version.
TEST(WriteError, IsReportedOnOneRussianLineWithStatusOne) {
    const std::vector<std::vector<std::string>> commands = {
        {}, {"--help"}, {"-h"}, {"--version"}, {"-V"}};
    for (const auto& arguments : commands) {
        const Finished run = runWithInput(arguments, kCompletePass, {}, "/dev/full");
        const std::string shown = arguments.empty() ? "(none)" : arguments[0];
        EXPECT_EQ(run.status, 1) << shown;
        EXPECT_EQ(run.err, "psychotype: ошибка записи: нет места на устройстве\n") << shown;
    }
}

// A directory for input cannot be read: the intro goes out up to its
// prompt, whose row is ended, then one line on standard error says why in
// the edition's words, and the status is 1.
TEST(ReadError, OfADirectoryIsNamedInWordsWithStatusOne) {
    struct Case {
        const char* language;
        std::string transcript;  // of a pass: the intro comes first
        const char* err;
    };
    const Case cases[] = {
        {"ru", golden("complete_pass"), "psychotype: ошибка чтения: это каталог\n"},
        {"en", readWhole(kGolden / "en" / "hugo.txt"), "psychotype: read error: is a directory\n"},
    };
    for (const Case& c : cases) {
        const ScratchDirectory dir;
        const int in = ::open(kGolden.c_str(), O_RDONLY | O_CLOEXEC);
        const int out = ::open((dir / "out").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        std::optional<int> status;
        {
            Program program({"--lang", c.language}, in, out, err);
            status = program.waitForExit();
        }
        for (const int fd : {in, out, err}) ::close(fd);
        EXPECT_EQ(status, 1) << c.language;
        EXPECT_EQ(readWhole(dir / "out"),
                  c.transcript.substr(0, c.transcript.find("? ") + 2) + "\n")
            << c.language;
        EXPECT_EQ(readWhole(dir / "err"), c.err) << c.language;
    }
}

// SIGPIPE's disposition in the test for as long as this lives, and so in a
// program started meanwhile: SIG_IGN as a shell's `trap '' PIPE` leaves it.
class PipeSignalDisposition {
  public:
    explicit PipeSignalDisposition(void (*handler)(int)) {
        struct sigaction action {};
        action.sa_handler = handler;
        sigemptyset(&action.sa_mask);
        ::sigaction(SIGPIPE, &action, &previous_);
    }
    ~PipeSignalDisposition() { ::sigaction(SIGPIPE, &previous_, nullptr); }
    PipeSignalDisposition(const PipeSignalDisposition&) = delete;
    PipeSignalDisposition& operator=(const PipeSignalDisposition&) = delete;

  private:
    struct sigaction previous_ {};
};

// A reader that has gone before the help or the version is written took all
// it wanted: they end quietly with 0, as the dialog does, whether SIGPIPE
// would end the program or is ignored.
TEST(ClosedPipe, EndsTheHelpAndTheVersionQuietlyWithZero) {
    for (void (*disposition)(int) : {SIG_DFL, SIG_IGN}) {
        const PipeSignalDisposition pipeSignal(disposition);
        const char* shown = disposition == SIG_IGN ? " with SIGPIPE ignored" : "";
        for (const char* option : {"--help", "-h", "--version", "-V"}) {
            Pipe output;
            output.closeRead();
            const ScratchDirectory dir;
            const int in = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
            const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
            Program program({option}, in, output.fds[1], err);
            EXPECT_EQ(program.waitForExit(), 0) << option << shown;
            ::close(in);
            ::close(err);
            EXPECT_EQ(readWhole(dir / "err"), "") << option << shown;
        }
    }
}

TEST(PlainOption, RunsPlainModeAndHelpAndVersionNeedNoTerminal) {
    EXPECT_EQ(runWithInput({"--plain"}, kCompletePass).out, golden("complete_pass"));

    const Finished help = runWithInput({"--help"}, "");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with(
        "Использование: psychotype [--plain] [--lang ru|en] [--idle-limit N]\n"))
        << help.out;
    for (const char* word : {"--plain", "-h, --help", "-V, --version", "Коды завершения:", "TERM",
                             "параметр", "клавиша завершения (quit, обычно Ctrl+\\)"}) {
        EXPECT_NE(help.out.find(word), std::string::npos) << word;
    }

    const Finished version = runWithInput({"--version"}, "");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "psychotype " PSYCHOTYPE_VERSION
                           "\n"
                           "Copyright (C) 2026 the psychotype developers\n"
                           "License MIT: <https://opensource.org/licenses/MIT>\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
    EXPECT_EQ(version.err, "");
}

TEST(ShortOptions, AreTheLongOnesAndADoubleDashEndsTheOptions) {
    EXPECT_EQ(runWithInput({"-h"}, "").out, runWithInput({"--help"}, "").out);
    EXPECT_EQ(runWithInput({"-V"}, "").out, runWithInput({"--version"}, "").out);
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--"}, std::vector<std::string>{"--plain", "--"}}) {
        const Finished run = runWithInput(arguments, kCompletePass);
        EXPECT_EQ(run.status, 0) << arguments.back();
        EXPECT_EQ(run.err, "") << arguments.back();
        EXPECT_EQ(run.out, golden("complete_pass")) << arguments.back();
    }
}

// The help's example is a whole pass that answers "y" at the first "Выйти
// y/n" and so ends there.
TEST(HelpExample, IsACompletePass) {
    const std::string help = runWithInput({"--help"}, "").out;
    const std::string start = "printf '";
    const std::size_t from = help.find(start);
    ASSERT_NE(from, std::string::npos) << help;
    const std::size_t to = help.find('\'', from + start.size());
    std::string input;
    for (std::size_t i = from + start.size(); i < to; ++i) {
        const bool newline = help[i] == '\\' && help[i + 1] == 'n';
        input += newline ? '\n' : help[i];
        i += newline ? 1 : 0;
    }
    const Finished run = runWithInput({}, input);
    EXPECT_EQ(run.out, golden("complete_pass"));
    EXPECT_TRUE(run.out.ends_with("Выйти y/n? y\n")) << run.out;
    EXPECT_EQ(run.out.find("Выйти y/n"), run.out.rfind("Выйти y/n"));
}

class BadArgument : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadArgument, IsNamedOnOneLineOfStandardErrorWithStatusTwo) {
    const Finished run = runWithInput(GetParam(), kCompletePass);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(run.err.starts_with("psychotype: ")) << run.err;
    EXPECT_NE(run.err.find("\"" + GetParam().back() + "\""), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("psychotype --help"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Arguments, BadArgument,
                         ::testing::Values(std::vector<std::string>{"--bogus"},
                                           std::vector<std::string>{"-x"},
                                           std::vector<std::string>{"--help", "extra"},
                                           std::vector<std::string>{"--", "--plain"},
                                           std::vector<std::string>{"--plain", ""}));

// A control character in an argument is shown as its PC glyph, a C1 control
// as '?', so that no argument can send a terminal commands.
TEST(BadArgument, WithControlCharactersCannotCommandTheTerminal) {
    const Finished run = runWithInput({"\x1B]0;title\a\x1B[2J\xC2\x9B"}, "");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(firstControlByte(run.err.substr(0, run.err.size() - 1)), std::nullopt) << run.err;
    EXPECT_NE(run.err.find("\"←]0;title•←[2J?\""), std::string::npos) << run.err;
}

// UTF-8 text in another encoding, by iconv.
std::string converted(const std::string& utf8, const char* charset) {
    const iconv_t conversion = ::iconv_open(charset, "UTF-8");
    EXPECT_NE(conversion, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8;
    std::string out(in.size(), '\0');
    char* inPtr = in.data();
    char* outPtr = out.data();
    std::size_t inLeft = in.size();
    std::size_t outLeft = out.size();
    EXPECT_NE(::iconv(conversion, &inPtr, &inLeft, &outPtr, &outLeft), std::size_t(-1));
    ::iconv_close(conversion);
    out.resize(out.size() - outLeft);
    return out;
}

const std::vector<std::string> kKoi8rLocale = {"LOCPATH=" PSYCHOTYPE_TEST_LOCALES,
                                               "LC_ALL=ru_RU.KOI8-R"};

TEST(Koi8rLocale, TheProgramWritesKoi8rAndReadsIt) {
    const Finished pass = runWithInput({}, kCompletePass, kKoi8rLocale);
    EXPECT_EQ(pass.status, 0);
    EXPECT_EQ(pass.err, "");
    EXPECT_EQ(pass.out, converted(golden("complete_pass"), "KOI8-R"));

    // д typed in KOI8-R is one character, echoed in KOI8-R; the PC picture
    // of code 1 has no KOI8-R character and is echoed as its stand-in.
    const Finished typed = runWithInput({}, "\xC4\x01\n", kKoi8rLocale);
    EXPECT_NE(typed.out.find("'h'? \xC4o\n"), std::string::npos) << typed.out;

    const Finished help = runWithInput({"--help"}, "", kKoi8rLocale);
    EXPECT_EQ(help.out, converted(runWithInput({"--help"}, "").out, "KOI8-R"));
}

// A KOI8-R terminal on a system that lacks the locale it names: the
// locale's name still says what the terminal reads.
TEST(Koi8rLocale, NamedButMissingItIsStillKoi8r) {
    const Finished pass = runWithInput({}, kCompletePass, {"LC_ALL=xx_XX.KOI8-R"});
    EXPECT_EQ(pass.status, 0);
    EXPECT_EQ(pass.err, "");
    EXPECT_EQ(pass.out, converted(golden("complete_pass"), "KOI8-R"));
}

std::vector<std::string> testLocale(const char* name) {
    return {"LOCPATH=" PSYCHOTYPE_TEST_LOCALES, std::string("LC_ALL=") + name};
}

// The offset of the first byte from 0x80 to 0x9F: a C1 control in an 8-bit
// codeset.
std::optional<std::size_t> firstC1Byte(const std::string& out) {
    for (std::size_t i = 0; i < out.size(); ++i) {
        const auto byte = static_cast<unsigned char>(out[i]);
        if (byte >= 0x80 && byte < 0xA0) return i;
    }
    return std::nullopt;
}

// In ISO-8859-5 the bytes 0x80 to 0x9F of an argument are C1 controls (here
// CSI, OSC and ST); the message shows them as '?'.
TEST(Iso88595Locale, ARefusedArgumentCannotSendAC1Control) {
    const Finished run = runWithInput({"\x9B"
                                       "2J\x9D"
                                       "0;T\x9C"},
                                      "", testLocale("ru_RU.ISO-8859-5"));
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(firstC1Byte(run.err), std::nullopt) << run.err;
    EXPECT_EQ(run.err, converted("psychotype: лишний параметр \"?2J?0;T?\"; "
                                 "справка: psychotype --help\n",
                                 "ISO-8859-5"));
}

// Where the codeset has no Cyrillic letters, the whole Russian pass is
// written in Latin letters: pure ASCII, the same transcript in ISO-8859-1
// and in plain ASCII. The C locale keeps UTF-8.
TEST(LatinLocale, WritesTheTranscriptInLatinLetters) {
    const std::string latin = golden("complete_pass_latin");
    for (const char* locale : {"en_US.ISO-8859-1", "en_US.ASCII"}) {
        const Finished run = runWithInput({"--lang", "ru"}, kCompletePass, testLocale(locale));
        EXPECT_EQ(run.status, 0) << locale;
        EXPECT_EQ(run.err, "") << locale;
        if (std::getenv("PSYCHOTYPE_UPDATE_GOLDEN") != nullptr) {
            writeWhole(kGolden / "complete_pass_latin.txt", run.out);
            continue;
        }
        EXPECT_EQ(run.out, latin) << locale;
    }
    // A few lines spelt out by hand, by the passport transliteration.
    for (const char* line :
         {"\nZdravstvuite! Blagodariu Vas za to, chto vybrali moiu programmu.\n",
          "\n                                Riabintsev Igor\nNaznacheniia knopok 'h'? \n",
          "\nVashemu kharakteru bolshe podkhodit opisanie? 1\n", "Vyiti y/n? y\n"}) {
        EXPECT_NE(latin.find(line), std::string::npos) << line;
    }
    EXPECT_TRUE(std::all_of(latin.begin(), latin.end(),
                            [](char ch) { return ch == '\n' || (ch >= 0x20 && ch < 0x7F); }));
    EXPECT_EQ(runWithInput({}, kCompletePass, {"LC_ALL=C"}).out, golden("complete_pass"));

    const Finished help =
        runWithInput({"--lang", "ru", "--help"}, "", testLocale("en_US.ISO-8859-1"));
    EXPECT_TRUE(help.out.starts_with(
        "Ispolzovanie: psychotype [--plain] [--lang ru|en] [--idle-limit N]\n"))
        << help.out;
    EXPECT_EQ(firstC1Byte(help.out), std::nullopt);
    const Finished refused =
        runWithInput({"--lang", "ru", "-\xE9\x9B"}, "", testLocale("en_US.ISO-8859-1"));
    EXPECT_EQ(refused.err,
              "psychotype: neizvestnyi parametr \"-??\"; spravka: psychotype --help\n");
}

// An answer is the line as read up to its first 255 characters.
struct LongAnswer {
    const char* name;
    std::string typed;  // the line at the first prompt
    std::string kept;   // the answer as it is echoed
};

class LongAnswerLine : public ::testing::TestWithParam<LongAnswer> {};

TEST_P(LongAnswerLine, KeepsExactly255Characters) {
    const Finished run = runWithInput({}, GetParam().typed + "\n");
    const std::string prompt = "Назначения кнопок 'h'? ";
    const std::size_t at = run.out.find(prompt);
    ASSERT_NE(at, std::string::npos) << run.out;
    const std::size_t start = at + prompt.size();
    EXPECT_EQ(run.out.substr(start, run.out.find('\n', start) - start), GetParam().kept);
}

std::string times(std::size_t count, const std::string& piece) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += piece;
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, LongAnswerLine,
    ::testing::Values(LongAnswer{"Of254", times(254, "a"), times(254, "a")},
                      LongAnswer{"Of255", times(255, "a"), times(255, "a")},
                      LongAnswer{"Of256", times(256, "a"), times(255, "a")},
                      LongAnswer{"Of256TwoByteLetters", times(256, "ж"), times(255, "ж")},
                      LongAnswer{"Of255ThenCrLf", times(255, "a") + "\r", times(255, "a")}),
    [](const auto& instance) { return std::string(instance.param.name); });

// Only one CR before the LF belongs to the line end: "y" CR CR LF is the
// answer "y" and a CR, which is no answer to "Выйти y/n" (its prompt comes
// again), and the CR is echoed as its PC glyph.
TEST(PlainLineEnds, YAndTwoCarriageReturnsIsNotTheAnswerY) {
    const Finished run = runWithInput({}, "q\ny\r\r\n");
    EXPECT_TRUE(
        run.out.ends_with("Назначения кнопок 'h'? q\n"
                          "Выйти y/n? y♪\n"
                          "Выйти y/n? \n"))
        << run.out;
}

}  // namespace
}  // namespace psychotype::plain_testing
