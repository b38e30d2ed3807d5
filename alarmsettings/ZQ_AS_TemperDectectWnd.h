#pragma once
// The "Temperature Detect" tab of the alarm settings dialog: the temperature alarm and the humidity
// alarm, each switched on or off, with a lower and an upper limit in whole numbers. The dialog
// writes the six members before updateTheUI() and reads them after getUIInput(); the page talks to
// no camera and is shown for every camera. A limit that is not a whole number reads as 0. Its
// texts stay in the language it was built in. User-interface thread only.
#include <QWidget>

namespace Ui {
class ZQ_AS_TemperDectectWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_AS_TemperDectectWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_AS_TemperDectectWnd(ZQ_Camera* camera, QWidget* parent);
    explicit ZQ_AS_TemperDectectWnd(QWidget* parent = nullptr);
    ~ZQ_AS_TemperDectectWnd() override;

    int m_bTemperatureCheck = 0;      // is_atemp
    int m_nTemperatureLessThan = 0;   // temp_min, degrees Celsius
    int m_nTemperatureAbove = 0;      // temp_max
    int m_bHumidityCheck = 0;         // is_ahumi
    int m_nHumidityLessThan = 0;      // humi_min, percent relative humidity
    int m_nHumidityAbove = 0;         // humi_max

public slots:
    void updateTheUI();
    void getUIInput();
    void slot_radioBtnHumdityOpenChecked(bool bChecked);
    void slot_radioBtnHumdityCloseChecked(bool bChecked);

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void setStyleSheet();

    Ui::ZQ_AS_TemperDectectWnd* ui = nullptr;  // owned
    ZQ_SettingsFrame* m_pFrame = nullptr;      // child
    ZQ_Camera* m_pCamera = nullptr;            // not owned; not used by the page
};
