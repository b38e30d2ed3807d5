#pragma once
// Keeps everything a test program writes to its standard output and error, from before its first
// test to after its last, copying it on to where it went; at the end (the global tear-down) it
// fails the run when any of the given passwords is in it. Register it as a global environment.
#include <gtest/gtest.h>

#include <poll.h>
#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace dlgtest {

class OutputKeeper : public ::testing::Environment {
public:
    explicit OutputKeeper(std::vector<std::string> secrets) : m_secrets(std::move(secrets)) {}
    void SetUp() override
    {
        for (int i = 0; i < 2; ++i) {
            const int fd = i + 1;
            int p[2];
            ASSERT_EQ(pipe(p), 0);
            m_saved[i] = dup(fd);
            ASSERT_GE(m_saved[i], 0);
            fflush(i == 0 ? stdout : stderr);
            ASSERT_GE(dup2(p[1], fd), 0);
            close(p[1]);
            m_read[i] = p[0];
        }
        m_thread = std::thread([this] { run(); });
    }
    void TearDown() override
    {
        fflush(stdout);
        fflush(stderr);
        for (int i = 0; i < 2; ++i)
            dup2(m_saved[i], i + 1);
        m_stop = true;
        m_thread.join();
        for (int i = 0; i < 2; ++i) {
            close(m_read[i]);
            close(m_saved[i]);
        }
        const std::string text = kept();
        EXPECT_GT(text.size(), 0u) << "nothing was kept";
        for (const std::string& secret : m_secrets)
            EXPECT_EQ(text.find(secret), std::string::npos) << "the program's output holds a password: " << secret;
    }
    std::string kept()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_text;
    }

private:
    // Drains both pipes until told to stop and nothing is left; every wait is bounded.
    void run()
    {
        char buf[4096];
        for (;;) {
            pollfd fds[2] = {{m_read[0], POLLIN, 0}, {m_read[1], POLLIN, 0}};
            const int n = poll(fds, 2, 50);
            bool got = false;
            for (int i = 0; n > 0 && i < 2; ++i) {
                if ((fds[i].revents & (POLLIN | POLLHUP)) == 0)
                    continue;
                const ssize_t len = read(m_read[i], buf, sizeof buf);
                if (len <= 0)
                    continue;
                got = true;
                ssize_t off = 0;
                while (off < len) {
                    const ssize_t w = write(m_saved[i], buf + off, size_t(len - off));
                    if (w <= 0)
                        break;
                    off += w;
                }
                std::lock_guard<std::mutex> lock(m_mutex);
                m_text.append(buf, size_t(len));
            }
            if (!got && m_stop)
                return;
        }
    }

    const std::vector<std::string> m_secrets;
    int m_saved[2] = {-1, -1};
    int m_read[2] = {-1, -1};
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::mutex m_mutex;
    std::string m_text;  // guarded by m_mutex
};

}  // namespace dlgtest
