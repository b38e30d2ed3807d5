#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QSize>

// Cuts a square out of a picture: the picture fitted into a bound and darkened, a square frame on
// top (dragged with the mouse, grown and shrunk with the wheel) showing it at full brightness.
// After each release the part of the source picture under the frame is emitted at the source's
// resolution.
class ZQ_ImageCutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZQ_ImageCutLabel(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

    QPixmap getCutPixmap() const;

    QLabel* cropFrame() const { return m_pLabelCut; }
    QRect displayRect() const;
    const QPixmap& displayPixmap() const { return m_display; }

signals:
    void signalCurrentPixmap(const QPixmap& cut);

public slots:
    void setPixmap(const QPixmap& px, const QSize& sizeBound);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    QPixmap m_source;
    QPixmap m_display;
    QPixmap m_darkened;
    QLabel* m_pLabelCut = nullptr;  // owned through the widget tree
    QPoint m_dragOffset;
};
