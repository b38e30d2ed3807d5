#pragma once

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;

// Labels and buttons laid over live video. Whatever lies over a picture is painted again with every
// frame of it (25 times a second per cell, up to 36 cells), so a widget given one of these keeps
// what it drew last as a pixmap and draws that again while nothing that decides its look has
// changed: text, pixmap or icon, size, state, and any font, palette, style or language change. Text
// is laid out and shaped, and a style sheet's pictures stretched, only when it has.
//
// It watches the widget's paint events: a paint that finds the look changed is left to the widget,
// and the new look is kept just after, outside any paint (a widget cannot paint itself into a
// pixmap while it paints on screen). Labels and buttons; other widgets paint as before.
//
// User-interface thread only.
class ZQ_OverlayPaintCache : public QObject {
    Q_OBJECT
public:
    // Gives `widget` a cache of its own (a child of it); a second call changes nothing.
    static ZQ_OverlayPaintCache* install(QWidget* widget);
    // The widget's cache, or null.
    static ZQ_OverlayPaintCache* of(const QWidget* widget);

    // How many times a look was kept (for tests).
    int keeps() const { return m_keeps; }
    // True when the widget's last paint drew the kept look (for tests).
    bool lastPaintWasKept() const { return m_lastKept; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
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

    explicit ZQ_OverlayPaintCache(QWidget* widget);
    Key keyNow() const;
    void keep();

    QWidget* m_widget;
    QPixmap m_pixmap;
    Key m_key;
    bool m_valid = false;
    bool m_paintsItself = false;
    bool m_keepQueued = false;
    bool m_lastKept = false;
    int m_keeps = 0;
};
