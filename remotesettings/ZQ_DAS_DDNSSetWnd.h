#pragma once
// A camera's dynamic DNS settings as a form: the maker's service (a switch and a DDNS name) and
// another provider's (a switch, a server list, user name, password shown as dots, DDNS name), each
// switch an Open/Close pair of its own, with "Refresh" and "Save". The page carries no values: it
// reads nothing from the camera, sends nothing, fills no list and its buttons do nothing; no
// dialog shows it. A form-only page (ZQ_FormOnlyPage): its style file, re-titled on a language
// change.
//
// User-interface thread only. It has no message slot.
#include <memory>

#include "remotesettings/ZQ_FormOnlyPage.h"

namespace Ui {
class ZQ_DAS_DDNSSetWnd;
}

class ZQ_DAS_DDNSSetWnd : public ZQ_FormOnlyPage {
    Q_OBJECT
public:
    ZQ_DAS_DDNSSetWnd(ZQ_Camera* camera, QWidget* parent = nullptr);
    ~ZQ_DAS_DDNSSetWnd() override;

protected:
    void retranslateForm() override;

private:
    std::unique_ptr<Ui::ZQ_DAS_DDNSSetWnd> ui;
};
