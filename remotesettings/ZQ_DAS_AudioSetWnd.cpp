/*
 * Builds the generated form on the form-only base, styles it once its widgets exist, and resets
 * its texts on request.
 */
#include "remotesettings/ZQ_DAS_AudioSetWnd.h"

#include "ui_ZQ_DAS_AudioSetWnd.h"

ZQ_DAS_AudioSetWnd::ZQ_DAS_AudioSetWnd(ZQ_Camera* camera, QWidget* parent)
    : ZQ_FormOnlyPage(camera, "ZQ_DAS_AudioSetWnd", parent), ui(std::make_unique<Ui::ZQ_DAS_AudioSetWnd>())
{
    ui->setupUi(this);
    setStyleSheet();
}

ZQ_DAS_AudioSetWnd::~ZQ_DAS_AudioSetWnd() = default;

void ZQ_DAS_AudioSetWnd::retranslateForm()
{
    ui->retranslateUi(this);
}
