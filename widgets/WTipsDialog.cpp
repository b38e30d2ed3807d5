#include "widgets/WTipsDialog.h"

#include <QDir>
#include <QLabel>
#include <QLayout>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "ui_WTipsDialog.h"

WTipsDialog::WTipsDialog(QWidget* parent) : QDialog(parent), m_pUi(new Ui::WTipsDialog)
{
    m_pUi->setupUi(this);
    initData();
    initUI();
    connectAllSlots();
}

WTipsDialog::~WTipsDialog() { delete m_pUi; }

void WTipsDialog::initData()
{
    m_strText.clear();
    m_strTitle.clear();
    m_nLimit = 2;
    m_nMode = TextMode;
    m_nCount = 0;
    m_nInterval = 1000;
}

void WTipsDialog::initUI()
{
    setWindowFlags(Qt::FramelessWindowHint);
    setWindowOpacity(0.7);
    // The hub shows notices in 150 x 70: the progress pages' controls must not hold the dialog
    // at their own minimum size.
    layout()->setSizeConstraint(QLayout::SetNoConstraint);
    // Notices such as "Editing group infomation failed!" are wider than 150 pixels: they wrap.
    m_pUi->label_tip_tipsContent->setWordWrap(true);
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("customtip_dlg.css"), true);
}

void WTipsDialog::connectAllSlots()
{
    connect(&m_timer, &QTimer::timeout, this, &WTipsDialog::slot_timeOut, Qt::UniqueConnection);
}

bool WTipsDialog::showTips(const QString& text, int n)
{
    m_strText = text;
    m_nLimit = n;
    m_nMode = TextMode;
    updatePage();
    m_timer.start(m_nInterval);
    show();
    return true;
}

bool WTipsDialog::showMode(int mode, const QString& title, const QString& text, int n)
{
    m_strText = text;
    m_nLimit = n;
    m_strTitle = title;
    m_nMode = mode;
    m_timer.start(m_nInterval);
    updatePage();
    show();
    return true;
}

bool WTipsDialog::showCircleProgress(const QString& title, const QString& text, int n)
{
    return showMode(CircleProgressMode, title, text, n);
}

bool WTipsDialog::showProgress(const QString& title, const QString& text, int n)
{
    return showMode(ProgressMode, title, text, n);
}

void WTipsDialog::startTimer(int msec) { m_timer.start(msec); }
void WTipsDialog::stopTimer() { m_timer.stop(); }

void WTipsDialog::slot_timeOut()
{
    ++m_nCount;
    // Reaching or passing the limit both close: a limit at or below the running count (a new
    // tip shown late in another) would otherwise never be met and the tip would stay for good.
    if (m_nCount >= m_nLimit) {
        m_nCount = 0;
        m_timer.stop();
        close();
    }
    updatePage();
}

void WTipsDialog::updatePage()
{
    m_pUi->stackedWidget->setCurrentIndex(m_nMode);
    m_pUi->label_tip_tipsContent->setText(m_strText);
    if (m_nMode == ProgressMode) {
        const int left = m_nLimit - m_nCount;
        m_pUi->progressBar_progress->setValue(m_nCount);
        m_pUi->label_progress_right->setText(tr("(%1 s)").arg(left));
        m_pUi->progressBar_progress->setToolTip(tr("Remain %1 seconds").arg(left));
    }
}
