#pragma once
// The "Alarm Time" tab of the alarm settings dialog: the week in which the camera's alarms are
// armed, as the 21 schedule words of the alarm record (three per day, Sunday first; bit k of word
// 3d + w is quarter hour 32w + k of day d), shown in the week grid. "All time" and "Clear time"
// change only the grid; the words follow on getRecordData(). The dialog writes m_nRecordMask
// before updateTheUI() and reads it after getRecordData(). User-interface thread only.
#include <QWidget>

#include <cstdint>

namespace Ui {
class ZQ_AS_AlarmTimeWnd;
}
class PlanRecordWgt;
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_AS_AlarmTimeWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWords = 21;

    ZQ_AS_AlarmTimeWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_AS_AlarmTimeWnd() override;

    int32_t m_nRecordMask[kWords] = {};

    PlanRecordWgt* grid() const;

signals:
    void sig_update();
    void sig_showTip(QString sMsg);

public slots:
    void updateTheUI();
    void setRecordData();
    void getRecordData();
    void slot_btnSelectAllClicked();
    void slot_btnClearAllClicked();
    void slot_showTip(const QString& sMsg);

protected:
    void changeEvent(QEvent* event) override;

private:
    void connectSlots();
    void setStyleSheet();

    Ui::ZQ_AS_AlarmTimeWnd* ui = nullptr;  // owned
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child
    ZQ_Camera* m_pCamera = nullptr;        // not owned; not used by the page
};
