#pragma once
// A camera's audio and video settings as a form in four tabs: the video encoding of the three
// streams, audio, on-screen display (the tab shown first) and night vision, with "Refresh" and
// "Save" on three of them. Each OSD row is an Open/Close pair of its own; the night-vision modes
// and the day/night choice are two groups. The page carries no values: its lists are empty, it
// reads nothing from the camera, sends nothing and its buttons do nothing; no dialog shows it.
// A form-only page (ZQ_FormOnlyPage): its style file, re-titled on a language change.
//
// User-interface thread only. It has no message slot.
#include <memory>

#include "remotesettings/ZQ_FormOnlyPage.h"

namespace Ui {
class ZQ_DAS_AudioSetWnd;
}

class ZQ_DAS_AudioSetWnd : public ZQ_FormOnlyPage {
    Q_OBJECT
public:
    ZQ_DAS_AudioSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_AudioSetWnd() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::ZQ_DAS_AudioSetWnd> ui;
};
