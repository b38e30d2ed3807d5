/*
 * Fits an image into a label at whatever size the label takes: the unscaled original is kept, and
 * a new image or a resize of the label scales from it again, so repeated resizing does not add up
 * losses.
 */
#include "widgets/ZQ_LogWidget.h"

#include <QEvent>

#include "ui_ZQ_LogWidget.h"

ZQ_LogWidget::ZQ_LogWidget(QWidget* parent) : QWidget(parent), m_pUi(new Ui::ZQ_LogWidget)
{
    m_pUi->setupUi(this);
    m_pUi->label_log->installEventFilter(this);
}

ZQ_LogWidget::~ZQ_LogWidget() { delete m_pUi; }

QLabel* ZQ_LogWidget::logLabel() const { return m_pUi->label_log; }

void ZQ_LogWidget::setLogImage(const QPixmap& image)
{
    m_image = image;
    rescale();
}

void ZQ_LogWidget::setLogLabelStyle(const QString& css) { m_pUi->label_log->setStyleSheet(css); }

bool ZQ_LogWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pUi->label_log && event->type() == QEvent::Resize)
        rescale();
    return QWidget::eventFilter(watched, event);
}

void ZQ_LogWidget::rescale()
{
    // Resizes that come before setLogImage have nothing to scale.
    if (m_image.isNull())
        return;
    m_pUi->label_log->setPixmap(
        m_image.scaled(m_pUi->label_log->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
}
