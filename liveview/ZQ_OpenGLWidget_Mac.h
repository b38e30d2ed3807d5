#pragma once

#include <QImage>
#include <QOpenGLWidget>
#include <QString>

#include "liveview/ZQ_YUVFrameHolder.h"

// An OpenGL widget that keeps the newest YUV 4:2:0 frame, hands it out and saves it as an image,
// and draws nothing: its surface stays black. It offers the renderer's slot interface (see
// ZQ_OpenglWidget) plus Render. User-interface thread only; the frame copy has its own mutex.
class ZQ_OpenGLWidget_Mac : public QOpenGLWidget {
    Q_OBJECT
public:
    explicit ZQ_OpenGLWidget_Mac(QWidget* parent = nullptr);
    ~ZQ_OpenGLWidget_Mac() override;

    void ClearResource();
    bool prepareShaderProgram() { return false; }

    const ZQ_YUVFrameHolder& frame() const { return m_frame; }
    bool isShowing() const { return m_bShow; }

public slots:
    void OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight);
    void OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight);
    QImage GetOneImage();
    bool SaveOneImage(const QString& sPath);
    void Show(bool bShow);
    // Takes a whole frame of w x h. A frame of another size than the one held, or with no buffer
    // held, gets a new buffer, as OnReadDataYUV does: nothing is written past the old one.
    void Render(const unsigned char* buffer, int w, int h);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;

private:
    ZQ_YUVFrameHolder m_frame;
    bool m_bShow = true;  // user-interface thread only
};
