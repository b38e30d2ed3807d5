#pragma once
// What the SD-card page's tests share: a camera whose SD-card video status the test sets (no
// device behind it), the 200-byte list entries and the list answers (message 425) they build,
// and the file names the table shows.
#include <QByteArray>
#include <QImage>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QTableWidget>

#include <cstring>
#include <string>
#include <vector>

#include "camera/ZQ_Camera.h"
#include "playback/CSDRecordItem.h"

namespace sdtest {

// A camera that is never connected; its SD-card video status is what the test sets.
class StatusCamera : public ZQ_Camera {
public:
    explicit StatusCamera(const QString& did) : ZQ_Camera(info(did)) {}
    ~StatusCamera() override { m_sdVideo.markRunning(false); }
    void setSDVideoRunning(bool on) { m_sdVideo.markRunning(on); }

private:
    static ZQ_DeviceInfo info(const QString& did)
    {
        ZQ_DeviceInfo d;
        d.name = "cam";
        d.did = did;
        d.user = "admin";
        d.isp2p = 1;
        return d;
    }
};

// An entry; a text longer than its field fills it without a zero.
inline REC_FILE_INFO entry(const std::string& name, int sizeKiB, int seconds, const std::string& begin = "2026-12-16 08:00:00",
                           const std::string& end = "2026-12-16 08:00:10")
{
    REC_FILE_INFO e;
    memset(&e, 0, sizeof e);
    memcpy(e.start_time, begin.data(), std::min(begin.size(), sizeof e.start_time));
    memcpy(e.end_time, end.data(), std::min(end.size(), sizeof e.end_time));
    e.length = seconds;
    e.size = sizeKiB;
    memcpy(e.name, name.data(), std::min(name.size(), sizeof e.name));
    return e;
}

// A list answer: the 24-byte head (device word, total, first, last, 8 bytes) and the entries.
inline QByteArray answer(int total, int first, int last, const std::vector<REC_FILE_INFO>& entries)
{
    const int32_t head[6] = {0, total, first, last, 0, 0};
    QByteArray out(reinterpret_cast<const char*>(head), int(sizeof head));
    for (const REC_FILE_INFO& e : entries)
        out.append(reinterpret_cast<const char*>(&e), int(sizeof e));
    return out;
}

// The file names the table's rows show, top to bottom.
inline QStringList rowNames(QTableWidget* t)
{
    QStringList out;
    for (int i = 0; i < t->rowCount(); ++i) {
        auto* item = qobject_cast<CSDRecordItem*>(t->cellWidget(i, 0));
        out << (item ? item->findChild<QLabel*>("label_filename")->text() : QString("<none>"));
    }
    return out;
}

}  // namespace sdtest
