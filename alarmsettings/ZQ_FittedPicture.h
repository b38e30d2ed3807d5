#pragma once

#include <QImage>
#include <QSize>

// A picture kept as it came, and its copy fitted into a widget's size (aspect ratio kept, the
// fast transformation: to the widget's width when the picture is relatively wider, else to its
// height), made once per size. Scaling always starts from the picture as it came, so resizing a
// widget again and again does not wear the picture down.
class ZQ_FittedPicture {
public:
    void set(const QImage& picture)
    {
        m_picture = picture;
        m_fitted = QImage();
    }
    const QImage& picture() const { return m_picture; }
    // The fitted copy for `size`; null for a null picture or a size without width or height.
    const QImage& fittedTo(const QSize& size)
    {
        if (m_picture.isNull() || size.width() <= 0 || size.height() <= 0) {
            m_fitted = QImage();
            m_fittedFor = QSize();
            return m_fitted;
        }
        if (m_fitted.isNull() || m_fittedFor != size) {
            const double pictureRatio = double(m_picture.width()) / double(m_picture.height());
            const double widgetRatio = double(size.width()) / double(size.height());
            m_fitted = pictureRatio > widgetRatio ? m_picture.scaledToWidth(size.width(), Qt::FastTransformation)
                                                  : m_picture.scaledToHeight(size.height(), Qt::FastTransformation);
            m_fittedFor = size;
        }
        return m_fitted;
    }

private:
    QImage m_picture;
    QImage m_fitted;
    QSize m_fittedFor;
};
