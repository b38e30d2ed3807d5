// Stock buttons, the on/off switch, the icon font helper and the styled menu.
#include <gtest/gtest.h>

#include <QBitmap>
#include <QEnterEvent>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include "WidgetTestEnv.h"
#include "widgets/CCustomizedMenu.h"
#include "widgets/CMainWindowSkinManager.h"
#include "widgets/IconHelper.h"
#include "widgets/WBaseButton.h"
#include "widgets/ZQ_SwitchButton.h"

namespace {

// Feeds mouse events, clicks and setter calls to the stock widgets and compares what they show,
// down to the pixels where a property is not enough. The button tests read the three state pixmaps
// and then the icon after each event, using the fill colours below. The switch tests follow one
// on/off state into the style sheet, and the icon font tests go from the loaded font to a drawn
// glyph. The menu tests compare the rounded corner of the window mask with a count computed from
// the radii, and check that the shared skin registry drops a destroyed menu.
const QRgb kNormal = qRgb(216, 226, 241);
const QRgb kHover = qRgb(111, 145, 200);
const QRgb kPressed = qRgb(64, 104, 169);

// The colour inside the icon the button shows now.
QRgb iconColour(const WBaseButton& b)
{
    // The middle pixel keeps clear of the black line along the top and left edges; for an icon of
    // 101x31 it is (50, 15).
    const QImage img = b.icon().pixmap(b.iconSize()).toImage();
    return img.pixel(img.width() / 2, img.height() / 2);
}

TEST(WBaseButton, StatePixmapsAt100By30)
{
    WBaseButton b;
    b.resize(100, 30);
    // Qt holds back the resize event of a hidden widget until it is shown, so the pixmaps are read
    // only after this.
    b.show();
    struct Case {
        // Points at a pixmap inside the button, so the button has to outlive the table.
        const QPixmap* pixmap;
        QRgb colour;
    };
    for (const Case& c : {Case{&b.normalPixmap(), kNormal}, Case{&b.hoverPixmap(), kHover},
                          Case{&b.pressedPixmap(), kPressed}}) {
        const QImage img = c.pixmap->toImage();
        // One pixel more each way than the 100x30 button. ASSERT, because the loops below read up
        // to column 100 and row 30.
        ASSERT_EQ(img.size(), QSize(101, 31));
        for (int x = 0; x < 101; ++x)
            EXPECT_EQ(img.pixel(x, 0), qRgb(0, 0, 0)) << x;
        for (int y = 0; y < 31; ++y)
            EXPECT_EQ(img.pixel(0, y), qRgb(0, 0, 0)) << y;
        // The four corners of the fill and its middle: colour runs from (1, 1) to the last column
        // and row, so there is no black line at the right or the bottom.
        for (QPoint p : {QPoint(1, 1), QPoint(100, 30), QPoint(50, 15), QPoint(100, 1), QPoint(1, 30)})
            EXPECT_EQ(img.pixel(p), c.colour) << p.x() << "," << p.y();
    }
    EXPECT_EQ(b.iconSize(), QSize(101, 31));
    EXPECT_EQ(b.focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(b.hasMouseTracking());
}

TEST(WBaseButton, ColoursFollowTheMouse)
{
    WBaseButton b;
    b.resize(100, 30);
    b.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&b));
    EXPECT_EQ(iconColour(b), kNormal);
    // Sent by hand, so the result does not hang on where the real pointer stands.
    QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), b.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(&b, &enter);
    EXPECT_EQ(iconColour(b), kHover);
    QTest::mousePress(&b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(iconColour(b), kPressed);
    QTest::mouseRelease(&b, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    // Back to hover and not to normal, since the pointer has not left the button yet.
    EXPECT_EQ(iconColour(b), kHover);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&b, &leave);
    EXPECT_EQ(iconColour(b), kNormal);
    // A resize makes new pixmaps but leaves the icon until the next mouse event.
    b.resize(60, 20);
    // Again one pixel more than the button each way: 60 + 1 and 20 + 1.
    EXPECT_EQ(b.normalPixmap().size(), QSize(61, 21));
    EXPECT_EQ(b.icon().availableSizes().value(0), QSize(101, 31));
    EXPECT_TRUE(widgettest::saveShot(&b, "base_button"));
}

TEST(SwitchButton, StyleSheetsAndSetCheck)
{
    ZQ_SwitchButton s;
    const QString on = "background-image: url(:/image/btncheckon.png); border: 0px;";
    const QString off = "background-image: url(:/image/btncheckoff.png); border: 0px;";
    EXPECT_EQ(s.size(), QSize(87, 28));
    EXPECT_EQ(s.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(s.styleSheet(), off);
    EXPECT_FALSE(s.isOn());
    struct Step {
        bool check;
        bool on;
        const QString* sheet;
    };
    // Covers both changes and both repeats: false on a switch that is off and true on one that is
    // on must leave state and sheet as they are.
    const Step steps[] = {{false, false, &off}, {true, true, &on}, {true, true, &on}, {false, false, &off}};
    for (const Step& st : steps) {
        s.SetCheck(st.check);
        EXPECT_EQ(s.isOn(), st.on);
        EXPECT_EQ(s.styleSheet(), *st.sheet);
    }
    s.show();
    QTest::mouseClick(&s, Qt::LeftButton);
    EXPECT_TRUE(s.isOn());
    EXPECT_EQ(s.styleSheet(), on);
    QTest::mouseClick(&s, Qt::LeftButton);
    EXPECT_FALSE(s.isOn());
    EXPECT_EQ(s.styleSheet(), off);
}

TEST(SwitchButton, PicturesAreInTheResources)
{
    for (const char* name : {":/image/btncheckon.png", ":/image/btncheckoff.png"}) {
        const QImage img(QString::fromLatin1(name));
        // A missing picture loads as a null image of size 0x0 and fails too. The size equals that
        // of the switch, so the background fills it without being tiled.
        EXPECT_EQ(img.size(), QSize(87, 28)) << name;
    }
    ZQ_SwitchButton s;
    s.SetCheck(true);
    s.show();
    EXPECT_TRUE(widgettest::saveShot(&s, "switch_on"));
    s.SetCheck(false);
    EXPECT_TRUE(widgettest::saveShot(&s, "switch_off"));
}

TEST(IconHelper, SetsCharacterAndSize)
{
    IconHelper helper;
    ASSERT_TRUE(helper.fontLoaded());
    EXPECT_EQ(helper.iconFont().family(), "Lumivant Icons");
    QLabel label;
    QPushButton button;
    helper.SetIcon(&label, QChar(0xF004), 18);
    helper.SetIcon(&button, QChar(0xF001), 12);
    EXPECT_EQ(label.text(), QString(QChar(0xF004)));
    EXPECT_EQ(label.font().pointSize(), 18);
    EXPECT_EQ(label.font().family(), "Lumivant Icons");
    EXPECT_EQ(button.text(), QString(QChar(0xF001)));
    EXPECT_EQ(button.font().pointSize(), 12);
}

TEST(IconHelper, GlyphsDrawPixels)
{
    IconHelper helper;
    ASSERT_TRUE(helper.fontLoaded());
    QFontMetrics fm(helper.iconFont());
    // inFont() asks this font alone; when drawing, Qt could borrow a missing glyph from another
    // font and hide the gap.
    for (ushort code = 0xF000; code <= 0xF005; ++code)
        EXPECT_TRUE(fm.inFont(QChar(code))) << std::hex << code;
    QLabel label;
    // Black on white lets one grey limit separate the glyph from its background.
    label.setStyleSheet("background: white; color: black;");
    label.resize(60, 60);
    helper.SetIcon(&label, QChar(0xF002), 30);  // the filled square
    label.setAlignment(Qt::AlignCenter);
    const QImage img = label.grab().toImage();
    int dark = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            dark += qGray(img.pixel(x, y)) < 64 ? 1 : 0;
    // 300 of the 60 x 60 = 3600 pixels is about 8 percent. Soft edge pixels of grey 64 or lighter
    // are not counted.
    EXPECT_GT(dark, 300);
    EXPECT_TRUE(widgettest::saveShot(&label, "icon_glyph"));
}

TEST(IconHelper, MissingFontFallsBack)
{
    IconHelper helper(nullptr, ":/image/no-such-font.ttf");
    EXPECT_FALSE(helper.fontLoaded());
    QLabel label;
    // Character and size must reach the label even without the font; the family is left unchecked
    // because it depends on the fallback.
    helper.SetIcon(&label, QChar(0xF000), 14);
    EXPECT_EQ(label.text(), QString(QChar(0xF000)));
    EXPECT_EQ(label.font().pointSize(), 14);
}

struct Radii {
    int x;
    int y;
};

// Clear pixels of the mask in the top-left box of (rx + 1) x (ry + 1) pixels.
int clearInCorner(const QImage& mask, Radii r)
{
    // A bitmap turned into an image has black for set bits, so a pixel that is not black lies
    // outside the mask. Both bounds are included: radii {4, 2} scan 5 x 3 = 15 pixels.
    int n = 0;
    for (int y = 0; y <= r.y; ++y)
        for (int x = 0; x <= r.x; ++x)
            n += mask.pixel(x, y) == qRgb(0, 0, 0) ? 0 : 1;
    return n;
}

// The same count for a rounded rectangle of these radii whose white outline (the one-pixel pen on
// the rectangle's edge) takes half a pixel off every side: a pixel stays when its centre lies
// inside the shrunken corner ellipse.
int expectedClear(Radii r)
{
    int n = 0;
    // For {4, 2} the shrunken radii are 3.5 and 1.5. The top row gives 5 clear pixels and the left
    // column 2 more; pixel (1, 1) has 0.51 + 0.11 = 0.62 and stays, so the result is 7.
    const double ax = r.x - 0.5, ay = r.y - 0.5;
    for (int y = 0; y <= r.y; ++y)
        for (int x = 0; x <= r.x; ++x) {
            const double cx = x + 0.5, cy = y + 0.5;
            // Row 0 and column 0 have their centres at 0.5, under the outline, and always count as
            // clear.
            bool inside = cx > 0.5 && cy > 0.5;
            // The ellipse applies only before both radii are reached; beyond either one the edge
            // is straight and the pixel stays.
            if (inside && cx < r.x && cy < r.y) {
                const double dx = (cx - r.x) / ax, dy = (cy - r.y) / ay;
                inside = dx * dx + dy * dy <= 1.0;
            }
            n += inside ? 0 : 1;
        }
    return n;
}

TEST(CustomizedMenu, RoundedMaskGrowsWithTheMenu)
{
    CCustomizedMenu menu;
    EXPECT_EQ(menu.styleSheet(), CCustomizedMenu::menuStyle());
    // Qt stores the window opacity in steps of 1/255, so 0.9 does not read back exactly.
    EXPECT_NEAR(menu.windowOpacity(), 0.9, 0.01);
    menu.addAction("One");
    struct Case {
        QSize size;
        Radii expect;  // 4 % of half the width, 4 % of half the height
    };
    // For 200x100 the halves are 100 and 50, and 4 % of them 4 and 2; for 400x300 they are 200 and
    // 150, giving 8 and 6. One menu takes both sizes, so the mask has to be made anew.
    const Case cases[] = {{QSize(200, 100), {4, 2}}, {QSize(400, 300), {8, 6}}};
    for (const Case& c : cases) {
        menu.setFixedSize(c.size);
        menu.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        const QRegion region = menu.mask();
        // The white outline takes the top row and the left column.
        EXPECT_EQ(region.boundingRect(), QRect(1, 1, c.size.width() - 1, c.size.height() - 1));
        // The mask as a bitmap, read back pixel by pixel.
        QBitmap bits(c.size);
        bits.fill(Qt::color0);
        {
            // The enclosing block ends the painter before the bitmap is read.
            QPainter p(&bits);
            p.setClipRegion(region);
            p.fillRect(bits.rect(), Qt::color1);
        }
        const QImage img = bits.toImage().convertToFormat(QImage::Format_RGB32);
        const int clear = clearInCorner(img, c.expect);
        EXPECT_NEAR(clear, expectedClear(c.expect), 2) << c.size.width();
        // Radii of the other size give a clearly different corner.
        const Radii other = c.expect.x == 4 ? Radii{8, 6} : Radii{4, 2};
        // Shows that the tolerance of 2 can tell the sizes apart. By the model, a {4, 2} corner
        // leaves 15 clear pixels in the 9 x 7 box where {8, 6} expects 19, and an {8, 6} corner
        // leaves 11 in the 5 x 3 box where {4, 2} expects 7.
        EXPECT_GT(std::abs(clearInCorner(img, other) - expectedClear(other)), 2) << c.size.width();
        EXPECT_TRUE(region.contains(QPoint(c.size.width() / 2, c.size.height() / 2)));
        EXPECT_FALSE(region.contains(QPoint(0, 0)));
        // Hidden so that the next turn shows the menu afresh at its new size.
        menu.hide();
    }
}

TEST(CustomizedMenu, LeavesTheSkinRegistry)
{
    auto* registry = CMainWindowSkinManager::Instance();
    // The registry is shared by the whole process and may already hold menus, so the test compares
    // with this count and not with 0.
    const int before = registry->registeredMenus().size();
    {
        CCustomizedMenu menu;
        EXPECT_EQ(registry->registeredMenus().size(), before + 1);
        EXPECT_TRUE(registry->registeredMenus().contains(&menu));
    }
    // The menu went out of scope above; its pointer must be gone from the registry, or later users
    // of the list would reach a destroyed menu.
    EXPECT_EQ(registry->registeredMenus().size(), before);
}

}  // namespace
