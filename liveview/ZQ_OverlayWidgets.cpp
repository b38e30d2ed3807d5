#include "liveview/ZQ_OverlayWidgets.h"

#include <QEvent>
#include <QIcon>
#include <QPainter>

namespace {

// Changes that alter a widget's look without changing anything its key holds.
bool changesLook(QEvent::Type type)
{
    switch (type) {
    case QEvent::StyleChange:
    case QEvent::FontChange:
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
    case QEvent::LanguageChange:
    case QEvent::LayoutDirectionChange:
    case QEvent::ActivationChange:
        return true;
    default:
        return false;
    }
}

}  // namespace

void ZQ_OverlayPaintCache::keep(QWidget* widget, const Key& key)
{
    const QSize pixels = key.size * key.ratio;
    if (pixels.isEmpty()) {
        m_pixmap = QPixmap();
    } else {
        if (m_pixmap.size() != pixels)
            m_pixmap = QPixmap(pixels);
        m_pixmap.setDevicePixelRatio(key.ratio);
        m_pixmap.fill(Qt::transparent);
        // The widget paints itself as on screen, without the background its parent and the style
        // draw under it (those are still drawn on screen).
        m_paintsItself = true;
        widget->render(&m_pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
        m_paintsItself = false;
    }
    m_key = key;
    m_valid = true;
    ++m_keeps;
}

void ZQ_OverlayPaintCache::drawKept(QWidget* widget)
{
    if (m_pixmap.isNull())
        return;
    QPainter painter(widget);
    painter.drawPixmap(0, 0, m_pixmap);
}

ZQ_OverlayLabel::ZQ_OverlayLabel(QWidget* parent) : QLabel(parent) {}

ZQ_OverlayPaintCache::Key ZQ_OverlayLabel::overlayKey() const
{
    ZQ_OverlayPaintCache::Key key;
    key.text = text();
    key.size = size();
    key.pictureKey = pixmap(Qt::ReturnByValue).cacheKey();
    key.state = int(alignment()) | (wordWrap() ? 1 << 20 : 0) | (underMouse() ? 1 << 21 : 0);
    key.ratio = devicePixelRatioF();
    return key;
}

void ZQ_OverlayLabel::paintEvent(QPaintEvent* event)
{
    m_cache.paintEvent<QLabel>(this, event);
}

void ZQ_OverlayLabel::changeEvent(QEvent* event)
{
    if (changesLook(event->type()))
        m_cache.invalidate();
    QLabel::changeEvent(event);
}

ZQ_OverlayButton::ZQ_OverlayButton(QWidget* parent) : QPushButton(parent) {}

ZQ_OverlayPaintCache::Key ZQ_OverlayButton::overlayKey() const
{
    ZQ_OverlayPaintCache::Key key;
    key.text = text();
    key.size = size();
    key.pictureKey = icon().cacheKey();
    key.state = (isDown() ? 1 : 0) | (isChecked() ? 2 : 0) | (underMouse() ? 4 : 0) | (hasFocus() ? 8 : 0)
                | (isDefault() ? 16 : 0) | (isFlat() ? 32 : 0) | (isActiveWindow() ? 64 : 0);
    key.ratio = devicePixelRatioF();
    return key;
}

void ZQ_OverlayButton::paintEvent(QPaintEvent* event)
{
    m_cache.paintEvent<QPushButton>(this, event);
}

void ZQ_OverlayButton::changeEvent(QEvent* event)
{
    if (changesLook(event->type()))
        m_cache.invalidate();
    QPushButton::changeEvent(event);
}
