/*
 * Lays the generated form out on the form-only page before styling it; retranslateForm does no
 * more than reset the form's texts.
 */
#include "remotesettings/ZQ_DAS_DDNSSetWnd.h"

#include "ui_ZQ_DAS_DDNSSetWnd.h"

ZQ_DAS_DDNSSetWnd::ZQ_DAS_DDNSSetWnd(ZQ_Camera* camera, QWidget* parent)
    : ZQ_FormOnlyPage(camera, "ZQ_DAS_DDNSSetWnd", parent), ui(std::make_unique<Ui::ZQ_DAS_DDNSSetWnd>())
{
    ui->setupUi(this);
    setStyleSheet();
}

ZQ_DAS_DDNSSetWnd::~ZQ_DAS_DDNSSetWnd() = default;

void ZQ_DAS_DDNSSetWnd::retranslateForm()
{
    ui->retranslateUi(this);
}
