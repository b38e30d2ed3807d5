#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVector>

class CCustomizedWidget;
class CCustomizedDlg;
class CCustomizedMenu;
class QWidget;

// The process-wide skin registry: the current skin (a QColor or a QPixmap; invalid until set),
// the live base windows, dialogs and menus in registration order, and the style number whose
// style/, image/ and language/ sub-folders are in use.
//
// Created by the first Instance() and never destroyed by the program. GUI thread only; the first
// Instance() must not race with another.
class CMainWindowSkinManager : public QObject {
    Q_OBJECT
public:
    static CMainWindowSkinManager* Instance(QObject* parent = nullptr);
    // Deletes the registry; the next Instance() makes a new, empty one.
    static void Relesse();

    // Null and already-listed pointers are ignored.
    void AppendWidget(CCustomizedWidget* widget);
    void RemoveWidget(CCustomizedWidget* widget);
    void AppendDlg(CCustomizedDlg* dlg);
    void RemoveDlg(CCustomizedDlg* dlg);
    void AppendMenu(CCustomizedMenu* menu);
    void RemoveMenu(CCustomizedMenu* menu);

    const QVector<CCustomizedWidget*>& registeredWidgets() const { return m_widgets; }
    const QVector<CCustomizedDlg*>& registeredDlgs() const { return m_dlgs; }
    const QVector<CCustomizedMenu*>& registeredMenus() const { return m_menus; }

    // Stores the skin, then repaints each registered widget and calls its styleChange(), in
    // registration order. Dialogs and menus are not told.
    void SetSkinProperty(const QVariant& skin);
    QVariant GetSkinProperty() const { return m_skin; }

    int GetStyleType() const { return m_styleType; }
    void SetStyleType(int type) { m_styleType = type; }

    // Res/style/S, Res/language/S and Res/image/S with S the style number.
    QString GetStyleFolderPath() const;
    QString GetLanguageFolderPath() const;
    QString GetImageFolderPath() const;

    // The base windows' background: white under a one-pixel outline of the widget's foreground
    // colour along its top and left edges, then the skin (a colour or a tiled picture) when one
    // is set, over the same rectangle.
    static void paintSkinBackground(QWidget* widget);

private:
    explicit CMainWindowSkinManager(QObject* parent);

    static CMainWindowSkinManager* m_pSkinManger;

    QVariant m_skin;
    QVector<CCustomizedWidget*> m_widgets;  // not owned
    QVector<CCustomizedDlg*> m_dlgs;        // not owned
    QVector<CCustomizedMenu*> m_menus;      // not owned
    int m_styleType = 1;
};
