#pragma once

#include <QString>

// The guard that keeps one instance of the program per user: an advisory lock (flock) on an open
// file of a fixed name in the user's runtime folder. The kernel drops the lock with the last
// descriptor, so a crash or a kill -9 leaves no stale marker behind: the next start takes it.
// The file itself may stay; only the lock counts.
class ZQ_SingleInstance {
public:
    static constexpr const char* kLockFileName = "lumivant.lock";

    enum class Result { Acquired, HeldElsewhere, Failed };

    // The lock file in `folder`; an empty folder means the user's runtime folder
    // (XDG_RUNTIME_DIR, or the per-user folder Qt makes when that is unset).
    explicit ZQ_SingleInstance(const QString& folder = QString());
    ~ZQ_SingleInstance();  // releases the lock (closing the descriptor)
    ZQ_SingleInstance(const ZQ_SingleInstance&) = delete;
    ZQ_SingleInstance& operator=(const ZQ_SingleInstance&) = delete;

    // Tries once, without waiting. Failed comes with one line saying why in `diagnostic`.
    Result acquire(QString* diagnostic = nullptr);
    bool isHeld() const { return m_fd >= 0; }
    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
