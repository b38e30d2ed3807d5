#pragma once
// The "SD/TF card record" tab's page: for one camera, one day and one record type it lists the
// recordings on the camera's memory card, twenty to a page, and plays one remotely (the camera
// streams the file, its SD-card threads decode it, this page shows the pictures), with a time
// slider for seeking, play and stop, previous and next file and a snapshot of the picture shown.
//
// It reaches the device only through ZQ_Camera: the day list is message 424 (answer 425), a
// playback starts with 426 (answer 427) and stops with 428. The list answers come back in request
// order on the command channel: each answer replaces the list, and the answer to the last request
// sent decides the query's follow-up. A refusal (an answer shorter than a list's head) settles its
// request at once and shows an empty list. A request whose answer never comes (the camera drops
// it, the session is lost) stops counting after kListAnswerWaitMs, so it cannot hold back the
// follow-up of every later query. Everything runs on the user-interface thread; the answers
// arrive through the camera's blocking-queued message signal and are copied before it returns.
#include <QList>
#include <QMutex>
#include <QPointer>
#include <QString>

#include <cstdint>
#include <deque>
#include <memory>
#include <utility>

#include "camera/ZQ_Camera.h"
#include "core/utils/ZQ_TimerSource.h"
#include "devicesdk/records/MsgRecords.h"
#include "widgets/CCustomizedWidget.h"

namespace Ui {
class ZQSDCardRecordPlayer;
}

class ZQSDCardRecordPlayer : public CCustomizedWidget {
    Q_OBJECT
public:
    static constexpr int kPageSize = 20;
    // Pictures whose header announces more pixels than this are dropped before decoding.
    static constexpr qint64 kMaxFramePixels = 4096LL * 4096LL;
    // How long a list request waits for its answer; after that it no longer counts as sent. The
    // device library waits as long for the answer to a setting.
    static constexpr int kListAnswerWaitMs = 15000;

    explicit ZQSDCardRecordPlayer(QWidget* parent = nullptr);
    ~ZQSDCardRecordPlayer() override;

    void setCamera(ZQ_Camera* camera);
    ZQ_Camera* getCamera() const { return m_pCamera.data(); }
    // The camera's device was deleted: when it is the bound one, the page lets go of it and shows
    // no camera (list and labels empty, picture blank, Play offered); any other camera is ignored.
    void dropCamera(ZQ_Camera* camera);
    bool startVideo(const QString& file, int startSeconds);
    bool stopVideo();

    // For tests and the playback page: the state a user sees behind the form.
    int playing() const { return m_nPlaying; }
    int position() const { return m_nPosition; }
    int total() const { return m_nTotal; }
    int page() const { return m_nPage; }
    int pageCount() const;
    int currentRow() const { return m_nCurRow; }
    QString currentFile() const { return m_sCurFile; }
    const QList<REC_FILE_INFO>& dayList() const { return m_listDayFiles; }
    // List requests sent to the bound camera whose answers are still awaited.
    int awaitedListAnswers() const { return int(m_listRequests.size()); }
    // The wait for list answers runs on this source (null: Qt's timers); it must outlive the page
    // or be replaced before it goes.
    void setTimerSource(ZQ_TimerSource* source);

    // The page count of a total: total / 20 rounded up, at least 1.
    static int pageCountFor(int total);
    // The index range "Last page" asks for: the last page's first entry up to the last entry,
    // total - 1; with no entries, the first entry alone, as a new query asks.
    static std::pair<qint64, qint64> lastPageRange(int total);

signals:
    void sig_updateTime(int pos);
    void sig_updateRecordNum();
    void sig_updateUI();
    void sig_updateTimestamp(int curPos, int total);

public slots:
    void slot_getSDFiles(int nRecordType, const QString& sdate, ZQ_Camera* camera);
    void slot_getSDFilesByDate(int nRecordType, const QString& sdate);

    void slot_btnPlayClicked();
    void slot_btnSnapClicked();
    void slot_btnShowListClicked();
    void slot_btnFirstPageClicked();
    void slot_btnPreClicked();
    void slot_btnNextClicked();
    void slot_btnLastPageClicked();
    void slot_btnPlayPreClicked();
    void slot_btnPlayNextClicked();
    void slot_timerSliderPressed();
    void slot_timerSliderReleased();
    void slot_timerSliderMoved(int value);
    void slot_voiceSliderPressed();
    void slot_voiceSliderReleased();
    void slot_voiceSliderMoved(int value);
    void slot_tableWidgetCellClicked(int row, int column);
    void slot_tableWidgetCellDoubleClicked(int row, int column);
    void slot_itemMouseLClicked(REC_FILE_INFO* record, void* pUser);
    void slot_itemMouseRClicked(REC_FILE_INFO* record, void* pUser);

    void slot_deviceStatusChange(const QString& sDID, int nActionType, int nStatus, void* pUser);
    void slot_receiveOneVideoFrame(const QString& sDID, int dataType, const char* data, int nDataLength, int nWidth,
                                   int nHeight, int nTimeStamp, int nNumConnect, int nNumLive, int nFPS,
                                   void* pUser);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);

    void slot_sendGetSDFileReq();
    void slot_updateTableView();
    void slot_updateRecordNum();
    void slot_updateTime(int pos);
    void slot_updateTimestamp(int curPos, int total);
    void slot_updateButtonStatus();
    void slot_updateUI();
    void slot_showTip(const QString& tips);
    void slot_showTip22(const QString& tips);
    void slot_getCameraActionStatus();
    void slot_showOpenGLWidget();
    void slot_showImageWidget();

public:
    bool sendStartVideoReq(const QString& file, int startSeconds);
    bool sendStopVideoReq(const QString& file);
    bool startAudio();
    bool stopAudio();
    void addOneRecordItem(REC_FILE_INFO* entry);
    void clearTableView();
    void clearResources();
    int dealStartPlayRemoteRecordFileResp(const tag_MSG_START_PLAY_REC_FILE_RESP* answer);
    void setButtonSelected(int button, bool on);

protected:
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void initData();
    void initUI();
    void initTableView();
    void connectSlots();
    void setWidgetStyle();
    void loadDataToTable();
    void dealSDRecordFilesByDayResp(const char* data, int size);
    void dealStartPlayResp(const char* data, int size);
    void requestFirstPage();
    // Shows a start that did not happen: the top label and a tip say why, the button says Play.
    void startFailed(const QString& why);
    void playEntry(int row);
    void playNeighbour(int step);
    void setRange(qint64 first, qint64 last);
    void awaitListAnswer();
    void listAnswerOverdue(uint64_t serial);
    void forgetListRequests();

    std::unique_ptr<Ui::ZQSDCardRecordPlayer> ui;
    // --- User-interface thread only.
    bool m_bListHidden = true;
    int m_nRecordType = 0;
    QPointer<ZQ_Camera> m_pCamera;  // not owned; null once the device manager destroyed it
    QString m_sCurFile;
    QString m_sDate;
    int m_nPlaying = 0;
    int m_nPosition = 0;
    QList<REC_FILE_INFO> m_listDayFiles;  // owned copies of the last answer's entries
    int m_nFirstIndex = 0;
    int m_nLastIndex = 0;
    const int m_nPageSize = kPageSize;
    int m_nCurRow = 0;
    int m_nTotal = 20;
    int m_nPage = 0;
    bool m_bFirstAnswer = false;
    QMutex m_frameMutex;  // held while a frame is handed to its view
    bool m_bVideoPageChosen = false;
    int m_nSDAudio = 0;
    // List requests sent to the bound camera whose answers have not come yet, oldest first: the
    // answers come in request order, so an answer settles the front one.
    struct ListRequest {
        uint64_t serial;
        uint64_t timer;  // its wait on m_pTimers
    };
    std::deque<ListRequest> m_listRequests;
    uint64_t m_nListSerial = 0;
    ZQ_QtTimerSource m_qtTimers;
    ZQ_TimerSource* m_pTimers = &m_qtTimers;
    // Counts the queries, so a follow-up asked for by one query is dropped once another began.
    int m_nQuery = 0;
};
