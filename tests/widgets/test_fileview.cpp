// The file browser on a folder tree of its own: history, up, the context menu and its actions.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QListView>
#include <QMenu>
#include <QProcess>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QToolButton>
#include <QTreeView>

#include "FormCheck.h"
#include "SmallTmpfs.h"
#include "WidgetTestEnv.h"
#include "core/app/ZQ_AppManager.h"
#include "ui_fileview.h"
#include "widgets/fileview.h"

namespace {

// Opening with WriteOnly empties an existing file, so this also serves to put older contents in
// place of newer ones. A short write counts as failure.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The marker keeps a missing file apart from an empty one when contents are compared.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Each test gets a newly built tree under the record folder, a with a/inner, c and the file x.txt,
// and a new view shown on it. Tests can therefore delete freely without disturbing one another.
class FileView : public ::testing::Test {
protected:
    void SetUp() override
    {
        docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        ASSERT_TRUE(QDir().mkpath(docs));
        rec = ZQ_AppManager::getSystemDefaultDocumentDir();
        // Deletes the real record folder with all its contents, so these tests must run where the
        // documents location is a scratch folder. A folder that does not exist counts as removed,
        // so the first run passes too.
        ASSERT_TRUE(QDir(rec).removeRecursively());
        for (const char* d : {"a", "a/inner", "c"})
            ASSERT_TRUE(QDir().mkpath(rec + "/" + d));
        ASSERT_TRUE(writeFile(rec + "/x.txt", "new"));
        // Created only once the tree stands, because the view takes the record folder as its list
        // root and first history entry at construction.
        view = std::make_unique<fileview>();
        view->resize(400, 400);
        view->show();
    }
    void TearDown() override { view.reset(); }

    // Looked up anew on each use: a plain QModelIndex is not kept up to date when the model
    // changes.
    QModelIndex at(const QString& path) { return view->model()->index(path); }
    // Makes an entry the chosen one of the page shown.
    void choose(const QString& path, int page = 0, const QString& root = QString())
    {
        // The page is switched first, as the view's actions work on the entry of the page being
        // shown. Page 0 is the list, any other number the tree.
        if (page == 0)
            view->listClick();
        else
            view->detailClick();
        QAbstractItemView* v = page == 0 ? static_cast<QAbstractItemView*>(view->form()->listView)
                                         : static_cast<QAbstractItemView*>(view->form()->treeView);
        // A root is given when the page may be showing another folder than the one that holds the
        // entry. Left empty, the page stays where it is.
        if (!root.isEmpty())
            v->setRootIndex(at(root));
        v->setCurrentIndex(at(path));
    }
    bool backEnabled() { return view->form()->backButton->isEnabled(); }
    bool forwardEnabled() { return view->form()->forwardButton->isEnabled(); }

    QString docs;
    QString rec;
    std::unique_ptr<fileview> view;
};

TEST_F(FileView, Form)
{
    const std::vector<formcheck::Row> rows = {
        {"fileview", "fileview", "", "", "", "Widget"},
        {"verticalLayout", "QVBoxLayout", "fileview", "", "", "spacing=2;margins=2,2,2,2"},
        {"horizontalLayout", "QHBoxLayout", "verticalLayout", "", "verticalLayout", "spacing=6"},
        {"backButton", "QToolButton", "fileview", "", "horizontalLayout", "(empty)"},
        {"forwardButton", "QToolButton", "fileview", "", "horizontalLayout", "(empty)"},
        {"aheadButton", "QToolButton", "fileview", "", "horizontalLayout", "(empty)"},
        {"listButton", "QToolButton", "fileview", "", "horizontalLayout", "(empty)"},
        {"detailButton", "QToolButton", "fileview", "", "horizontalLayout", "(empty)"},
        {"stackedWidget", "QStackedWidget", "fileview", "", "verticalLayout", ""},
        {"verticalLayout_2", "QVBoxLayout", "page", "", "", ""},
        {"listView", "QListView", "page", "", "verticalLayout_2", ""},
        {"verticalLayout_3", "QVBoxLayout", "page_2", "", "", ""},
        {"treeView", "QTreeView", "page_2", "", "verticalLayout_3", ""},
        {"horizontalLayout_2", "QHBoxLayout", "verticalLayout", "", "verticalLayout", "spacing=6"},
        {"closeButton", "QPushButton", "fileview", "", "horizontalLayout_2", "(empty)"},
    };
    EXPECT_EQ(formcheck::check(view.get(), rows).join("\n"), "");
    // The fixture's view was resized to 400 x 400, so the designed size can only be read from an
    // untouched one.
    fileview fresh;
    EXPECT_EQ(fresh.size(), QSize(240, 320));
    for (QToolButton* b : view->findChildren<QToolButton*>()) {
        EXPECT_EQ(b->styleSheet(), "border-style: flat;") << b->objectName().toStdString();
        EXPECT_EQ(b->iconSize(), QSize(24, 24));
        EXPECT_FALSE(b->icon().isNull()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(view->form()->backButton->autoRaise());
    EXPECT_FALSE(view->form()->closeButton->isFlat());
    EXPECT_EQ(view->form()->stackedWidget->frameShape(), QFrame::NoFrame);
    // A QIcon made from a path need not be null when its image is missing. Loading each file as a
    // QImage proves that the resource is built in and decodes.
    for (const char* icon : {"left-24.png", "right-24.png", "up-24.png", "viewlist-24.png", "viewdetailed-24.png"})
        EXPECT_EQ(QImage(QString(":/images/buttons/images/") + icon).size(), QSize(24, 24)) << icon;
    EXPECT_FALSE(QImage(":/images/menu/menu").isNull());
    EXPECT_TRUE(widgettest::saveShot(view.get(), "fileview"));
}

// The tree starts at the top of the file system while the list and the history already start at
// the record folder. detailClick() then brings the tree to that folder.
TEST_F(FileView, Start)
{
    EXPECT_EQ(view->form()->stackedWidget->currentIndex(), 1);
    EXPECT_EQ(view->treeRoot(), "");  // the file system from its top
    EXPECT_EQ(view->listRoot(), rec);
    EXPECT_EQ(view->history(), QStringList{rec});
    // Positions count from 1: the current folder is history()[position - 1].
    EXPECT_EQ(view->historyPosition(), 1);
    EXPECT_EQ(view->form()->listView->viewMode(), QListView::IconMode);
    view->detailClick();
    EXPECT_EQ(view->treeRoot(), rec);
    // Enabled although nothing lies behind the first entry. The button goes grey only after a
    // backClick() that finds nowhere to go, and that click leaves the position alone.
    EXPECT_TRUE(backEnabled());
    view->backClick();
    EXPECT_FALSE(backEnabled());
    EXPECT_EQ(view->historyPosition(), 1);
}

TEST_F(FileView, BackForwardAndUp)
{
    // One action and the state expected after it. The steps run in order on one view, so each row
    // starts from where the row above ended.
    struct Step {
        const char* what;
        std::function<void()> act;
        QString root;
        int position;
        int entries;
        bool back, forward;
    };
    // Reaching an end does not grey a button, only a further press that finds nothing does: after
    // the second forward the position is 3 of 3 and forward is still on, and the third press turns
    // it off. Opening a folder cuts the entries after the current one. At position 1 of 3, opening
    // c leaves the record folder and c, so position 2 of 2. Up is recorded in the same way.
    const std::vector<Step> steps = {
        {"open a", [&] { view->listDoubleClick(at(rec + "/a")); }, rec + "/a", 2, 2, true, false},
        {"open a/inner", [&] { view->listDoubleClick(at(rec + "/a/inner")); }, rec + "/a/inner", 3, 3, true, false},
        {"back", [&] { view->backClick(); }, rec + "/a", 2, 3, true, true},
        {"back", [&] { view->backClick(); }, rec, 1, 3, true, true},
        {"forward", [&] { view->forwardClick(); }, rec + "/a", 2, 3, true, true},
        {"forward", [&] { view->forwardClick(); }, rec + "/a/inner", 3, 3, true, true},
        {"forward at the end", [&] { view->forwardClick(); }, rec + "/a/inner", 3, 3, true, false},
        {"back", [&] { view->backClick(); }, rec + "/a", 2, 3, true, true},
        {"back", [&] { view->backClick(); }, rec, 1, 3, true, true},
        {"open c drops the forward entries", [&] { view->listDoubleClick(at(rec + "/c")); }, rec + "/c", 2, 2,
         true, false},
        {"back", [&] { view->backClick(); }, rec, 1, 2, true, true},
        {"up from the record folder", [&] { view->aheadClick(); }, docs, 2, 2, true, false},
    };
    view->listClick();
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(view->listRoot(), s.root);
        // Back, forward and up move both pages, while a double-click in the list is checked on the
        // list alone. The choice hangs on the step's text, so renaming a step can change what is
        // checked.
        if (QString(s.what).startsWith("back") || QString(s.what).startsWith("forward") ||
            QString(s.what).startsWith("up")) {
            EXPECT_EQ(view->treeRoot(), s.root);
        }
        EXPECT_EQ(view->historyPosition(), s.position);
        EXPECT_EQ(view->history().size(), s.entries);
        EXPECT_EQ(backEnabled(), s.back);
        EXPECT_EQ(forwardEnabled(), s.forward);
    }
    // Going up from position 1 dropped c and added the parent folder in its place.
    EXPECT_EQ(view->history(), (QStringList{rec, docs}));
}

// The history is the record folder, a, c, at position 3. Going back passes over a to 1 and going
// forward passes over it again to 3, so entries of deleted folders are skipped but stay in the
// list.
TEST_F(FileView, DeletedFoldersAreSkipped)
{
    view->listClick();
    view->listDoubleClick(at(rec + "/a"));
    view->listDoubleClick(at(rec + "/c"));
    ASSERT_TRUE(QDir(rec + "/a").removeRecursively());
    view->backClick();  // a is gone: back to the record folder
    EXPECT_EQ(view->historyPosition(), 1);
    EXPECT_EQ(view->listRoot(), rec);
    view->forwardClick();  // and forward past it to c
    EXPECT_EQ(view->historyPosition(), 3);
    EXPECT_EQ(view->listRoot(), rec + "/c");
    // Takes every folder in the history with it. Back then finds no candidate, keeps the position
    // at 3 and greys the button.
    ASSERT_TRUE(QDir(rec).removeRecursively());
    view->backClick();  // nothing left to go back to
    EXPECT_EQ(view->historyPosition(), 3);
    EXPECT_FALSE(backEnabled());
}

// The helpers are static and work on the caller's list and position, so no view is needed. On an
// empty list, removing does nothing and the position does not go below 0.
TEST(FileViewHistory, Helpers)
{
    QStringList h;
    int pos = 0;
    fileview::removeFirstHistory(h, pos);
    fileview::removeLastHistory(h, pos);
    EXPECT_EQ(pos, 0);
    for (const char* p : {"/a", "/b", "/c"})
        fileview::appendHistory(h, pos, p);
    EXPECT_EQ(pos, 3);
    pos = 1;
    // At position 1 of /a, /b, /c the new entry replaces everything after /a, which gives /a, /d
    // at position 2.
    fileview::appendHistory(h, pos, "/d");
    EXPECT_EQ(h, (QStringList{"/a", "/d"}));
    EXPECT_EQ(pos, 2);
    fileview::removeLastHistory(h, pos);
    EXPECT_EQ(pos, 1);
    fileview::removeFirstHistory(h, pos);
    EXPECT_EQ(pos, 0);
    EXPECT_TRUE(h.isEmpty());
}

// prepareMenu() sets each action's visibility from the current entry, so it has to run again after
// each new choice. A folder offers open, and paste once something was copied. A file offers copy
// and delete.
TEST_F(FileView, MenuFollowsTheChosenEntry)
{
    choose(rec + "/a", 0);
    view->prepareMenu();
    EXPECT_TRUE(view->openAction()->isVisible());
    EXPECT_FALSE(view->copyAction()->isVisible());
    EXPECT_FALSE(view->delAction()->isVisible());
    EXPECT_FALSE(view->pasteAction()->isVisible());  // nothing copied yet
    choose(rec + "/x.txt", 0);
    view->prepareMenu();
    EXPECT_FALSE(view->openAction()->isVisible());
    EXPECT_FALSE(view->pasteAction()->isVisible());
    EXPECT_TRUE(view->copyAction()->isVisible());
    EXPECT_TRUE(view->delAction()->isVisible());
    view->triggercopyAction();
    EXPECT_EQ(view->copiedFile().absoluteFilePath(), rec + "/x.txt");
    choose(rec + "/a", 0);
    view->prepareMenu();
    EXPECT_TRUE(view->pasteAction()->isVisible());
    const QList<QAction*> order = view->menu()->actions();
    // Four actions and two separators. Hidden actions stay in the list, so the order can be
    // checked whatever entry is chosen.
    ASSERT_EQ(order.size(), 6);
    EXPECT_EQ(order[0], view->openAction());
    EXPECT_TRUE(order[1]->isSeparator());
    EXPECT_EQ(order[2], view->copyAction());
    EXPECT_EQ(order[3], view->pasteAction());
    EXPECT_TRUE(order[4]->isSeparator());
    EXPECT_EQ(order[5], view->delAction());
    // Open on a folder is a double-click on it.
    view->triggeropenAction();
    EXPECT_EQ(view->listRoot(), rec + "/a");
}

// The cases share one view and one tree, and files pasted by earlier cases stay. Each row must
// therefore set up what it depends on, or allow for what came before.
TEST_F(FileView, PasteTable)
{
    struct Case {
        const char* what;
        // Runs between copy and paste, which is what lets a case delete the source after it was
        // copied.
        std::function<void()> before;
        QString target;      // the chosen entry when pasting
        QString checkPath;   // file to look at afterwards
        QByteArray expect;
    };
    // Pasting into the file's own folder or onto itself makes source and destination the same
    // path. An implementation that removed the destination first would lose the only copy, so both
    // rows expect "new" to be still there.
    const std::vector<Case> cases = {
        {"into another folder", [] {}, rec + "/c", rec + "/c/x.txt", "new"},
        {"replacing a file there", [&] { writeFile(rec + "/a/x.txt", "old"); }, rec + "/a", rec + "/a/x.txt", "new"},
        {"into its own folder", [] {}, rec, rec + "/x.txt", "new"},
        {"onto itself", [] {}, rec + "/x.txt", rec + "/x.txt", "new"},
        {"onto another file", [&] { writeFile(rec + "/c/y.txt", "y"); }, rec + "/c/y.txt", rec + "/c/y.txt", "y"},
        {"after the source was deleted",
         [&] {
             // An earlier case left "new" in this file. Writing "old" makes it possible to tell
             // that the failed paste did not touch it.
             writeFile(rec + "/a/x.txt", "old");
             QFile::remove(rec + "/x.txt");
         },
         rec + "/a", rec + "/a/x.txt", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the source back for every case, with the contents the table expects to find copied.
        ASSERT_TRUE(writeFile(rec + "/x.txt", "new"));
        choose(rec + "/x.txt", 0, rec);
        view->triggercopyAction();
        c.before();
        // The root becomes the target's parent, so that the target is an entry on the page. For
        // the record folder itself that is the documents folder.
        choose(c.target, 0, QFileInfo(c.target).absolutePath());
        view->triggerpasteAction();
        EXPECT_EQ(readFile(c.checkPath), c.expect);
        // Looks in each folder a case may have written to, hidden files included, for temporary or
        // backup names.
        for (const QString& d : {rec, rec + "/a", rec + "/c"})
            for (const QString& f : QDir(d).entryList(QDir::Files | QDir::Hidden))
                EXPECT_FALSE(f.contains("~") || f.startsWith(".")) << f.toStdString();  // no leftovers
    }
    // The last case deleted the source, and its paste must not have brought it back.
    EXPECT_FALSE(QFile::exists(rec + "/x.txt"));
    EXPECT_FALSE(QFile::exists(rec + "/c/x.txt") && readFile(rec + "/c/x.txt") != "new");
}

// A destination that cannot take the copy (a full 16 KiB tmpfs): the old file there survives.
TEST_F(FileView, FailedPasteKeepsTheOldFile)
{
    // The mount lies inside the record folder, which the next SetUp() deletes. The tmpfs object is
    // local, so it is destroyed at the end of the body, ahead of that.
    const QString small = rec + "/small";
    ASSERT_TRUE(QDir().mkpath(small));
    SmallTmpfs tmpfs(small);
    if (!tmpfs.mounted)
        LV_SKIP_OR_FAIL("cannot mount a small tmpfs (needs root)");
    // Written after mounting, so it lies on the small tmpfs. Written earlier, it would be hidden
    // under the mount.
    ASSERT_TRUE(writeFile(small + "/big.bin", "old"));
    // 64 KiB with the same file name: it collides with the old file and is four times what the
    // mount can hold.
    ASSERT_TRUE(writeFile(rec + "/big.bin", QByteArray(64 * 1024, 'n')));
    choose(rec + "/big.bin", 0, rec);
    view->triggercopyAction();
    choose(small, 0, rec);
    view->triggerpasteAction();
    EXPECT_EQ(readFile(small + "/big.bin"), "old");
    // The partial copy must be gone as well, not only the old contents kept.
    EXPECT_EQ(QDir(small).entryList(QDir::Files | QDir::Hidden), QStringList{"big.bin"});
}

TEST_F(FileView, DeleteRemovesTheChosenEntry)
{
    choose(rec + "/x.txt", 0, rec);
    view->triggerdelAction();
    EXPECT_FALSE(QFile::exists(rec + "/x.txt"));
    // A neighbour of the deleted file, to show that only the chosen entry went.
    EXPECT_TRUE(QFileInfo(rec + "/a").isDir());
}

}  // namespace
