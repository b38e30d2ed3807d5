/*
 * Takes a non-blocking exclusive flock on a file and keeps its descriptor open for as long as the
 * lock is wanted. The constructor only works out the path; acquire() opens and locks, and stores
 * the descriptor once both have succeeded, so m_fd >= 0 means the lock is held.
 */
#include "shell/ZQ_SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

ZQ_SingleInstance::ZQ_SingleInstance(const QString& folder)
{
    QString dir = folder;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    // With no folder known, m_path stays empty and acquire() answers Failed.
    if (!dir.isEmpty())
        m_path = QDir(dir).filePath(QString::fromLatin1(kLockFileName));
}

ZQ_SingleInstance::~ZQ_SingleInstance()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

ZQ_SingleInstance::Result ZQ_SingleInstance::acquire(QString* diagnostic)
{
    auto fail = [&](const QString& why) {
        if (diagnostic != nullptr)
            *diagnostic = QStringLiteral("lumivant: cannot make the single-instance lock %1: %2")
                              .arg(m_path.isEmpty() ? QStringLiteral("(no runtime folder)") : m_path, why);
        return Result::Failed;
    };
    // Opening the file again would conflict with our own lock, and a repeated call would answer
    // HeldElsewhere.
    if (m_fd >= 0)
        return Result::Acquired;
    if (m_path.isEmpty())
        return fail(QStringLiteral("the user's runtime folder is unknown"));
    // No O_TRUNC and no unlink: the file may be another instance's, and removing it would let a
    // third start lock a new file beside the held one. O_NOFOLLOW: a planted link is not followed.
    const QByteArray path = QFile::encodeName(m_path);
    int fd;
    do {
        fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return fail(QString::fromLocal8Bit(strerror(errno)));
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Saved first, since close() may overwrite errno.
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return Result::HeldElsewhere;
        return fail(QString::fromLocal8Bit(strerror(err)));
    }
    m_fd = fd;
    return Result::Acquired;
}
