#pragma once
// The "I/O Detect" tab of the alarm settings dialog: whether the camera's wired alarm input raises
// an alarm, and whether the sensor on it is normally open or normally closed. The dialog writes the
// two members before updateTheUI() and reads them after getUIInput(); the page talks to no camera.
// Its texts stay in the language it was built in. User-interface thread only.
#include <QWidget>

namespace Ui {
class ZQ_AS_IODetectWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_AS_IODetectWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_AS_IODetectWnd(ZQ_Camera* camera, QWidget* parent);
    explicit ZQ_AS_IODetectWnd(QWidget* parent = nullptr);
    ~ZQ_AS_IODetectWnd() override;

    int m_nIOCheck = 0;     // alarm_input_armed: non-zero on
    int m_nSensorType = 0;  // alarm_ioin_level: 1 normally open, 0 normally closed

public slots:
    void updateTheUI();
    void getUIInput();
    void slot_radioOpenClicked(bool bChecked);
    void slot_radioCloseClicked(bool bChecked);

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void initData();
    void connectSlots();
    void setStyleSheet();

    Ui::ZQ_AS_IODetectWnd* ui = nullptr;   // owned
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child
    ZQ_Camera* m_pCamera = nullptr;        // not owned; read only while built
};
