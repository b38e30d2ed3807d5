/*
 * Builds the main window, a title bar of five buttons above a stack of four pages, and carries
 * clicks from one to the other. A button's slot asks for the screen lock, unchecks the buttons,
 * then switches the page or hands the action to the live page. Button and page numbers are
 * positions in m_topButtons and in the stack, so the order of building matters. The device SDK
 * starts before the pages exist, and clearResource() goes the other way: pages, cameras, SDK.
 */
#include "shell/MainWidget.h"

#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QImageReader>
#include <QKeyEvent>
#include <QPixmap>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/app/ZQ_UiServices.h"
#include "core/utils/ZQ_Utils.h"
#include "liveview/ZQ_WatchVideoWnd.h"
#include "localsettings/ZQ_LocalSetWnd.h"
#include "playback/ZQ_PlayBackWnd.h"
#include "shell/CTopBigButton.h"
#include "shell/ZQ_MapWnd.h"
#include "widgets/ZQ_LogWidget.h"
#include "widgets/ZQ_TimerWidget.h"

namespace {

// A picture of the image folder, or the same name from the built-in resources when the file is
// missing or is no PNG; an empty pixmap when neither loads.
QPixmap titlePicture(const QString& file)
{
    QString path = ZQ_Utils::GetImageFolderPath(false) + QDir::separator() + file;
    // Decoding the picture, rather than testing that the file exists, also turns away a damaged
    // one. QPixmap then loads the chosen path a second time.
    if (QImageReader(path, "PNG").read().isNull())
        path = QStringLiteral(":/images") + QDir::separator() + file;
    return QPixmap(path);
}

}  // namespace

MainWidget::MainWidget(QWidget* parent) : CCustomizedWidget(parent, Qt::WindowFlags())
{
    setObjectName(QStringLiteral("MainWidget"));
    // Must come before the pages are built: it clears the page pointers, which the Add methods
    // test, and starts the SDK.
    InitData();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(LoadTitleBar());
    m_pStackedWidget = new QStackedWidget(this);
    m_pStackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(m_pStackedWidget);
    // Each call appends to the stack, so the order of these four fixes the page indexes and must
    // agree with LivePage, PlaybackPage, LocalSettingsPage and MapPage.
    AddWatchVideoWnd();
    AddPlayBackWnd();
    AddLocalSetWnd();
    AddMapWnd();
    m_pStackedWidget->setCurrentIndex(LivePage);
    // A group deleted on the live page leaves the playback page's trees at once, not only at the
    // page's next showing.
    if (m_pWatchVideoWnd != nullptr && m_pPlayBackWnd != nullptr)
        connect(m_pWatchVideoWnd, &ZQ_WatchVideoWnd::sig_deviceGroupsChanged, m_pPlayBackWnd,
                &ZQ_PlayBackWnd::slot_updateDeviceList);

    SetStyleSheet();
    InitUI();
}

MainWidget::~MainWidget() = default;

void MainWidget::InitData()
{
    m_pStackedWidget = nullptr;
    m_pWatchVideoWnd = nullptr;
    m_pPlayBackWnd = nullptr;
    m_pLocalSetWnd = nullptr;
    m_pMapWnd = nullptr;
    // The device SDK first; storing its version makes the hub (database, settings, translator).
    ZQ_Camera::initSDK();
}

void MainWidget::InitUI()
{
    setWindowTitle(QString::fromLatin1(ZQ_AppManager::kProductName) + tr("   V%1").arg(QLatin1String(kVersion)));
}

void MainWidget::SetStyleSheet()
{
    ZQ_Utils::SetWidgetCSSStyle(this, getStyleDir() + QDir::separator() + QStringLiteral("mainwidget.css"), true);
}

// Creates one title-bar button and appends it to m_topButtons; the position it gets there is the
// index by which selectPage() and retranslateTheUI() find it. The bar must already have its
// layout, since the button is added through bar->layout().
CTopBigButton* MainWidget::addPageButton(QWidget* bar, const char* objectName, void (MainWidget::*slot)(),
                                         const QString& title, const QString& toolTip, const char* iconFile)
{
    auto* button = new CTopBigButton(bar);
    m_topButtons.append(button);
    // This signal comes on the press and again on the release, so the slot runs twice per click
    // and has to bear it.
    connect(button, &CTopBigButton::sig_Clicked, this, slot);
    button->setObjectName(QLatin1String(objectName));
    button->setMinimumWidth(60);
    button->setTitle(title);
    // The title is set but hidden; the user sees the icon and the tool tip.
    button->showTitle(false);
    button->setToolTip(toolTip);
    QPixmap icon = titlePicture(QLatin1String(iconFile));
    // Only the playback picture is fitted to 40 x 40, keeping its shape: 80 x 40 becomes 40 x 20.
    // An empty pixmap is left out because Qt warns when one is scaled.
    if (slot == &MainWidget::slot_btnPlayBackClicked && !icon.isNull())
        icon = icon.scaled(40, 40, Qt::KeepAspectRatio);
    button->setIcon(icon);
    bar->layout()->addWidget(button);
    return button;
}

QWidget* MainWidget::LoadTitleBar()
{
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("topWidget"));
    bar->setMaximumHeight(60);
    bar->setMouseTracking(true);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    auto* logo = new ZQ_LogWidget(bar);
    logo->setObjectName(QStringLiteral("logWidget"));
    logo->setFixedWidth(230);
    QString logoPath = ZQ_Utils::GetImageFolderPath(false) + QDir::separator()
                       + QStringLiteral("home_top_company_log_plus.png");
    // The built-in logo has another file name than the one in the image folder, so titlePicture(),
    // which looks for the same name in both places, does not serve here.
    if (QImageReader(logoPath, "PNG").read().isNull())
        logoPath = QStringLiteral(":/images") + QDir::separator() + QStringLiteral("home_top_company_log.png");
    QPixmap logoPixmap(logoPath);
    // Fits the logo into 230 x 40 without distortion: 460 x 40 becomes 230 x 20. The width matches
    // the fixed width of the logo widget.
    if (!logoPixmap.isNull())
        logoPixmap = logoPixmap.scaled(230, 40, Qt::KeepAspectRatio, Qt::FastTransformation);
    logo->setLogImage(logoPixmap);
    row->addWidget(logo);

    // The order of these five calls gives the buttons their indexes. A button put in between
    // shifts those after it, and with them the button constants and the text arrays of
    // retranslateTheUI().
    addPageButton(bar, "videoButton", &MainWidget::slot_btnLivingVideoClicked, tr("Play"), tr("Live video"),
                  "home_top_play.png");
    addPageButton(bar, "recordButton", &MainWidget::slot_btnPlayBackClicked, tr("Playback"), tr("Playback"),
                  "btn_localrecord_40.png");
    addPageButton(bar, "localSettingButton", &MainWidget::slot_btnLocalSettingClicked, tr("Local settings"),
                  tr("Local settings"), "btn_set_40.png");
    addPageButton(bar, "PlanRecordButton", &MainWidget::slot_btnPlanRecordClicked, tr("Plan record"),
                  tr("Plan record settings"), "btn_planrecord_40.png");
    addPageButton(bar, "LockScreenButton", &MainWidget::slot_btnLockScreenClicked, tr("Lock screen"),
                  tr("Lock screen"), "btn_lock_40.png");

    // Takes up the free width, which keeps the clock at the right end of the bar.
    row->addItem(new QSpacerItem(0, 0, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    auto* clock = new ZQ_TimerWidget(bar);
    clock->setObjectName(QStringLiteral("timerWidget"));
    row->addWidget(clock);
    return bar;
}

// The texts go to the buttons by position, so both arrays must follow the order in which
// LoadTitleBar() adds them. The bound of 5 is the arrays' length and keeps a sixth button from
// reading past them.
void MainWidget::retranslateTheUI()
{
    const QString titles[] = {tr("Play"), tr("Playback"), tr("Local settings"), tr("Plan record settings"),
                              tr("Lock screen")};
    const QString tips[] = {tr("Live video"), tr("Playback"), tr("Local settings"), tr("Plan record settings"),
                            tr("Lock screen")};
    for (int i = 0; i < m_topButtons.size() && i < 5; ++i) {
        m_topButtons[i]->setTitle(titles[i]);
        m_topButtons[i]->setToolTip(tips[i]);
    }
}

// ---- Pages

void MainWidget::AddWatchVideoWnd()
{
    if (m_pStackedWidget == nullptr)
        return;
    // A page that was taken out of the stack is still alive and is put back as it is, not built
    // again. The other Add methods work the same way.
    if (m_pWatchVideoWnd == nullptr)
        m_pWatchVideoWnd = new ZQ_WatchVideoWnd(this);
    m_pStackedWidget->addWidget(m_pWatchVideoWnd);
}

void MainWidget::AddPlayBackWnd()
{
    if (m_pStackedWidget == nullptr)
        return;
    if (m_pPlayBackWnd == nullptr)
        m_pPlayBackWnd = new ZQ_PlayBackWnd(this);
    m_pStackedWidget->addWidget(m_pPlayBackWnd);
}

void MainWidget::AddLocalSetWnd()
{
    if (m_pStackedWidget == nullptr)
        return;
    if (m_pLocalSetWnd == nullptr)
        m_pLocalSetWnd = new ZQ_LocalSetWnd(this);
    m_pStackedWidget->addWidget(m_pLocalSetWnd);
}

void MainWidget::AddMapWnd()
{
    if (m_pStackedWidget == nullptr)
        return;
    if (m_pMapWnd == nullptr)
        m_pMapWnd = new ZQ_MapWnd(this);
    m_pStackedWidget->addWidget(m_pMapWnd);
}

// Takes the page out of the stack but does not destroy it: removeWidget() hides the window and
// leaves its ownership alone, and the pointer stays set. The pages behind it move down one index.
// The same holds for the three methods below.
void MainWidget::DeleteWatchVideoWnd()
{
    if (m_pStackedWidget != nullptr && m_pWatchVideoWnd != nullptr)
        m_pStackedWidget->removeWidget(m_pWatchVideoWnd);
}

void MainWidget::DeletePlayBackWnd()
{
    if (m_pStackedWidget != nullptr && m_pPlayBackWnd != nullptr)
        m_pStackedWidget->removeWidget(m_pPlayBackWnd);
}

void MainWidget::DeleteLocalSetWnd()
{
    if (m_pStackedWidget != nullptr && m_pLocalSetWnd != nullptr)
        m_pStackedWidget->removeWidget(m_pLocalSetWnd);
}

void MainWidget::DeleteMapWnd()
{
    if (m_pStackedWidget != nullptr && m_pMapWnd != nullptr)
        m_pStackedWidget->removeWidget(m_pMapWnd);
}

// Changes the page only. Like the other Show methods it neither asks for the lock nor touches the
// buttons' look; that is up to the caller.
void MainWidget::ShowLiveVideoPage()
{
    if (m_pStackedWidget != nullptr)
        m_pStackedWidget->setCurrentIndex(LivePage);
}

void MainWidget::ShowPlayBackPage()
{
    if (m_pStackedWidget != nullptr)
        m_pStackedWidget->setCurrentIndex(PlaybackPage);
    // Refreshes the device trees on every showing, so that changes made while another page was in
    // front appear.
    if (m_pPlayBackWnd != nullptr)
        m_pPlayBackWnd->slot_updateDeviceList();
}

void MainWidget::ShowLocalSetPage()
{
    if (m_pStackedWidget != nullptr)
        m_pStackedWidget->setCurrentIndex(LocalSettingsPage);
}

void MainWidget::ShowMapPage()
{
    if (m_pStackedWidget != nullptr)
        m_pStackedWidget->setCurrentIndex(MapPage);
}

// Usually runs inside a button's sig_Clicked(). On a press the button checks itself again after
// the slots have returned, so only the clearing done on the release lasts.
void MainWidget::ClearAllTopButtonColor()
{
    for (CTopBigButton* button : m_topButtons)
        button->setChecked(false);
}

// Takes the window's contents down for good. The destructor does not do this, so it has to be
// called separately. The pointers are set to null because slots and timers that still arrive test
// them.
void MainWidget::clearResource()
{
    // Pages first: their cells stop the video they show and let go of the cameras.
    delete m_pWatchVideoWnd;
    m_pWatchVideoWnd = nullptr;
    delete m_pPlayBackWnd;
    m_pPlayBackWnd = nullptr;
    delete m_pLocalSetWnd;
    m_pLocalSetWnd = nullptr;
    delete m_pMapWnd;
    m_pMapWnd = nullptr;
    // The stack goes after its pages: it is their parent, so deleting it first would destroy them
    // too and leave the page pointers dangling for the deletes above.
    delete m_pStackedWidget;
    m_pStackedWidget = nullptr;
    // Then the cameras, before the SDK under them: recordings finished whole, streams and talk
    // stopped, sessions closed (each call bounded by the camera).
    ZQ_DeviceManger::instance()->release();
    ZQ_Camera::deInitSDK();
}

// ---- Page buttons

void MainWidget::selectPage(int buttonIndex, int pageIndex)
{
    const bool locked = isLockedScreen();
    // Done even when locked. The press then checks the button after this slot, and the release
    // comes through here again and unchecks it, so a click on a locked screen leaves no button
    // selected and the page unchanged.
    ClearAllTopButtonColor();
    if (locked)
        return;
    // Only the upper end is tested; the index must not be negative.
    if (buttonIndex < m_topButtons.size())
        m_topButtons[buttonIndex]->setChecked(true);
    if (m_pStackedWidget != nullptr)
        m_pStackedWidget->setCurrentIndex(pageIndex);
}

void MainWidget::slot_btnLivingVideoClicked() { selectPage(LiveButton, LivePage); }

void MainWidget::slot_btnLocalSettingClicked() { selectPage(LocalSettingsButton, LocalSettingsPage); }

void MainWidget::slot_btnPlayBackClicked()
{
    selectPage(PlaybackButton, PlaybackPage);
    // selectPage() does not report whether the lock stopped it, so the lock is asked for again
    // before the trees are refreshed.
    if (!ZQ_AppManager::Instance()->IsScreenLocked() && m_pPlayBackWnd != nullptr)
        m_pPlayBackWnd->slot_updateDeviceList();
}

// Whether the page-button slot now running answers the release half of a click.
bool MainWidget::isButtonRelease() const
{
    // Without a signal there is no sender: a plain call gives null here and counts as a press, so
    // the action runs.
    const auto* button = qobject_cast<const CTopBigButton*>(sender());
    return button != nullptr && button->isReleasing();
}

// The plan and lock actions open a modal window, so they run once per click, on its press: the
// release that follows once the window closed would otherwise open it a second time. That release
// still meets the lock guard and unchecks the buttons.
void MainWidget::slot_btnPlanRecordClicked()
{
    const bool locked = isLockedScreen();
    ClearAllTopButtonColor();
    if (!locked && !isButtonRelease() && m_pWatchVideoWnd != nullptr)
        m_pWatchVideoWnd->slot_btnLocalPlanRecordClicked();
}

void MainWidget::slot_btnLockScreenClicked()
{
    const bool locked = isLockedScreen();
    ClearAllTopButtonColor();
    if (!locked && !isButtonRelease() && m_pWatchVideoWnd != nullptr)
        m_pWatchVideoWnd->slot_btnLockAppClicked();
}

// Like its counterpart for stopping, this leaves page and buttons as they are; the live page does
// the work even while another page is in front.
void MainWidget::slot_btnStartAllClicked()
{
    if (isLockedScreen())
        return;
    if (m_pWatchVideoWnd != nullptr)
        m_pWatchVideoWnd->slot_btnPlayAllClicked();
}

void MainWidget::slot_btnStopAllClicked()
{
    if (isLockedScreen())
        return;
    if (m_pWatchVideoWnd != nullptr)
        m_pWatchVideoWnd->slot_btnStopAllClicked();
}

void MainWidget::slot_btnMapClicked()
{
    if (isLockedScreen())
        return;
    ClearAllTopButtonColor();
    // The title bar has no button for the map, so the one at PlanButton takes the selected look
    // while the map is shown.
    if (m_topButtons.size() > PlanButton)
        m_topButtons[PlanButton]->setChecked(true);
    ShowMapPage();
}

// Opens the map page, with the same lock guard.
void MainWidget::slot_btnCloudLoginClicked() { slot_btnMapClicked(); }

// ---- Showing and automatic play

void MainWidget::slot_showWnd()
{
    show();
    if (!ZQ_AppManager::isAutoPlay())
        return;
    ZQ_AppManager::Instance()->showTipDlg(tr("All connnected devices will be played automatically."));
    // One single shot per entry, so PlayAllVideo() runs several times and meets cameras that an
    // earlier round has already started. The shots are bound to this window and lapse if it is
    // destroyed first.
    for (int delay : kAutoPlayDelaysMs)
        QTimer::singleShot(delay, this, &MainWidget::slot_autoPlayAllVideo);
}

void MainWidget::slot_autoPlayAllVideo()
{
    qDebug() << "MainWidget: automatic play of the connected cameras";
    // A shot can still arrive after clearResource() has deleted the page; the null test catches
    // it.
    if (m_pWatchVideoWnd != nullptr)
        m_pWatchVideoWnd->PlayAllVideo();
}

// ---- Events

void MainWidget::closeEvent(QCloseEvent* event)
{
    // The lock comes before the question: a locked window stays open without asking. Ignoring the
    // event is what tells Qt to keep the window.
    if (isLockedScreen()) {
        event->ignore();
        return;
    }
    // Every answer but Ok, closing the box included, keeps the program running.
    if (ZQ_AppManager::ShowMessageBoxQuesion(tr("Are you sure to quit app?")) != ZQ_UiServices::kOk) {
        event->ignore();
        return;
    }
    // Video is stopped only once the user has agreed. The pages and cameras themselves stay until
    // clearResource().
    MainWidget* app = ZQ_AppManager::App();
    if (app != nullptr && app->getWatchVideoWnd() != nullptr)
        app->getWatchVideoWnd()->StopAllVideo();
    event->accept();
    QWidget::closeEvent(event);
}

// While the screen is locked the release ends here and is not handed on.
void MainWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!isLockedScreen())
        QWidget::mouseReleaseEvent(event);
}

void MainWidget::keyPressEvent(QKeyEvent* event)
{
    qDebug() << "MainWidget: key" << event->key();
    QWidget::keyPressEvent(event);
}

void MainWidget::changeEvent(QEvent* event)
{
    // Qt sends this when a translator is installed or removed. Button texts are stored as finished
    // strings, so they must be set anew.
    if (event->type() == QEvent::LanguageChange)
        retranslateTheUI();
    QWidget::changeEvent(event);
}

// These overrides call QWidget's handlers directly and so pass over those of the immediate base,
// CCustomizedWidget. Whatever that class does in them does not happen for the main window.
void MainWidget::mousePressEvent(QMouseEvent* event) { QWidget::mousePressEvent(event); }
void MainWidget::mouseDoubleClickEvent(QMouseEvent* event) { QWidget::mouseDoubleClickEvent(event); }
void MainWidget::mouseMoveEvent(QMouseEvent* event) { QWidget::mouseMoveEvent(event); }
void MainWidget::enterEvent(QEvent* event) { QWidget::enterEvent(event); }
void MainWidget::leaveEvent(QEvent* event) { QWidget::leaveEvent(event); }
void MainWidget::resizeEvent(QResizeEvent* event) { QWidget::resizeEvent(event); }
void MainWidget::showEvent(QShowEvent* event) { QWidget::showEvent(event); }
void MainWidget::hideEvent(QHideEvent* event) { QWidget::hideEvent(event); }
