/*
 * Gives dialogs the skinned look and frameless handling: each one is in the skin registry from
 * construction to destruction and paints the registry's background. A mouse press stores its point
 * and hit region in m_frame, the state that setCursorShape and moveResize then work on.
 */
#include "widgets/CCustomizedDlg.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include "widgets/CMainWindowSkinManager.h"

CCustomizedDlg::CCustomizedDlg(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    CMainWindowSkinManager::Instance()->AppendDlg(this);
}

CCustomizedDlg::~CCustomizedDlg()
{
    CMainWindowSkinManager::Instance()->RemoveDlg(this);
}

int CCustomizedDlg::calculateHitAction(QPoint& point)
{
    return ZQ_FramelessFrame::hitTest(point, width(), height(), m_frame.borderWidth);
}

void CCustomizedDlg::setCursorShape() { ZQ_FramelessFrame::applyCursor(this, m_frame.hitRegion); }

void CCustomizedDlg::moveResize(QMouseEvent* event)
{
    // The lambda leads size changes to the virtual calcuSize, so a subclass can alter the width
    // and height through the references.
    m_frame.moveResize(this, event, [this](int& w, int& h, bool growing) { calcuSize(w, h, growing); });
}

void CCustomizedDlg::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    m_frame.pressPoint = event->pos();
    m_frame.hitRegion = calculateHitAction(m_frame.pressPoint);
}

void CCustomizedDlg::keyPressEvent(QKeyEvent* event)
{
    // QWidget's handling, not QDialog's: no reject on Escape, no default button on Return.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCustomizedDlg::paintEvent(QPaintEvent* event)
{
    CMainWindowSkinManager::paintSkinBackground(this);
    QWidget::paintEvent(event);
}
