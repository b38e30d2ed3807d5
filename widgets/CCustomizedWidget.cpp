/*
 * Common behaviour for skinned widgets: registry membership, background painting, style folder
 * lookup, a lock check and one tip bubble. A mouse press records its point and hit region in
 * m_frame, which the cursor and the move or resize calls then use. The bubble is built by showTip
 * when there is none, and deleted by hideTip, called directly or through the timer.
 */
#include "widgets/CCustomizedWidget.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimer>

#include "core/app/ZQ_AppManager.h"
#include "widgets/CMainWindowSkinManager.h"
#include "widgets/WCustomTipWgt.h"

CCustomizedWidget::CCustomizedWidget(QWidget* parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
    CMainWindowSkinManager::Instance()->AppendWidget(this);
}

CCustomizedWidget::~CCustomizedWidget()
{
    CMainWindowSkinManager::Instance()->RemoveWidget(this);
}

bool CCustomizedWidget::isLockedScreen()
{
    ZQ_AppManager* hub = ZQ_AppManager::Instance();
    if (!hub->IsScreenLocked())
        return false;
    // The action is not queued for after the unlock; the caller just stops on true.
    hub->showLoginDlg();
    return true;
}

QString CCustomizedWidget::getStyleDir() const { return CMainWindowSkinManager::Instance()->GetStyleFolderPath(); }
QString CCustomizedWidget::getImageDir() const { return CMainWindowSkinManager::Instance()->GetImageFolderPath(); }
QString CCustomizedWidget::getLanguageDir() const { return CMainWindowSkinManager::Instance()->GetLanguageFolderPath(); }

void CCustomizedWidget::showTip(const QString& title, const QString& content, const QString& detail,
                                bool autoHide, int msec)
{
    // The text arguments are used only when a bubble is built, so call hideTip first to change
    // them.
    if (m_pTipWgt == nullptr)
        m_pTipWgt = new WCustomTipWgt(title, content, detail, this);
    m_pTipWgt->show();
    // With this widget as the context object, the shot is dropped if the widget is destroyed
    // before msec has passed.
    if (autoHide)
        QTimer::singleShot(msec, this, &CCustomizedWidget::slot_timeOutForHideTip);
}

void CCustomizedWidget::hideTip()
{
    if (m_pTipWgt == nullptr)
        return;
    m_pTipWgt->hide();
    delete m_pTipWgt;
    // Null means no bubble: the next showTip builds a new one, and a late timer call returns at
    // the check above.
    m_pTipWgt = nullptr;
}

void CCustomizedWidget::slot_timeOutForHideTip() { hideTip(); }

int CCustomizedWidget::calculateHitAction(QPoint& point)
{
    return ZQ_FramelessFrame::hitTest(point, width(), height(), m_frame.borderWidth);
}

void CCustomizedWidget::setCursorShape() { ZQ_FramelessFrame::applyCursor(this, m_frame.hitRegion); }

void CCustomizedWidget::moveResize(QMouseEvent* event)
{
    m_frame.moveResize(this, event, [this](int& w, int& h, bool growing) { calcuSize(w, h, growing); });
}

void CCustomizedWidget::mousePressEvent(QMouseEvent* event)
{
    QWidget::mousePressEvent(event);
    m_frame.pressPoint = event->pos();
    m_frame.hitRegion = calculateHitAction(m_frame.pressPoint);
}

void CCustomizedWidget::keyPressEvent(QKeyEvent* event)
{
    // An ignored key event travels on to the parent widget; accepting Escape ends it here.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void CCustomizedWidget::paintEvent(QPaintEvent* event)
{
    CMainWindowSkinManager::paintSkinBackground(this);
    QWidget::paintEvent(event);
}
