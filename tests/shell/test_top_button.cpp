// The title bar's page button: its form, the signal order of each mouse button and of a double
// click, which half of a click a signal belongs to, and its two looks from the two style files.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>

#include <vector>

#include "FormCheck.h"
#include "WidgetTestEnv.h"
#include "shell/CTopBigButton.h"
#include "widgets/CMainWindowSkinManager.h"
#include "ui_CTopBigButton.h"

namespace {

// Collects the names of a button's signals in the order they are emitted. The connections have no
// receiver object, so they run directly inside the emission and last as long as the button; the
// recorder must therefore still exist whenever the button emits.
struct Recorder {
    explicit Recorder(CTopBigButton* b)
    {
        // `name` is copied into the inner lambda because that lambda runs long after this
        // constructor has returned; `b` is used only while connecting.
        auto hook = [&](void (CTopBigButton::*sig)(), const char* name) {
            QObject::connect(b, sig, [this, name] { seen.push_back(name); });
        };
        hook(&CTopBigButton::sig_Clicked, "Clicked");
        hook(&CTopBigButton::sig_LClicked, "LClicked");
        hook(&CTopBigButton::sig_RClicked, "RClicked");
        hook(&CTopBigButton::sig_LDoubleClicked, "LDoubleClicked");
        hook(&CTopBigButton::sig_RDoubleClicked, "RDoubleClicked");
        hook(&CTopBigButton::sig_LPressed, "LPressed");
        hook(&CTopBigButton::sig_LReleased, "LReleased");
        hook(&CTopBigButton::sig_RReleased, "RReleased");
        hook(&CTopBigButton::sig_RPressed, "RPressed");
    }
    std::vector<std::string> seen;
};

// Delivers one synthetic mouse event synchronously: when it returns, all directly connected
// receivers have run and the caller can check the results at once.
void send(QWidget* w, QEvent::Type type, Qt::MouseButton button)
{
    const QPoint at(10, 10);
    // The fifth argument is the set of buttons held after the event, so it is empty for a release
    // and holds the button itself for a press or a double click.
    QMouseEvent e(type, at, w->mapToGlobal(at), button,
                  type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button), Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void click(QWidget* w, Qt::MouseButton button)
{
    send(w, QEvent::MouseButtonPress, button);
    send(w, QEvent::MouseButtonRelease, button);
}

// Reads a style file the way the tests expect the button to show it. An unreadable file gives
// "(missing)" and not an empty string, so a button left without a style cannot match it by
// accident.
QString styleText(const char* file)
{
    QFile f(CMainWindowSkinManager::Instance()->GetStyleFolderPath() + "/" + file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("(missing)");
}

using Seen = std::vector<std::string>;

TEST(TopBigButton, FormAsDesigned)
{
    CTopBigButton b;
    const std::vector<formcheck::Row> rows = {
        {"CTopBigButton", "CTopBigButton", "", "288x119", "", "Form"},
        {"horizontalLayout_3", "QHBoxLayout", "CTopBigButton", "", "", "margins=0,0,0,0"},
        {"frame", "QFrame", "CTopBigButton", "", "horizontalLayout_3", ""},
        {"horizontalLayout_2", "QHBoxLayout", "frame", "", "", ""},
        {"verticalLayout", "QVBoxLayout", "horizontalLayout_2", "", "horizontalLayout_2", ""},
        {"horizontalLayout", "QHBoxLayout", "verticalLayout", "", "verticalLayout", ""},
        {"label_icon", "QLabel", "frame", "min 40x40", "horizontalLayout", ""},
        {"label_title", "QLabel", "frame", "", "verticalLayout", ""},
    };
    EXPECT_EQ(formcheck::check(&b, rows).join("\n"), "");
    EXPECT_EQ(b.form()->frame->frameShape(), QFrame::StyledPanel);
    EXPECT_EQ(b.form()->frame->frameShadow(), QFrame::Raised);
    EXPECT_EQ(b.form()->label_title->alignment(), Qt::AlignCenter);
    // Compared character for character, so the leading spaces and the tabs count as well.
    EXPECT_EQ(b.form()->label_title->styleSheet(), "    font-family:'Microsoft YaHei';\n\tfont-size:14px;\n\tcolor:#ffffff;");
    // The icon row centres the icon between two spacers.
    EXPECT_EQ(b.form()->horizontalLayout->count(), 3);
    EXPECT_NE(b.form()->horizontalLayout->itemAt(0)->spacerItem(), nullptr);
    EXPECT_NE(b.form()->horizontalLayout->itemAt(2)->spacerItem(), nullptr);
    // Nothing was registered by the test: constructing the button is enough to enter it in the
    // skin manager's list.
    EXPECT_TRUE(CMainWindowSkinManager::Instance()->registeredWidgets().contains(&b));

    b.setTitle("Playback");
    EXPECT_EQ(b.form()->label_title->text(), "Playback");
    b.showTitle(false);
    // isHidden() is asked because this button is never shown: isVisible() would be false for the
    // title even without showTitle(false).
    EXPECT_TRUE(b.form()->label_title->isHidden());
    QPixmap icon(40, 40);
    icon.fill(Qt::white);
    b.setIcon(icon);
    ASSERT_FALSE(b.form()->label_icon->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(b.form()->label_icon->pixmap(Qt::ReturnByValue).size(), QSize(40, 40));
}

// One physical click raises sig_Clicked() twice, once on press and once on release, each time
// after the signals that name the button. The middle button has no signals of its own and raises
// just the two common ones.
TEST(TopBigButton, SignalOrderOfEachClick)
{
    struct Case {
        const char* what;
        Qt::MouseButton button;
        Seen expected;
    };
    const Case cases[] = {
        {"left", Qt::LeftButton, {"LPressed", "LClicked", "Clicked", "LReleased", "LClicked", "Clicked"}},
        {"right", Qt::RightButton, {"RPressed", "RClicked", "Clicked", "RReleased", "RClicked", "Clicked"}},
        {"middle", Qt::MiddleButton, {"Clicked", "Clicked"}},
    };
    for (const Case& c : cases) {
        CTopBigButton b;
        // Starting from the unchecked look means the pressed style found at the end must come from
        // the click.
        b.setChecked(false);
        Recorder r(&b);
        click(&b, c.button);
        EXPECT_EQ(r.seen, c.expected) << c.what;
        EXPECT_EQ(b.styleSheet(), styleText(CTopBigButton::kPressedCss)) << c.what << ": a press selects";
    }
}

// Qt replaces the second press of a double click with a MouseButtonDblClick event, which is why
// the sequence is press, release, double click, release. The double-click event raises only its
// own signal, so the ten names are 3 + 3 + 1 + 3 and sig_Clicked() comes three times, not four.
TEST(TopBigButton, DoubleClickSignals)
{
    CTopBigButton b;
    Recorder r(&b);
    send(&b, QEvent::MouseButtonPress, Qt::LeftButton);
    send(&b, QEvent::MouseButtonRelease, Qt::LeftButton);
    send(&b, QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(&b, QEvent::MouseButtonRelease, Qt::LeftButton);
    const Seen left = {"LPressed", "LClicked", "Clicked", "LReleased", "LClicked", "Clicked",
                       "LDoubleClicked", "LReleased", "LClicked", "Clicked"};
    EXPECT_EQ(r.seen, left);

    // Sent without a press before it, so the list shows exactly what the double-click event itself
    // raises: one signal for the right button, none for the middle one.
    r.seen.clear();
    send(&b, QEvent::MouseButtonDblClick, Qt::RightButton);
    EXPECT_EQ(r.seen, Seen{"RDoubleClicked"});
    r.seen.clear();
    send(&b, QEvent::MouseButtonDblClick, Qt::MiddleButton);
    EXPECT_TRUE(r.seen.empty());
}

// A receiver of sig_Clicked() tells the press of a click from its release.
TEST(TopBigButton, ReleaseHalfOfAClickIsMarked)
{
    const QEvent::Type P = QEvent::MouseButtonPress, R = QEvent::MouseButtonRelease,
                       D = QEvent::MouseButtonDblClick;
    struct Case {
        const char* what;
        Qt::MouseButton button;
        std::vector<QEvent::Type> events;
        std::vector<bool> releasing;  // isReleasing() at each sig_Clicked()
    };
    const Case cases[] = {
        {"left", Qt::LeftButton, {P, R}, {false, true}},
        {"right", Qt::RightButton, {P, R}, {false, true}},
        {"middle", Qt::MiddleButton, {P, R}, {false, true}},
        {"double click", Qt::LeftButton, {P, R, D, R}, {false, true, true}},
    };
    for (const Case& c : cases) {
        CTopBigButton b;
        std::vector<bool> seen;
        // The flag has to be read inside the receiver, since it is meaningful only during the
        // emission; after the events it is expected to be false again.
        QObject::connect(&b, &CTopBigButton::sig_Clicked, [&] { seen.push_back(b.isReleasing()); });
        for (QEvent::Type type : c.events)
            send(&b, type, c.button);
        // For the double click the list is false, true, true: press, first release, second
        // release. The double-click event adds no entry.
        EXPECT_EQ(seen, c.releasing) << c.what;
        EXPECT_FALSE(b.isReleasing()) << c.what;
    }
}

// The receiver puts the normal look on the button in the middle of its own press. The pressed look
// must still win, so the button has to apply it after the receivers of sig_Clicked() have run;
// applying it only before the signal would fail here.
TEST(TopBigButton, PressedStaysCheckedWhenAReceiverUnchecksAll)
{
    CTopBigButton b;
    QObject::connect(&b, &CTopBigButton::sig_Clicked, [&b] { b.setChecked(false); });
    send(&b, QEvent::MouseButtonPress, Qt::LeftButton);
    EXPECT_EQ(b.styleSheet(), styleText(CTopBigButton::kPressedCss));
}

TEST(TopBigButton, TwoLooksFromTheTwoStyleFiles)
{
    QWidget bar;
    bar.setObjectName("bar");
    bar.setAttribute(Qt::WA_StyledBackground);
    bar.setStyleSheet("QWidget#bar { background-color: #263238; }");
    auto* b = new CTopBigButton(&bar);
    // The button covers the whole bar, so the pixel at (5, 5) lies inside the button in both grabs
    // and the bar's colour can appear there only through a transparent background.
    b->setGeometry(0, 0, 60, 60);
    bar.resize(60, 60);

    b->setChecked(true);
    EXPECT_EQ(b->styleSheet(), styleText(CTopBigButton::kPressedCss));
    EXPECT_NE(b->styleSheet(), "(missing)");
    const QColor pressed = bar.grab().toImage().pixelColor(5, 5);
    EXPECT_EQ(pressed, QColor("#1e88e5"));

    b->setStyleSheet("QLabel { color: red; }");  // replaced, not added to
    b->setChecked(false);
    EXPECT_EQ(b->styleSheet(), styleText(CTopBigButton::kNormalCss));
    const QColor normal = bar.grab().toImage().pixelColor(5, 5);
    EXPECT_EQ(normal, QColor("#263238"));  // the bar shows through
}

TEST(TopBigButton, MissingStyleFileLeavesNoStyle)
{
    CTopBigButton b;
    // Gives the button a non-empty style first, so the empty one expected below shows that the old
    // style was cleared and not merely kept from being set.
    b.setChecked(true);
    const QString file = CMainWindowSkinManager::Instance()->GetStyleFolderPath() + "/" + CTopBigButton::kNormalCss;
    // The file is moved within the folder that styleText() and the other tests read, so it must be
    // put back. The check in between is an EXPECT for that reason: a failure there still reaches
    // the second rename.
    ASSERT_TRUE(QFile::rename(file, file + ".away"));
    b.setChecked(false);
    EXPECT_EQ(b.styleSheet(), "");
    ASSERT_TRUE(QFile::rename(file + ".away", file));
}

}  // namespace
