#include "liveview/ZQ_OverlayWidgets.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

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
    case QEvent::DynamicPropertyChange:
        return true;
    default:
        return false;
    }
}

const char* const kCacheName = "lv_overlay_paint_cache";

}  // namespace

ZQ_OverlayPaintCache* ZQ_OverlayPaintCache::install(QWidget* widget)
{
    if (!widget)
        return nullptr;
    if (ZQ_OverlayPaintCache* existing = of(widget))
        return existing;
    return new ZQ_OverlayPaintCache(widget);
}

ZQ_OverlayPaintCache* ZQ_OverlayPaintCache::of(const QWidget* widget)
{
    return widget ? widget->findChild<ZQ_OverlayPaintCache*>(QLatin1String(kCacheName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

ZQ_OverlayPaintCache::ZQ_OverlayPaintCache(QWidget* widget) : QObject(widget), m_widget(widget)
{
    setObjectName(QLatin1String(kCacheName));
    widget->installEventFilter(this);
}

ZQ_OverlayPaintCache::Key ZQ_OverlayPaintCache::keyNow() const
{
    Key key;
    key.size = m_widget->size();
    key.ratio = m_widget->devicePixelRatioF();
    if (auto* label = qobject_cast<QLabel*>(m_widget)) {
        key.text = label->text();
        key.pictureKey = label->pixmap(Qt::ReturnByValue).cacheKey();
        key.state = int(label->alignment()) | (label->wordWrap() ? 1 << 20 : 0) | (label->underMouse() ? 1 << 21 : 0);
    } else if (auto* button = qobject_cast<QAbstractButton*>(m_widget)) {
        key.text = button->text();
        key.pictureKey = button->icon().cacheKey();
        key.state = (button->isDown() ? 1 : 0) | (button->isChecked() ? 2 : 0) | (button->underMouse() ? 4 : 0)
                    | (button->hasFocus() ? 8 : 0) | (button->isActiveWindow() ? 16 : 0);
        if (auto* push = qobject_cast<QPushButton*>(button))
            key.state |= (push->isDefault() ? 32 : 0) | (push->isFlat() ? 64 : 0) | (push->menu() ? 128 : 0);
    } else {
        key.state = -1;  // not a kind this knows: never kept
    }
    return key;
}

bool ZQ_OverlayPaintCache::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_widget)
        return false;
    if (changesLook(event->type())) {
        m_valid = false;
        return false;
    }
    if (event->type() != QEvent::Paint || m_paintsItself)
        return false;
    const Key key = keyNow();
    m_lastKept = m_valid && key.state != -1 && key == m_key;
    if (m_lastKept) {
        if (!m_pixmap.isNull()) {
            QPainter painter(m_widget);
            painter.drawPixmap(0, 0, m_pixmap);
        }
        return true;
    }
    if (key.state != -1 && !m_keepQueued) {
        m_keepQueued = true;
        QTimer::singleShot(0, this, [this] {
            m_keepQueued = false;
            keep();
        });
    }
    return false;  // the widget paints itself this time
}

void ZQ_OverlayPaintCache::keep()
{
    // Hidden since it painted (a cell the wall's layout hid): nothing to keep. Rendering a hidden
    // widget would lay its window out as if it were shown; its next paint asks again.
    if (!m_widget->isVisible())
        return;
    const Key key = keyNow();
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
        m_widget->render(&m_pixmap, QPoint(), QRegion(), QWidget::RenderFlags());
        m_paintsItself = false;
    }
    m_key = key;
    m_valid = true;
    ++m_keeps;
}
