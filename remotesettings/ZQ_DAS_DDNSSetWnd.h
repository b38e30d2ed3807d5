#pragma once
// A camera's dynamic DNS settings as a form: the maker's service (a switch and a DDNS name) and
// another provider's (a switch, a server list, user name, password shown as dots, DDNS name), each
// switch an Open/Close pair of its own, with "Refresh" and "Save". The page carries no values: it
// reads nothing from the camera, sends nothing, fills no list and its buttons do nothing; no
// dialog shows it. Built on ZQ_SettingsFrame for its style file; it re-titles itself on a language
// change.
//
// User-interface thread only. It has no message slot.
#include <QWidget>

#include <memory>

namespace Ui {
class ZQ_DAS_DDNSSetWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_DDNSSetWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_DDNSSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_DDNSSetWnd() override;

public slots:
    void slot_showTip(const QString& sMsg);
    void retranslateTheUI();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The frame's steps; the page has nothing to fill, connect or redraw.
    void initData() {}
    void connectSlots() {}
    void setStyleSheet();
    void updateTheUI() {}
    void clearResource() {}

    std::unique_ptr<Ui::ZQ_DAS_DDNSSetWnd> ui;
    [[maybe_unused]] ZQ_Camera* m_pCamera = nullptr;  // not owned, not used
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
};
