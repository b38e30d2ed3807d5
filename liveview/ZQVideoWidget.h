#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <memory>

class ZQImage;
class ZQ_OpenglWidget;

namespace Ui {
class ZQVideoWidget;
}

// The picture area of a video cell: a stack of an image page (ZQImage, RGB24 and JPEG pictures)
// and an OpenGL page (ZQ_OpenglWidget, YUV frames). The owner chooses the page with ShowPageType;
// a frame for the page that is not current is dropped before any copy. Snapshots come from the
// current page.
//
// When the OpenGL page finds it cannot draw (an old context, shaders that do not build), YUV frames
// go on to the image page too, converted by the media library, so video still shows; the page type
// stays 1 and snapshots still come from the renderer's frame. User-interface thread only.
class ZQVideoWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZQVideoWidget(QWidget* parent = nullptr);
    ~ZQVideoWidget() override;

    int pageType() const { return m_nPageType; }
    ZQ_OpenglWidget* renderer() const;
    ZQImage* imagePage() const;
    // The stack's current index: the page on screen.
    int currentIndex() const;

public slots:
    // 1 the OpenGL page, 0 the image page; other values change nothing.
    void ShowPageType(int nType);
    // A whole frame the caller vouches for (see ZQ_OpenglWidget).
    void OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight);
    // A frame of nDataLen bytes from a camera or a file: checked against its size.
    void OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight);
    // As the checked hand-in, for a shared frame the renderer keeps by reference (no copy).
    void OnReadSharedYUV(const QByteArray& frame, qint64 nDataLen, int nWidth, int nHeight);
    void ShowImage(QImage& img);
    // ShowImage for a frame whose pixels nobody changes behind it: shown without a copy.
    void ShowFrame(const QImage& frame);
    QImage GetOneImage();
    bool SaveOneImage(QString sPath);

private:
    void showOnImagePage(const unsigned char* data, qint64 len, int w, int h);

    std::unique_ptr<Ui::ZQVideoWidget> ui;
    int m_nPageType = 1;  // 0 image page, 1 OpenGL page; matches the form's start
};
