#pragma once
// A camera's network settings as a form: address, subnet mask, gateway ("Auto get"), two DDNS
// fields, the HTTP port with its port-mapping switch, the RTSP group and the Omvif group, each
// switch an Open/Close pair of its own. The page carries no values: it reads nothing from the
// camera, sends nothing and reacts to none of its controls; no dialog shows it. A form-only page
// (ZQ_FormOnlyPage): its style file, re-titled on a language change.
//
// User-interface thread only. Its message slot is empty and nothing connects it.
#include <memory>

#include "remotesettings/ZQ_FormOnlyPage.h"

namespace Ui {
class ZQ_DAS_NetworkSetWnd;
}

class ZQ_DAS_NetworkSetWnd : public ZQ_FormOnlyPage {
    Q_OBJECT
public:
    ZQ_DAS_NetworkSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_NetworkSetWnd() override;

public slots:
    // Empty; nothing connects it.
    void slot_recevieMsgCallBack(const QString& sDID, int nMsgType, const char* pMsg, int nMsgSize, void* pUser);

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::ZQ_DAS_NetworkSetWnd> ui;
};
