// lv-enrol: enrols devices in the program's database through its database manager, for the demo
// start and the whole-program tests. No SQL here: the manager writes the rows.
//
//   lv-enrol APPDIR --count                       number of devices
//   lv-enrol APPDIR --list                        one line per device: p2p|ip <did> <port> <name>
//   lv-enrol APPDIR --p2p DID USER PASSWORD NAME  a P2P camera in the default P2P group
//   lv-enrol APPDIR --ip ADDR PORT USER PASSWORD NAME   a camera by address in the default IP group
//   lv-enrol APPDIR --set KEY VALUE               one setting (for example bAutoPlay 1)
//
// APPDIR is the program's folder (its Data/db_lumivant.db is used). Options may repeat and run in
// order; the exit code is 0 when every step worked, 1 otherwise, 2 for bad arguments.
#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_DeviceInfo.h"

namespace {

int usage()
{
    fprintf(stderr,
            "usage: lv-enrol APPDIR [--count] [--list] [--p2p DID USER PASSWORD NAME]\n"
            "                       [--ip ADDR PORT USER PASSWORD NAME] [--set KEY VALUE] ...\n");
    return 2;
}

// The device groups the program makes for devices of each kind.
constexpr int kDefaultP2PGroup = 3;
constexpr int kDefaultAddressGroup = 4;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& msg) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            fprintf(stderr, "lv-enrol: %s\n", msg.toLocal8Bit().constData());
    });
    if (argc < 3)
        return usage();
    ZQ_DBManager db(QString::fromLocal8Bit(argv[1]));
    if (!db.IsOpen()) {
        fprintf(stderr, "lv-enrol: cannot open the database under %s\n", argv[1]);
        return 1;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        const QString a = QString::fromLocal8Bit(argv[i]);
        auto arg = [&](int k) { return QString::fromLocal8Bit(argv[i + k]); };
        if (a == "--count") {
            const QList<ZQ_DeviceInfo*> all = db.GetAllDevices();
            printf("%d\n", int(all.size()));
            qDeleteAll(all);
        } else if (a == "--list") {
            const QList<ZQ_DeviceInfo*> all = db.GetAllDevices();
            for (const ZQ_DeviceInfo* d : all)
                printf("%s %s %d %s\n", d->isp2p ? "p2p" : "ip", d->did.toLocal8Bit().constData(), d->port,
                       d->name.toLocal8Bit().constData());
            qDeleteAll(all);
        } else if (a == "--p2p" && i + 4 < argc) {
            ZQ_DeviceInfo info;
            info.did = arg(1);
            info.user = arg(2);
            info.pwd = arg(3);
            info.name = arg(4);
            info.isp2p = 1;
            info.dev_group_id = kDefaultP2PGroup;
            if (!db.InsertOneDevice(&info)) {
                fprintf(stderr, "lv-enrol: could not enrol %s\n", argv[i + 1]);
                ++failures;
            }
            i += 4;
        } else if (a == "--ip" && i + 5 < argc) {
            bool ok = false;
            ZQ_DeviceInfo info;
            info.did = arg(1);
            info.port = arg(2).toInt(&ok);
            if (!ok || info.port <= 0 || info.port > 65535)
                return usage();
            info.user = arg(3);
            info.pwd = arg(4);
            info.name = arg(5);
            info.isp2p = 0;
            info.dev_group_id = kDefaultAddressGroup;
            if (!db.InsertOneDevice(&info)) {
                fprintf(stderr, "lv-enrol: could not enrol %s:%s\n", argv[i + 1], argv[i + 2]);
                ++failures;
            }
            i += 5;
        } else if (a == "--set" && i + 2 < argc) {
            db.GetAllSettingValues();
            if (!db.UpdateSysSettingValue(arg(1), arg(2))) {
                fprintf(stderr, "lv-enrol: could not set %s\n", argv[i + 1]);
                ++failures;
            }
            i += 2;
        } else {
            return usage();
        }
    }
    return failures == 0 ? 0 : 1;
}
