#pragma once
// The first tab of the alarm settings dialog ("Motion Detect"): the camera's current picture with
// its four motion areas over it (the area editor), and per area a check box that switches it on
// or off and a sensitivity (High 1, Middle 5, Low 9). The page holds only the motion fields of the
// camera's alarm record: the dialog writes them in (setArea, setResolutionCode, setSeries) and
// calls updateTheUI() after each read of the record, and calls getUIInput() and reads them back
// (area()) before it saves. Built on ZQ_SettingsFrame.
//
// The one request the page sends itself is a snapshot every kSnapshotPeriodMs while the mouse
// pointer is over the visible page; the period runs on the frame's timer source. A snapshot
// reply is untrusted: at most nMsgSize bytes are copied, a picture whose header announces more
// than 4096 x 4096 pixels is not decoded, and anything that does not decode leaves no picture.
//
// Threads: user-interface thread only. The message slot runs while the device library's thread
// waits in its blocking delivery: it only copies the reply's bytes; the picture is decoded after
// the delivery has returned (queued sig_updatePic).
#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QWidget>

#include <cstdint>

namespace Ui {
class ZQ_AS_MontionDetectWnd;
}
class ZQ_AlarmMontionWndDraw;
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_AS_MontionDetectWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kAreaCount = 4;
    static constexpr int kSnapshotPeriodMs = 5000;

    // One motion area as the alarm record carries it: on (1) or off (0), the sensitivity, and
    // the rectangle in pixels of the camera's video frame.
    struct Area {
        int on = 0;
        int sensitivity = 0;
        int x = 0, y = 0, w = 0, h = 0;
    };

    ZQ_AS_MontionDetectWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    explicit ZQ_AS_MontionDetectWnd(QWidget* parent = nullptr);
    ~ZQ_AS_MontionDetectWnd() override;

    // ---- What the dialog writes before updateTheUI() and reads after getUIInput().
    void setArea(int index, const Area& area);
    Area area(int index) const;
    void setResolutionCode(int code) { m_nResolution = code; }
    int resolutionCode() const { return m_nResolution; }
    void setSeries(int series) { m_nSeries = series; }
    int series() const { return m_nSeries; }

    // The frame size in which a camera of this resolution code gives its areas (320 x 240 for a
    // code it does not know).
    static QSize frameSizeOf(int resolutionCode);

    // For the dialog and the tests.
    ZQ_AlarmMontionWndDraw* editor() const;
    bool pointerOver() const { return m_bPointerOver; }
    const QImage& snapshot() const { return m_snapshot; }
    bool shownOn(int index) const { return index >= 0 && index < kAreaCount && m_bShownOn[index]; }
    int shownSensitivity(int index) const { return index >= 0 && index < kAreaCount ? m_nShownSensitivity[index] : 0; }
    void clearResource();

signals:
    void sig_update();
    void sig_updatePic();
    void sig_receiveOnePic(QImage img);
    void sig_showTip(QString sMsg);

public slots:
    void onTimerOut();
    void getUIInput();
    void updateTheUI();
    void slot_updateLanguage();
    void slot_showTip(const QString& sMsg);
    void slot_updatePic();
    void slot_saveOnePic(QPixmap img, QRect rect);
    QString getSensitivityDescribe(int nValue);
    int getSensitivityValueByIndex(int nIndex);
    void slot_wndRectChanged(int index, QRect rect);
    void slot_btnRefreshClicked();
    void slot_btnSaveClicked();
    void slot_checkbox1Clicked(bool bChecked);
    void slot_checkbox2Clicked(bool bChecked);
    void slot_checkbox3Clicked(bool bChecked);
    void slot_checkbox4Clicked(bool bChecked);
    void slot_combox1IndexChanged(int nIndex);
    void slot_combox2IndexChanged(int nIndex);
    void slot_combox3IndexChanged(int nIndex);
    void slot_combox4IndexChanged(int nIndex);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void build();
    void initData();
    void initUI();
    void connectSlots();
    void setStyleSheet();
    void armSnapshotTimer();
    void checkboxClicked(int index, bool bChecked);
    void comboxIndexChanged(int index, int nIndex);
    void fillSensitivityTexts();

    Ui::ZQ_AS_MontionDetectWnd* ui = nullptr;  // owned
    ZQ_SettingsFrame* m_pFrame = nullptr;      // child
    ZQ_Camera* m_pCamera = nullptr;            // not owned

    // The alarm record's motion fields.
    int m_nAreaOn[kAreaCount] = {};
    int m_nSensitivity[kAreaCount] = {};
    int m_nX[kAreaCount] = {};
    int m_nY[kAreaCount] = {};
    int m_nW[kAreaCount] = {};
    int m_nH[kAreaCount] = {};
    int m_nResolution = 0;
    int m_nSeries = 0;

    // What the form shows.
    bool m_bShownOn[kAreaCount] = {};
    int m_nShownSensitivity[kAreaCount] = {};
    QStringList m_sensitivityTexts;

    QByteArray m_snapshotBytes;  // the last reply's bytes, decoded after the delivery
    QImage m_snapshot;
    uint64_t m_nSnapshotTimer = 0;  // the frame's timer id; 0 when none is armed
    bool m_bTimerStopped = false;
    bool m_bPointerOver = false;
};
