#pragma once

#include <QImage>
#include <QMutex>
#include <QString>
#include <QWidget>

#include <memory>

namespace Ui {
class ZQImage;
}

// The image page of a video area (and of the SD-card player): shows RGB24 and JPEG pictures as a
// pixmap stretched to its label, fast scaling, and keeps a copy of the last picture so it can be
// shown again at a new size and saved. User-interface thread only.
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
    std::unique_ptr<Ui::ZQImage> ui;
    mutable QMutex m_mutex;  // held while a picture is taken over and drawn
    QImage m_image;          // guarded by m_mutex
};
