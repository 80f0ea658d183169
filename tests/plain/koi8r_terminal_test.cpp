// The program on a pseudo-terminal: the drawn screen in a KOI8-R locale (the
// raw bytes it writes are KOI8-R, and a key typed in KOI8-R is one
// character) and in ISO-8859-1 (Latin letters), and plain mode, which leaves
// the echo to the terminal.

#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "program_run.hpp"

namespace psychotype::plain_testing {
namespace {

// The program on the slave side of a fresh 80x25 pseudo-terminal.
class PseudoTerminalRun {
  public:
    explicit PseudoTerminalRun(const std::vector<std::string>& settings,
                               const std::vector<std::string>& arguments = {}) {
        winsize size{};
        size.ws_row = 25;
        size.ws_col = 80;
        const std::vector<std::string> envp = environmentWith(settings);
        std::vector<char*> envpPointers;
        for (const std::string& s : envp) envpPointers.push_back(const_cast<char*>(s.c_str()));
        envpPointers.push_back(nullptr);
        std::vector<char*> argv = {const_cast<char*>(PSYCHOTYPE_BINARY)};
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = ::forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            ::execve(PSYCHOTYPE_BINARY, argv.data(), envpPointers.data());
            ::_exit(127);
        }
        if (pid_ < 0) ADD_FAILURE() << "forkpty failed";
    }
    ~PseudoTerminalRun() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
    }
    PseudoTerminalRun(const PseudoTerminalRun&) = delete;
    PseudoTerminalRun& operator=(const PseudoTerminalRun&) = delete;

    void type(const std::string& bytes) const {
        EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }

    // Reads until everything written so far ends with the bytes, within a bound.
    bool outputEndsWith(const std::string& bytes) {
        return readUntil(master_, written_,
                         [&](const std::string& seen) { return seen.ends_with(bytes); });
    }

    std::optional<int> waitForExit() {
        const auto status = waitForExitOf(pid_, 10s);
        exited_ = status.has_value();
        return status;
    }

    const std::string& written() const { return written_; }

  private:
    pid_t pid_ = -1;
    int master_ = -1;
    bool exited_ = false;
    std::string written_;
};

constexpr const char* kShowCursor = "\x1b[?25h";

TEST(Koi8rTerminal, DrawsTheScreenInKoi8rAndTakesKoi8rKeys) {
    PseudoTerminalRun run(
        {"LOCPATH=" PSYCHOTYPE_TEST_LOCALES, "LC_ALL=ru_RU.KOI8-R", "TERM=xterm"});
    // "Назначения кнопок 'h'?" in KOI8-R, then the cursor shown after it.
    const std::string prompt =
        "\xEE\xC1\xDA\xCE\xC1\xDE\xC5\xCE\xC9\xD1 \xCB\xCE\xCF\xD0\xCF\xCB 'h'?";
    ASSERT_TRUE(run.outputEndsWith(kShowCursor)) << run.written();
    EXPECT_NE(run.written().find(prompt), std::string::npos);
    EXPECT_EQ(run.written().find("\xD0\x9D"), std::string::npos) << "UTF-8 Н on the screen";

    // The echo is the character alone: the cursor is already shown where it goes.
    run.type("\xC4");  // д
    EXPECT_TRUE(run.outputEndsWith(kShowCursor + std::string("\xC4"))) << run.written();
    run.type("\x1C");  // Ctrl+\, the break key
    EXPECT_EQ(run.waitForExit(), 0);
}

// ISO-8859-1 has no Cyrillic letters: each cell is one Latin letter, with
// the codeset's own accented letter where it has one (я is â, 0xE2) and the
// plain letter where it does not (ч is c, for č), so that the 80 columns
// stay as they are; and no byte from 0x80 to 0x9F, which many terminals take
// for C1 controls.
TEST(Latin1Terminal, DrawsTheScreenOneLatinLetterPerCell) {
    PseudoTerminalRun run(
        {"LOCPATH=" PSYCHOTYPE_TEST_LOCALES, "LC_ALL=en_US.ISO-8859-1", "TERM=xterm"},
        {"--lang", "ru"});
    ASSERT_TRUE(run.outputEndsWith(kShowCursor)) << run.written();
    EXPECT_NE(run.written().find("Naznaceni\xE2 knopok 'h'?"), std::string::npos) << run.written();
    EXPECT_NE(run.written().find("Zdravstvujte! Blagodar\xFB Vas za to, cto"), std::string::npos)
        << run.written();
    run.type("\x1C");  // the break key
    EXPECT_EQ(run.waitForExit(), 0);
    for (const char ch : run.written()) {
        const auto byte = static_cast<unsigned char>(ch);
        ASSERT_FALSE(byte >= 0x80 && byte < 0xA0) << "a C1 byte " << int{byte};
    }
}

// On a terminal plain mode leaves the echo to the terminal's line
// discipline: the answer appears once, as it was typed.
TEST(PlainOnTerminal, DoesNotEchoAnAnswerASecondTime) {
    PseudoTerminalRun run({"TERM=xterm"}, {"--plain"});
    ASSERT_TRUE(run.outputEndsWith("'h'? ")) << run.written();
    run.type("q\n");
    ASSERT_TRUE(run.outputEndsWith("y/n? ")) << run.written();
    EXPECT_TRUE(run.written().ends_with("Назначения кнопок 'h'? q\r\nВыйти y/n? "))
        << run.written();
    run.type("y\n");
    EXPECT_EQ(run.waitForExit(), 0);
}

}  // namespace
}  // namespace psychotype::plain_testing
