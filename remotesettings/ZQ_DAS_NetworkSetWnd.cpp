/*
 * Sets up the generated form, then its style, and resets the form's texts when the base asks; the
 * message slot ignores whatever it is given.
 */
#include "remotesettings/ZQ_DAS_NetworkSetWnd.h"

#include "ui_ZQ_DAS_NetworkSetWnd.h"

ZQ_DAS_NetworkSetWnd::ZQ_DAS_NetworkSetWnd(ZQ_Camera* camera, QWidget* parent)
    : ZQ_FormOnlyPage(camera, "ZQ_DAS_NetworkSetWnd", parent), ui(std::make_unique<Ui::ZQ_DAS_NetworkSetWnd>())
{
    ui->setupUi(this);
    setStyleSheet();
}

ZQ_DAS_NetworkSetWnd::~ZQ_DAS_NetworkSetWnd() = default;

void ZQ_DAS_NetworkSetWnd::retranslateForm()
{
    ui->retranslateUi(this);
}

void ZQ_DAS_NetworkSetWnd::slot_recevieMsgCallBack(const QString&, int, const char*, int, void*) {}
