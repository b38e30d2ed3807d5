/*
 * Keeps a date label current by rewriting it on each sig_timeout of the embedded DigitalClock.
 */
#include "widgets/ZQ_TimerWidget.h"

#include "ui_ZQ_TimerWidget.h"
#include "widgets/DigitalClock.h"

ZQ_TimerWidget::ZQ_TimerWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::ZQ_TimerWidget)
{
    m_pUi->setupUi(this);
    // Fills the label before the first tick.
    slot_updateUI();
    connectSlots();
}

ZQ_TimerWidget::~ZQ_TimerWidget() { delete m_pUi; }

void ZQ_TimerWidget::connectSlots()
{
    // connectSlots is public; UniqueConnection keeps a repeated call from doubling the updates.
    connect(m_pUi->widget, &DigitalClock::sig_timeout, this, &ZQ_TimerWidget::slot_updateUI,
            Qt::UniqueConnection);
}

DigitalClock* ZQ_TimerWidget::clock() const { return m_pUi->widget; }
QString ZQ_TimerWidget::dateText() const { return m_pUi->dateLabel->text(); }

void ZQ_TimerWidget::slot_updateUI()
{
    m_pUi->dateLabel->setText(DigitalClock::now().date().toString(QStringLiteral("yyyy-MM-dd")));
}
