#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QSize>
#include <QString>
#include <QTimer>

// Labels and buttons laid over live video. Whatever lies over a picture is painted again with every
// frame of it (25 times a second per cell, up to 36 cells), so these keep what they drew last as a
// pixmap and draw that again while nothing that decides their look has changed: text, pixmap or
// icon, size, state, and any font, palette, style or language change. Text is laid out and shaped,
// and a style sheet's pictures stretched, only when it has.
//
// User-interface thread only.

// What one overlay widget drew last, and what it drew it for. A widget cannot paint itself into a
// pixmap while it paints on screen, so a paint that finds its look changed paints as before, and
// the new look is kept just after, outside any paint.
class ZQ_OverlayPaintCache {
public:
    struct Key {
        QString text;
        QSize size;
        qint64 pictureKey = 0;  // the pixmap's or the icon's cache key
        int state = 0;          // the widget's own flags (down, checked, hovered, ...)
        qreal ratio = 1.0;
        bool operator==(const Key& o) const
        {
            return text == o.text && size == o.size && pictureKey == o.pictureKey && state == o.state
                   && ratio == o.ratio;
        }
    };

    void invalidate() { m_valid = false; }
    // How many times a look was kept (for tests).
    int keeps() const { return m_keeps; }
    // True when the last paint drew the kept look (for tests).
    bool lastPaintWasKept() const { return m_lastKept; }

    // The widget's paintEvent: Widget has `Key overlayKey() const` and paints as Base does.
    template <class Base, class Widget>
    void paintEvent(Widget* widget, QPaintEvent* event)
    {
        if (m_paintsItself) {
            widget->Base::paintEvent(event);
            return;
        }
        const Key key = widget->overlayKey();
        m_lastKept = m_valid && key == m_key;
        if (m_lastKept) {
            drawKept(widget);
            return;
        }
        widget->Base::paintEvent(event);
        if (m_keepQueued)
            return;
        m_keepQueued = true;
        QTimer::singleShot(0, widget, [this, widget] {
            m_keepQueued = false;
            keep(widget, widget->overlayKey());
        });
    }

private:
    void keep(QWidget* widget, const Key& key);
    void drawKept(QWidget* widget);

    QPixmap m_pixmap;
    Key m_key;
    bool m_valid = false;
    bool m_paintsItself = false;
    bool m_keepQueued = false;
    bool m_lastKept = false;
    int m_keeps = 0;
};

class ZQ_OverlayLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZQ_OverlayLabel(QWidget* parent = nullptr);
    const ZQ_OverlayPaintCache& paintCache() const { return m_cache; }
    ZQ_OverlayPaintCache::Key overlayKey() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ZQ_OverlayPaintCache;
    ZQ_OverlayPaintCache m_cache;
};

class ZQ_OverlayButton : public QPushButton {
    Q_OBJECT
public:
    explicit ZQ_OverlayButton(QWidget* parent = nullptr);
    const ZQ_OverlayPaintCache& paintCache() const { return m_cache; }
    ZQ_OverlayPaintCache::Key overlayKey() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class ZQ_OverlayPaintCache;
    ZQ_OverlayPaintCache m_cache;
};
