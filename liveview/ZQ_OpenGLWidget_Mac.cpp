/*
 * Frames arriving through either OnReadDataYUV or Render end up in m_frame, where GetOneImage and
 * SaveOneImage read them, while paintGL clears to black without consulting it.
 */
#include "liveview/ZQ_OpenGLWidget_Mac.h"

#include <QDebug>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

ZQ_OpenGLWidget_Mac::ZQ_OpenGLWidget_Mac(QWidget* parent) : QOpenGLWidget(parent) {}

ZQ_OpenGLWidget_Mac::~ZQ_OpenGLWidget_Mac()
{
    m_frame.release();
}

void ZQ_OpenGLWidget_Mac::ClearResource()
{
    m_frame.release();
}

void ZQ_OpenGLWidget_Mac::OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight)
{
    // No length is passed here, so the caller must supply the whole frame: 640 x 480 in 4:2:0
    // takes 640 * 480 * 3 / 2 = 460800 bytes.
    if (m_frame.storeWhole(pszDataYUV, nWidth, nHeight, "ZQ_OpenGLWidget_Mac"))
        update();
}

void ZQ_OpenGLWidget_Mac::OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight)
{
    if (m_frame.storeChecked(pszDataYUV, nDataLen, nWidth, nHeight, "ZQ_OpenGLWidget_Mac"))
        update();
}

void ZQ_OpenGLWidget_Mac::Render(const unsigned char* buffer, int w, int h)
{
    OnReadDataYUV(buffer, w, h);
}

QImage ZQ_OpenGLWidget_Mac::GetOneImage()
{
    return m_frame.toImage();
}

bool ZQ_OpenGLWidget_Mac::SaveOneImage(const QString& sPath)
{
    return m_frame.saveImage(sPath);
}

void ZQ_OpenGLWidget_Mac::Show(bool bShow)
{
    // Holds the last request, not the real visibility: isShowing() can be true while a hidden
    // parent keeps the widget off screen.
    m_bShow = bShow;
    setVisible(bShow);
}

void ZQ_OpenGLWidget_Mac::initializeGL() {}

void ZQ_OpenGLWidget_Mac::resizeGL(int w, int h)
{
    qDebug() << "ZQ_OpenGLWidget_Mac::resizeGL" << w << "x" << h;
}

void ZQ_OpenGLWidget_Mac::paintGL()
{
    // Nothing is drawn here, but a new surface holds whatever its memory held: show black.
    QOpenGLFunctions* f = context()->functions();
    // Alpha 1 makes the black opaque; OpenGL's initial clear colour has alpha 0.
    f->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    f->glClear(GL_COLOR_BUFFER_BIT);
}
