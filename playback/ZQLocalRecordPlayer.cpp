/*
 * Passes the page's queries on to the file scanner, turning Qt strings into UTF-8 for it and its
 * results back into Qt values; without a scanner the answers are empty or zero.
 */
#include "playback/ZQLocalRecordPlayer.h"

#include <vector>

#include "playback/ZQ_ScanTickTimeFiles.h"
#include "ui_ZQLocalRecordPlayer.h"

ZQLocalRecordPlayer::ZQLocalRecordPlayer(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::ZQLocalRecordPlayer)
{
    ui->setupUi(this);
    initData();
}

// Defined here because unique_ptr can delete the form and the scanner only where their full types
// are known.
ZQLocalRecordPlayer::~ZQLocalRecordPlayer() = default;

void ZQLocalRecordPlayer::initData()
{
    if (!m_pScanner)
        m_pScanner.reset(new ZQ_ScanTickTimeFiles(nullptr));
}

void ZQLocalRecordPlayer::scanRecordFiles(QString path, QString date)
{
    if (!m_pScanner)
        return;
    // Named locals keep the UTF-8 bytes alive for the whole scan; data() points into them.
    QByteArray p = path.toUtf8();
    QByteArray d = date.toUtf8();
    m_pScanner->ScanFilesBy(p.data(), d.data());
}

QList<QMap<QString, QString>> ZQLocalRecordPlayer::getHasRecordTime()
{
    QList<QMap<QString, QString>> out;
    if (!m_pScanner || m_pScanner->fileCount() <= 0)
        return out;
    // One slot for each scanned file; only the first n, the count returned, are read.
    std::vector<tagTimeSeg> segs(size_t(m_pScanner->fileCount()));
    const int n = m_pScanner->GetTimeSeg(segs.data());
    for (int i = 0; i < n; ++i) {
        QMap<QString, QString> m;
        m.insert("begin_time", QString::number(segs[size_t(i)].begin));
        m.insert("end_time", QString::number(segs[size_t(i)].end));
        out.append(m);
    }
    return out;
}

QString ZQLocalRecordPlayer::getFilenameBy(int nTime_sec)
{
    if (!m_pScanner)
        return QString();
    const char* name = m_pScanner->GetFilenameBy(nTime_sec);
    return name ? QString::fromUtf8(name) : QString();
}

int ZQLocalRecordPlayer::getTimeSegNum()
{
    return m_pScanner ? m_pScanner->fileCount() : 0;
}
