// Times the database manager on a real file: 1,000 devices in 50 groups inserted one by one, all
// of them loaded back, then 1,000 settings updates. Targets: inserts under 1 s, load under 50 ms.
//   bench_core_db [folder]   (default: a new folder under /tmp, removed afterwards)

#include <QDir>
#include <QElapsedTimer>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "core/database/ZQ_DBManager.h"

// Runs three timed phases against one database manager, each reading the rows the phase before it
// left or rows seeded just ahead of it. Calls that report failure are counted rather than stopping
// the run, so the figures are printed even then. The exit status depends on that count and on the
// number of devices loaded, not on the times.
int main(int argc, char** argv)
{
    QString dir;
    bool removeAfter = false;
    if (argc > 1) {
        dir = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(dir);
    } else {
        // mkdtemp writes the chosen name over the X's, so this must be a writable array.
        char tmpl[] = "/tmp/lv-bench-db-XXXXXX";
        if (!mkdtemp(tmpl))
            return 1;
        dir = QString::fromLocal8Bit(tmpl);
        removeAfter = true;
    }
    qputenv("QT_LOGGING_RULES", "*.debug=false");

    int failures = 0;
    double insertMs = 0, loadMs = 0, updateMs = 0;
    int loaded = 0;
    {
        // The inner scope destroys the manager before its folder is removed below.
        ZQ_DBManager db(dir);
        QElapsedTimer t;

        t.start();
        for (int g = 0; g < 50; ++g) {
            ZQ_GroupInfo group(0, g % 2 ? 2 : 1, QStringLiteral("Group %1").arg(g));
            const int groupId = db.InsertOneGroup(&group);
            failures += groupId == 0;
            for (int i = 0; i < 20; ++i) {
                ZQ_DeviceInfo d;
                d.name = QStringLiteral("Camera %1-%2").arg(g).arg(i);
                // Numbers run on across groups, so IDs stay unique: group 49, camera 19 gives 999,
                // padded to 000999.
                d.did = QStringLiteral("VXL-%1-BENCH").arg(g * 20 + i, 6, 10, QLatin1Char('0'));
                // The quote would break an SQL statement that pasted the password in unescaped.
                d.pwd = QStringLiteral("secret'%1").arg(i);
                d.dev_group_id = groupId;
                failures += !db.InsertOneDevice(&d);
            }
        }
        insertMs = t.nsecsElapsed() / 1e6;

        t.restart();
        const QList<ZQ_GroupInfo*> groups = db.GetAllGroup();
        for (ZQ_GroupInfo* g : groups) {
            const QList<ZQ_DeviceInfo*> devices = db.GetOneGroupDevices(g->group_id);
            loaded += devices.size();
            qDeleteAll(devices);
        }
        qDeleteAll(groups);
        loadMs = t.nsecsElapsed() / 1e6;

        // Seeded before the timer restarts, so the updates find their 14 keys and the inserts are
        // not timed.
        for (int k = 0; k < 14; ++k)
            db.InsertOneSysSetingValue(QStringLiteral("key%1").arg(k), QStringLiteral("0"));
        t.restart();
        for (int n = 0; n < 1000; ++n)
            failures += !db.UpdateSysSettingValue(QStringLiteral("key%1").arg(n % 14), QString::number(n));
        updateMs = t.nsecsElapsed() / 1e6;
    }
    std::printf("insert 50 groups + 1000 devices: %8.1f ms (target < 1000)\n", insertMs);
    std::printf("load groups and their devices:   %8.1f ms (target < 50), %d devices\n", loadMs, loaded);
    std::printf("update 1000 settings:            %8.1f ms\n", updateMs);
    std::printf("failures: %d\n", failures);
    if (removeAfter)
        QDir(dir).removeRecursively();
    return failures == 0 && loaded == 1000 ? 0 : 1;
}
