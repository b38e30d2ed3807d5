#include "widgets/CMainWindowSkinManager.h"

#include <QColor>
#include <QDir>
#include <QPainter>
#include <QPixmap>

#include "core/utils/ZQ_Utils.h"
#include "widgets/CCustomizedWidget.h"
#include "widgets/ZQ_BuiltInResources.h"

CMainWindowSkinManager* CMainWindowSkinManager::m_pSkinManger = nullptr;

namespace {

template <class T>
void appendOnce(QVector<T*>& list, T* item)
{
    if (item != nullptr && !list.contains(item))
        list.append(item);
}

template <class T>
void removeFirst(QVector<T*>& list, T* item)
{
    if (item != nullptr)
        list.removeOne(item);
}

}  // namespace

CMainWindowSkinManager::CMainWindowSkinManager(QObject* parent) : QObject(parent)
{
    // Every window asks the registry first, so this is where the built-in pictures become
    // reachable for their fallbacks.
    ZQ_BuiltInResources::ensureLoaded();
}

CMainWindowSkinManager* CMainWindowSkinManager::Instance(QObject* parent)
{
    if (m_pSkinManger == nullptr)
        m_pSkinManger = new CMainWindowSkinManager(parent);
    return m_pSkinManger;
}

void CMainWindowSkinManager::Relesse()
{
    delete m_pSkinManger;
    m_pSkinManger = nullptr;
}

void CMainWindowSkinManager::AppendWidget(CCustomizedWidget* widget) { appendOnce(m_widgets, widget); }
void CMainWindowSkinManager::RemoveWidget(CCustomizedWidget* widget) { removeFirst(m_widgets, widget); }
void CMainWindowSkinManager::AppendDlg(CCustomizedDlg* dlg) { appendOnce(m_dlgs, dlg); }
void CMainWindowSkinManager::RemoveDlg(CCustomizedDlg* dlg) { removeFirst(m_dlgs, dlg); }
void CMainWindowSkinManager::AppendMenu(CCustomizedMenu* menu) { appendOnce(m_menus, menu); }
void CMainWindowSkinManager::RemoveMenu(CCustomizedMenu* menu) { removeFirst(m_menus, menu); }

void CMainWindowSkinManager::SetSkinProperty(const QVariant& skin)
{
    m_skin = skin;
    // A copy: a styleChange() may construct or destroy windows.
    const QVector<CCustomizedWidget*> widgets = m_widgets;
    for (CCustomizedWidget* w : widgets) {
        if (!m_widgets.contains(w))
            continue;
        w->update();
        w->styleChange();
    }
}

QString CMainWindowSkinManager::GetStyleFolderPath() const
{
    return ZQ_Utils::GetStyleFolderPath(false) + QDir::separator() + QString::number(m_styleType);
}

QString CMainWindowSkinManager::GetLanguageFolderPath() const
{
    return ZQ_Utils::GetLanguageFolderPath(false) + QDir::separator() + QString::number(m_styleType);
}

QString CMainWindowSkinManager::GetImageFolderPath() const
{
    return ZQ_Utils::GetImageFolder2Path(false) + QDir::separator() + QString::number(m_styleType);
}

void CMainWindowSkinManager::paintSkinBackground(QWidget* widget)
{
    // The painter starts with the widget's foreground pen, so the outline takes that colour; its
    // right and bottom lines fall just outside the widget. No antialiasing: the outline stays one
    // crisp pixel.
    QPainter painter(widget);
    const QRect all(0, 0, widget->width(), widget->height());
    painter.setBrush(QBrush(QColor(255, 255, 255)));
    painter.drawRects(&all, 1);
    const QVariant skin = Instance()->GetSkinProperty();
    if (skin.type() == QVariant::Color)
        painter.setBrush(QBrush(skin.value<QColor>()));
    else if (skin.type() == QVariant::Pixmap)
        painter.setBrush(QBrush(skin.value<QPixmap>()));
    painter.drawRects(&all, 1);
}
