#pragma once
// A camera's network settings as a form: address, subnet mask, gateway ("Auto get"), two DDNS
// fields, the HTTP port with its port-mapping switch, the RTSP group and the Omvif group, each
// switch an Open/Close pair of its own. The page carries no values: it reads nothing from the
// camera, sends nothing and reacts to none of its controls; no dialog shows it. Built on
// ZQ_SettingsFrame for its style file; it re-titles itself on a language change.
//
// User-interface thread only. Its message slot is empty and nothing connects it.
#include <QWidget>

#include <memory>

namespace Ui {
class ZQ_DAS_NetworkSetWnd;
}
class ZQ_Camera;
class ZQ_SettingsFrame;

class ZQ_DAS_NetworkSetWnd : public QWidget {
    Q_OBJECT
public:
    ZQ_DAS_NetworkSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_NetworkSetWnd() override;

public slots:
    void retranslateTheUI();
    void slot_showTip(const QString& sMsg);
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);

protected:
    void changeEvent(QEvent* event) override;

private:
    // The frame's steps; the page has nothing to fill, connect or redraw.
    void initData() {}
    void connectSlots() {}
    void setStyleSheet();
    void updateTheUI() {}
    void clearResource() {}

    std::unique_ptr<Ui::ZQ_DAS_NetworkSetWnd> ui;
    [[maybe_unused]] ZQ_Camera* m_pCamera = nullptr;  // not owned, not used
    ZQ_SettingsFrame* m_pFrame = nullptr;  // child of the page
};
