#pragma once
// A 16 KiB tmpfs mounted on a folder for the life of the object: a place where a larger write runs
// out of room, to show that an older file there survives a failed write. Needs root.

#include <QProcess>
#include <QString>
#include <QStringList>

struct SmallTmpfs {
    explicit SmallTmpfs(const QString& folder)
        : at(folder),
          mounted(QProcess::execute(QStringLiteral("mount"),
                                    {"-t", "tmpfs", "-o", "size=16k", "tmpfs", folder}) == 0)
    {
    }
    ~SmallTmpfs()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {at});
    }
    SmallTmpfs(const SmallTmpfs&) = delete;
    SmallTmpfs& operator=(const SmallTmpfs&) = delete;

    QString at;
    bool mounted;
};
