#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <thread>

#include "base/SdkPrefixes.h"

namespace {

struct Worker {
    std::atomic<bool> run{true};
    std::atomic<int> loops{0};
};

void* workerMain(void* arg)
{
    auto* w = static_cast<Worker*>(arg);
    // Bounded: even a lost stop flag ends the thread after ~10 s.
    for (int i = 0; i < 10000 && w->run.load(); ++i) {
        w->loops.fetch_add(1);
        pub_Sleep(1);
    }
    return nullptr;
}

}  // namespace

TEST(Threads, StartAndJoinWithStopFlag)
{
    Worker w;
    pthread_t handle;
    uint64_t id = 99;
    ASSERT_EQ(pub_CreateThread(workerMain, &w, 0, 0, &id, &handle), 0);
    EXPECT_EQ(id, 0u);
    for (int i = 0; i < 2000 && w.loops.load() < 3; ++i)
        pub_Sleep(1);
    EXPECT_GE(w.loops.load(), 3);
    w.run.store(false);
    EXPECT_EQ(pthread_join(handle, nullptr), 0);
    const int after = w.loops.load();
    pub_Sleep(5);
    EXPECT_EQ(w.loops.load(), after) << "the thread has ended";
    EXPECT_EQ(pub_CreateThread(nullptr, nullptr, 0, 0, nullptr, &handle), -1);
}

TEST(Threads, MutexResultCodes)
{
    VX_Mutex m;
    EXPECT_EQ(m.lock(), 0);
    int busy = 1;
    std::thread other([&] { busy = m.tryLock(); });
    other.join();
    EXPECT_EQ(busy, -EBUSY);
    EXPECT_EQ(m.unlock(), 0);
    EXPECT_EQ(m.tryLock(), 0);
    EXPECT_EQ(m.unlock(), 0);
    SCH_Mutex shared(1, "ignored");
    EXPECT_EQ(shared.lock(), 0);
    EXPECT_EQ(shared.unlock(), 0);
}

TEST(Threads, TickCountIsWallClockMillis)
{
    const int64_t a = pub_GetTickCount();
    const int64_t wall = static_cast<int64_t>(time(nullptr)) * 1000;
    EXPECT_LE(std::llabs(a - wall), 2000);
    pub_Sleep(20);
    EXPECT_GE(pub_GetTickCount() - a, 19);
}

TEST(Sockets, CreateReadAndClose)
{
    int portA = 0;
    int a = pubSCH_CreateSocket(SOCK_DGRAM, "127.0.0.1", &portA, 0);
    ASSERT_GE(a, 0);
    EXPECT_GE(portA, 64000);
    EXPECT_LE(portA, 64189);
    int portB = 0;
    int b = pubSCH_CreateSocket(SOCK_DGRAM, "127.0.0.1", &portB, 1);
    ASSERT_GE(b, 0);
    // Both ports are drawn from one range and bound with address reuse: the two sockets of this
    // test must not share one (the datagrams of both would reach only the last bound).
    for (int i = 0; i < 20 && portB == portA; ++i) {
        pubSCH_CloseSocket(&b);
        portB = 0;
        b = pubSCH_CreateSocket(SOCK_DGRAM, "127.0.0.1", &portB, 1);
        ASSERT_GE(b, 0);
    }
    ASSERT_NE(portA, portB);

    char buf[64];
    sockaddr_in from{};
    EXPECT_EQ(pubSCH_ReadData(a, buf, sizeof buf, &from, 10), 0) << "time-out";
    EXPECT_EQ(pubSCH_ReadData(-1, buf, sizeof buf, &from, 10), -1);
    EXPECT_EQ(pubSCH_ReadData2(-1, -1, buf, sizeof buf, &from, 10), -1);

    sockaddr_in to{};
    to.sin_family = AF_INET;
    to.sin_port = htons(static_cast<uint16_t>(portA));
    inet_pton(AF_INET, "127.0.0.1", &to.sin_addr);
    // The port comes from a fixed range shared by every program of this kind on the machine, and
    // a UDP port bound with address reuse can be held twice (the last socket bound gets the
    // datagrams): a ping that does not arrive is tried again on a fresh port.
    int got = 0;
    for (int attempt = 0; attempt < 3 && got != 4; ++attempt) {
        if (attempt > 0) {
            do {
                pubSCH_CloseSocket(&a);
                portA = 0;
                a = pubSCH_CreateSocket(SOCK_DGRAM, "127.0.0.1", &portA, 0);
                ASSERT_GE(a, 0);
            } while (portA == portB);
            to.sin_port = htons(static_cast<uint16_t>(portA));
        }
        ASSERT_EQ(sendto(b, "ping", 4, 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 4);
        got = pubSCH_ReadData(a, buf, sizeof buf, &from, 1000);
    }
    ASSERT_EQ(got, 4);
    EXPECT_EQ(std::string(buf, 4), "ping");
    EXPECT_EQ(ntohs(from.sin_port), portB);

    // Both readable: the second socket is read first.
    to.sin_port = htons(static_cast<uint16_t>(portB));
    ASSERT_EQ(sendto(a, "to-b", 4, 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 4);
    to.sin_port = htons(static_cast<uint16_t>(portA));
    ASSERT_EQ(sendto(b, "to-a", 4, 0, reinterpret_cast<sockaddr*>(&to), sizeof to), 4);
    pub_Sleep(20);
    ASSERT_EQ(pubSCH_ReadData2(a, b, buf, sizeof buf, &from, 1000), 4);
    EXPECT_EQ(std::string(buf, 4), "to-b");
    ASSERT_EQ(pubSCH_ReadData2(a, b, buf, sizeof buf, &from, 1000), 4);
    EXPECT_EQ(std::string(buf, 4), "to-a");

    // An address that is not ours cannot be bound; no socket is left open.
    int port = 0;
    EXPECT_EQ(pubSCH_CreateSocket(SOCK_DGRAM, "203.0.113.7", &port, 0), -5);
    EXPECT_EQ(pubSCH_CreateSocket(SOCK_DGRAM, "not-an-address", &port, 0), -5);

    pubSCH_CloseSocket(&a);
    EXPECT_EQ(a, -1);
    pubSCH_CloseSocket(&a);  // a closed socket is left alone
    pubSCH_CloseSocket(nullptr);
    pubSCH_CloseSocket(&b);
}
