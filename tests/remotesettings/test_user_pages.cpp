// The add-user dialog, the account record and the user accounts page without a device: a camera
// whose connection the test sets, user lists and change answers delivered as the P2P library
// delivers them, the windows on the offscreen platform with their delays on the stepped clock. The
// role numbering, the dialog's signal and showing, the page's tree and permission rule, the checks
// and their tips, the controls held back until the first list, the change answers and bad lists.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QtTest/QTest>

#include <cstring>

#include "FormCheck.h"
#include "remotesettings/PageTestSupport.h"
#include "remotesettings/ZQ_AddUserInfoDlg.h"
#include "remotesettings/ZQ_DAS_UserSetWnd.h"
#include "remotesettings/ZQ_UserInfo.h"

using dlgtest::field;
using pagetest::bytesOf;
using pagetest::deliver;
using pagetest::kDid;
using pagetest::PageCamera;

namespace {

// The fixture shared by the dialog and page tests; the stepped clock and the recorder of tips and
// message boxes come from PageTest.
class Users : public pagetest::PageTest {
protected:
    // Events run first so that work queued by a delivery or a press is done before the clock moves
    // by the redraw delay; the second pass runs whatever that step queued. Nothing is cleared
    // here, so a test that wants only its own tips clears ui.ui.tips beforehand.
    std::vector<QString> settle()
    {
        QCoreApplication::processEvents();
        step(ZQ_SettingsFrame::kRedrawDelayMs);
        QCoreApplication::processEvents();
        return ui.tipTexts();
    }
};

// An account in the short form the tests write. The pointers are borrowed, which holds because the
// accounts here are built from string literals.
struct Account {
    const char* name;
    const char* pwd;
    int role;
    int id;
};

// Builds a user list answer as the device would send it. With count at -1 the header carries the
// real number of accounts; another value, such as 200, lets the header disagree with the entries
// that follow.
tag_MSG_GET_USER_INFO2_RESP userList(const std::vector<Account>& accounts, int loginId, bool manage, int count = -1)
{
    tag_MSG_GET_USER_INFO2_RESP rec;
    // Zeroing everything leaves unused entries blank and gives names and passwords shorter than
    // their arrays a terminator, which the copies below do not write.
    std::memset(&rec, 0, sizeof rec);
    rec.count = uint8_t(count >= 0 ? count : int(accounts.size()));
    rec.free_list = manage ? 1 : 0;
    rec.login_id = loginId;
    // The entries are bounded by both the vector and USER_LIST_MAX, never by the count in the
    // header, so a false count cannot make this loop overrun the record.
    for (size_t i = 0; i < accounts.size() && i < USER_LIST_MAX; ++i) {
        tag_USER_INFO2_ENTRY& e = rec.entries[i];
        // The copy is cut at the array's size, so a text that fills it ends up without a
        // terminator.
        std::memcpy(e.name, accounts[i].name, std::min(std::strlen(accounts[i].name), sizeof e.name));
        std::memcpy(e.pwd, accounts[i].pwd, std::min(std::strlen(accounts[i].pwd), sizeof e.pwd));
        e.role = accounts[i].role;
        e.id = accounts[i].id;
        // The header repeats the role of the login account. If no entry has loginId, as with the
        // empty list, the role stays 0.
        if (accounts[i].id == loginId)
            rec.role = uint8_t(accounts[i].role);
    }
    return rec;
}

// Each account's id equals its role, and the lists built from it name id 1, the admin, as the
// login user. Tests also count on the viewer being at index 1 and on the guest being id 3.
const std::vector<Account> kThree = {{"admin", "Admin-Pass-1", 1, 1}, {"viewer", "View-Pass-2", 2, 2},
                                     {"guest", "Guest-Pass-3", 3, 3}};

// Returns the raw bytes and not the record, so that a test can cut the answer short before
// delivering it.
std::string setAnswer(int result, int operation, int id)
{
    tag_MSG_SET_USER_INFO2_RESP r;
    std::memset(&r, 0, sizeof r);
    r.result = uint8_t(result);
    r.one = 1;
    r.operation = uint8_t(operation);
    r.id = id;
    return bytesOf(r);
}

// The rows of the tree: "Role" for a role row, "Role/name/mark" for an account.
QStringList treeRows(QWidget& page)
{
    QStringList out;
    QTreeWidget* tree = field<QTreeWidget>(page, "treeWidget_user_p2p");
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree->topLevelItem(i);
        out << top->text(0);
        // Only two levels are read: role rows on top and accounts below them, with the name in
        // column 1 and the login mark in column 2. The mark is trimmed, so blanks around it do not
        // matter to the comparison.
        for (int c = 0; c < top->childCount(); ++c)
            out << top->text(0) + "/" + top->child(c)->text(1) + "/" + top->child(c)->text(2).trimmed();
    }
    return out;
}

// Searches column 1 for the exact name. The recursive flag is needed because accounts are children
// of the role rows. Where several accounts share a name, the first match is returned.
QTreeWidgetItem* accountRow(QWidget& page, const QString& name)
{
    QTreeWidget* tree = field<QTreeWidget>(page, "treeWidget_user_p2p");
    // The loop body returns at once, so it only picks the first hit; an empty result falls through
    // to null.
    for (QTreeWidgetItem* it : tree->findItems(name, Qt::MatchExactly | Qt::MatchRecursive, 1))
        return it;
    return nullptr;
}

// Acts as a click on an account by emitting the tree's signal, with no need for the row's position
// on screen. A null item is a failure, but ASSERT_NE leaves only this helper: the calling test
// goes on.
void clickRow(QWidget& page, QTreeWidgetItem* item)
{
    ASSERT_NE(item, nullptr);
    QTreeWidget* tree = field<QTreeWidget>(page, "treeWidget_user_p2p");
    emit tree->itemClicked(item, 1);
    QCoreApplication::processEvents();
}

// ---- The record and the role numbering ----------------------------------------------------

TEST(UserRecord, RoleNumberingAndEquality)
{
    // Each row carries two separate checks, one for each direction of the mapping. They are
    // inverse only for the valid rows, for example index 2 to role 3 and role 3 back to index 2.
    struct Role {
        int index, role;   // getRoleIDByIndex(index) == role
        int roleIn, idx;   // getUserRoleIndex(roleIn) == idx
    };
    // Anything out of range falls back to the first role: indexes -1, 3 and INT_MIN give role 1,
    // and roles 0, 4 and -5 give index 0. The dialog and the page each have their own pair of
    // functions, and both must agree with the table.
    for (const Role& r : {Role{0, 1, 1, 0}, Role{1, 2, 2, 1}, Role{2, 3, 3, 2}, Role{-1, 1, 0, 0}, Role{3, 1, 4, 0},
                          Role{INT_MIN, 1, -5, 0}}) {
        EXPECT_EQ(ZQ_AddUserInfoDlg::getRoleIDByIndex(r.index), r.role) << r.index;
        EXPECT_EQ(ZQ_DAS_UserSetWnd::getRoleIDByIndex(r.index), r.role) << r.index;
        EXPECT_EQ(ZQ_AddUserInfoDlg::getUserRoleIndex(r.roleIn), r.idx) << r.roleIn;
        EXPECT_EQ(ZQ_DAS_UserSetWnd::getUserRoleIndex(r.roleIn), r.idx) << r.roleIn;
    }
    struct Eq {
        ZQ_UserInfo a, b;
        bool equal;
    };
    // Equality goes by the last value, the id, alone. Two records with id 0 are equal though name,
    // password and role all differ, while ids 4 and 5 are unequal with everything else the same.
    const Eq cases[] = {
        {ZQ_UserInfo{}, ZQ_UserInfo{}, true},
        {ZQ_UserInfo{"new1", "p", 1, 0}, ZQ_UserInfo{"new2", "q", 3, 0}, true},
        {ZQ_UserInfo{"admin", "p", 1, 4}, ZQ_UserInfo{"other", "p", 2, 4}, true},
        {ZQ_UserInfo{"admin", "p", 1, 4}, ZQ_UserInfo{"admin", "p", 1, 5}, false},
    };
    for (const Eq& c : cases) {
        EXPECT_EQ(c.a == c.b, c.equal) << c.a.name.toStdString() << " " << c.b.name.toStdString();
        // The fields of the copy are compared one by one because operator== would not notice a
        // lost name, password or role.
        ZQ_UserInfo copy = c.a;
        EXPECT_EQ(copy.name, c.a.name);
        EXPECT_EQ(copy.password, c.a.password);
        EXPECT_EQ(copy.role, c.a.role);
    }
}

// ---- The add-user dialog ----------------------------------------------------------------------

TEST_F(Users, AddDialogForm)
{
    ZQ_AddUserInfoDlg dlg;
    // Each row gives a control's object name, class, parent, size rule, layout and text.
    const std::vector<formcheck::Row> rows = {
        {"ZQ_AddUserInfoDlg", "ZQ_AddUserInfoDlg", "", "326x158", "", "Add User"},
        {"label_username_p2p", "QLabel", "ZQ_AddUserInfoDlg", "max 200x-", "gridLayout", "User name:"},
        {"lineEdit_username_p2p", "QLineEdit", "ZQ_AddUserInfoDlg", "min 100x-", "gridLayout", "(empty)"},
        {"label_password_p2p", "QLabel", "ZQ_AddUserInfoDlg", "max 200x-", "gridLayout", "Password:"},
        {"lineEdit_password_p2p", "QLineEdit", "ZQ_AddUserInfoDlg", "min 100x-", "gridLayout", "(empty)"},
        {"pushButton_showpwd", "QPushButton", "ZQ_AddUserInfoDlg", "fixed 20x20", "gridLayout", "(empty)"},
        {"label_password_p2p_role", "QLabel", "ZQ_AddUserInfoDlg", "", "gridLayout", "Role:"},
        {"comboBox_p2p_role", "QComboBox", "ZQ_AddUserInfoDlg", "", "gridLayout", ""},
        {"pushButton_cancel", "QPushButton", "ZQ_AddUserInfoDlg", "max 90x-", "horizontalLayout_buttons", "Cancel"},
        {"pushButton_ok", "QPushButton", "ZQ_AddUserInfoDlg", "max 90x-", "horizontalLayout_buttons", "Ok"},
    };
    // The mismatches are joined into one string and compared with the empty one, so a failure
    // prints all of them together.
    EXPECT_EQ(formcheck::check(&dlg, rows).join("\n").toStdString(), "");
    // the labels' column is 100 wide at least, and wider where a language's label needs it
    auto* grid = dlg.findChild<QGridLayout*>("gridLayout");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->columnMinimumWidth(0), 100);
    QComboBox* combo = field<QComboBox>(dlg, "comboBox_p2p_role");
    // The order of the items matters: their index is what the dialog reports and what
    // getRoleIDByIndex turns into a role, so Admin must be 0 and Guest 2.
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "Admin");
    EXPECT_EQ(combo->itemText(2), "Guest");
    EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_password_p2p")->echoMode(), QLineEdit::Password);
    // 32767 is Qt's own default, so the dialog itself sets no limit on the name. Its length is
    // judged later, by the checks on the page.
    EXPECT_EQ(field<QLineEdit>(dlg, "lineEdit_username_p2p")->maxLength(), 32767);
    // The mask drops the hint bits, so only the window type is compared and not its title bar
    // buttons.
    EXPECT_EQ(dlg.windowFlags() & Qt::WindowType_Mask, Qt::Dialog);
}

TEST_F(Users, AddDialogOkCancelAndShow)
{
    ZQ_AddUserInfoDlg dlg;
    // Records each emission with its three arguments: name, password and combo index. Its count
    // grows through the whole test, so the later expectations are running totals.
    QSignalSpy spy(&dlg, &ZQ_AddUserInfoDlg::sig_btnOkClicked);
    QLineEdit* name = field<QLineEdit>(dlg, "lineEdit_username_p2p");
    QLineEdit* pwd = field<QLineEdit>(dlg, "lineEdit_password_p2p");
    QComboBox* combo = field<QComboBox>(dlg, "comboBox_p2p_role");

    // Ok with both fields empty: emits at the press, before the release, and closes.
    dlg.Show();
    ASSERT_TRUE(dlg.isVisible());
    QTest::mousePress(field<QPushButton>(dlg, "pushButton_ok"), Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "");
    EXPECT_EQ(spy.at(0).at(1).toString(), "");
    EXPECT_EQ(spy.at(0).at(2).toInt(), 0);
    EXPECT_FALSE(dlg.isVisible());
    // The release reaches a button whose dialog is already hidden. The count staying at 1 shows
    // that a full click gives one signal, not one for the press and another for the release.
    QTest::mouseRelease(field<QPushButton>(dlg, "pushButton_ok"), Qt::LeftButton);
    EXPECT_EQ(spy.count(), 1);

    // Blanks around the texts reach the signal unchanged, with the combo's index.
    dlg.Show();
    QTest::keyClicks(name, "  new user ");
    QTest::keyClicks(pwd, " pass ");
    combo->setCurrentIndex(2);
    pagetest::press(&dlg, "pushButton_ok");
    ASSERT_EQ(spy.count(), 2);
    EXPECT_EQ(spy.at(1).at(0).toString(), "  new user ");
    EXPECT_EQ(spy.at(1).at(1).toString(), " pass ");
    // The signal carries the combo's index, here 2, and not the role number 3 that
    // getRoleIDByIndex gives for it.
    EXPECT_EQ(spy.at(1).at(2).toInt(), 2);

    // Cancel and the close button emit nothing. A second Show() after typing, "Guest", the eye
    // pressed and Cancel opens empty with "Admin" and the password hidden.
    dlg.Show();
    // Name, password, role and eye are all moved away from their initial state, so that each check
    // after the next Show() can fail if that control is not reset.
    QTest::keyClicks(name, "someone");
    QTest::keyClicks(pwd, "secret");
    combo->setCurrentIndex(2);
    pagetest::press(&dlg, "pushButton_showpwd");
    EXPECT_EQ(pwd->echoMode(), QLineEdit::Normal);
    EXPECT_FALSE(dlg.isPasswordHidden());
    pagetest::press(&dlg, "pushButton_cancel");
    EXPECT_FALSE(dlg.isVisible());
    dlg.Show();
    EXPECT_EQ(name->text(), "");
    EXPECT_EQ(pwd->text(), "");
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(dlg.isPasswordHidden());
    EXPECT_TRUE(field<QPushButton>(dlg, "pushButton_showpwd")->styleSheet().contains("icon_hidepwd_46.png"));
    dlg.close();
    // Still the two emissions from the Ok presses, which covers both the Cancel and the close()
    // above.
    EXPECT_EQ(spy.count(), 2);

    // setUserInfo touches no control until slot_updateUI; re-translation keeps what was typed.
    dlg.Show();
    // The third argument is a combo index, not a role: 1 shows up below as index 1, whereas role 1
    // would have been index 0.
    dlg.setUserInfo("held", "held-pwd", 1);
    EXPECT_EQ(name->text(), "");
    dlg.slot_updateUI();
    EXPECT_EQ(name->text(), "held");
    EXPECT_EQ(pwd->text(), "held-pwd");
    EXPECT_EQ(combo->currentIndex(), 1);
    // The typed text and index 2 differ from the held values "held" and 1 on purpose. A language
    // change that ran slot_updateUI again would put the held ones back and be caught below.
    name->setText("typed");
    combo->setCurrentIndex(2);
    QEvent change(QEvent::LanguageChange);
    // sendEvent runs the handler before it returns, so the checks can follow without processing
    // events.
    QCoreApplication::sendEvent(&dlg, &change);
    EXPECT_EQ(name->text(), "typed");
    EXPECT_EQ(combo->currentIndex(), 2);
    EXPECT_EQ(dlg.windowTitle(), "Add User");
}

// ---- The user page ----------------------------------------------------------------------------

TEST_F(Users, PageFormAndNoCamera)
{
    ZQ_DAS_UserSetWnd page(nullptr);
    const std::vector<formcheck::Row> rows = {
        {"ZQ_DAS_UserSetWnd", "ZQ_DAS_UserSetWnd", "", "741x508", "", "Form"},
        {"groupBox_userSeting_p2p", "QGroupBox", "scrollAreaWidgetContents", "", "verticalLayout_contents",
         ""},
        {"treeWidget_user_p2p", "QTreeWidget", "groupBox_userSeting_p2p", "min -x250", "verticalLayout_tree", ""},
        {"pushButton_add", "QPushButton", "groupBox_userSeting_p2p", "min 100x-", "horizontalLayout_treeButtons",
         "Add"},
        {"pushButton_delete", "QPushButton", "groupBox_userSeting_p2p", "min 100x-", "horizontalLayout_treeButtons",
         "Delete"},
        {"label_username_p2p", "QLabel", "groupBox_userSeting_p2p", "min 100x-", "gridLayout_fields", "User name:"},
        {"lineEdit_password_p2p", "QLineEdit", "groupBox_userSeting_p2p", "min 100x-", "gridLayout_fields",
         "(empty)"},
        {"pushButton_showpwd", "QPushButton", "groupBox_userSeting_p2p", "fixed 20x20", "gridLayout_fields",
         "(empty)"},
        {"label_password_p2p_role", "QLabel", "groupBox_userSeting_p2p", "max 200x-", "gridLayout_fields", "Role:"},
        {"pushButton_refresh_p2p", "QPushButton", "groupBox_userSeting_p2p", "max 100x-",
         "horizontalLayout_fieldButtons", "Refresh"},
        {"pushButton_save_p2p", "QPushButton", "groupBox_userSeting_p2p", "max 100x-",
         "horizontalLayout_fieldButtons", "Save"},
        {"label_tips", "QLabel", "scrollAreaWidgetContents", "", "verticalLayout_contents", ""},
    };
    EXPECT_EQ(formcheck::check(&page, rows).join("\n").toStdString(), "");
    // The group box has an empty text in the table above, so its title is checked here.
    EXPECT_EQ(field<QGroupBox>(page, "groupBox_userSeting_p2p")->title(), "User Setting");
    // "1" is the text Qt gives the first header column by default, so the page has set no header
    // text of its own.
    EXPECT_EQ(field<QTreeWidget>(page, "treeWidget_user_p2p")->headerItem()->text(0), "1");
    // Without a camera nothing is sent and no tip is shown.
    page.slot_btnP2PRefreshClicked();
    // Called directly, as if the dialog had been confirmed. Without a camera the new account must
    // not enter the page's list either.
    page.slot_btnAddUserDlgOKClicked("x", "y", 0);
    EXPECT_TRUE(settle().empty());
    EXPECT_TRUE(page.users().empty());
}

// The tree by role with the login mark and the permission rule for series 5 with and without the
// user-management flag; the counts at 7, 8 and above; roles outside 1..3.
TEST_F(Users, TreeAndPermissions)
{
    // Ids 4 to 7 are added to the three accounts, which makes seven. The added ones share the name
    // "extra", so only their ids tell them apart.
    std::vector<Account> seven = kThree;
    for (int i = 4; i <= 7; ++i)
        seven.push_back({"extra", "x", 3, i});
    std::vector<Account> eight = seven;
    eight.push_back({"eighth", "x", 2, 8});
    // Roles 9 and 0 have no row in the tree, so these accounts are held by the page but not shown.
    std::vector<Account> odd = {{"admin", "A", 1, 1}, {"ghost", "G", 9, 2}, {"zero", "Z", 0, 3}};
    struct Row {
        std::vector<Account> accounts;
        // Passed on to userList: -1 stands for the real number of accounts.
        int count;
        bool manage;
        // An empty list means that the tree is not compared for this row.
        QStringList tree;
        bool add;
        size_t held;
    };
    // Add needs both the flag and a free place: with the flag set it shows at 7 accounts and is
    // hidden at 8, and without the flag it is hidden even at 3. The role rows appear even when no
    // account falls under them, as Operator and Guest do for the odd list.
    const Row rows[] = {
        {kThree, -1, true,
         {"Admin", "Admin/admin/login user", "Operator", "Operator/viewer/", "Guest", "Guest/guest/"}, true, 3},
        {kThree, -1, false,
         {"Admin", "Admin/admin/login user", "Operator", "Operator/viewer/", "Guest", "Guest/guest/"}, false, 3},
        {seven, -1, true, {}, true, 7},
        {eight, -1, true, {}, false, 8},
        {eight, 200, true, {}, false, 8},  // a count above 8 reads as 8
        {odd, -1, true, {"Admin", "Admin/admin/login user", "Operator", "Guest"}, true, 3},
        {{}, 0, true, {}, true, 0},
    };
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << "row " << n++);
        // Each row gets a new camera and page, so nothing carries over from the row before. The
        // camera is declared first and so outlives the page that holds a pointer to it.
        PageCamera cam(camtest::p2pDevice(kDid));
        cam.force(CAMERA_CONNECT_OK);
        ZQ_DAS_UserSetWnd page(&cam);
        // The page must be shown, because isVisible() is false for every control inside a hidden
        // window, whatever the permission rule decided.
        page.show();
        deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(userList(r.accounts, 1, r.manage, r.count)));
        settle();
        EXPECT_EQ(page.users().size(), r.held);
        if (!r.tree.isEmpty()) {
            EXPECT_EQ(treeRows(page), r.tree);
        }
        // An empty list leaves no role rows at all, unlike a list that merely has no account for
        // some role.
        if (r.held == 0) {
            EXPECT_EQ(field<QTreeWidget>(page, "treeWidget_user_p2p")->topLevelItemCount(), 0);
        }
        QPushButton* add = field<QPushButton>(page, "pushButton_add");
        QPushButton* del = field<QPushButton>(page, "pushButton_delete");
        QComboBox* combo = field<QComboBox>(page, "comboBox_p2p_role");
        EXPECT_EQ(add->isVisible(), r.add && r.held < 8);
        // The login user is selected: its role combo disabled, Delete hidden.
        EXPECT_FALSE(del->isVisible());
        // This also holds for the empty list, where there is no account whose role could be
        // changed.
        EXPECT_FALSE(combo->isEnabled());
        EXPECT_TRUE(combo->isVisible());
        if (r.held >= 2) {
            // The ghost account of the odd list has no row to click, so that case clicks the admin
            // and the checks on the viewer are skipped.
            clickRow(page, accountRow(page, r.accounts[1].role == 9 ? "admin" : "viewer"));
            if (r.accounts[1].role != 9) {
                EXPECT_EQ(field<QLineEdit>(page, "lineEdit_username_p2p")->text(), "viewer");
                EXPECT_EQ(field<QLineEdit>(page, "lineEdit_password_p2p")->text(), "");
                EXPECT_EQ(page.selectedUserId(), 2);
                // For an account other than the login user, the user-management flag alone decides
                // both whether Delete shows and whether the role can be changed.
                EXPECT_EQ(del->isVisible(), r.manage);
                EXPECT_EQ(combo->isEnabled(), r.manage);
                // The viewer has role 2, which is index 1 in the combo.
                EXPECT_EQ(combo->currentIndex(), 1);
            }
        }
    }
}

// Save, Add and Delete wait for the page's first user list; the checks in order with their tips.
TEST_F(Users, ChecksAndHeldBackControls)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.force(CAMERA_CONNECT_OK);
    ZQ_DAS_UserSetWnd page(&cam);
    page.show();
    settle();
    for (const char* b : {"pushButton_save_p2p", "pushButton_add", "pushButton_delete"})
        EXPECT_FALSE(field<QPushButton>(page, b)->isEnabled()) << b;
    EXPECT_TRUE(field<QPushButton>(page, "pushButton_refresh_p2p")->isEnabled());
    deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(userList(kThree, 1, true)));
    settle();
    // Delete is enabled here although it is hidden while the login user is selected. The arrival
    // of a list governs enabling; the selection and the permission rule govern showing.
    for (const char* b : {"pushButton_save_p2p", "pushButton_add", "pushButton_delete"})
        EXPECT_TRUE(field<QPushButton>(page, b)->isEnabled()) << b;

    // The pairs sit on either side of the limits: 31 passes and 32 fails for the name, 20 passes
    // and 21 fails for the password. The accented name has only 31 characters but is refused, so
    // encoded bytes are counted: in UTF-8 each of them takes two, 62 in all.
    const QString n31(31, 'n'), n32(32, 'n'), p20(20, 'p'), p21(21, 'p'), wide31(31, QChar(0x00E9));
    struct Row {
        QString name, password;
        bool typePassword;
        QString tip;  // empty: passes the checks (the device layer then refuses the send)
    };
    // Each row breaks one rule at most, so the tip shows which check stopped it.
    const Row rows[] = {
        {"", "pw", true, "user name cannot be empty!"},
        {n32, "pw", true, "The username exceeds the maximum number of characters!"},
        {n31, p21, true, "The password exceeds the maximum number of characters!"},
        {wide31, "pw", true, "The username exceeds the maximum number of characters!"},
        {"a'b", "pw", true, "The username cannot contain charracter:'  &"},
        {"ab", "p&w", true, "The password cannot contain charracter:'  &"},
        {"ab", "", true, "The password cannot be empty!"},
        {n31, p20, true, ""},
        {"ab", "", false, ""},  // an untouched field keeps the account's password
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name.toStdString() + " / " + r.password.toStdString());
        ui.ui.tips.clear();
        field<QLineEdit>(page, "lineEdit_username_p2p")->setText(r.name);
        QLineEdit* pwd = field<QLineEdit>(page, "lineEdit_password_p2p");
        if (r.typePassword) {
            // Starting from "x" makes retyping a real edit even when the new password is empty.
            // That separates a field the user emptied, which is refused, from one never touched,
            // which passes.
            pwd->setText("x");
            pagetest::retype(pwd, r.password);
        }
        pagetest::press(&page, "pushButton_save_p2p");
        const std::vector<QString> tips = settle();
        // When the checks pass, a tip may still come from the send. It is accepted if it does not
        // mention the user or reports a failure. The message after the check is only evaluated
        // when the check fails, and then tips has an entry, so tips[0] is valid.
        if (r.tip.isEmpty())
            EXPECT_TRUE(tips.empty() || !tips[0].contains("user") || tips[0].contains("failed")) << tips[0].toStdString();
        else {
            ASSERT_FALSE(tips.empty());
            EXPECT_EQ(tips[0], r.tip);
        }
        // Reload: the field empties again for the next row.
        deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(userList(kThree, 1, true)));
        settle();
    }
    // The add dialog's input goes through the same checks; the dialog closes all the same.
    ui.ui.tips.clear();
    pagetest::press(&page, "pushButton_add");
    ZQ_AddUserInfoDlg* dlg = page.addUserDialog();
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isVisible());
    // The password is left empty, so the name passes and the password check is the one that
    // answers.
    QTest::keyClicks(field<QLineEdit>(*dlg, "lineEdit_username_p2p"), "newbie");
    pagetest::press(dlg, "pushButton_ok");
    EXPECT_FALSE(dlg->isVisible());
    std::vector<QString> tips = settle();
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips[0], "The password cannot be empty!");
    // The refused account was not added to the page's own list.
    EXPECT_EQ(page.users().size(), 3u);
}

// Change answers: the tips, the login user's own change, the list asked again after a delete
// answer, a refused add removing the new account, bad answers and accounts.
TEST_F(Users, ChangeAnswers)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.force(CAMERA_CONNECT_OK);
    ZQ_DAS_UserSetWnd page(&cam);
    // Counts the signal for a successful change of the login user's own account, which is id 1 in
    // this test.
    QSignalSpy own(&page, &ZQ_DAS_UserSetWnd::sig_setUseInfoSucced);
    // Counts the page's requests for a new user list.
    QSignalSpy ask(&page, &ZQ_DAS_UserSetWnd::sig_getUserInfo2);
    // The list must arrive before the answers, as the page needs the login id to tell the user's
    // own change from a change to another account.
    deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(userList(kThree, 1, true)));
    settle();
    struct Row {
        int result, operation, id;
        const char* tip;
        bool ownChange;
        bool asksAgain;
    };
    // The id picks the wording of an edit tip: id 1 is the login user and gives "Set user
    // information", other ids give "Edit user information", even 99, which is not in the list.
    // Results 1 and 2 both count as failure. A delete asks for the list again whether it succeeded
    // or not, and the unknown operation 7 gives no tip.
    const Row rows[] = {
        {0, USER_OP_EDIT, 2, "Edit user information succeed!", false, false},
        {1, USER_OP_EDIT, 2, "Edit user information failed!", false, false},
        {2, USER_OP_EDIT, 1, "Set user information failed!", false, false},
        {0, USER_OP_EDIT, 99, "Edit user information succeed!", false, false},  // no such account
        {0, USER_OP_DELETE, 3, "Delete user information succeed!", false, true},
        {1, USER_OP_DELETE, 3, "Delete user information failed!", false, true},
        {0, USER_OP_ADD, 0, "Add user information succeed!", false, false},
        {0, 7, 1, nullptr, false, false},
        {0, USER_OP_EDIT, 1, "Set user information succeed!", true, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(::testing::Message() << r.operation << "/" << r.result << "/" << r.id);
        ui.ui.tips.clear();
        // All rows share one page and the spies keep counting, so each row is judged by the
        // difference and not by the total.
        const int ownBefore = own.count(), askBefore = ask.count();
        deliver(&cam, VXP2P_MSG_SET_USER_INFO2_RESP, setAnswer(r.result, r.operation, r.id));
        const std::vector<QString> tips = settle();
        if (r.tip == nullptr)
            EXPECT_TRUE(tips.empty());
        else {
            ASSERT_FALSE(tips.empty());
            // The last tip is compared, so one shown earlier in the same round does not disturb
            // the row.
            EXPECT_EQ(tips.back(), r.tip);
        }
        EXPECT_EQ(own.count() - ownBefore, r.ownChange ? 1 : 0);
        EXPECT_EQ(ask.count() - askBefore, r.asksAgain ? 1 : 0);
    }
    // An answer shorter than its 48 bytes is left.
    ui.ui.tips.clear();
    // One byte less than the full answer. It would otherwise be a valid edit answer with a tip, so
    // the silence comes from its length.
    deliver(&cam, VXP2P_MSG_SET_USER_INFO2_RESP, setAnswer(0, USER_OP_EDIT, 2).substr(0, 47));
    EXPECT_TRUE(settle().empty());
    // A short user list is left too; names and passwords filling their 32 bytes stay in bounds.
    tag_MSG_GET_USER_INFO2_RESP full = userList(kThree, 1, true);
    // All 32 bytes are filled and no terminator is left, so a reader that looked for one would run
    // on into the next field.
    std::memset(full.entries[1].name, 'N', 32);
    std::memset(full.entries[1].pwd, 'P', 32);
    deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(full).substr(0, 583));
    settle();
    // The list was cut near its end, well after the second entry, yet the old name stays: a short
    // list is dropped as a whole and not read as far as it goes.
    EXPECT_EQ(page.users().at(1)->name, "viewer");
    deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(full));
    settle();
    // Exactly 32 letters: neither cut by one for a terminator nor run on into the password behind
    // it.
    EXPECT_EQ(page.users().at(1)->name, QString(32, 'N'));
    EXPECT_EQ(page.users().at(1)->password, QString(32, 'P'));
    // Another camera's answer changes nothing.
    deliver(&cam, VXP2P_MSG_SET_USER_INFO2_RESP, setAnswer(0, USER_OP_EDIT, 1), "OTHER-000001-XXXXX");
    EXPECT_EQ(own.count(), 1);
}

// Delete: Cancel does nothing, the login user cannot be deleted; the eye shows, selecting another
// account hides again.
TEST_F(Users, DeleteQuestionsAndEye)
{
    PageCamera cam(camtest::p2pDevice(kDid));
    cam.force(CAMERA_CONNECT_OK);
    ZQ_DAS_UserSetWnd page(&cam);
    page.show();
    deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(userList(kThree, 1, true)));
    settle();
    ui.ui.boxAnswer = ZQ_UiServices::kOk;
    // The slot is called directly because Delete is hidden while the login user is selected, so
    // there is no button to press.
    page.slot_btnDeleteClicked();
    std::vector<QString> tips = settle();
    // The question comes first and the login user is refused only after Ok, so both the box and
    // the tip are expected.
    ASSERT_EQ(ui.ui.boxes.size(), 1u);
    EXPECT_EQ(ui.ui.boxes[0].text, "Are you sure to delete the user?");
    ASSERT_FALSE(tips.empty());
    EXPECT_EQ(tips[0], "Current user can't be deleted!");
    clickRow(page, accountRow(page, "guest"));
    ui.ui.tips.clear();
    ui.ui.boxAnswer = ZQ_UiServices::kCancel;
    pagetest::press(&page, "pushButton_delete");
    EXPECT_TRUE(settle().empty());
    EXPECT_EQ(page.users().size(), 3u);

    QLineEdit* pwd = field<QLineEdit>(page, "lineEdit_password_p2p");
    EXPECT_EQ(pwd->text(), "");
    // With the field empty, the placeholder is what the user sees in place of the password.
    EXPECT_FALSE(pwd->placeholderText().isEmpty());
    pagetest::press(&page, "pushButton_showpwd");
    EXPECT_EQ(pwd->echoMode(), QLineEdit::Normal);
    EXPECT_EQ(pwd->text(), "");  // nothing of the account's password is shown
    clickRow(page, accountRow(page, "viewer"));
    EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(page.isPasswordHidden());
    // The password is made visible again first; without this press the last check would pass even
    // if a new list did not hide it.
    pagetest::press(&page, "pushButton_showpwd");
    deliver(&cam, VXP2P_MSG_GET_USER_INFO2_RESP, bytesOf(userList(kThree, 1, true)));
    settle();
    EXPECT_EQ(pwd->echoMode(), QLineEdit::Password);
}

}  // namespace
