// Психотип: an interactive personality-type test on an emulated 80x25 text
// screen. The console takes the terminal over, the dialog runs, and every
// way out leaves the terminal as it was found.

#include <unistd.h>

#include <cstdio>
#include <exception>

#include "dialog/dialog.hpp"
#include "frontends/terminal/terminal.hpp"

namespace {

using psychotype::console::Console;
using psychotype::console::ProgramEnd;
using psychotype::terminal::Terminal;

// A break request made during start-up ends the program before anything is shown.
void startConsole(Console& console) {
    console.checkBreak();
}

int run() {
    Terminal terminal;
    Console console(terminal, terminal);
    try {
        startConsole(console);
        psychotype::dialog::runTestDialog(console);
        psychotype::console::endProgram();
    } catch (const ProgramEnd&) {
        return 0;  // the terminal is restored as `terminal` goes out of scope
    }
}

}  // namespace

int main() {
    if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
        std::fputs(
            "psychotype: запустите программу в терминале: стандартный ввод и вывод "
            "должны быть терминалом\n",
            stderr);
        return 1;
    }
    try {
        return run();
    } catch (const std::exception& error) {
        // The terminal was restored while the exception left run().
        std::fprintf(stderr, "psychotype: внутренняя ошибка: %s\n", error.what());
        return 1;
    } catch (...) {
        std::fputs("psychotype: внутренняя ошибка\n", stderr);
        return 1;
    }
}
