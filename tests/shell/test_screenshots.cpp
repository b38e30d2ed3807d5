// Screenshots kept as artefacts for a person to look at once: the title bar with its logo, the
// five page buttons in both looks and the clock; a tip; a wait dialog; a notice panel over a
// video-like background; and a sheet of every built picture.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <vector>

#include "WidgetTestEnv.h"
#include "shell/CTopBigButton.h"
#include "widgets/CMainWindowSkinManager.h"
#include "widgets/DigitalClock.h"
#include "widgets/PMBWaitDialog.h"
#include "widgets/WCustomTipWgt.h"
#include "widgets/WTipsDialog.h"
#include "widgets/ZQ_BuiltInResources.h"
#include "widgets/ZQ_LogWidget.h"
#include "widgets/ZQ_TimerWidget.h"

namespace {

QString imageDir() { return CMainWindowSkinManager::Instance()->GetImageFolderPath(); }

QPixmap picture(const char* name, const char* fallback)
{
    return QPixmap(ZQ_BuiltInResources::imagePath(imageDir(), name, fallback));
}

// The title bar as the main window lays it out, with every page button in one look.
std::unique_ptr<QWidget> titleBar(bool pressed)
{
    auto bar = std::make_unique<QWidget>();
    bar->setObjectName("topWidget");
    bar->setMaximumHeight(60);
    bar->setAttribute(Qt::WA_StyledBackground);
    // Stands in for the main window's style file, which comes with the main window.
    bar->setStyleSheet("QWidget#topWidget { background-color: #263238; } QLCDNumber { color: #ffffff; }");
    auto* row = new QHBoxLayout(bar.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* logo = new ZQ_LogWidget(bar.get());
    logo->setFixedWidth(230);
    logo->setLogImage(picture("home_top_company_log_plus.png", ":/images/")
                          .scaled(230, 40, Qt::KeepAspectRatio, Qt::FastTransformation));
    row->addWidget(logo);
    for (const char* icon : {"home_top_play.png", "btn_localrecord_40.png", "btn_set_40.png",
                             "btn_planrecord_40.png", "btn_lock_40.png"}) {
        auto* b = new CTopBigButton(bar.get());
        b->setMinimumWidth(60);
        b->showTitle(false);
        b->setIcon(picture(icon, ":/images/"));
        b->setChecked(pressed);
        row->addWidget(b);
    }
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    row->addWidget(new ZQ_TimerWidget(bar.get()));
    bar->resize(1124, 60);
    return bar;
}

struct FixedNow {
    FixedNow() { DigitalClock::setNowSource([] { return QDateTime(QDate(2026, 12, 16), QTime(9, 5, 43)); }); }
    ~FixedNow() { DigitalClock::setNowSource(nullptr); }
};

TEST(Screenshots, TitleBarInBothLooks)
{
    FixedNow now;
    for (bool pressed : {false, true}) {
        auto bar = titleBar(pressed);
        bar->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
        EXPECT_TRUE(widgettest::saveShot(bar.get(), pressed ? "title_bar_pressed" : "title_bar_normal"));
        // The logo sits on the bar at full width of its widget, drawn in white and blue.
        auto* logo = bar->findChild<ZQ_LogWidget*>();
        ASSERT_NE(logo, nullptr);
        ASSERT_FALSE(logo->logLabel()->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(logo->logLabel()->pixmap(Qt::ReturnByValue).width(), 230);
    }
}

TEST(Screenshots, TipWaitAndNotice)
{
    WTipsDialog tip;
    tip.resize(150, 70);
    tip.showTips("Editing group infomation failed!", 2);
    EXPECT_TRUE(widgettest::saveShot(&tip, "tip"));
    tip.close();

    PMBWaitDialog wait;
    wait.SetText("Set up information successfully!\nDevice is restarting...,Please try again later.");
    wait.Start(1000, 38);
    wait.show();
    wait.slot_UpdateSlot();
    wait.slot_UpdateSlot();
    EXPECT_TRUE(widgettest::saveShot(&wait, "wait"));
    wait.Stop();

    // A cell-sized stand-in for video: a dusky gradient with light patches.
    QWidget cell;
    cell.resize(320, 180);
    QPixmap video(320, 180);
    {
        QPainter p(&video);
        QLinearGradient g(0, 0, 320, 180);
        g.setColorAt(0, QColor(70, 110, 140));
        g.setColorAt(1, QColor(200, 190, 160));
        p.fillRect(video.rect(), g);
        p.setBrush(QColor(240, 240, 230));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPoint(230, 60), 40, 25);
    }
    auto* bg = new QLabel(&cell);
    bg->setPixmap(video);
    bg->setGeometry(cell.rect());
    auto* notice = new WCustomTipWgt("", "", "", &cell);
    notice->showTitle(false);
    notice->showDetail(false);
    notice->setGeometry(10, 140, 300, 30);
    notice->Show("", "Connecting", 2000);
    cell.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    EXPECT_TRUE(widgettest::saveShot(&cell, "notice"));
}

TEST(Screenshots, SheetOfEveryPicture)
{
    std::vector<QString> files;
    for (const QString& dir : {imageDir(), widgettest::binaryDir() + "/bin/skins/MainSkin"}) {
        QDirIterator it(dir, {"*.png"}, QDir::Files);
        while (it.hasNext())
            files.push_back(it.next());
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    const int cols = 5, cellW = 330, cellH = 70;
    const int rows = int(files.size() + cols - 1) / cols;
    QImage sheet(cols * cellW, rows * cellH, QImage::Format_RGB32);
    sheet.fill(QColor(120, 130, 140));  // mid grey: light and dark pictures both show
    QPainter p(&sheet);
    p.setPen(Qt::white);
    for (size_t i = 0; i < files.size(); ++i) {
        const int x = int(i % cols) * cellW, y = int(i / cols) * cellH;
        const QImage img(files[i]);
        p.drawImage(x + 5, y + 5, img);
        p.drawText(x + 5, y + cellH - 6, QFileInfo(files[i]).fileName());
    }
    p.end();
    EXPECT_TRUE(sheet.save(widgettest::artifactDir() + "/pictures.png"));
}

}  // namespace
