/*
 * Launches a Python RTSP server script with pipes on its stdin and stdout, and kills it when the
 * object goes away. start() forks, hands over the password and reads stdout until a line gives the
 * port, which port() then returns. Process id and pipe ends are shared state: start() fills them,
 * signal() and stop() use them, so call stop() before starting the same object again.
 */
#pragma once
// Runs camsim's GStreamer RTSP server script as a child process for tests: started with its
// options, the password written to its stdin, its port read from its "READY <port>" line.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "TestSupport.h"

class RtspServerProcess {
public:
    ~RtspServerProcess() { stop(); }

    static std::string serverScript() { return lvtest::sourcePath("tools/camsim/rtsp_server.py"); }

    // False when the script did not report READY within timeoutMs.
    bool start(const std::vector<std::string>& args, const std::string& password, int timeoutMs = 15000,
               const std::string& script = serverScript())
    {
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0)
            return false;
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            close(in[1]);
            close(out[0]);
            std::vector<std::string> all = {"/usr/bin/python3", script};
            all.insert(all.end(), args.begin(), args.end());
            // A script passed in by the caller gets its arguments unchanged, though the password
            // still goes to its stdin.
            if (script == serverScript())
                all.push_back("--password-stdin");
            std::vector<char*> argv;
            for (auto& a : all)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            _exit(127);
        }
        // With the child's ends closed here, a script that exits early shows up as end of file,
        // and start() fails without waiting out the deadline.
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
        std::string line = password + "\n";
        if (write(stdin_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
            return false;
        std::string got;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd p{stdout_, POLLIN, 0};
            if (poll(&p, 1, 100) <= 0)
                continue;
            char c;
            if (read(stdout_, &c, 1) != 1)
                return false;
            if (c != '\n') {
                got += c;
                continue;
            }
            // Other lines are dropped. "READY 8554" gives port 8554, the text from index 6 on.
            if (got.rfind("READY ", 0) == 0) {
                port_ = std::stoi(got.substr(6));
                return port_ > 0;
            }
            got.clear();
        }
        return false;
    }

    void signal(int sig)
    {
        // kill() with -1 would signal all processes the user may reach, hence the check.
        if (pid_ > 0)
            kill(pid_, sig);
    }

    void stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGCONT);
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        // Makes a second stop(), such as the destructor's, do nothing.
        pid_ = -1;
        close(stdin_);
        close(stdout_);
    }

    int port() const { return port_; }

private:
    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
    int port_ = 0;
};
