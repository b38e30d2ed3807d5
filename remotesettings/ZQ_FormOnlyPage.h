#pragma once
// What the camera pages that are forms without values (network, dynamic DNS, audio and video)
// share: the page keeps its camera without using it, has the frame's steps as methods that do
// nothing, applies its style file (its row of the frame's variants table) and re-titles its form
// on a language change. It reads nothing from the camera, sends nothing and connects nothing to
// the camera's messages. A page derives from it, owns its form, runs setupUi and setStyleSheet()
// in its constructor and re-applies the form's texts in retranslateForm().
//
// User-interface thread only.
#include <QWidget>

class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_FormOnlyPage : public QWidget {
    Q_OBJECT
public slots:
    // Re-applies the form's texts (as the language change does).
    void retranslateTheUI();
    void slot_showTip(const QString& sMsg);

protected:
    // window: the page's class name, its row of ZQ_SettingsFrame::variants().
    ZQ_FormOnlyPage(ZQ_Camera* camera, const char* window, QWidget* parent);

    virtual void retranslateForm() = 0;
    void changeEvent(QEvent* event) override;

    // The frame's steps; such a page has nothing to fill, connect or redraw.
    void initData() {}
    void connectSlots() {}
    void setStyleSheet();
    void updateTheUI() {}
    void clearResource() {}

    [[maybe_unused]] ZQ_Camera* m_pCamera = nullptr;  // not owned, not used
    ZQ_SettingsFrame* m_pFrame = nullptr;             // child of the page
};
