#pragma once
// Runs the real program with its standard streams on files and pipes, as a
// shell pipeline would, and collects what it writes. Every wait is bounded.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "whole_file.hpp"

extern char** environ;

namespace psychotype::plain_testing {

using namespace std::chrono_literals;

using psychotype::testing::readWhole;
using psychotype::testing::writeWhole;

// A private directory, removed with everything in it.
class ScratchDirectory {
  public:
    ScratchDirectory() {
        std::string pattern = std::filesystem::temp_directory_path() / "psychotype-plain-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~ScratchDirectory() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScratchDirectory(const ScratchDirectory&) = delete;
    ScratchDirectory& operator=(const ScratchDirectory&) = delete;

    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The exit status of a child, -1 if a signal killed it, nothing if it is
// still running after the bound.
inline std::optional<int> waitForExitOf(pid_t pid, std::chrono::milliseconds bound) {
    const auto deadline = std::chrono::steady_clock::now() + bound;
    for (;;) {
        int raw = 0;
        if (::waitpid(pid, &raw, WNOHANG) == pid) return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(5ms);
    }
}

// Reads from the descriptor into `seen` until `done` holds for it; false at
// the end of the output or when the bound has passed.
inline bool readUntil(int fd, std::string& seen,
                      const std::function<bool(const std::string&)>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!done(seen)) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    return true;
}

// The environment of the test with the given variables set (NAME=value),
// in the UTF-8 locale unless they say otherwise.
inline std::vector<std::string> environmentWith(const std::vector<std::string>& settings) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        if (variable.rfind("LC_", 0) == 0 || variable.rfind("LANG", 0) == 0) continue;
        environment.push_back(variable);
    }
    environment.push_back("LC_ALL=C.UTF-8");
    for (const std::string& setting : settings) {
        const std::string name = setting.substr(0, setting.find('=') + 1);
        std::erase_if(environment, [&](const std::string& v) { return v.rfind(name, 0) == 0; });
        environment.push_back(setting);
    }
    return environment;
}

// The program started with the given standard streams (descriptors that the
// child gets as 0, 1 and 2).
class Program {
  public:
    Program(const std::vector<std::string>& arguments, int input, int output, int error,
            const std::vector<std::string>& settings = {}) {
        std::vector<std::string> argv = {PSYCHOTYPE_BINARY};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        const std::vector<std::string> envp = environmentWith(settings);
        std::vector<char*> argvPointers = pointersTo(argv);
        std::vector<char*> envpPointers = pointersTo(envp);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input, 0);
        posix_spawn_file_actions_adddup2(&actions, output, 1);
        posix_spawn_file_actions_adddup2(&actions, error, 2);
        if (::posix_spawn(&pid_, PSYCHOTYPE_BINARY, &actions, nullptr, argvPointers.data(),
                          envpPointers.data()) != 0) {
            ADD_FAILURE() << "cannot start " << PSYCHOTYPE_BINARY;
            pid_ = -1;
        }
        posix_spawn_file_actions_destroy(&actions);
    }

    ~Program() {
        if (pid_ > 0 && !status_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void signal(int number) const { ::kill(pid_, number); }

    // The exit status, -1 for a program killed by a signal, nothing if it is
    // still running after the bound (it is killed then).
    std::optional<int> waitForExit(std::chrono::milliseconds bound = 20s) {
        if (pid_ > 0 && !status_) status_ = waitForExitOf(pid_, bound);
        return status_;
    }

  private:
    static std::vector<char*> pointersTo(const std::vector<std::string>& strings) {
        std::vector<char*> pointers;
        for (const std::string& s : strings) pointers.push_back(const_cast<char*>(s.c_str()));
        pointers.push_back(nullptr);
        return pointers;
    }

    pid_t pid_ = -1;
    std::optional<int> status_;
};

struct Finished {
    std::string out;
    std::string err;
    std::optional<int> status;
};

// Runs the program to its end with the input from a file and the output
// into files.
inline Finished runWithInput(const std::vector<std::string>& arguments, const std::string& input,
                             const std::vector<std::string>& settings = {},
                             const char* outputPath = nullptr) {
    const ScratchDirectory dir;
    writeWhole(dir / "in", input);
    const std::string out = outputPath != nullptr ? outputPath : (dir / "out").string();
    const int in = ::open((dir / "in").c_str(), O_RDONLY | O_CLOEXEC);
    const int outFd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int err = ::open((dir / "err").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    Finished finished;
    {
        Program program(arguments, in, outFd, err, settings);
        finished.status = program.waitForExit();
    }
    ::close(in);
    ::close(outFd);
    ::close(err);
    if (outputPath == nullptr) finished.out = readWhole(dir / "out");
    finished.err = readWhole(dir / "err");
    return finished;
}

}  // namespace psychotype::plain_testing
