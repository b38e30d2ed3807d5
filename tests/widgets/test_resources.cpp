// The built resources: every picture the windows name, in Res and in the built-in resource file,
// as a PNG of its size; the style files; the translation; the program without its Res folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QTranslator>

#include "WidgetTestEnv.h"
#include "widgets/CMainWindowSkinManager.h"
#include "widgets/ZQ_BuiltInResources.h"

namespace {

// Checks the installed picture, style and language files against what the widgets expect, and the
// pictures also against the copies compiled into the program. One table of names, prefixes and
// pixel sizes drives the size check in both places and the comparison with the build's own list.
// The later tests look at single pixels, at the style text a label ends up with, and at the path
// chosen when the image folder has a picture, lacks it or is taken away. The folders come from the
// skin manager singleton, so the tests work on one installed tree, and the style test deletes the
// probe file it writes there.
struct Picture {
    const char* name;
    const char* builtIn;  // prefix in the resource file; "" for the relative skins folder
    // A picture that cannot be read is reported as QSize(-1, -1), so it can never match a row by
    // accident.
    int w, h;
};

// Every picture file the windows of this wave name, with where the program falls back to.
const Picture kPictures[] = {
    {"home_top_company_log_plus.png", ":/images/", 230, 40},
    {"home_top_company_log.png", ":/images/", 230, 40},
    {"home_top_play.png", ":/images/", 40, 40},
    {"btn_localrecord_40.png", ":/images/", 40, 40},
    {"btn_set_40.png", ":/images/", 40, 40},
    {"btn_planrecord_40.png", ":/images/", 40, 40},
    {"btn_lock_40.png", ":/images/", 40, 40},
    {"icon_ok.png", ":/html/images/", 30, 30},
    {"icon_checked_pressed.png", ":/html/images/", 30, 30},
    {"blue_start_40.png", ":/resource/Res/image/1/", 40, 40},
    {"blue_stop_40.png", ":/resource/Res/image/1/", 40, 40},
    {"rgbvideoplayer_btnVideo.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnVideo_pressed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnAudio.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnAudio_pressed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnTalk.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnTalk_pressed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnSnap.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnSnap_pressed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnRecord.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnRecord_pressed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnIRed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnIRed_pressed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnHFlip.png", ":/html/images/", 30, 30},
    {"rgbvideoplayer_btnHFlip_pressed.png", ":/html/images/", 30, 30},
    {"rgbvideoplayer_btnVFlip.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnVFlip_pressed.png", ":/resource/Res/image/1/", 30, 30},
    {"rgbvideoplayer_btnResolution.png", ":/html/images/", 45, 30},
    {"rgbvideoplayer_btnResolution_pressed.png", ":/html/images/", 45, 30},
    {"icon_record_start.png", ":/resource/Res/image/1/", 20, 20},
    {"icon_record_stop.png", ":/resource/Res/image/1/", 20, 20},
    {"icon_default_device.png", ":/resource/Res/image/1/", 160, 120},
    {"icon_hidepwd_46.png", ":/resource/Res/image/1/", 46, 46},
    {"icon_showpwd_46.png", ":/resource/Res/image/1/", 46, 46},
    {"01.png", "", 16, 16},
    {"17.png", "", 16, 16},
    {"18.png", "", 16, 16},
};

// Decodes the whole picture instead of asking only for the size in its header, so a file with a
// good header and unreadable pixel data also ends as the invalid size.
QSize pngSize(const QString& path)
{
    QImageReader reader(path, "PNG");
    QImage img;
    if (!reader.read(&img))
        return QSize();
    return img.size();
}

TEST(Resources, EveryPictureInResAndBuiltIn)
{
    // Qt finds ":/" paths only among registered resources, so this comes before the loop that
    // reads them.
    ZQ_BuiltInResources::ensureLoaded();
    const QString imageDir = CMainWindowSkinManager::Instance()->GetImageFolderPath();
    const QString skinsDir = widgettest::binaryDir() + "/bin/skins/MainSkin";
    for (const Picture& p : kPictures) {
        const QSize want(p.w, p.h);
        // An empty prefix sends the row to the skins folder and skips the resource check: 01.png,
        // 17.png and 18.png are measured once, the other rows twice.
        const bool relative = QString(p.builtIn).isEmpty();
        const QString file = (relative ? skinsDir : imageDir) + "/" + p.name;
        // EXPECT and not ASSERT, so one run lists every picture that is missing or has the wrong
        // size.
        EXPECT_EQ(pngSize(file), want) << file.toStdString();
        if (!relative) {
            const QString builtIn = QString(p.builtIn) + p.name;
            EXPECT_EQ(pngSize(builtIn), want) << builtIn.toStdString();
        }
    }
}

// The build's own table (resources/CMakeLists.txt) agrees with the one above.
TEST(Resources, BuildTableMatchesTheWindowsNames)
{
    QFile table(widgettest::binaryDir() + "/test-data/pictures.txt");
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    QSet<QString> built;
    // The piece after a final newline is empty and is skipped. Of the rest only the field before
    // the first '|' is kept, so "a.png|30|30" would add "a.png".
    for (const QByteArray& line : table.readAll().split('\n'))
        if (!line.isEmpty())
            built.insert(QString::fromUtf8(line.split('|').first()));
    // The check goes one way: each name above has to be in the build's list, but further names in
    // that list pass.
    for (const Picture& p : kPictures)
        EXPECT_TRUE(built.contains(p.name)) << p.name;
}

TEST(Resources, PressedVariantsDifferAtAGlance)
{
    const QString dir = CMainWindowSkinManager::Instance()->GetImageFolderPath();
    // These eight pairs are 30x30 in the table, which puts (15, 3) in the middle column near the
    // top. The 45x30 Resolution pair is not among them.
    for (const char* base : {"Video", "Audio", "Talk", "Snap", "Record", "IRed", "HFlip", "VFlip"}) {
        const QImage normal(dir + "/rgbvideoplayer_btn" + base + ".png");
        const QImage pressed(dir + "/rgbvideoplayer_btn" + base + "_pressed.png");
        ASSERT_FALSE(normal.isNull()) << base;
        // The plate above the picture: dark and translucent normally, solid blue when pressed.
        const QColor n = normal.pixelColor(15, 3), p = pressed.pixelColor(15, 3);
        EXPECT_LT(n.alpha(), 200) << base;
        EXPECT_EQ(p.alpha(), 255) << base;
        // Also catches a pressed picture that did not load: pixelColor() then gives an invalid
        // colour, whose blue is 0.
        EXPECT_GT(p.blue(), 150) << base;
        // Rules out white and grey plates. White passes the line above with blue 255, but its blue
        // less its red is 0.
        EXPECT_GT(p.blue() - p.red(), 100) << base;
    }
}

TEST(Resources, PasswordEyesOpenAndCrossedOut)
{
    // The bar of the crossed-out eye runs from the lower left to the upper right corner, where the
    // open eye leaves the picture clear; both show the iris in the middle.
    for (const QString& prefix : {CMainWindowSkinManager::Instance()->GetImageFolderPath() + "/",
                                  QString(":/resource/Res/image/1/")}) {
        // The names tell the action, not the drawing: the hidepwd picture holds the open eye, the
        // showpwd picture the crossed-out one.
        const QImage open(prefix + "icon_hidepwd_46.png");
        const QImage crossed(prefix + "icon_showpwd_46.png");
        ASSERT_FALSE(open.isNull()) << prefix.toStdString();
        ASSERT_FALSE(crossed.isNull()) << prefix.toStdString();
        // (23, 23) is the middle of a 46x46 picture.
        EXPECT_EQ(open.pixelColor(23, 23).alpha(), 255);
        EXPECT_EQ(crossed.pixelColor(23, 23).alpha(), 255);
        // (36, 8) lies near the upper right corner, on the path of the bar, so this one pixel
        // tells the two pictures apart.
        EXPECT_EQ(open.pixelColor(36, 8).alpha(), 0);
        EXPECT_GT(crossed.pixelColor(36, 8).alpha(), 200);
        // The upper left corner is off the bar and off the eye; a filled background in either
        // picture would fail here.
        EXPECT_EQ(open.pixelColor(2, 2).alpha(), 0);
        EXPECT_EQ(crossed.pixelColor(2, 2).alpha(), 0);
    }
}

TEST(Resources, StyleFilesInstalledAndPlaceholdersReplaced)
{
    const QString styleDir = CMainWindowSkinManager::Instance()->GetStyleFolderPath();
    for (const char* css : {"customtip_dlg.css", "wait_dlg.css", "custom_tip.css",
                            "top_big_button_normal.css", "top_big_button_pressed.css"})
        EXPECT_TRUE(QFile::exists(styleDir + "/" + css)) << css;

    const QString path = styleDir + "/placeholder_probe.css";
    QFile probe(path);
    ASSERT_TRUE(probe.open(QIODevice::WriteOnly));
    // The placeholder stands for the image folder with its closing slash: with the folder /x,
    // APP_EXCUTE_DIR___a.png becomes /x/a.png. Two rules make sure that more than the first
    // placeholder is replaced.
    probe.write("QLabel { background-image: url(APP_EXCUTE_DIR___a.png); }\n"
                "QFrame { border-image: url(APP_EXCUTE_DIR___b.png); }\n");
    // Closing writes the buffered text to disk before the style function reads the file by its
    // path.
    probe.close();
    QLabel label;
    // Gives the label a sheet beforehand, to see whether the call keeps it.
    label.setStyleSheet("QLabel { color: red; }");
    // With true the file's text lands directly behind the sheet the label already has, without a
    // separator.
    ZQ_Utils::SetWidgetCSSStyle(&label, path, true);
    const QString img = ZQ_Utils::GetImageFolderPath() + "/";
    EXPECT_EQ(label.styleSheet(), "QLabel { color: red; }QLabel { background-image: url(" + img
                                      + "a.png); }\nQFrame { border-image: url(" + img + "b.png); }\n");
    // The comparison above is an EXPECT, so the probe is removed even when the texts differ.
    QFile::remove(path);
}

TEST(Resources, EnglishTranslationShipsAndLoads)
{
    const QString qm = CMainWindowSkinManager::Instance()->GetLanguageFolderPath() + "/language_english.qm";
    ASSERT_TRUE(QFile::exists(qm));
    // This translator is not installed in the application and only proves that the file is
    // readable; the status text below depends on the hub's own switch.
    QTranslator tr;
    EXPECT_TRUE(tr.load(qm));
    EXPECT_TRUE(ZQ_AppManager::Instance()->setLanguage(1));
    EXPECT_EQ(ZQ_AppManager::GetDeviceStatusStringByValue(11), "Connected");
}

TEST(Resources, WithoutResTheBuiltInPicturesShow)
{
    const QString imageDir = CMainWindowSkinManager::Instance()->GetImageFolderPath();
    // Has to live until the end of the test, because every check below counts on the installed
    // pictures being gone.
    widgettest::ResRemoved away;
    ASSERT_TRUE(away.ok());
    // Confirms the starting point: with the file still in place, imagePath() would pick the folder
    // and the fallback would go untested.
    ASSERT_FALSE(QFile::exists(imageDir + "/home_top_play.png"));

    const QString logo = ZQ_BuiltInResources::imagePath(imageDir, "home_top_company_log_plus.png", ":/images/");
    EXPECT_EQ(logo, ":/images/home_top_company_log_plus.png");
    QImage img;
    ASSERT_TRUE(img.load(logo, "PNG"));
    EXPECT_EQ(img.size(), QSize(230, 40));
    for (const char* icon : {"home_top_play.png", "btn_localrecord_40.png", "btn_set_40.png",
                             "btn_planrecord_40.png", "btn_lock_40.png"}) {
        const QString path = ZQ_BuiltInResources::imagePath(imageDir, icon, ":/images/");
        EXPECT_TRUE(path.startsWith(":/images/")) << icon;
        QLabel shown;
        shown.setPixmap(QPixmap(path));
        ASSERT_FALSE(shown.pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(shown.pixmap(Qt::ReturnByValue).size(), QSize(40, 40)) << icon;
        // Drawn, not empty: some pixel of the icon is opaque white.
        const QImage pic = shown.pixmap(Qt::ReturnByValue).toImage();
        bool white = false;
        // The flag stands in both loop conditions, so the first white pixel ends the search. The
        // colour comparison includes alpha, so a transparent white pixel does not count.
        for (int y = 0; y < pic.height() && !white; ++y)
            for (int x = 0; x < pic.width() && !white; ++x)
                white = pic.pixelColor(x, y) == QColor(Qt::white);
        EXPECT_TRUE(white) << icon;
    }
}

TEST(Resources, ImageFolderWinsWhenItsPictureLoads)
{
    const QString imageDir = CMainWindowSkinManager::Instance()->GetImageFolderPath();
    // The expected path goes through the same conversion that imagePath() applies to a folder
    // picture, so the comparison does not depend on how the folder is spelled.
    EXPECT_EQ(ZQ_BuiltInResources::imagePath(imageDir, "blue_start_40.png", ":/resource/Res/image/1/"),
              ZQ_Utils::GetWindowAbsolutePath22(imageDir + "/blue_start_40.png"));
    // No row of the table has this name, yet prefix and name are joined and returned. A caller
    // learns that such a picture is missing only when loading it.
    EXPECT_EQ(ZQ_BuiltInResources::imagePath(imageDir, "no_such.png", ":/html/images/"), ":/html/images/no_such.png");
}

}  // namespace
