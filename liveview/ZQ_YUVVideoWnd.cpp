/*
 * Fills a plain widget with a single YUV view and passes frames, image requests and visibility on
 * to it. The constructor builds the view, so the forwarding calls normally find one; without it
 * they do nothing, or answer with a null image or false.
 */
#include "liveview/ZQ_YUVVideoWnd.h"

#include <QVBoxLayout>

#include "liveview/ZQ_OpenGLWidget_Mac.h"

ZQ_YUVVideoWnd::ZQ_YUVVideoWnd(QWidget* parent) : QWidget(parent)
{
    loadLayout();
}

ZQ_YUVVideoWnd::~ZQ_YUVVideoWnd()
{
    // Deleting a child takes it off its parent's list, so the QWidget destructor that runs next
    // does not delete it again.
    delete m_pView;
    m_pView = nullptr;
}

void ZQ_YUVVideoWnd::loadLayout()
{
    if (m_pView != nullptr)
        return;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pView = new ZQ_OpenGLWidget_Mac(this);
    m_pView->Show(true);
    layout->addWidget(m_pView);
}

void ZQ_YUVVideoWnd::OnReadDataYUV(const unsigned char* pszDataYUV, int nWidth, int nHeight)
{
    if (m_pView != nullptr)
        m_pView->OnReadDataYUV(pszDataYUV, nWidth, nHeight);
}

void ZQ_YUVVideoWnd::OnReadDataYUV(const unsigned char* pszDataYUV, qint64 nDataLen, int nWidth, int nHeight)
{
    if (m_pView != nullptr)
        m_pView->OnReadDataYUV(pszDataYUV, nDataLen, nWidth, nHeight);
}

QImage ZQ_YUVVideoWnd::GetOneImage()
{
    return m_pView != nullptr ? m_pView->GetOneImage() : QImage();
}

bool ZQ_YUVVideoWnd::SaveOneImage(const QString& sPath)
{
    return m_pView != nullptr && m_pView->SaveOneImage(sPath);
}

void ZQ_YUVVideoWnd::Show(bool bShow)
{
    if (m_pView != nullptr)
        m_pView->Show(bShow);
}
