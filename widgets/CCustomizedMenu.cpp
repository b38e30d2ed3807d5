/*
 * Styles a pop-up menu once at construction and cuts its corners whenever it is shown. The
 * constructor applies the style sheet and opacity, then enters the menu in the skin registry;
 * showEvent lets QMenu do its own work first and then builds the mask from the menu's current
 * size.
 */
#include "widgets/CCustomizedMenu.h"

#include <QBitmap>
#include <QPainter>
#include <QPixmap>

#include "widgets/CMainWindowSkinManager.h"

CCustomizedMenu::CCustomizedMenu(QWidget* parent) : QMenu(parent)
{
    InitMenu();
    m_pSkinManager = CMainWindowSkinManager::Instance();
    if (m_pSkinManager != nullptr)
        m_pSkinManager->AppendMenu(this);
}

CCustomizedMenu::~CCustomizedMenu()
{
    if (m_pSkinManager != nullptr) {
        m_pSkinManager->RemoveMenu(this);
        m_pSkinManager = nullptr;
    }
}

QString CCustomizedMenu::menuStyle()
{
    return QStringLiteral(
               "QMenu {font-family: Arial; font-size: 9pt ;border: 1px solid transparent; border-color: "
               "rgb(102,102,102);background-color: white; margin: 1px}")
           + QStringLiteral("QMenu::item:selected {background: rgb(195,226,248);}")
           + QStringLiteral("QMenu::item {padding: 2px 25px 2px 15px;border: 1px solid transparent;}")
           + QStringLiteral(
               " QMenu::separator {background: rgb(102,102,102);height: 1px;  margin-left: 4px;margin-right: 4px;}")
           + QStringLiteral("QMenu::item:disabled{border: 0px; color : rgb(125,125,125)} ");
}

void CCustomizedMenu::InitMenu()
{
    setStyleSheet(menuStyle());
    setWindowOpacity(0.9);
}

void CCustomizedMenu::showEvent(QShowEvent* event)
{
    if (event == nullptr)
        return;
    QMenu::showEvent(event);
    SetRoundedRect();
}

void CCustomizedMenu::SetRoundedRect()
{
    QPixmap shape(size());
    QPainter painter(&shape);
    painter.setPen(Qt::white);
    painter.setBrush(Qt::white);
    // A new QPixmap holds undefined pixels, so the whole area is painted white before the black
    // shape goes on top; leftovers could otherwise end up in the mask.
    painter.drawRect(shape.rect());
    painter.setBrush(Qt::black);
    // Relative radii are percentages of half the width and height: on a 200 by 100 menu, 4 means 4
    // pixels across and 2 down.
    painter.drawRoundedRect(QRect(0, 0, width(), height()), 4, 4, Qt::RelativeSize);
    painter.end();
    // One bit a pixel: black set (shown), white clear (cut away).
    setMask(QBitmap::fromImage(shape.toImage(), Qt::MonoOnly | Qt::ThresholdDither));
}
