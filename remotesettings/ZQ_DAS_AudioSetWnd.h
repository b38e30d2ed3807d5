#pragma once
// A camera's audio and video settings as a form in four tabs: the video encoding of the three
// streams, audio, on-screen display (the tab shown first) and night vision, with "Refresh" and
// "Save" on three of them. Each OSD row is an Open/Close pair of its own; the night-vision modes
// and the day/night choice are two groups. The page carries no values: its lists are empty, it
// reads nothing from the camera, sends nothing and its buttons do nothing; no dialog shows it.
// Built on ZQ_SettingsFrame for its style file; it re-titles itself on a language change.
//
// User-interface thread only. It has no message slot.
#include <QWidget>

#include <memory>

namespace Ui {
class ZQ_DAS_AudioSetWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_AudioSetWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_AudioSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_AudioSetWnd() override;

public slots:
    void retranslateTheUI();
    void slot_showTip(const QString& sMsg);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The frame's steps; the page has nothing to fill, connect or redraw.
    void initData() {}
    void connectSlots() {}
    void setStyleSheet();
    void updateTheUI() {}
    void clearResource() {}

    std::unique_ptr<Ui::ZQ_DAS_AudioSetWnd> ui;
    [[maybe_unused]] ZQ_Camera* m_pCamera = nullptr;  // not owned, not used
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
};
