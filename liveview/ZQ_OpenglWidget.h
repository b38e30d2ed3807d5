#pragma once

#include <QImage>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QString>

#include <cstdint>

#include "liveview/ZQ_YUVFrameHolder.h"

class QOpenGLShader;
class QOpenGLShaderProgram;

// The text of an OpenGL error code: "GL Invalid Enum\n" .. "GL Out Of Memory\n" for 0x500..0x505,
// "No Error" for anything else.
const char* getGLErrorInfo(int code);

// Draws planar YUV 4:2:0 frames with the graphics card: keeps the newest frame (a private copy, or
// the sender's shared buffer by reference), uploads its three planes once per frame into
// single-channel textures that keep their storage while the size stays, and converts them to RGB in
// a fragment shader (GLSL 4.10 on the application's default OpenGL 4.1 core surface). The picture is
// stretched to the widget, first row at the top. Snapshots and images are converted on the processor
// by the media library, so their colours follow that conversion rather than the shader's.
//
// A context below OpenGL 4.1, or shaders that do not compile or link, leave the widget unable to draw:
// it says so once on the debug output and answers cannotDraw(), so its owner can show the frames
// another way. Before the first frame, and after a resize (the surface is made anew), a paint clears
// to black; otherwise a paint with nothing to draw leaves the last picture.
//
// User-interface thread only; the frame copy is still guarded by its own mutex.
class ZQ_OpenglWidget : public QOpenGLWidget, protected QOpenGLFunctions {
    Q_OBJECT
public:
    explicit ZQ_OpenglWidget(QWidget* parent = nullptr);
    ~ZQ_OpenglWidget() override;

    // Releases the frame copy; the stored size stays.
    void ClearResource();

    // True once the widget found it cannot draw (or its context could not be made at all).
    bool cannotDraw() const { return m_bCannotDraw; }
    QString cannotDrawReason() const { return m_sCannotDraw; }

    // For tests: the frame copy and the count of frames drawn.
    const ZQ_YUVFrameHolder& frame() const { return m_frame; }
    int drawnFrames() const { return m_nDrawn; }

public slots:
    // A whole frame of nWidth x nHeight that the caller vouches for ((w * h * 3) / 2 bytes). A null
    // pointer or a side of 0 releases the copy; a negative side or one above 8192 is dropped.
    void OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight);
    // The same for frames from cameras and files: a frame shorter than nDataLen needs is dropped
    // with a diagnostic and the last picture stays.
    void OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight);
    // A shared frame of nDataLen bytes, kept by reference until the next one replaces it.
    void OnReadSharedYUV(const QByteArray& frame, qint64 nDataLen, int nWidth, int nHeight);
    QImage GetOneImage();
    bool SaveOneImage(const QString& sPath);
    void Show(bool bShow);

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void showEvent(QShowEvent* event) override;

private:
    void initializeGLForMac();
    // Draws the textures, first uploading the frame into them when data is not null.
    void paintGLForMac(const unsigned char* data, int w, int h);
    void uploadPlanes(const unsigned char* data, int w, int h);
    void markCannotDraw(const QString& why);

    ZQ_YUVFrameHolder m_frame;
    // --- User-interface thread only.
    bool m_bShow = true;
    bool m_bSurfaceFresh = true;  // nothing drawn on the surface since it was made
    bool m_bCannotDraw = false;
    QString m_sCannotDraw;
    int m_nDrawn = 0;
    QOpenGLShader* m_pVShader = nullptr;  // children of the widget
    QOpenGLShader* m_pFShader = nullptr;
    QOpenGLShaderProgram* m_pProgram = nullptr;  // owned
    unsigned m_textures[3] = {0, 0, 0};          // Y, U, V
    int m_nTextureWidth = 0;                     // frame size the textures hold (0: none yet)
    int m_nTextureHeight = 0;
    bool m_bUploaded = false;                    // the textures hold the frame of m_nUploadedSerial
    uint64_t m_nUploadedSerial = 0;
    int m_uniforms[3] = {-1, -1, -1};            // tex_y, tex_u, tex_v
    unsigned m_vao = 0;
    unsigned m_vbo = 0;
    int m_nVertexIn = -1;
    int m_nTextureIn = -1;
};
