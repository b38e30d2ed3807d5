#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

class ZQ_OpenGLWidget_Mac;

// A plain widget around one blank YUV view (ZQ_OpenGLWidget_Mac) that forwards the renderer's slot
// interface to it. User-interface thread only.
class ZQ_YUVVideoWnd : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_YUVVideoWnd(QWidget* parent = nullptr);
    ~ZQ_YUVVideoWnd() override;

    void loadLayout();
    ZQ_OpenGLWidget_Mac* view() const { return m_pView; }

public slots:
    void OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight);
    void OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight);
    QImage GetOneImage();
    bool SaveOneImage(const QString& sPath);
    void Show(bool bShow);

private:
    ZQ_OpenGLWidget_Mac* m_pView = nullptr;  // owned (a child), or none
};
