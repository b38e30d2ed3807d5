#pragma once
// Paints one picture scaled to fit (enlarging small ones), centred on black, inside a one-pixel
// dark-gray frame. User-interface thread only.

#include <QImage>
#include <QWidget>

class ZQBigImage : public QWidget {
    Q_OBJECT
public:
    explicit ZQBigImage(QWidget* parent = nullptr);

    // Keeps a copy of the picture and schedules a repaint.
    bool ShowImage(const QImage& image);
    const QImage& image() const { return m_image; }

    // Where the picture of size `picture` is drawn in an area of size `area`.
    static QRect placement(const QSize& picture, const QSize& area);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
