#pragma once

#include <QImage>
#include <QLabel>
#include <QMutex>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ZQImage;
}

// The label an image page shows its pictures on. While it shows a picture of exactly its size and
// no text, a repaint copies the picture and nothing else (no frame, no style sheet).
class ZQ_PictureLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZQ_PictureLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The image page of a video area (and of the SD-card player): shows RGB24 and JPEG pictures as a
// pixmap stretched to its label, fast (nearest-pixel) scaling, and keeps the last picture so it can
// be shown again at a new size and saved. User-interface thread only.
//
// A live wall shows up to 36 of these 25 times a second, so a frame is scaled to the label before
// anything else touches it: an RGB24 frame is read once, straight into a picture of the label's size
// in the screen's format (no full-size conversion, no full-size intermediate), and that picture is
// reused for the next frame.
class ZQImage : public QWidget {
    Q_OBJECT
public:
    explicit ZQImage(QWidget* parent = nullptr);
    ~ZQImage() override;

    // For tests and owners: the kept picture and the label it is shown on.
    QImage keptImage() const;
    class QLabel* imageLabel() const;

public slots:
    // Keeps a copy of img that owns its pixels (the caller's buffer may be reused at once) and
    // shows it stretched to the label.
    void slot_showImage(QImage& img);
    // As slot_showImage for a frame whose pixels nobody changes behind it (an image that owns them,
    // or shares them with bytes that are never written again): kept without a copy.
    void showFrame(const QImage& frame);
    // Saves the kept picture, format from the suffix; false for no picture or a failed write.
    bool saveImage(QString path);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showKept();

    std::unique_ptr<Ui::ZQImage> ui;
    mutable QMutex m_mutex;  // held while a picture is taken over and drawn
    QImage m_image;          // guarded by m_mutex
    // The label-sized picture the label's pixmap shares; the next frame is scaled into it again
    // when nobody else holds it.
    QImage m_scaled;
};

// Scales an RGB24 picture to `size` by nearest pixel (what fast scaling does) into `out`, in
// RGB32, reusing out's pixels when it is of that size and format and nobody else shares them.
// False (out unchanged) for an empty source or size.
bool ZQ_ScaleRgb888ToRgb32(const QImage& source, const QSize& size, QImage* out);
