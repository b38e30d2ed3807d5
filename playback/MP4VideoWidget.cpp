/*
 * Switches the video widget in and out of full screen from its own key and double-click events;
 * other keys go on to the base class.
 */
#include "playback/MP4VideoWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>

MP4VideoWidget::MP4VideoWidget(QWidget* parent) : QVideoWidget(parent)
{
    // The size hint is ignored, so the layout sets the size, not the video's resolution.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MP4VideoWidget::keyPressEvent(QKeyEvent* event)
{
    // In a window Escape is not consumed here.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        setFullScreen(false);
        event->accept();
    } else if (event->key() == Qt::Key_Enter && (event->modifiers() & Qt::AltModifier)) {
        setFullScreen(!isFullScreen());
        event->accept();
    } else {
        QVideoWidget::keyPressEvent(event);
    }
}

void MP4VideoWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    setFullScreen(!isFullScreen());
    event->accept();
}

void MP4VideoWidget::mousePressEvent(QMouseEvent* event)
{
    QVideoWidget::mousePressEvent(event);
}
