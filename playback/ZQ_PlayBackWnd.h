#pragma once
// The playback page. On its left a tab per source of recordings, "Local record" (the MP4
// recordings and PNG snapshots of the record folder) and "SD/TF card record" (what a P2P camera
// keeps on its memory card), each with a device tree, two radio buttons and a calendar; on its
// right a stack with the widget that lists what was picked: the snapshot browser, the local
// recording list, or the SD-card player. The page reads no files and sends no commands:
// it turns presses, date clicks and radio clicks into calls on those widgets. Every user handler
// first asks whether the screen is locked (which shows the unlock dialog) and then does nothing.
//
// A camera whose device is deleted leaves the page at once (the device manager's
// sig_cameraRemoved): its rows leave both trees, an SD-card playback of it ends and that tab shows
// no camera, and the local list and the snapshot browser showing its folder empty.
// User-interface thread only.

#include <QDate>
#include <QLocale>
#include <QPointer>
#include <QString>

#include <memory>

#include "widgets/CCustomizedWidget.h"

namespace Ui {
class ZQ_PlayBackWnd;
}
class CDeviceTree;
class CPictureViewer;
class QTabWidget;
class ZQLocalRecordListWgt;
class ZQSDCardRecordPlayer;
class ZQ_Camera;

class ZQ_PlayBackWnd : public CCustomizedWidget {
    Q_OBJECT
public:
    explicit ZQ_PlayBackWnd(QWidget* parent = nullptr);
    ~ZQ_PlayBackWnd() override;

    CDeviceTree* localTree() const { return m_pLocalTree; }
    CDeviceTree* sdCardTree() const { return m_pSDCardTree; }
    QTabWidget* tabs() const;
    CPictureViewer* pictureViewer() const;
    ZQLocalRecordListWgt* recordList() const;
    ZQSDCardRecordPlayer* sdCardPlayer() const;
    Ui::ZQ_PlayBackWnd* form() const { return ui.get(); }

    // For tests: the page's state.
    QString currentDay() const { return m_strCurrentDay; }
    QString currentDeviceDir() const { return m_strDeviceDir; }
    bool pictureMode() const { return m_bPictureMode; }
    int sdRecordType() const { return m_nSDRecordType; }

    // Fills a tree from the device manager: every top-level group, its sub-groups and their
    // cameras (only the P2P ones when p2pOnly), then everything unfolded.
    static void fillDeviceTree(CDeviceTree* tree, bool p2pOnly = false);
    // The calendar language for a value of the language setting; false for an unknown value.
    static bool calendarLanguage(int languageType, QLocale::Language* language);

signals:
    void sig_searchLocalPicture(QString directory, QString day);
    void sig_searchLocalPicture(QString strDate);
    void sig_searchLocalVideo(QString strDate);
    void sig_searchSDVideo(int nRecordType, QString strDate);

public slots:
    // Rebuilds both trees, the local-recording tree first.
    void slot_updateDeviceList();
    void slot_leftPressed_device(ZQ_Camera* camera, void* pUser);
    void slot_leftPressed_device_sd(ZQ_Camera* camera, void* pUser);
    // The device manager removed the camera (its device was deleted).
    void slot_cameraRemoved(ZQ_Camera* camera);
    void slot_tabClicked(int nIndex);
    void slot_localRecordCalenderWidgetClicked(QDate date);
    void slot_sdRecordCalenderWidgetClicked(QDate date);
    void slot_radioBtnPictureClicked(bool bChecked);
    void slot_radioBtnVideoClicked(bool bChecked);
    void slot_radioBtnSDRecordPlanClicked(bool bChecked);
    void slot_radioBtnSDRecordAlarmClicked(bool bChecked);
    void slot_reloadRecordFiles();
    void slot_initCalendarToPreMonth();
    void retranslateTheUI();
    // Members nothing calls.
    void slot_showTip(QString sMsg);
    void slot_initCalendar();
    void slot_btnLocalRecordClicked();
    void slot_btnSDCardRecordClicked();
    void slot_btnYunRecordClicked();
    void slot_btnLoginClicked() {}
    void slot_btnYunRecordSearchClicked() {}

public:
    void initLocalPicturePage() {}
    void initLocalRecordPage() {}
    void initSDRecordPage() {}
    void initCloudRecordPage() {}
    void recoverTheCalendarColor();
    void loadRecordDayMarks(ZQ_Camera* camera);

protected:
    void changeEvent(QEvent* event) override;

private:
    void askSDFiles(int recordType, const QString& day, ZQ_Camera* camera);

    std::unique_ptr<Ui::ZQ_PlayBackWnd> ui;
    QString m_strCurrentDay;
    QString m_strDeviceDir;
    bool m_bPictureMode = true;
    int m_nSDRecordType = 3;
    CDeviceTree* m_pLocalTree = nullptr;   // children of the tree backgrounds
    CDeviceTree* m_pSDCardTree = nullptr;
    QPointer<ZQ_Camera> m_pLocalCamera;  // the local side's last pressed camera (its folder shows)
    int m_nDevicePaneWidth = 0;          // the form's width of the tab pane
};
