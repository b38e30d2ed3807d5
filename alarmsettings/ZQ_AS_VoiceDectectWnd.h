#pragma once
// The "Voice Detect" tab of the alarm settings dialog: the camera's sound detection level (aalarm,
// 0 off, else the sensitivity), with an on/off pair and a slider from 0 to 99. The dialog writes
// the members before updateTheUI() and reads m_nVoiceSensitivity after getUIInput(). A level the
// slider cannot show (above 99) goes back as the camera gave it unless the user moves the slider
// or clicks "Close"; the value label always shows the level that will be sent. Its texts stay in
// the language it was built in. User-interface thread only.
#include <QWidget>

namespace Ui {
class ZQ_AS_VoiceDectectWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_AS_VoiceDectectWnd : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLevel = 99;

    ZQ_AS_VoiceDectectWnd(ZQ_Camera* camera, QWidget* parent);
    explicit ZQ_AS_VoiceDectectWnd(QWidget* parent = nullptr);
    ~ZQ_AS_VoiceDectectWnd() override;

    bool m_bVoiceDetect = false;  // what the radios show: the level is not 0
    int m_nVoiceSensitivity = 0;  // aalarm

public slots:
    void updateTheUI();
    void getUIInput();
    void slot_sliderValueChange(int nValue);
    void slot_radioCloseClicked(bool bCheck);

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    void initData();
    void connectSlots();
    void setStyleSheet();

    Ui::ZQ_AS_VoiceDectectWnd* ui = nullptr;  // owned
    ZQ_SettingsFrame* m_pFrame = nullptr;     // child
    ZQ_Camera* m_pCamera = nullptr;           // not owned; read only while built
    bool m_bRedrawing = false;   // the slider moves by updateTheUI, not by the user
    bool m_bLevelTouched = false;  // the user moved the slider or clicked "Close" since the redraw
};
