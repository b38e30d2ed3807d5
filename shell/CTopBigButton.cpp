/*
 * Turns mouse events into signals and shows the button's state by swapping style files. A press
 * emits its signals first and then checks the button; a release emits signals only, with
 * m_releasing set meanwhile, so a receiver can tell the two halves of a click apart.
 */
#include "shell/CTopBigButton.h"

#include <QDir>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "core/utils/ZQ_Utils.h"
#include "ui_CTopBigButton.h"

CTopBigButton::CTopBigButton(QWidget* parent) : CCustomizedWidget(parent, Qt::WindowFlags()), m_pUi(new Ui::CTopBigButton)
{
    m_pUi->setupUi(this);
}

CTopBigButton::~CTopBigButton() { delete m_pUi; }

void CTopBigButton::setTitle(const QString& title) { m_pUi->label_title->setText(title); }
void CTopBigButton::showTitle(bool show) { m_pUi->label_title->setVisible(show); }
void CTopBigButton::setIcon(const QPixmap& icon) { m_pUi->label_icon->setPixmap(icon); }

void CTopBigButton::setChecked(bool checked)
{
    const QString path = getStyleDir() + QDir::separator()
                         + QLatin1String(checked ? kPressedCss : kNormalCss);
    // Emptied first so that no rule of the previous look stays beside the file loaded next.
    setStyleSheet(QString());
    ZQ_Utils::SetWidgetCSSStyle(this, path, true);
}

void CTopBigButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit sig_RPressed();
        emit sig_RClicked();
    } else if (event->button() == Qt::LeftButton) {
        emit sig_LPressed();
        emit sig_LClicked();
    }
    // Outside the branches, so a press of the middle button raises it too.
    emit sig_Clicked();
    // After the signals: a receiver that unchecks every button still leaves this one checked.
    setChecked(true);
    QWidget::mousePressEvent(event);
}

void CTopBigButton::mouseReleaseEvent(QMouseEvent* event)
{
    // Directly connected receivers run inside the emits and see true; the old value returns when
    // the handler is left, whichever way.
    const QScopedValueRollback<bool> releasing(m_releasing, true);
    if (event->button() == Qt::RightButton) {
        emit sig_RReleased();
        emit sig_RClicked();
    } else if (event->button() == Qt::LeftButton) {
        emit sig_LReleased();
        emit sig_LClicked();
    }
    emit sig_Clicked();
    QWidget::mouseReleaseEvent(event);
}

// Qt delivers a double click as press, release, double click, release, so sig_Clicked() comes
// three times, none of them from here.
void CTopBigButton::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sig_RDoubleClicked();
    else if (event->button() == Qt::LeftButton)
        emit sig_LDoubleClicked();
    QWidget::mouseReleaseEvent(event);
}
