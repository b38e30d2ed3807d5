// The forms of the player view, the player dialog and the local recording list: object names,
// classes, parents, sizes, layouts and texts as built (the view's labels after construction).
#include <gtest/gtest.h>

#include "FormCheck.h"
#include "WidgetTestEnv.h"
#include "playback/ZQLocalRecordListWgt.h"
#include "playback/ZQ_MP4PlayDlg.h"
#include "playback/ZQ_MP4PlayerWnd.h"
#include "ui_ZQ_MP4PlayDlg.h"
#include "ui_ZQ_MP4PlayerWnd.h"

// Each test builds one real widget, lists its expected object tree as rows and hands both to
// formcheck::check, whose mismatches are joined with newlines, so comparing with an empty string
// prints every reported difference in one failure. The first two tests then run the bare generated
// form on a plain widget, separating what the form file sets from what the constructor changes
// afterwards. The tests share no state and their order does not matter.
TEST(PlayerForms, PlayerView)
{
    ZQ_MP4PlayerWnd view;
    // An empty cell makes no demand, which is why a label that must have no text is written
    // "(empty)". The pages leave their parent cell blank although the stacked widget holding them
    // is their parent. In a size, "-" leaves that axis free: "max -x40" limits only the height, to
    // 40.
    const std::vector<formcheck::Row> rows = {
        {"ZQ_MP4PlayerWnd", "ZQ_MP4PlayerWnd", "", "", "", "Form"},
        {"verticalLayout", "QVBoxLayout", "ZQ_MP4PlayerWnd", "", "", "margins=0,0,0,0"},
        {"widget_top", "QWidget", "ZQ_MP4PlayerWnd", "max -x40", "verticalLayout", ""},
        {"label_top_left", "QLabel", "widget_top", "", "", "(empty)"},
        {"label_top_right", "QLabel", "widget_top", "", "", "(empty)"},
        {"stackedWidget_middle", "QStackedWidget", "ZQ_MP4PlayerWnd", "", "verticalLayout", ""},
        {"page_image", "QWidget", "", "", "", ""},
        {"horizontalLayout_image", "QHBoxLayout", "page_image", "", "", "margins=0,0,0,0"},
        {"label_center_bg", "QLabel", "page_image", "", "horizontalLayout_image", "TextLabel"},
        {"page_yuv", "QWidget", "", "", "", ""},
        {"horizontalLayout_yuv", "QHBoxLayout", "page_yuv", "", "", "margins=0,0,0,0"},
        {"widget_yuv", "ZQ_OpenglWidget", "page_yuv", "", "horizontalLayout_yuv", ""},
        {"stackedWidget_bottom", "QStackedWidget", "ZQ_MP4PlayerWnd", "max -x50", "verticalLayout", ""},
        {"page_control", "QWidget", "", "", "", ""},
        {"label_current_time", "QLabel", "page_control", "", "horizontalLayout_control", "(empty)"},
        {"horizontalSlider", "QSlider", "page_control", "", "horizontalLayout_control", ""},
        {"label_total_time", "QLabel", "page_control", "", "horizontalLayout_control", "(empty)"},
        {"pushButton_audio", "QPushButton", "page_control", "fixed 30x30", "horizontalLayout_control", ""},
        {"pushButton_start", "QPushButton", "page_control", "fixed 30x30", "horizontalLayout_control", ""},
        {"pushButton_pre", "QPushButton", "page_control", "fixed 30x30", "horizontalLayout_control", ""},
        {"pushButton_next", "QPushButton", "page_control", "fixed 30x30", "horizontalLayout_control", ""},
        {"page_control2", "QWidget", "", "", "", ""},
    };
    EXPECT_EQ(formcheck::check(&view, rows).join("\n"), "");
    // The generated form is applied here without the view's constructor. Its pointers refer to
    // children owned by bare, so they are usable only while bare lives.
    Ui::ZQ_MP4PlayerWnd form;
    QWidget bare;
    form.setupUi(&bare);
    EXPECT_EQ(bare.size(), QSize(753, 535));
    EXPECT_EQ(form.stackedWidget_middle->currentIndex(), 0);
    EXPECT_EQ(form.label_center_bg->styleSheet(), "color:red;");
    // The form's placeholder text is still present here, while the row above expects "(empty)" for
    // the same label: clearing it is the constructor's work.
    EXPECT_EQ(form.label_current_time->text(), "TextLabel");
}

TEST(PlayerForms, PlayerDialog)
{
    ZQ_MP4PlayDlg dlg;
    // tableWidget takes two rows because one size cell carries one kind of limit. Together they
    // keep its width between 180 and 200, and the blank cells of the second row repeat nothing.
    const std::vector<formcheck::Row> rows = {
        {"ZQ_MP4PlayDlg", "ZQ_MP4PlayDlg", "", "min 600x400", "", "Local Record Player"},
        {"horizontalLayout", "QHBoxLayout", "ZQ_MP4PlayDlg", "", "", "margins=1,1,1,1"},
        {"widget_player", "ZQ_MP4PlayerWnd", "ZQ_MP4PlayDlg", "", "horizontalLayout", ""},
        {"tableWidget", "QTableWidget", "ZQ_MP4PlayDlg", "min 180x-", "horizontalLayout", ""},
        {"tableWidget", "", "", "max 200x-", "", ""},
    };
    EXPECT_EQ(formcheck::check(&dlg, rows).join("\n"), "");
    Ui::ZQ_MP4PlayDlg form;
    QDialog bare;
    form.setupUi(&bare);
    EXPECT_EQ(bare.size(), QSize(851, 485));
    // The bare form is titled "Dialog", whereas the constructed dialog must show "Local Record
    // Player", so the title has to be set after setupUi.
    EXPECT_EQ(bare.windowTitle(), "Dialog");
    // Window flags have no column in the rows, so they are read from the constructed dialog. Each
    // check masks a single bit and leaves the other flags free.
    const Qt::WindowFlags flags = dlg.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST(PlayerForms, RecordList)
{
    ZQLocalRecordListWgt list;
    // checkBox_selectAll is also split over two rows, giving a width from 150 to 350. The buttons
    // are bounded on one side only: pushButton_clear has a minimum of 100, pushButton_delete a
    // maximum of 180.
    const std::vector<formcheck::Row> rows = {
        {"ZQLocalRecordListWgt", "ZQLocalRecordListWgt", "", "815x581", "", "Form"},
        {"stackedWidget", "QStackedWidget", "ZQLocalRecordListWgt", "", "verticalLayout", ""},
        {"page_list", "QWidget", "", "", "", ""},
        {"tableWidget", "QTableWidget", "page_list", "", "", ""},
        {"page_cell", "QWidget", "", "", "", ""},
        {"treeView", "QTreeView", "page_cell", "", "", ""},
        {"checkBox_selectAll", "QCheckBox", "ZQLocalRecordListWgt", "min 150x-", "horizontalLayout_buttons",
         "Select All"},
        {"checkBox_selectAll", "", "", "max 350x-", "", ""},
        {"pushButton_clear", "QPushButton", "ZQLocalRecordListWgt", "min 100x-", "horizontalLayout_buttons",
         "Clear All"},
        {"pushButton_delete", "QPushButton", "ZQLocalRecordListWgt", "max 180x-", "horizontalLayout_buttons",
         "Delete"},
        {"label_bottom_tips", "QLabel", "ZQLocalRecordListWgt", "", "horizontalLayout_bottom", "(empty)"},
        {"verticalLayout", "QVBoxLayout", "ZQLocalRecordListWgt", "", "", "margins=0,0,0,0"},
    };
    EXPECT_EQ(formcheck::check(&list, rows).join("\n"), "");
    // The list must open on the first page of its stack; the widget is looked up by the same
    // object name that the rows check.
    EXPECT_EQ(list.findChild<QStackedWidget*>("stackedWidget")->currentIndex(), 0);
}
