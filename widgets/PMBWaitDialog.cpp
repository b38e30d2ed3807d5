/*
 * Counts down in a small window and closes it at the end. Start() arms a one-shot timer; each tick
 * arms the next one, then updates the bar and the time left. m_nTick holds the armed shot, so that
 * Stop() or a new Start() can cancel it. The tick that reaches the total stops the timer and
 * closes the window.
 */
#include "widgets/PMBWaitDialog.h"

#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"

PMBWaitDialog::PMBWaitDialog(QWidget* parent)
    : QDialog(parent), m_ProgressBar(new QProgressBar(this)), m_lableContent(new QLabel(this)),
      m_lableMsgBar(new QLabel(this))
{
    setObjectName(QStringLiteral("PMBWaitDialog"));
    setWindowFlags(titleOnlyFlags());

    m_ProgressBar->setObjectName(QStringLiteral("m_ProgressBar"));
    m_ProgressBar->setRange(0, m_nTotal);
    m_ProgressBar->setMinimumWidth(150);
    m_ProgressBar->setTextVisible(false);
    m_lableContent->setObjectName(QStringLiteral("m_lableContent"));
    m_lableContent->setAlignment(Qt::AlignCenter);
    m_lableMsgBar->setObjectName(QStringLiteral("m_lableMsgBar"));
    m_lableMsgBar->setAlignment(Qt::AlignCenter);
    m_lableMsgBar->setFixedWidth(60);

    auto* column = new QVBoxLayout(this);
    column->addWidget(m_lableContent);
    auto* row = new QHBoxLayout;
    row->addWidget(m_ProgressBar);
    row->addWidget(m_lableMsgBar);
    column->addLayout(row);

    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("wait_dlg.css"), true);
}

Qt::WindowFlags PMBWaitDialog::titleOnlyFlags()
{
    return Qt::Window | Qt::WindowTitleHint | Qt::CustomizeWindowHint;
}

void PMBWaitDialog::Start(int msec, int total)
{
    m_nInterval = msec;
    m_nTotal = total;
    armTick();
    m_ProgressBar->setRange(0, total);
    m_ProgressBar->setValue(0);
}

void PMBWaitDialog::Stop()
{
    m_pTimers->cancel(m_nTick);
    m_nTick = 0;
}

// m_nTick comes from the current source, so a change during a countdown would leave the old shot
// running and cancel its number with the wrong source.
void PMBWaitDialog::setTimerSource(ZQ_TimerSource* source)
{
    m_pTimers = source ? source : &m_qtTimers;
}

// One single shot at a time; each tick arms the next, as long as the count runs.
void PMBWaitDialog::armTick()
{
    m_pTimers->cancel(m_nTick);
    m_nTick = m_pTimers->start(m_nInterval, this, [this] {
        // The next shot is armed before the update because the update may call Stop(): in the
        // other order, the last tick would arm a new shot after the close.
        m_nTick = 0;
        armTick();
        slot_UpdateSlot();
    });
}

void PMBWaitDialog::SetText(const QString& text) { m_lableContent->setText(text); }

// Qt hides a visible window when its flags change, so a dialog already on screen needs show()
// again.
void PMBWaitDialog::SetHideCloseBtn(bool hide)
{
    setWindowFlags(hide ? titleOnlyFlags() : titleOnlyFlags() | Qt::WindowCloseButtonHint);
}

void PMBWaitDialog::slot_UpdateSlot()
{
    ++m_nCount;
    m_ProgressBar->setValue(m_nCount);
    const QString left = QString::number(m_nTotal - m_nCount);
    m_lableMsgBar->setText(QStringLiteral("%1 s").arg(left));
    m_ProgressBar->setToolTip(tr("Remain") + left + tr("seconds"));
    if (m_nCount >= m_nTotal) {
        Stop();
        close();
    }
}
