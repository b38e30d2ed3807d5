// The state-picture style of a button: the image folder's PNG, else the built-in copy under the
// prefix the caller names, backslashes turned into "/", in the style text the windows set.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "WidgetTestEnv.h"
#include "core/app/ZQ_AppManager.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

bool writePicture(const QString& path, const char* format)
{
    QImage img(8, 8, QImage::Format_RGB32);
    img.fill(Qt::red);
    return img.save(path, format);
}

bool writeText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("not a picture\n") > 0;
}

QString style(const QString& path) { return QStringLiteral("border-image: url(%1); ").arg(path); }

TEST(StatePicture, FolderPictureOrBuiltInCopy)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path();
    // A folder whose name holds backslashes (a plain character here), and one with a run of them.
    const QString odd = dir + "/odd\\name";
    const QString run = dir + "/run\\\\\\of";
    for (const QString& d : {odd, run})
        ASSERT_TRUE(QDir().mkpath(d));
    ASSERT_TRUE(writePicture(dir + "/on.png", "PNG"));
    ASSERT_TRUE(writePicture(dir + "/photo.png", "JPEG"));  // a picture, but no PNG
    ASSERT_TRUE(writeText(dir + "/text.png"));
    ASSERT_TRUE(writePicture(odd + "/on.png", "PNG"));
    ASSERT_TRUE(writePicture(run + "/on.png", "PNG"));

    struct Case {
        const char* what;
        QString folder;
        const char* name;
        const char* prefix;  // nullptr: the default
        QString want;
    };
    const Case cases[] = {
        {"PNG in the folder", dir, "on.png", nullptr, style(dir + "/on.png")},
        {"PNG in the folder, other prefix", dir, "on.png", ":/html/images/", style(dir + "/on.png")},
        {"missing", dir, "off.png", nullptr, style(":/resource/Res/image/1/off.png")},
        {"missing, other prefix", dir, "off.png", ":/html/images/", style(":/html/images/off.png")},
        {"JPEG under a PNG name", dir, "photo.png", nullptr, style(":/resource/Res/image/1/photo.png")},
        {"text under a PNG name", dir, "text.png", nullptr, style(":/resource/Res/image/1/text.png")},
        {"missing folder", dir + "/nowhere", "on.png", nullptr, style(":/resource/Res/image/1/on.png")},
        {"backslash in the folder", odd, "on.png", nullptr, style(dir + "/odd/name/on.png")},
        {"run of backslashes", run, "on.png", nullptr, style(dir + "/run/of/on.png")},
        {"backslashes, file missing", "C:\\Res\\image\\1", "on.png", nullptr,
         style(":/resource/Res/image/1/on.png")},
        {"backslash in the prefix", dir, "off.png", ":\\images\\", style(":/images/off.png")},
    };
    for (const Case& c : cases) {
        const QString got = c.prefix == nullptr
                                ? ZQ_StatePicture::buttonStyle(c.folder, c.name)
                                : ZQ_StatePicture::buttonStyle(c.folder, c.name, QLatin1String(c.prefix));
        EXPECT_EQ(got, c.want) << c.what;
    }
}

// The windows' folder: the installed pictures win, a name the build does not make falls back.
TEST(StatePicture, InstalledImageFolder)
{
    const QString images = ZQ_AppManager::getImageDir();
    EXPECT_EQ(ZQ_StatePicture::buttonStyle(images, "icon_hidepwd_46.png"), style(images + "/icon_hidepwd_46.png"));
    EXPECT_EQ(ZQ_StatePicture::buttonStyle(images, "no_such_46.png"), style(":/resource/Res/image/1/no_such_46.png"));
}

}  // namespace
