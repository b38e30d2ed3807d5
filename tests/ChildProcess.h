#pragma once
// A program the test starts as a child process of its own (camsim, p2p-cat, a daemon), with its
// standard output and error in a file. No Qt and no test framework inside.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TestSupport.h"

namespace lvtest {

inline std::string readText(const std::string& path)
{
    std::ifstream f(path, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class Child {
public:
    // Runs args[0] with args and only the variables env; err gets what it prints. The file is
    // emptied here, before the fork, so what this start prints is all a caller can read from it,
    // never the lines of an earlier run that wrote to the same file.
    Child(std::vector<std::string> args, std::vector<std::string> env, const std::string& err) : m_err(err)
    {
        std::vector<char*> argv, envp;
        for (std::string& a : args)
            argv.push_back(&a[0]);
        argv.push_back(nullptr);
        for (std::string& e : env)
            envp.push_back(&e[0]);
        envp.push_back(nullptr);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (e < 0)
            return;
        m_pid = fork();
        if (m_pid == 0) {
            const int i = open("/dev/null", O_RDONLY);
            if (i < 0)
                _exit(126);
            dup2(i, 0);
            dup2(e, 1);  // the copies lose the close-on-exec mark
            dup2(e, 2);
            execve(argv[0], argv.data(), envp.data());
            _exit(127);
        }
        close(e);
    }
    ~Child() { stop(SIGKILL, 3000); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    // Signals the child and waits for it: its exit status, -1 when it had to be killed.
    int stop(int sig, int ms)
    {
        if (m_pid <= 0)
            return -2;
        kill(m_pid, sig);
        int st = 0;
        const bool ended = waitFor([&] { return waitpid(m_pid, &st, WNOHANG) == m_pid; }, ms);
        if (!ended) {
            kill(m_pid, SIGKILL);
            waitpid(m_pid, &st, 0);
        }
        m_pid = -1;
        return ended && WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }
    std::string err() const { return readText(m_err); }
    const std::string& errFile() const { return m_err; }
    pid_t pid() const { return m_pid; }
    bool said(const std::string& what, int ms) const
    {
        return waitFor([&] { return err().find(what) != std::string::npos; }, ms);
    }

private:
    pid_t m_pid = -1;
    std::string m_err;
};

}  // namespace lvtest
