// A break belongs to the run it was asked of. Many dialogs run interleaved
// in one process, each on its own scripted terminal, and each is broken at
// its own moment with more keys typed after the break: every one must end
// where its own break came, with its own result, exactly as when it runs
// alone. A break that leaked from one run into another (a request kept for
// the whole process) would end the wrong dialog and let the broken one go on.

#include <gtest/gtest.h>

#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "content/ru/edition.hpp"
#include "dialog/run_to_end.hpp"
#include "scripted_terminal.hpp"

namespace psychotype::dialog {
namespace {

using testing::ScriptedTerminal;

// Lets one run go at a time and hands the turn round the runs still going,
// so that the interleaving is the same on every machine. Each run waits on
// a semaphore of its own; handing the turn on releases the next one's.
class Turns {
  public:
    explicit Turns(int runs) : turns_(static_cast<std::size_t>(runs)) {
        turns_.front().go.release();
    }

    void waitForTurn(int run) { turnOf(run).go.acquire(); }
    // Hands the turn on and waits until it comes back.
    void pass(int run) {
        handOn(run);
        waitForTurn(run);
    }
    void finish(int run) {
        turnOf(run).done = true;
        handOn(run);
    }

  private:
    struct Turn {
        std::binary_semaphore go{0};
        bool done = false;  // written and read only by the run whose turn it is
    };
    Turn& turnOf(int run) { return turns_[static_cast<std::size_t>(run)]; }
    void handOn(int run) {
        const int runs = static_cast<int>(turns_.size());
        for (int step = 1; step <= runs; ++step) {
            Turn& next = turnOf((run + step) % runs);
            if (!next.done) {
                next.go.release();
                return;
            }
        }
    }

    std::vector<Turn> turns_;
};

// A terminal that lets the other runs go while it waits and while the
// program looks at what happened to it: a break arrives, and before this
// run acts on it every other run has had its turn.
class TakingTurns final : public ScriptedTerminal {
  public:
    TakingTurns(Turns& turns, int run) : turns_(turns), run_(run) {
        onEachWait([this] { turns_.pass(run_); });
    }
    console::TerminalNews takeNews() override {
        turns_.pass(run_);
        return ScriptedTerminal::takeNews();
    }

  private:
    Turns& turns_;
    int run_;
};

// Run n answers the four questions with a code of its own, and presses the
// break after some of its answers (none to all four): on a question, or on
// its result page. The keys after the break must never be read.
struct Script {
    std::vector<std::string> answers;  // the four answers, each with its Enter
    int answersBeforeBreak;
    int code;  // the type code the four answers make
};

// Sixteen codes, each broken at five moments: the scripts repeat after 80 runs.
constexpr int kScripts = 80;

Script scriptOf(int run) {
    Script script;
    script.code = 0;
    for (int question = 0; question < 4; ++question) {
        const int digit = 2 * question + 1 + ((run >> question) & 1);
        script.answers.push_back(std::to_string(digit) + "\r");
        script.code = script.code * 10 + digit;
    }
    script.answersBeforeBreak = (run / 16) % 5;
    return script;
}

void typeScript(ScriptedTerminal& terminal, const Script& script) {
    terminal.type("\r");  // from the intro to the first question
    for (int answer = 0; answer < script.answersBeforeBreak; ++answer) {
        terminal.type(script.answers[static_cast<std::size_t>(answer)]);
    }
    terminal.pressBreak();
    for (std::size_t answer = static_cast<std::size_t>(script.answersBeforeBreak);
         answer < script.answers.size(); ++answer) {
        terminal.type(script.answers[answer]);
    }
    terminal.type("\rq\ry\r");  // past the result page to the end
}

struct Ending {
    std::vector<std::string> rows;
    int shownCode = 0;  // 0: no result page was shown
    std::size_t eventsLeft = 0;
};

Ending endingOf(ScriptedTerminal& terminal, const DialogState& state) {
    return Ending{terminal.rows(), state.shownPsychotype ? state.shownPsychotype->code : 0,
                  terminal.eventsLeft()};
}

Ending runAlone(int run) {
    ScriptedTerminal terminal;
    typeScript(terminal, scriptOf(run));
    DialogState state;
    runOnTerminal(terminal, {}, ru::kEdition, state);
    return endingOf(terminal, state);
}

std::vector<Ending> runInterleaved(int firstRun, int runs) {
    Turns turns(runs);
    std::vector<Ending> endings(static_cast<std::size_t>(runs));
    std::vector<std::thread> threads;
    for (int i = 0; i < runs; ++i) {
        threads.emplace_back([&turns, &endings, i, firstRun] {
            turns.waitForTurn(i);
            TakingTurns terminal(turns, i);
            typeScript(terminal, scriptOf(firstRun + i));
            DialogState state;
            runOnTerminal(terminal, {}, ru::kEdition, state);
            endings[static_cast<std::size_t>(i)] = endingOf(terminal, state);
            turns.finish(i);
        });
    }
    for (std::thread& thread : threads) thread.join();
    return endings;
}

TEST(InterleavedRuns, EachEndsAtItsOwnBreakWithItsOwnResult) {
    constexpr int kRuns = 1000;
    constexpr int kRunsAtATime = 100;
    // Alone, each script ends where its break came: on the result page of
    // its own code when it broke there, with no result otherwise, the keys
    // typed after the break thrown away.
    std::vector<Ending> alone;
    for (int script = 0; script < kScripts; ++script) {
        alone.push_back(runAlone(script));
        ASSERT_EQ(alone.back().shownCode,
                  scriptOf(script).answersBeforeBreak == 4 ? scriptOf(script).code : 0)
            << "script " << script;
        ASSERT_EQ(alone.back().eventsLeft, 0u) << "script " << script;
    }
    for (int first = 0; first < kRuns; first += kRunsAtATime) {
        const std::vector<Ending> interleaved = runInterleaved(first, kRunsAtATime);
        for (int i = 0; i < kRunsAtATime; ++i) {
            const int run = first + i;
            const Ending& mine = interleaved[static_cast<std::size_t>(i)];
            const Ending& expected = alone[static_cast<std::size_t>(run % kScripts)];
            ASSERT_EQ(mine.shownCode, expected.shownCode) << "run " << run;
            ASSERT_EQ(mine.rows, expected.rows) << "run " << run;
        }
    }
}

}  // namespace
}  // namespace psychotype::dialog
