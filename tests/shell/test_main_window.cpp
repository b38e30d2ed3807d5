// The main window in process: its title bar and page stack, the page buttons (a click runs each
// slot twice and leaves one state), the playback button rebuilding its trees on press and on
// release, the plan and lock buttons (their modal action once per click), the minimum size, the quit question and the lock guard;
// the unlock dialog against hashes in the real database; the map page's form; the lock filter;
// the log-file line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>
#include <vector>

#include "FormCheck.h"
#include "ModalCloser.h"
#include "ShellTestServices.h"
#include "WidgetTestEnv.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_PasswordHash.h"
#include "devicetree/CDeviceTree.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "localsettings/ZQ_LocalSetWnd.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "shell/CTopBigButton.h"
#include "shell/MainWidget.h"
#include "shell/ZQ_LockFilter.h"
#include "shell/ZQ_LogFile.h"
#include "shell/ZQ_LoginDlg.h"
#include "shell/ZQ_MapWnd.h"
#include "ui_ZQ_LoginDlg.h"
#include "ui_ZQ_MapWnd.h"

namespace {

// Sends one synthetic event straight to the widget, a release as well as a press. sendEvent is
// synchronous: when this returns the slot has run, including any modal loop it opened. A release
// reports no button as still held, as Qt does for a real one.
void press(QWidget* w, QEvent::Type type)
{
    const QPoint at(5, 5);
    QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Press and release are separate events, and the page buttons react to both, so one call here runs
// a page slot twice.
void click(QWidget* w)
{
    press(w, QEvent::MouseButtonPress);
    press(w, QEvent::MouseButtonRelease);
}

// One window for the whole program, whatever order the suites and tests run in: the device
// manager and the SDK are process-wide, and the program never builds a second window after the
// first one's clearResource(). The first suite that needs it builds it; it goes after the last
// test (WindowTeardown), before the application object.
class MainWindow : public ::testing::Test {
public:
    // Undoes SetUpTestSuite in reverse. The manager lets go of the window before its resources are
    // cleared and it is deleted, and the shared environment's services are installed again before
    // the scripted ones are deleted, so the manager is not left with a pointer to freed services.
    // It does nothing when no suite built the window, for example under a test filter.
    static void tearDownWindow()
    {
        if (s_window == nullptr)
            return;
        ZQ_AppManager::Instance()->AppDetach();
        s_window->clearResource();
        delete s_window;
        s_window = nullptr;
        ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services());
        delete s_services;
        s_services = nullptr;
    }

protected:
    // Runs once for this suite and once for each suite derived from it, and the static members are
    // shared between them, so the null check is what keeps the window single. The scripted
    // services go in before the window is constructed, so they are already in place for whatever
    // its constructor asks of the manager.
    static void SetUpTestSuite()
    {
        if (s_window == nullptr) {
            s_services = new ScriptedServices;
            ZQ_AppManager::Instance()->setUiServices(s_services);
            s_window = new MainWidget(nullptr);
            s_window->setMinimumSize(MainWidget::kMinWidth, MainWidget::kMinHeight);
            s_window->resize(MainWidget::kWidth, MainWidget::kHeight);
            ZQ_AppManager::Instance()->AppAttach(s_window);
            s_services->setMainWindow(s_window);
            // Recorded here because later tests switch pages, and the order of the tests is not
            // fixed.
            s_firstPage = s_window->pageStack()->currentIndex();
        }
        // Needed when the window already exists: the end of the previous suite put the shared
        // services back.
        ZQ_AppManager::Instance()->setUiServices(s_services);
    }
    // Suites that do not use this window get the shared services back. The scripted object stays
    // alive for the next suite and is deleted only in tearDownWindow.
    static void TearDownTestSuite() { ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services()); }
    // The window, the services and the database carry over from test to test, so the lock, the
    // recorded calls, the unlock dialog and the auto-play setting are put back here. The current
    // page and the window's visibility are not, so a test that depends on them has to set them
    // itself.
    void SetUp() override
    {
        ZQ_AppManager::Instance()->setScreenLocked(false);
        s_services->answers.clear();
        s_services->boxes.clear();
        s_services->tips.clear();
        s_services->loginShown = 0;
        s_services->hideLoginDlg();
        ZQ_AppManager::Db()->UpdateSysSettingValue("bAutoPlay", "0");
    }
    // The index follows the title bar from left to right: 0 live video, 1 playback, 2 local
    // settings, 3 plan record, 4 lock screen.
    CTopBigButton* button(int i) { return s_window->pageButtons().at(i); }
    static inline MainWidget* s_window = nullptr;
    static inline ScriptedServices* s_services = nullptr;
    static inline int s_firstPage = -1;  // the page the window showed when built
};

// Registered after the widget environment, so torn down before it.
class WindowTeardown : public ::testing::Environment {
public:
    void TearDown() override { MainWindow::tearDownWindow(); }
};
// The comma expression makes the registration run while this constant is initialised, before any
// test starts. GoogleTest takes ownership of the environment object, so nothing here deletes it.
const bool kWindowTeardown = (::testing::AddGlobalTestEnvironment(new WindowTeardown), true);

TEST_F(MainWindow, TitleBarPagesTitleAndSize)
{
    EXPECT_EQ(s_window->objectName(), "MainWidget");
    EXPECT_EQ(s_window->windowTitle(), "Lumivant   V1.0.2");
    // Both sizes come from the MainWidget constants that SetUpTestSuite applied, so this pins
    // their values: minimum 1024 by 600, normal 1124 by 700.
    EXPECT_EQ(s_window->minimumSize(), QSize(1024, 600));
    EXPECT_EQ(s_window->size(), QSize(1124, 700));
    // A request for 500 by 300 is below the minimum in both directions and ends at 1024 by 600.
    // The normal size is then set again because later tests use the same window.
    s_window->resize(500, 300);
    EXPECT_EQ(s_window->size(), QSize(1024, 600));
    s_window->resize(MainWidget::kWidth, MainWidget::kHeight);

    QStackedWidget* stack = s_window->pageStack();
    ASSERT_NE(stack, nullptr);
    ASSERT_EQ(stack->count(), 4);
    EXPECT_EQ(s_firstPage, 0);
    // The first three pages have the same index as the button that opens them. The map page at
    // index 3 has no button: buttons 3 and 4 are the plan and lock actions, which leave the page
    // alone.
    EXPECT_EQ(stack->widget(0), static_cast<QWidget*>(s_window->getWatchVideoWnd()));
    EXPECT_EQ(stack->widget(1), static_cast<QWidget*>(s_window->getPlaybackWnd()));
    EXPECT_EQ(stack->widget(2), static_cast<QWidget*>(s_window->getLocalSetWnd()));
    EXPECT_EQ(stack->widget(3), static_cast<QWidget*>(s_window->getMapWnd()));

    struct Row { const char* name; const char* tip; };
    const Row rows[] = {{"videoButton", "Live video"}, {"recordButton", "Playback"},
                        {"localSettingButton", "Local settings"}, {"PlanRecordButton", "Plan record settings"},
                        {"LockScreenButton", "Lock screen"}};
    ASSERT_EQ(s_window->pageButtons().size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(button(i)->objectName(), rows[i].name);
        EXPECT_EQ(button(i)->toolTip(), rows[i].tip);
        EXPECT_EQ(button(i)->minimumWidth(), 60);
    }
    QWidget* bar = s_window->findChild<QWidget*>("topWidget");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->maximumHeight(), 60);
    EXPECT_NE(s_window->findChild<QWidget*>("logWidget"), nullptr);
    EXPECT_NE(s_window->findChild<QWidget*>("timerWidget"), nullptr);
    EXPECT_EQ(s_window->findChild<QWidget*>("logWidget")->width(), 230);
}

TEST_F(MainWindow, PageButtonsLeaveOneStatePerClick)
{
    struct Case { int button; int page; };
    // Goes forward, back to the first page, and twice in a row to page 1, so a repeated click on
    // the selected button must not toggle it off.
    const Case cases[] = {{1, 1}, {2, 2}, {0, 0}, {1, 1}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        click(button(c.button));  // press and release: the slot runs twice
        EXPECT_EQ(s_window->pageStack()->currentIndex(), c.page) << c.button;
        // The clicked button's own style sheet serves as the sample of the selected look. Any
        // other button with the same sheet would count as a second selected one and fail the
        // comparison below.
        const QString pressedCss = button(c.button)->styleSheet();
        for (int i = 0; i < 5; ++i) {
            const bool selected = button(i)->styleSheet() == pressedCss;
            EXPECT_EQ(selected, i == c.button) << "button " << i << " after " << c.button;
        }
    }
}

TEST_F(MainWindow, PlaybackButtonRebuildsTreesOnPressAndRelease)
{
    ZQ_PlayBackWnd* page = s_window->getPlaybackWnd();
    ASSERT_NE(page, nullptr);
    page->slot_updateDeviceList();  // the trees are built when the page is first shown
    // A rebuilt tree has new items; the allocator may give a new item the address of the old one,
    // so the old ones are marked rather than compared by address.
    const int mark = Qt::UserRole + 77;
    for (CDeviceTree* tree : {page->localTree(), page->sdCardTree()}) {
        SCOPED_TRACE(tree == page->localTree() ? "local tree" : "SD-card tree");
        ASSERT_GT(tree->topLevelItemCount(), 0);
        // The mark lives in the item's data under a role of its own. A rebuild destroys the item
        // together with its mark, and a new item returns an invalid value for that role, which
        // toBool() turns into false.
        auto markTop = [&] { tree->topLevelItem(0)->setData(0, mark, true); };
        auto topIsMarked = [&] {
            QTreeWidgetItem* top = tree->topLevelItem(0);
            return top != nullptr && top->data(0, mark).toBool();
        };
        markTop();
        press(button(1), QEvent::MouseButtonPress);
        ASSERT_GT(tree->topLevelItemCount(), 0);
        EXPECT_FALSE(topIsMarked()) << "the press rebuilds the trees";
        // The new top item is marked again so that the release is judged by itself. Without this
        // the item would still be unmarked from the press, and the last check would pass even if
        // the release rebuilt nothing.
        markTop();
        press(button(1), QEvent::MouseButtonRelease);
        ASSERT_GT(tree->topLevelItemCount(), 0);
        EXPECT_FALSE(topIsMarked()) << "the release rebuilds them again";
    }
    EXPECT_EQ(s_window->pageStack()->currentIndex(), 1);
}

TEST_F(MainWindow, PlanAndLockButtonsCheckNothingAndKeepThePage)
{
    click(button(2));
    ASSERT_EQ(s_window->pageStack()->currentIndex(), 2);
    // Button 2 is selected at this point, so button 0 provides the unselected look. The loop below
    // expects it on all five buttons, button 2 included: the plan and lock actions clear the
    // selection mark although page 2 stays in view.
    const QString normalCss = button(0)->styleSheet();
    // The plan dialog a slot opens with exec() is closed so the test goes on (the lock's unlock
    // dialog is left for the test).
    modaltest::ModalCloser closer(modaltest::closeWindow(), 30000, 0);
    closer.leaveAlone("ZQ_LoginDlg");
    // Plan has to come before lock: once the screen is locked, a press on the plan button would
    // meet the lock guard instead of opening its dialog.
    for (int b : {3, 4}) {
        click(button(b));
        EXPECT_EQ(s_window->pageStack()->currentIndex(), 2);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(button(i)->styleSheet(), normalCss) << i;
    }
    // the plan button ran the plan dialog once, on the press
    EXPECT_EQ(closer.classes(), QStringList({"ZQ_LocalPlanRecordDlg"}));
    // the lock button told of the lock with one box and locked; its release then met the lock
    ASSERT_EQ(s_services->boxes.size(), 1);
    // No reply is queued, so the scripted box answers Cancel, and the screen is locked all the
    // same: the box only informs.
    EXPECT_TRUE(s_services->boxes[0].contains("You lock screen succeed!"));
    EXPECT_TRUE(ZQ_AppManager::Instance()->IsScreenLocked());
    EXPECT_GE(s_services->loginShown, 1);
}

// Each title button's action runs once per click, whichever mouse button and however the click
// comes: the modal plan dialog and the lock box included.
TEST_F(MainWindow, ModalActionsRunOncePerClick)
{
    // Like press(), but with a free choice of mouse button, and able to send the double-click
    // event that Qt delivers in place of the second press.
    auto send = [](QWidget* w, QEvent::Type type, Qt::MouseButton button) {
        const QPoint at(5, 5);
        QMouseEvent e(type, at, w->mapToGlobal(at), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    };
    const QEvent::Type P = QEvent::MouseButtonPress, R = QEvent::MouseButtonRelease,
                       D = QEvent::MouseButtonDblClick;
    struct Case {
        const char* what;
        int button;
        Qt::MouseButton mouse;
        std::vector<QEvent::Type> events;
        int dialogs;  // plan dialogs closed
        int boxes;    // lock boxes
    };
    // The counts tell a repeated click from a double click. Two full clicks open the plan dialog
    // twice, while press, release, double click, release opens it once, so neither the
    // double-click event nor the release after it may start the action again.
    const Case cases[] = {
        {"live", 0, Qt::LeftButton, {P, R}, 0, 0},
        {"playback", 1, Qt::LeftButton, {P, R}, 0, 0},
        {"local settings", 2, Qt::LeftButton, {P, R}, 0, 0},
        {"plan", 3, Qt::LeftButton, {P, R}, 1, 0},
        {"plan, right button", 3, Qt::RightButton, {P, R}, 1, 0},
        {"plan, middle button", 3, Qt::MiddleButton, {P, R}, 1, 0},
        {"plan, two clicks", 3, Qt::LeftButton, {P, R, P, R}, 2, 0},
        {"plan, double click", 3, Qt::LeftButton, {P, R, D, R}, 1, 0},
        {"lock", 4, Qt::LeftButton, {P, R}, 0, 1},
    };
    for (const Case& c : cases) {
        // Every row starts unlocked, with no unlock dialog and no recorded boxes, and with a
        // closer of its own, so the counts belong to that row alone.
        ZQ_AppManager::Instance()->setScreenLocked(false);
        s_services->hideLoginDlg();
        s_services->boxes.clear();
        modaltest::ModalCloser closer(modaltest::closeWindow(), 30000, 0);
        closer.leaveAlone("ZQ_LoginDlg");
        for (QEvent::Type type : c.events)
            send(button(c.button), type, c.mouse);
        EXPECT_EQ(int(closer.seen().size()), c.dialogs) << c.what;
        EXPECT_EQ(s_services->boxes.size(), c.boxes) << c.what;
    }
}

TEST_F(MainWindow, LockedButtonsAndCloseShowTheUnlockDialog)
{
    // The page is chosen while still unlocked. Page 2 then shows that none of the five locked
    // clicks got through, since buttons 0 and 1 would have moved to another page.
    click(button(2));
    ZQ_AppManager::Instance()->setScreenLocked(true);
    for (int b = 0; b < 5; ++b)
        click(button(b));
    EXPECT_EQ(s_window->pageStack()->currentIndex(), 2);
    // At least one request per click. The exact number is left open because each click delivers
    // two events that may both meet the guard.
    EXPECT_GE(s_services->loginShown, 5);
    ASSERT_NE(s_services->loginDlg(), nullptr);
    EXPECT_TRUE(s_services->loginDlg()->isVisible());
    // A new QCloseEvent starts out accepted, so finding it not accepted proves that the window
    // refused to close.
    QCloseEvent close;
    QApplication::sendEvent(s_window, &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_TRUE(s_services->boxes.isEmpty());  // no quit question while locked
}

TEST_F(MainWindow, QuitQuestionCancelKeepsOkCloses)
{
    s_window->show();
    ASSERT_TRUE(widgettest::waitFor([] { return s_window->isVisible(); }));
    // One reply is queued for each close. The Cancel is taken by the first question, so the second
    // close needs its own Ok.
    s_services->answers = {ZQ_UiServices::kCancel};
    s_window->close();
    EXPECT_TRUE(s_window->isVisible());
    ASSERT_EQ(s_services->boxes.size(), 1);
    // The scripted services keep each box as title, bar, text, so this checks both parts.
    EXPECT_EQ(s_services->boxes[0], "Tips|Are you sure to quit app?");
    s_services->answers = {ZQ_UiServices::kOk};
    s_window->close();
    // Closing only hides the window here; the object has to survive because the other tests share
    // it.
    EXPECT_FALSE(s_window->isVisible());
}

TEST_F(MainWindow, ShowingWithAutoPlayShowsTheTip)
{
    ZQ_AppManager::Db()->UpdateSysSettingValue("bAutoPlay", "1");
    s_window->slot_showWnd();
    EXPECT_TRUE(s_window->isVisible());
    EXPECT_EQ(s_services->tips, QStringList{"All connnected devices will be played automatically."});
    ZQ_AppManager::Db()->UpdateSysSettingValue("bAutoPlay", "0");
    s_window->slot_showWnd();
    // Still one tip: the second showing, with the setting back at 0, added none.
    EXPECT_EQ(s_services->tips.size(), 1);
    s_window->hide();
}

// ---- Unlock dialog

class UnlockDialog : public MainWindow {
protected:
    // A failed ASSERT returns from this helper only. The calling test is marked as failed but goes
    // on with the value stored before.
    void store(const QString& value)
    {
        ASSERT_TRUE(ZQ_AppManager::Db()->UpdateSysSettingValue("sLoginPassword", value));
    }
    // Goes through the services, as the program does, and hands back the dialog they keep. That is
    // one object reused for every showing, so what a test types stays in it until the next showing
    // clears it.
    ZQ_LoginDlg* showDialog()
    {
        s_services->showLoginDlg();
        return s_services->loginDlg();
    }
    void type(ZQ_LoginDlg* d, const QString& text)
    {
        d->form()->lineEdit_password->setText(text);
    }
    // Sends a press without a release, so the tests that use it require the dialog to act on the
    // press.
    void pressOk(ZQ_LoginDlg* d) { QTest::mousePress(d->form()->pushButton_ok, Qt::LeftButton); }
};

TEST_F(UnlockDialog, FormAsDesignedWithTheNameRowHidden)
{
    ZQ_LoginDlg* d = showDialog();
    const std::vector<formcheck::Row> rows = {
        {"ZQ_LoginDlg", "ZQ_LoginDlg", "", "", "", "Login"},
        {"horizontalLayout_3", "QHBoxLayout", "ZQ_LoginDlg", "", "", ""},
        {"verticalLayout", "QVBoxLayout", "horizontalLayout_3", "", "horizontalLayout_3", ""},
        {"gridLayout", "QGridLayout", "verticalLayout", "", "verticalLayout", ""},
        {"label_username", "QLabel", "ZQ_LoginDlg", "min 150x-", "gridLayout", "Username:"},
        {"lineEdit_username", "QLineEdit", "ZQ_LoginDlg", "min 150x-", "gridLayout", ""},
        {"label_password", "QLabel", "ZQ_LoginDlg", "min 150x-", "gridLayout", "Password:"},
        {"lineEdit_password", "QLineEdit", "ZQ_LoginDlg", "min 150x-", "gridLayout", ""},
        {"pushButton_cancel", "QPushButton", "ZQ_LoginDlg", "", "horizontalLayout", "Cancel"},
        {"pushButton_ok", "QPushButton", "ZQ_LoginDlg", "", "horizontalLayout", "OK"},
    };
    // The findings are joined into one string, so a failure prints all of them at once instead of
    // just a count.
    EXPECT_EQ(formcheck::check(d, rows).join("\n"), "");
    // The name row is part of the form but must not be seen: the unlock goes by the password
    // alone.
    EXPECT_FALSE(d->form()->lineEdit_username->isVisible());
    EXPECT_FALSE(d->form()->label_username->isVisible());
    EXPECT_TRUE(d->form()->lineEdit_password->isVisible());
    EXPECT_EQ(d->form()->lineEdit_password->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(d->isModal());
    EXPECT_EQ(d->parentWidget(), nullptr);
    EXPECT_TRUE(d->windowFlags() & Qt::WindowCloseButtonHint);
    widgettest::saveShot(d, "unlock_dialog");
}

TEST_F(UnlockDialog, FieldsEmptyAtEveryShowingAndOneDialog)
{
    store(ZQ_PasswordHash::make("right", ZQ_PasswordHash::kMinIterations));
    ZQ_LoginDlg* d = showDialog();
    d->form()->lineEdit_username->setText("someone");
    type(d, "wrong");
    pressOk(d);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->form()->lineEdit_password->text(), "wrong");  // a miss keeps the typed text
    EXPECT_EQ(s_services->tips, QStringList{"Login failed, the username or password is error!"});
    // The second showing returns the same dialog while it still holds the wrong entry, so the
    // empty fields that follow come from the showing and not from a fresh form.
    EXPECT_EQ(showDialog(), d);
    EXPECT_EQ(d->form()->lineEdit_password->text(), "");
    EXPECT_EQ(d->form()->lineEdit_username->text(), "");
}

TEST_F(UnlockDialog, HashesFromTheDatabaseCaseSensitiveAndTamperedRefused)
{
    const QString good = ZQ_PasswordHash::make("Door 7", ZQ_PasswordHash::kMinIterations);
    QString tampered = good;
    // Picks a replacement that always differs from the present character: an A becomes B and
    // anything else becomes A. The length stays the same, so only the content of the hash is
    // wrong.
    tampered[tampered.size() - 3] = tampered[tampered.size() - 3] == 'A' ? 'B' : 'A';
    struct Case { QString stored; const char* typed; bool opens; };
    // Only the exact password against the intact hash opens. A stored clear text is refused even
    // when the same text is typed, and so is a value whose last two fields are empty, even against
    // an empty entry, so a damaged row cannot pass for an empty password.
    const Case cases[] = {
        {good, "Door 7", true},   {good, "door 7", false}, {good, "DOOR 7", false},
        {good, "", false},        {tampered, "Door 7", false}, {"Door 7", "Door 7", false},  // clear text stored
        {"pbkdf2-sha256$1000$$", "", false},
    };
    for (const auto& c : cases) {
        store(c.stored);
        // Locked again for every row, since the matching row unlocks and would otherwise make the
        // next one look opened.
        ZQ_AppManager::Instance()->setScreenLocked(true);
        s_services->tips.clear();
        ZQ_LoginDlg* d = showDialog();
        d->form()->lineEdit_username->setText("ignored");
        type(d, QString::fromUtf8(c.typed));
        pressOk(d);
        EXPECT_EQ(!ZQ_AppManager::Instance()->IsScreenLocked(), c.opens) << c.typed << " " << c.stored.toStdString();
        EXPECT_EQ(d->isVisible(), !c.opens) << c.typed;
        // A miss gives exactly one tip and a match gives none.
        EXPECT_EQ(s_services->tips.size(), c.opens ? 0 : 1) << c.typed;
        if (c.opens) {
            EXPECT_TRUE(s_window->isVisible());  // a match shows the main window
        }
        // A match leaves the main window showing, so it is hidden again before the next row or
        // test.
        s_window->hide();
    }
}

TEST_F(UnlockDialog, EscapeAndReturnDoNothingCancelCloses)
{
    store(ZQ_PasswordHash::make("k", ZQ_PasswordHash::kMinIterations));
    ZQ_AppManager::Instance()->setScreenLocked(true);
    ZQ_LoginDlg* d = showDialog();
    // The right password is typed on purpose: if any of the keys reached the OK action, the lock
    // would open and the test would notice. By default a QDialog closes on Escape and presses its
    // default button on Return or Enter, and this dialog must do neither.
    type(d, "k");
    d->form()->lineEdit_password->setFocus();
    for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter}) {
        QTest::keyClick(d->form()->lineEdit_password, Qt::Key(key));
        QTest::keyClick(d, Qt::Key(key));
        QTest::keyClick(d->form()->pushButton_ok, Qt::Key(key));  // also on a focused button
        EXPECT_TRUE(d->isVisible()) << key;
        EXPECT_TRUE(ZQ_AppManager::Instance()->IsScreenLocked()) << key;
    }
    QTest::mousePress(d->form()->pushButton_cancel, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_TRUE(ZQ_AppManager::Instance()->IsScreenLocked());  // cancel leaves the lock
}

TEST_F(UnlockDialog, EmptyStoredValueIsTheEmptyPassword)
{
    // The settings table refuses an empty value through the manager; the installed database has
    // the row empty, which this puts back.
    ZQ_AppManager::Db()->DeleteSysSettingValue("sLoginPassword");
    ZQ_AppManager::Db()->InsertOneSysSetingValue("sLoginPassword", "");
    ZQ_AppManager::Db()->GetAllSettingValues();
    // Guards the premise of the test: if the empty value had not arrived, the refusals and the
    // match below would be about some other stored password.
    ASSERT_EQ(ZQ_AppManager::Db()->GetSettingVaule("sLoginPassword"), "");
    ZQ_AppManager::Instance()->setScreenLocked(true);
    ZQ_LoginDlg* d = showDialog();
    // A non-empty entry must still be refused, so an empty stored value means an empty password
    // and not an open lock.
    type(d, "x");
    pressOk(d);
    EXPECT_TRUE(ZQ_AppManager::Instance()->IsScreenLocked());
    type(d, "");
    pressOk(d);
    EXPECT_FALSE(ZQ_AppManager::Instance()->IsScreenLocked());
    s_window->hide();
}

// ---- Lock filter

TEST_F(MainWindow, LockFilterTakesInputOfGuardedWindowsOnly)
{
    int unlockShown = 0;
    int lockSeen = 0;
    bool locked = false;
    // The three callbacks tell the filter whether the screen is locked, ask for the unlock dialog,
    // and report a newly seen lock. They capture the locals by reference, so the test locks and
    // unlocks by setting one variable.
    ZQ_LockFilter filter([&] { return locked; }, [&] { ++unlockShown; }, [&] { ++lockSeen; });
    QWidget main;
    filter.setMainWindow(&main);
    auto* cellButton = new QPushButton("record", &main);
    QWidget wall;  // a plain top-level window, as the full-screen wall is
    wall.setAcceptDrops(true);
    wall.show();
    auto* arrow = new QPushButton("up", &wall);
    // A dialog is not guarded. The unlock dialog and the message boxes must take input while the
    // screen is locked, or nobody could unlock it.
    QDialog box;
    auto* ok = new QPushButton("ok", &box);
    int clicks = 0;
    for (QPushButton* b : {cellButton, arrow, ok})
        QObject::connect(b, &QPushButton::pressed, [&] { ++clicks; });
    // Installed on the application object, the filter sees an event before its receiver does, so a
    // swallowed press never reaches the button and its pressed signal is not emitted.
    qApp->installEventFilter(&filter);

    struct Case { QPushButton* target; bool lockedNow; int clicks; int unlocks; };
    // Each row sends a press and a release. For a guarded button under lock that gives no click
    // and one unlock request, not two, so the release is swallowed without asking again. The
    // dialog's button gets its click in both states.
    const Case cases[] = {
        {cellButton, false, 1, 0}, {arrow, false, 1, 0}, {ok, false, 1, 0},
        {cellButton, true, 0, 1},  {arrow, true, 0, 1},  {ok, true, 1, 0},
    };
    for (const auto& c : cases) {
        locked = c.lockedNow;
        clicks = unlockShown = 0;
        QTest::mousePress(c.target, Qt::LeftButton);
        QTest::mouseRelease(c.target, Qt::LeftButton);
        EXPECT_EQ(clicks, c.clicks) << c.target->text().toStdString() << " locked " << c.lockedNow;
        EXPECT_EQ(unlockShown, c.unlocks) << c.target->text().toStdString();
    }
    // This counter is not reset in the loop. Three rows ran locked, one after another without an
    // unlock between them, and together they count as a single lock.
    EXPECT_EQ(lockSeen, 1);  // once per lock
    // keys, wheel, context menu, double click and drops on a guarded window
    locked = true;
    // From here the unlock count runs on: key 1, double click 2, context menu 3, drop 4. The click
    // count must stay at 0 throughout.
    unlockShown = clicks = 0;
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    QApplication::sendEvent(cellButton, &key);
    EXPECT_EQ(unlockShown, 1) << "key";
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(cellButton, &dbl);
    EXPECT_EQ(unlockShown, 2) << "double click";
    QContextMenuEvent menu(QContextMenuEvent::Mouse, QPoint(2, 2));
    QApplication::sendEvent(cellButton, &menu);
    EXPECT_EQ(unlockShown, 3) << "context menu";
    QMimeData mime;
    mime.setData("Drag-Icon", "x");
    QDropEvent drop(QPointF(2, 2), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Earlier input has already raised this counter, so the drop is measured as a difference of
    // one.
    const int before = filter.swallowedCount();
    QApplication::sendEvent(wall.windowHandle(), &drop);  // drops come from the window system
    EXPECT_EQ(filter.swallowedCount(), before + 1) << "drop";
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(unlockShown, 4);
    EXPECT_EQ(clicks, 0);
    // unlocked again: the same input goes through, and a new lock is seen again
    locked = false;
    // This press passes, taking the clicks from 0 to 1, and lets the filter meet an unlocked
    // state. The next locked press is then a new lock, and lockSeen goes from 1 to 2.
    QTest::mousePress(cellButton, Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    locked = true;
    QTest::mousePress(cellButton, Qt::LeftButton);
    EXPECT_EQ(lockSeen, 2);
    qApp->removeEventFilter(&filter);
}

// ---- Map page and log line

TEST(MapPage, FormAsDesignedAndInert)
{
    ZQ_MapWnd page;
    const std::vector<formcheck::Row> rows = {
        {"ZQ_MapWnd", "ZQ_MapWnd", "", "", "", "Form"},
        {"horizontalLayout_7", "QHBoxLayout", "ZQ_MapWnd", "", "", "spacing=1;margins=0,0,0,0"},
        {"stackedWidget_left", "QStackedWidget", "ZQ_MapWnd", "max 250x-", "horizontalLayout_7", ""},
        {"stackedWidget_right", "QStackedWidget", "ZQ_MapWnd", "", "horizontalLayout_7", ""},
        {"horizontalLayout_4", "QHBoxLayout", "page", "", "", "spacing=1;margins=0,0,0,0"},
        {"tabWidget", "QTabWidget", "page", "", "horizontalLayout_4", ""},
        {"treeView", "QTreeView", "tapLocalDevice", "", "horizontalLayout_3", ""},
        {"label", "QLabel", "page_3", "", "verticalLayout_2", "Please Login Orvixnet Cloud!"},
        {"pushButton", "QPushButton", "page_3", "", "horizontalLayout", "Login"},
        {"label_2", "QLabel", "page_3", "", "verticalLayout_3", "register Orvixnet"},
        {"label_3", "QLabel", "page_5", "min 120x-", "horizontalLayout_5", "Choose Map:"},
        {"comboBox", "QComboBox", "page_5", "min 120x-", "horizontalLayout_5", ""},
        {"checkBox", "QCheckBox", "widget", "", "verticalLayout_4", "Auto Connect and play video when alarm trigger"},
        {"checkBox_2", "QCheckBox", "widget", "", "verticalLayout_4", "Pop Tips when alarm trigger"},
        {"label_4", "QLabel", "widget", "min 100x-", "horizontalLayout_8", "(empty)"},
        {"label_5", "QLabel", "widget", "min 100x-", "horizontalLayout_8", "Alarm"},
        {"label_7", "QLabel", "widget", "min 100x-", "horizontalLayout_9", "Normal"},
        {"pushButton_2", "QPushButton", "widget", "", "horizontalLayout_12", "PushButton"},
        {"verticalLayout_7", "QVBoxLayout", "page_5", "", "", "spacing=1;margins=0,0,0,0"},
    };
    EXPECT_EQ(formcheck::check(&page, rows).join("\n"), "");
    EXPECT_EQ(page.form()->tabWidget->currentIndex(), 1);
    EXPECT_EQ(page.form()->tabWidget->tabText(0), "Tab 1");
    EXPECT_EQ(page.form()->tabWidget->tabText(1), "Tab 2");
    EXPECT_EQ(page.form()->comboBox->count(), 0);
    // The tree has no model, so it shows no devices at all.
    EXPECT_EQ(page.form()->treeView->model(), nullptr);
    // Presses the login button and ticks a box to show that neither has an effect on the inner
    // page stack, which stays on its first page.
    QTest::mouseClick(page.form()->pushButton, Qt::LeftButton);
    page.form()->checkBox->setChecked(true);
    EXPECT_EQ(page.form()->stackedWidget_2->currentIndex(), 0);  // nothing moved
}

TEST(LogFile, LineFormat)
{
    QMessageLogContext ctx("camera.cpp", 42, "f", "default");
    struct Case { QtMsgType type; const char* level; };
    // An info message has no level word, so its line starts with the space before File. The fatal
    // type is only formatted here and never passed to outputMessage.
    const Case cases[] = {{QtDebugMsg, "Debug:"}, {QtWarningMsg, "Warning:"}, {QtCriticalMsg, "Critical:"},
                          {QtFatalMsg, "Fatal:"}, {QtInfoMsg, ""}};
    for (const auto& c : cases)
        EXPECT_EQ(formatLogLine(c.type, ctx, "hello", "2026-01-02 03:04:05 Fri"),
                  QString(c.level) + " File:(camera.cpp) Line:(42) hello (2026-01-02 03:04:05 Fri)");
    // the handler appends CR LF lines in the working folder
    const QString old = QDir::currentPath();
    QDir::setCurrent(widgettest::Env::dir());
    QFile::remove("log_lumivant.txt");  // a repeated run starts from an empty file
    outputMessage(QtWarningMsg, ctx, "one");
    outputMessage(QtDebugMsg, ctx, "two");
    QFile f("log_lumivant.txt");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Two lines that each end in CR LF split at the LF into three parts. The first two keep their
    // CR, and the third is the empty rest after the last LF.
    const QList<QByteArray> lines = f.readAll().split('\n');
    // The old folder is set again ahead of the size check, because a failing ASSERT_EQ returns
    // from the test at once.
    QDir::setCurrent(old);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Warning: File:(camera.cpp) Line:(42) one ("));
    EXPECT_TRUE(lines[0].endsWith(")\r"));
    EXPECT_TRUE(lines[1].startsWith("Debug: "));
}

}  // namespace
