#pragma once

#include <QFileInfo>
#include <QModelIndex>
#include <QStringList>
#include <QWidget>

class QAction;
class QFileSystemModel;
class QMenu;

namespace Ui {
class fileview;
}

// A small file browser over the record folder: icon and detail views of one folder, back and
// forward through the folders shown, up to the parent, and a context menu to open, copy, paste
// and delete. The history keeps folder paths, not model indexes, so a folder deleted meanwhile is
// skipped instead of being used through a dangling index.
class fileview : public QWidget {
    Q_OBJECT
public:
    explicit fileview(QWidget* parent = nullptr);
    ~fileview() override;

    // History helpers over a list of folder paths; position counts the entries up to and
    // including the current one.
    static void appendHistory(QStringList& history, int& position, const QString& path);
    static void removeFirstHistory(QStringList& history, int& position);
    static void removeLastHistory(QStringList& history, int& position);

    Ui::fileview* form() const { return ui; }
    QFileSystemModel* model() const { return m_model; }
    const QStringList& history() const { return m_history; }
    int historyPosition() const { return m_position; }
    QMenu* menu() const { return m_menu; }
    QAction* openAction() const { return m_openAction; }
    QAction* copyAction() const { return m_copyAction; }
    QAction* pasteAction() const { return m_pasteAction; }
    QAction* delAction() const { return m_delAction; }
    const QFileInfo& copiedFile() const { return m_copied; }
    // The root of the list view and of the tree view as paths ("" for the model's top).
    QString listRoot() const;
    QString treeRoot() const;
    // The view shown now (list on page 0, tree on page 1) and its chosen entry.
    QModelIndex chosenIndex() const;
    // Shows or hides the menu's actions for the chosen entry (displayMenu does this, then pops
    // the menu up at the cursor).
    void prepareMenu();

public slots:
    void listDoubleClick(QModelIndex index);
    void treeDoubleClick(QModelIndex index);
    void listClick();
    void detailClick();
    void backClick();
    void forwardClick();
    void aheadClick();
    void displayMenu();
    void triggercopyAction();
    void triggerpasteAction();
    void triggerdelAction();
    void triggeropenAction();
    void changeModel();

protected:
    void changeEvent(QEvent* event) override;

private:
    void showRoot(const QString& path);
    // Copies a file through a temporary file beside the destination, renamed over it only when
    // the copy is complete; false (and the old destination untouched) otherwise.
    static bool copyReplacing(const QString& from, const QString& to);

    Ui::fileview* ui;
    QFileSystemModel* m_model = nullptr;
    QStringList m_history;
    int m_position = 0;
    QMenu* m_menu = nullptr;
    QAction* m_copyAction = nullptr;
    QAction* m_pasteAction = nullptr;
    QAction* m_delAction = nullptr;
    QAction* m_openAction = nullptr;
    QFileInfo m_copied;
};
