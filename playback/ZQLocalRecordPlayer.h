#pragma once
// The time-line page: a player area above, three transport buttons, a tips label and the day ruler
// below. Through its scanner it answers four queries about the recordings of a folder: scan, merged
// time segments, file at a second and number of files. The playback page keeps it as a page of its
// media stack that no control selects. User-interface thread only.

#include <QList>
#include <QMap>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ZQLocalRecordPlayer;
}
class ZQ_ScanTickTimeFiles;

class ZQLocalRecordPlayer : public QWidget {
    Q_OBJECT
public:
    explicit ZQLocalRecordPlayer(QWidget* parent = nullptr);
    ~ZQLocalRecordPlayer() override;

    // Scans `path` for the recordings whose name up to its first "_" is `date`.
    Q_INVOKABLE void scanRecordFiles(QString path, QString date);
    // One map per merged segment of the last scan, with "begin_time" and "end_time" in seconds.
    Q_INVOKABLE QList<QMap<QString, QString>> getHasRecordTime();
    // The base name of the first scanned file whose segment holds the second, or an empty text.
    Q_INVOKABLE QString getFilenameBy(int nTime_sec);
    // The number of files of the last scan.
    Q_INVOKABLE int getTimeSegNum();

    void initData();
    void initUI() {}
    void conectSlots() {}
    void clearResources() {}

    Ui::ZQLocalRecordPlayer* form() const { return ui.get(); }

private:
    std::unique_ptr<Ui::ZQLocalRecordPlayer> ui;
    std::unique_ptr<ZQ_ScanTickTimeFiles> m_pScanner;
};
