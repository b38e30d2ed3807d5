// The single-instance guard: one holder at a time, a holder's end (also by kill -9) frees it, a
// leftover file is no obstacle, and a guard that cannot be made says why.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "shell/ZQ_SingleInstance.h"

namespace {

using R = ZQ_SingleInstance::Result;

class SingleInstance : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/lv-instance-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        m_dir = QString::fromLatin1(tmpl);
    }
    void TearDown() override
    {
        if (m_child > 0) {
            kill(m_child, SIGKILL);
            waitpid(m_child, nullptr, 0);
        }
        QDir(m_dir).removeRecursively();
    }
    // A second process that takes the guard, says so on a pipe and waits to be killed.
    // `got` is 'A' when it holds the guard, 'x' when it could not take it.
    void startHolder(char* got)
    {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        m_child = fork();
        ASSERT_GE(m_child, 0);
        if (m_child == 0) {
            close(fds[0]);
            ZQ_SingleInstance guard(m_dir);
            const char c = guard.acquire() == R::Acquired ? 'A' : 'x';
            if (write(fds[1], &c, 1) != 1)
                _exit(3);
            for (;;)
                pause();
        }
        close(fds[1]);
        pollfd p{fds[0], POLLIN, 0};
        ASSERT_EQ(poll(&p, 1, 10000), 1) << "the holder did not answer";
        char c = 0;
        ASSERT_EQ(read(fds[0], &c, 1), 1);
        close(fds[0]);
        *got = c;
    }
    QString m_dir;
    pid_t m_child = -1;
};

TEST_F(SingleInstance, OneHolderAtATimeInAndAcrossProcesses)
{
    {
        ZQ_SingleInstance first(m_dir);
        EXPECT_EQ(first.acquire(), R::Acquired);
        EXPECT_EQ(first.lockFilePath(), m_dir + "/lumivant.lock");
        ZQ_SingleInstance second(m_dir);  // another open file: the lock is held against it too
        EXPECT_EQ(second.acquire(), R::HeldElsewhere);
        EXPECT_FALSE(second.isHeld());
        EXPECT_EQ(first.acquire(), R::Acquired);  // asking again keeps it
    }
    // the first one ended normally: the file stays, the lock went with it
    EXPECT_TRUE(QFileInfo::exists(m_dir + "/lumivant.lock"));
    ZQ_SingleInstance next(m_dir);
    EXPECT_EQ(next.acquire(), R::Acquired);
}

TEST_F(SingleInstance, KilledHolderLeavesNothingStale)
{
    char got = 0;
    startHolder(&got);
    ASSERT_EQ(got, 'A');
    ZQ_SingleInstance mine(m_dir);
    EXPECT_EQ(mine.acquire(), R::HeldElsewhere);
    ASSERT_EQ(kill(m_child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(m_child, &status, 0), m_child);
    m_child = -1;
    EXPECT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(mine.acquire(), R::Acquired);
    // and a process started now finds it held by us
    startHolder(&got);
    EXPECT_EQ(got, 'x');
}

TEST_F(SingleInstance, GuardThatCannotBeMadeSaysWhy)
{
    struct Case { QString folder; const char* why; };
    ASSERT_TRUE(QDir().mkpath(m_dir + "/ro"));
    chmod(QFile::encodeName(m_dir + "/ro").constData(), 0500);
    ASSERT_TRUE(QDir().mkpath(m_dir + "/link"));
    QFile::link(m_dir + "/elsewhere", m_dir + "/link/lumivant.lock");
    const Case cases[] = {
        {m_dir + "/missing", "No such file"},
        {m_dir + "/link", "Too many levels"},  // a planted link is not followed
    };
    for (const auto& c : cases) {
        ZQ_SingleInstance g(c.folder);
        QString why;
        EXPECT_EQ(g.acquire(&why), R::Failed) << c.folder.toStdString();
        EXPECT_TRUE(why.contains(c.why)) << why.toStdString();
        EXPECT_TRUE(why.contains(c.folder)) << why.toStdString();
    }
    if (geteuid() != 0) {  // root writes anywhere
        ZQ_SingleInstance g(m_dir + "/ro");
        QString why;
        EXPECT_EQ(g.acquire(&why), R::Failed);
        EXPECT_TRUE(why.contains("Permission denied")) << why.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(m_dir + "/elsewhere"));
}

TEST(SingleInstanceDefault, LivesInTheRuntimeFolder)
{
    char tmpl[] = "/tmp/lv-runtime-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    chmod(tmpl, 0700);
    setenv("XDG_RUNTIME_DIR", tmpl, 1);
    ZQ_SingleInstance g;
    EXPECT_EQ(g.lockFilePath(), QString::fromLatin1(tmpl) + "/lumivant.lock");
    EXPECT_EQ(g.acquire(), R::Acquired);
    QDir(QString::fromLatin1(tmpl)).removeRecursively();
}

}  // namespace
