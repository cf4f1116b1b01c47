// A program of the build started as a process, as a player starts it: in a
// folder of the test's, with the offscreen window system and a runtime
// folder of its own, on a terminal when the options give one. It is killed
// with the test, whatever the outcome.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace testing_support {

struct StartOptions {
    // A terminal (a pseudo-terminal's other end) the program is started on,
    // as the leader of a session of its own: the terminal is its controlling
    // one, and the terminal's hangup reaches it.
    std::string terminal;
    // Variables ("NAME=value") added to the test's own environment.
    std::vector<std::string> environment;
    // A file the program's standard error goes to (made afresh).
    std::filesystem::path errors;
};

class StartedProgram {
public:
    StartedProgram(const std::string& program, const std::filesystem::path& folder,
                   const std::filesystem::path& runtime, const StartOptions& options = {})
    {
        std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + runtime.string()};
        env.insert(env.end(), options.environment.begin(), options.environment.end());
        const auto given = [&env](const std::string& entry) {
            for (const std::string& set : env)
                if (entry.compare(0, set.find('=') + 1, set, 0, set.find('=') + 1) == 0) return true;
            return false;
        };
        for (char** e = environ; *e; ++e) {
            const std::string entry = *e;
            if (!given(entry)) env.push_back(entry);
        }
        std::vector<char*> envp;
        for (std::string& entry : env) envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::string path = program;
        char* argv[] = {path.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        if (!options.terminal.empty()) {
            // Opened by the leader of a new session, it becomes its terminal.
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
            posix_spawn_file_actions_addopen(&actions, 0, options.terminal.c_str(), O_RDWR, 0);
            posix_spawn_file_actions_adddup2(&actions, 0, 1);
            posix_spawn_file_actions_adddup2(&actions, 0, 2);
        }
        if (!options.errors.empty())
            posix_spawn_file_actions_addopen(&actions, 2, options.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&m_pid, path.c_str(), &actions, &attributes, argv, envp.data()) != 0) m_pid = -1;
        posix_spawnattr_destroy(&attributes);
        posix_spawn_file_actions_destroy(&actions);
    }

    ~StartedProgram()
    {
        if (m_pid <= 0) return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }

    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    bool Started() const { return m_pid > 0; }
    void Signal(int signal) const { kill(m_pid, signal); }

    // Waits until the signal sent to the program is no longer pending (its
    // handler has taken it, or it has ended the program), at most the time
    // limit: signals of one kind sent before that would be taken as one.
    bool WaitUntilTaken(int signal, std::chrono::seconds limit = std::chrono::seconds(120)) const
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Pending(signal)) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    // Sends the signal again and again, each time once the one before has
    // been taken, until the program has ended, at most the time limit: its
    // wait status, or -1 when it is still running.
    int SignalUntilEnded(int signal, std::chrono::seconds limit = std::chrono::seconds(60))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            kill(m_pid, signal);
            WaitUntilTaken(signal, limit);
        }
        m_pid = -1;
        return status;
    }

    // Stops the program (SIGSTOP) and waits until it has stopped, at most
    // the time limit: whether it has.
    bool Stop(std::chrono::seconds limit = std::chrono::seconds(30)) const
    {
        kill(m_pid, SIGSTOP);
        return WaitForState(true, limit);
    }

    // Waits until the stopped program goes on (a SIGCONT has come), at most
    // the time limit: whether it has.
    bool WaitUntilGoingOn(std::chrono::seconds limit = std::chrono::seconds(30)) const
    {
        return WaitForState(false, limit);
    }

    // Waits for the program's end, at most the time limit: its wait status
    // (sys/wait.h), or -1 when it is still running.
    int WaitForEnd(std::chrono::seconds limit = std::chrono::seconds(120))
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        int status = 0;
        while (waitpid(m_pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() > deadline) return -1;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        m_pid = -1;
        return status;
    }

private:
    // Waits until the program is stopped, or no longer is (/proc/PID/status's
    // state T; one that has ended no longer is).
    bool WaitForState(bool stopped, std::chrono::seconds limit) const
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (Stopped() != stopped) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return true;
    }

    bool Stopped() const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("State:", 0) == 0) return line.compare(line.find_first_not_of(" \t", 6), 1, "T") == 0;
        return false;
    }

    // Whether the signal waits for the process or one of its threads (the
    // pending masks of /proc/PID/status, bit signal - 1); never once the
    // process has ended (a zombie keeps what was pending).
    bool Pending(int signal) const
    {
        std::ifstream status("/proc/" + std::to_string(m_pid) + "/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("State:", 0) == 0 && line.find_first_of("ZX", 6) != std::string::npos) return false;
            if (line.rfind("ShdPnd:", 0) != 0 && line.rfind("SigPnd:", 0) != 0) continue;
            const uint64_t mask = std::stoull(line.substr(line.find(':') + 1), nullptr, 16);
            if (mask & (uint64_t{1} << (signal - 1))) return true;
        }
        return false;
    }

    pid_t m_pid = -1;
};

// Waits until `done` holds, looking again whenever something is made or
// moved into the folder, or a file in it is written; false when it doesn't within the time limit.
inline bool WaitInFolder(const std::filesystem::path& folder, const std::function<bool()>& done,
                         int limitMs = 120000)
{
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (watch < 0) return false;
    inotify_add_watch(watch, folder.c_str(), IN_CREATE | IN_MOVED_TO | IN_MODIFY);
    bool held = done();
    pollfd ready{watch, POLLIN, 0};
    while (!held && poll(&ready, 1, limitMs) > 0) {
        alignas(inotify_event) char events[4096];
        while (read(watch, events, sizeof events) > 0) {}
        held = done();
    }
    close(watch);
    return held;
}

// What a wait status says, for a failure's message.
inline std::string DescribeEnd(int status)
{
    if (status == -1) return "still running";
    if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status)) return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "status " + std::to_string(status);
}

}  // namespace testing_support
