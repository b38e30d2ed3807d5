/*
 * Shows one camera's live picture in a cell, with a control bar, move arrows and short tips over
 * it. Camera signals are matched against the bound camera; a picture then goes into m_latest, a
 * draw is scheduled, and that draw takes what m_latest holds by then. Clicks go to m_pController,
 * whose state slot_updateUI reads back to set the buttons and texts. Device messages come while
 * the library's thread waits, so they store values and raise queued signals carrying the camera
 * and m_nBinding, and the slots drop those of an earlier binding. setCamera comes before a start,
 * and stopping comes before slot_removeCamera, as both need the camera.
 */
#include "liveview/ZQ_RGBVideoPlayer.h"

#include <QAction>
#include <QCursor>
#include <QDebug>
#include <QDir>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cstring>

#include "camera/ZQ_Camera.h"
#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_TimerSource.h"
#include "core/utils/ZQ_Utils.h"
#include "liveview/ZQ_DrawTick.h"
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_LivePageLink.h"
#include "liveview/ZQ_MenuButton.h"
#include "liveview/ZQ_MonitorTopWgt.h"
#include "liveview/ZQ_OverlayWidgets.h"
#include "liveview/ZQ_YUVFrameHolder.h"
#include "widgets/WCustomTipWgt.h"
#include "widgets/ZQ_BuiltInResources.h"
#include "widgets/ZQ_DragPayload.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

// Null means the built-in Qt timers of timerSource(). The pointer is not owned here, so the source
// set must outlive its use by the cells.
ZQ_TimerSource* g_timers = nullptr;

// The tips' clock: whichever source the cells use when a tip is shown or cancelled.
class CurrentCellTimers : public ZQ_TimerSource {
public:
    // The source is looked up at the call and not stored, so a tip widget that was given
    // g_tipTimers once still follows a later setTimerSource().
    uint64_t start(int ms, QObject* context, std::function<void()> fn) override
    {
        return ZQ_RGBVideoPlayer::timerSource()->start(ms, context, std::move(fn));
    }
    void cancel(uint64_t id) override { ZQ_RGBVideoPlayer::timerSource()->cancel(id); }
};
// One object of static lifetime serves the tips of all cells, so the address handed to a tip
// widget stays valid as long as the widget lives.
CurrentCellTimers g_tipTimers;

// The number is the button's identity, not its place: it makes the map key "button_N" and picks
// the button in the slots. The snap button stands second in the bar but is number 3. The fallback
// is the resource prefix handed on with the picture's name.
struct ButtonDef {
    const char* objectName;
    int number;
    const char* picture;
    const char* fallback;
};
// Layout order, left to right.
const ButtonDef kButtons[] = {
    {"btnPlayVideo", 0, "rgbvideoplayer_btnVideo.png", ":/resource/Res/image/1/"},
    {"btnSnapPicture", 3, "rgbvideoplayer_btnSnap.png", ":/resource/Res/image/1/"},
    {"btnRecordVideo", 4, "rgbvideoplayer_btnRecord.png", ":/resource/Res/image/1/"},
    {"btnListen", 1, "rgbvideoplayer_btnAudio.png", ":/resource/Res/image/1/"},
    {"btnTalk", 2, "rgbvideoplayer_btnTalk.png", ":/resource/Res/image/1/"},
    {"btnInfrate", 5, "rgbvideoplayer_btnIRed.png", ":/resource/Res/image/1/"},
    {"btnHFlip", 6, "rgbvideoplayer_btnHFlip.png", ":/html/images/"},
    {"btnVFlip", 7, "rgbvideoplayer_btnVFlip.png", ":/resource/Res/image/1/"},
    {"btnVideoQuality", 8, "rgbvideoplayer_btnResolution.png", ":/html/images/"},
};

// Gives a pointer into the static table, which callers may keep, or null for a number that is not
// in it.
const ButtonDef* buttonDef(int number)
{
    for (const ButtonDef& b : kButtons)
        if (b.number == number)
            return &b;
    return nullptr;
}

// The picture file of a control-bar button: "_pressed" before ".png" for the selected look.
QString buttonPictureName(const char* picture, bool selected)
{
    QString name = QLatin1String(picture);
    if (selected)
        name.replace(QLatin1String(".png"), QLatin1String("_pressed.png"));
    return name;
}

// The index is the resolution code the camera uses, so the order is fixed and not by size: 480P is
// code 2 and 360P is code 3. Sorting the list would send and show the wrong resolution.
const char* const kResoTexts[] = {"120P", "240P", "480P", "360P", "720P", "960P", "1080P", "1296P"};

// Decides whether startPlayVideo and enterEvent offer the arrows, and in enterEvent the control
// bar too. It does not test for null, so callers check the camera first.
bool loginMayMove(ZQ_Camera* camera)
{
    const int role = camera->getLoginUserRole();
    return role == 1 || role == 2;
}

// An RGB24 picture over a frame's bytes that holds a reference to them: the bytes of a taken frame
// are never written again (a newer frame gets bytes of its own), so the picture can be kept, for a
// redraw at a new size or a snapshot, without copying it.
QImage sharedRgb24Image(const QByteArray& bytes, int width, int height)
{
    // Copying the QByteArray only adds a reference to the same bytes; the image's cleanup function
    // deletes this copy when the last QImage sharing it goes.
    auto* hold = new QByteArray(bytes);
    // The row length is given because QImage otherwise expects rows padded to 4 bytes: at width
    // 322 a packed row has 966 bytes and a padded one 968, which would slant the picture. The
    // const pointer makes the image read-only, so a write to it makes a copy first and leaves the
    // frame alone.
    return QImage(reinterpret_cast<const uchar*>(hold->constData()), width, height, width * 3, QImage::Format_RGB888,
                  [](void* p) { delete static_cast<QByteArray*>(p); }, hold);
}

}  // namespace

// ---- Process-wide settings -----------------------------------------------------------------------

void ZQ_RGBVideoPlayer::setLivePage(ZQ_LivePageLink* page)
{
    ZQ_CellController::setLivePage(page);
}

// A timer's id means something only to the source that gave it, so change the source while no
// timer of a cell or tip is pending. Null goes back to the Qt timers.
void ZQ_RGBVideoPlayer::setTimerSource(ZQ_TimerSource* source)
{
    g_timers = source;
}

ZQ_TimerSource* ZQ_RGBVideoPlayer::timerSource()
{
    if (g_timers != nullptr)
        return g_timers;
    // Built at the first call that needs it, so a program that sets its own source beforehand
    // never creates it.
    static ZQ_QtTimerSource qtTimers;
    return &qtTimers;
}

void ZQ_RGBVideoPlayer::setRelayLimitMs(int ms)
{
    ZQ_CellController::setRelayLimitMs(ms);
}

// ---- Rules without widgets -----------------------------------------------------------------------

ZQ_RGBVideoPlayer::Geometry ZQ_RGBVideoPlayer::computeGeometry(int W, int H)
{
    // Works on plain numbers so that it can be checked without a widget. The button size s is nine
    // tenths of the width shared among the buttons, rounded down and capped at kMaxButtonSize; the
    // bar, the resolution button and the tip are sized from it.
    Geometry g;
    const int c = int(W * 0.9);
    const int n = kButtonCount;
    const int s = std::min(c / n, int(kMaxButtonSize));
    // One button size more than the count, because the resolution button takes one and a half
    // sizes where the others take one.
    const int t = (n + 1) * s;
    const int b = std::min(c, t);
    g.buttonSize = s;
    g.bar = W > t ? QSize(b, s) : QSize(b + s, s);
    g.resolutionButton = QSize(int(s * 1.5), s);
    int vw = 0, vh = 0;
    // The picture is fitted to the width first, less 4 pixels for the border: 640 x 480 gives 636
    // x 357 (5724 / 16, rounded down). In a cell that is not wider than high, 9/16 of the width
    // fits the height, so that case needs no second test.
    if (W > H) {
        vw = W - 4;
        vh = 9 * (W - 4) / 16;
        // Too high for the cell, so the height leads and the width follows. For 1000 x 300 the
        // first try gives 996 x 560; the picture becomes 296 high and 16 * 296 / 9 = 526 wide.
        if (vh > H) {
            vh = H - 4;
            vw = 16 * (H - 4) / 9;
        }
    } else {
        vw = W - 4;
        vh = 9 * (W - 4) / 16;
    }
    // Centred by halving what is left over: 636 x 357 in a 640 x 480 cell starts at (2, 61).
    g.video = QRect((W - vw) / 2, (H - vh) / 2, vw, vh);
    g.tip = QRect(20, H - 2 * s, b, s);
    return g;
}

QString ZQ_RGBVideoPlayer::getResoText(int code)
{
    // The code comes from the camera's record or its list of supported resolutions, so one outside
    // the table gives an empty text instead of a read past the end.
    if (code < 0 || code >= int(sizeof(kResoTexts) / sizeof(kResoTexts[0])))
        return QString();
    return QString::fromLatin1(kResoTexts[code]);
}

// The reverse of getResoText, by exact match: "720P" gives 4. A text that matches nothing gives 0,
// which is also the code of 120P, so a caller that must tell them apart has to check the text
// itself.
int ZQ_RGBVideoPlayer::getResoByItemText(const QString& text)
{
    for (int i = 0; i < int(sizeof(kResoTexts) / sizeof(kResoTexts[0])); ++i)
        if (text == QLatin1String(kResoTexts[i]))
            return i;
    return 0;
}

bool ZQ_RGBVideoPlayer::frameLengthOk(int kind, int len, int w, int h)
{
    // The sides are limited before they are multiplied, and an empty or negative length is refused
    // here, so the sums below work with positive numbers.
    if (w <= 0 || h <= 0 || w > ZQ_YUVFrameHolder::kMaxSide || h > ZQ_YUVFrameHolder::kMaxSide || len <= 0)
        return false;
    // Kind 2 needs one and a half bytes a pixel and kind 3 needs three: 640 x 480 is 307200
    // pixels, so at least 460800 or 921600 bytes. A longer buffer passes, a shorter one would be
    // read past its end. The 64-bit product keeps large sides from overflowing an int.
    const int64_t pixels = int64_t(w) * int64_t(h);
    if (kind == 2)
        return int64_t(len) >= pixels * 3 / 2;
    if (kind == 3)
        return int64_t(len) >= pixels * 3;
    return false;
}

bool ZQ_RGBVideoPlayer::readStatusCode(const char* msg, int len, int* code)
{
    // The first four bytes hold the code in the machine's own byte order; anything after them is
    // ignored. On false *code is left as it was.
    if (msg == nullptr || len < 4)
        return false;
    int32_t v = 0;
    // Copied rather than read through a cast pointer, since the message bytes need not be aligned
    // for a 32-bit integer.
    std::memcpy(&v, msg, 4);
    *code = v;
    return true;
}

bool ZQ_RGBVideoPlayer::readTalkReply(const char* msg, int len, int* reply)
{
    // One byte is enough. It is taken as signed char because plain char is unsigned on some
    // platforms: the byte 0xFF then reads as -1 everywhere, not as 255 on some.
    if (msg == nullptr || len < 1)
        return false;
    *reply = int(static_cast<signed char>(msg[0]));
    return true;
}

QString ZQ_RGBVideoPlayer::uniqueSnapPath(const QString& basePath)
{
    // The name asked for is used while it is free; otherwise a number is added before the ending,
    // from 2 up: shot.png, shot_2.png, shot_3.png, to shot_999.png.
    if (!QFileInfo::exists(basePath))
        return basePath;
    const QString stem = basePath.endsWith(QLatin1String(".png")) ? basePath.left(basePath.size() - 4) : basePath;
    for (int i = 2; i < 1000; ++i) {
        const QString candidate = stem + QStringLiteral("_%1.png").arg(i);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    // The numbers up to 999 are used up, so the taken name comes back; the result is therefore not
    // a promise that no such file exists.
    return basePath;
}

// ---- Construction --------------------------------------------------------------------------------

ZQ_RGBVideoPlayer::ZQ_RGBVideoPlayer(int index, QWidget* parent)
    : CCustomizedWidget(parent, Qt::WindowFlags()), m_nIndex(index)
{
    setObjectName(QStringLiteral("ZQ_RGBVideoPlayer"));
    setMouseTracking(true);
    // Created before the child widgets and the first slot_updateUI(), because painting, resizing,
    // hiding and the button slots use the controller without testing it.
    m_pController = std::make_unique<ZQ_CellController>(this);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setSpacing(0);
    // Placed by hand at the 16:9 rectangle of the geometry rule, not in the layout.
    m_pVideoWidget = new ZQVideoWidget(this);
    buildControlBar();
    m_pTopWgt = new ZQ_MonitorTopWgt(this);
    connect(m_pTopWgt, &ZQ_MonitorTopWgt::sig_buttonPressed, this, &ZQ_RGBVideoPlayer::slot_topWidgetButtonPressed);
    connect(m_pTopWgt, &ZQ_MonitorTopWgt::sig_buttonReleased, this,
            &ZQ_RGBVideoPlayer::slot_topWidgetButtonReleased);
    // The stretch factors 20 and 1 leave nearly the whole height to the top widget and a narrow
    // strip at the bottom to the control bar added below.
    m_pLayout->addWidget(m_pTopWgt, 20);
    m_pTipWgt = new WCustomTipWgt(QString(), QString(), QString(), this);
    m_pTipWgt->showTitle(false);
    m_pTipWgt->showDetail(false);
    m_pTipWgt->setTimerSource(&g_tipTimers);
    m_pTipWgt->move((width() - m_pTipWgt->width()) / 2, height() - m_pTipWgt->height() - 40);
    m_pLayout->addWidget(m_pControlBar, 1);
    m_pControlBar->hide();
    // A child hidden by its own call stays hidden when its parent is shown, so the infrared button
    // does not come up with the control bar.
    m_mapButtons.value(QStringLiteral("button_5"))->hide();
    m_pTipWgt->hide();

    m_pTopWgt->showIcon(false);
    ZQ_Utils::SetWidgetCSSStyle(this, getStyleDir() + QDir::separator() + "rgb_video_player.css", true);

    m_pControlBar->hide();
    m_pTopWgt->showPTZ(false);
    connectInternal();
    // No camera is bound yet, so this first refresh takes the empty branch: texts cleared, bar
    // hidden.
    slot_updateUI();
    setAcceptDrops(true);

    // The page must agree with the kinds slot_receiveOneVideoFrame lets through: page 0 goes with
    // RGB frames, page 1 with YUV frames. startVideo chooses again in case the setting has changed
    // since.
    m_pVideoWidget->ShowPageType(ZQ_AppManager::Instance()->isAllowRGB() ? 0 : 1);
}

ZQ_RGBVideoPlayer::~ZQ_RGBVideoPlayer()
{
    // A held arrow ends with the camera that started it.
    m_pController.reset();
}

// Makes the buttons in table order and files each under its number; the connections and tool tips
// after the loop find them there, so they must come after it.
void ZQ_RGBVideoPlayer::buildControlBar()
{
    m_pControlBar = new QWidget(this);
    m_pControlBar->setObjectName(QStringLiteral("VideoPlayerMenuControlBarBgWidget"));
    m_pControlLayout = new QHBoxLayout(m_pControlBar);
    m_pControlLayout->setContentsMargins(0, 0, 0, 0);
    m_pControlLayout->setSpacing(0);
    for (const ButtonDef& def : kButtons) {
        QPushButton* button = nullptr;
        // The resolution button opens a menu, so it needs its own type and is connected through
        // triggered and not through clicked. It is kept in m_pBtnResolution as well as in the map.
        if (def.number == 8) {
            m_pBtnResolution = new ZQ_MenuButton(QStringLiteral("480P"), m_pControlBar);
            button = m_pBtnResolution;
        } else {
            button = new QPushButton(m_pControlBar);
        }
        button->setObjectName(QLatin1String(def.objectName));
        ZQ_OverlayPaintCache::install(button);  // over the picture: drawn from what it kept
        m_pControlLayout->addWidget(button);
        m_mapButtons.insert(QStringLiteral("button_%1").arg(def.number), button);
    }
    connect(button(0), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnPlayVideoClicked);
    connect(button(3), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnSnapClicked);
    connect(button(4), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnRecordClicked);
    connect(button(1), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnAudioClicked);
    connect(button(2), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnTalkClicked);
    connect(button(5), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnIredClicked);
    connect(button(6), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnHorFlipClicked);
    connect(button(7), &QPushButton::clicked, this, &ZQ_RGBVideoPlayer::slot_btnVFlipClicked);
    connect(m_pBtnResolution, &ZQ_MenuButton::triggered, this, &ZQ_RGBVideoPlayer::slot_onTriggeredQuality);

    button(0)->setToolTip(tr("Start or stop video"));
    button(3)->setToolTip(tr("Snap one picture"));
    button(4)->setToolTip(tr("Start or stop record"));
    button(1)->setToolTip(tr("Start or stop listen"));
    button(2)->setToolTip(tr("Start or stop talk"));
    button(5)->setToolTip(tr("Start or stop infrate"));
    button(6)->setToolTip(tr("Horizontal mirror flip"));
    button(7)->setToolTip(tr("Vertical mirror flip"));
    button(8)->setToolTip(tr("Switch the resolution"));
    for (int i = 0; i < kButtonCount; ++i)
        setButtonSelected(i, false);
}

// The connections are queued although sender and receiver are the same object. The signals are
// raised while the device library's thread waits for slot_recevieMsgCallBack to return; queued,
// their work runs on a later turn of the event loop. They are delivered in the order raised, which
// dealConnected relies on to recover before it refreshes.
void ZQ_RGBVideoPlayer::connectInternal()
{
    connect(this, &ZQ_RGBVideoPlayer::sig_showOpenGLWidget, this, &ZQ_RGBVideoPlayer::showOpenGLWidget,
            Qt::QueuedConnection);
    connect(this, &ZQ_RGBVideoPlayer::sig_updateUI, this, &ZQ_RGBVideoPlayer::slot_updateUI, Qt::QueuedConnection);
    connect(this, &ZQ_RGBVideoPlayer::sig_stopAllActionForDisconnect, this,
            &ZQ_RGBVideoPlayer::slot_stopAllActionForDisconnect, Qt::QueuedConnection);
    connect(this, &ZQ_RGBVideoPlayer::sig_recoverAllActionFroReconnect, this,
            &ZQ_RGBVideoPlayer::slot_recoverAllActionFroReconnect, Qt::QueuedConnection);
    connect(this, &ZQ_RGBVideoPlayer::sig_talkResp, this, &ZQ_RGBVideoPlayer::slot_talkResp, Qt::QueuedConnection);
    connect(this, &ZQ_RGBVideoPlayer::sig_cameraConnectStatusChanged, this,
            &ZQ_RGBVideoPlayer::slot_cameraConnectStatusChanged, Qt::QueuedConnection);
    connect(this, &ZQ_RGBVideoPlayer::sig_updateUIText, this, &ZQ_RGBVideoPlayer::slot_updateUIText,
            Qt::QueuedConnection);
    connect(this, &ZQ_RGBVideoPlayer::sig_updateFPS, this, &ZQ_RGBVideoPlayer::slot_updateFPS, Qt::QueuedConnection);
}

QPushButton* ZQ_RGBVideoPlayer::button(int number) const
{
    // An unknown number gives null. The calls in buildControlBar and slot_translateLanguage use
    // numbers from the table, so they do not test for it.
    return m_mapButtons.value(QStringLiteral("button_%1").arg(number), nullptr);
}

// ---- Binding -------------------------------------------------------------------------------------

ZQ_Camera* ZQ_RGBVideoPlayer::getCamera() const
{
    return m_pCamera.data();
}

bool ZQ_RGBVideoPlayer::sameBinding(ZQ_Camera* camera, quint64 binding) const
{
    // The number is compared as well as the pointer. A camera bound as 4, removed (5) and bound
    // again (6) has the same pointer, yet a signal queued under 4 belongs to the earlier binding
    // and must be dropped. The pointer is only compared, never followed, so it may be that of a
    // deleted camera.
    return m_pCamera && m_pCamera.data() == camera && m_nBinding == binding;
}

void ZQ_RGBVideoPlayer::setCamera(ZQ_Camera* camera)
{
    // Dropped even when the same camera is set again, since connecting twice would deliver each
    // frame and message twice.
    if (m_pCamera)
        disconnect(m_pCamera, nullptr, this, nullptr);
    // Ended before m_pCamera changes, while the camera being moved is still the bound one. Setting
    // the same camera again lets its move go on.
    if (m_pController->ptzCamera() != nullptr && m_pController->ptzCamera() != camera)
        m_pController->endPTZHold();
    m_pCamera = camera;
    // From here on signals and timers still queued for the previous binding fail sameBinding, and
    // clearing m_latest keeps a frame of the old camera from being drawn under the new one.
    ++m_nBinding;
    m_latest.clear();
    if (!camera)
        return;
    takeRecord();
    connect(camera, &ZQ_Camera::sig_deviceStatusChange, this, &ZQ_RGBVideoPlayer::slot_deviceStatusChange);
    connect(camera, &ZQ_Camera::sig_receiveFPSValue, this, &ZQ_RGBVideoPlayer::slot_receiveFPSValue);
    connect(camera, &ZQ_Camera::sig_receiveOneVideoFrame, this, &ZQ_RGBVideoPlayer::slot_receiveOneVideoFrame);
    connect(camera,
            QOverload<const QString&, const QImage&, int, const char*, int, int, int, int, int, int, int,
                      void*>::of(&ZQ_Camera::sig_getOneImage),
            this, &ZQ_RGBVideoPlayer::slot_getOneImage);
    // The sender waits until the slot returns, so the message pointer stays valid for the whole
    // call. Qt deadlocks when such a signal is raised in the receiver's own thread, so the camera
    // must raise it from another one.
    connect(camera, &ZQ_Camera::sig_recevieMsgCallBack, this, &ZQ_RGBVideoPlayer::slot_recevieMsgCallBack,
            Qt::BlockingQueuedConnection);
    connect(camera, &ZQ_Camera::sig_updateCameraInfo, this, &ZQ_RGBVideoPlayer::slot_didUpdateCameraInfo);
    slot_getCameraActionStatus();
}

void ZQ_RGBVideoPlayer::slot_removeCamera()
{
    // Only unbinds: a running video goes on in the camera. slot_stopAllAction stops first and then
    // calls this.
    if (m_pCamera)
        disconnect(m_pCamera, nullptr, this, nullptr);
    m_pController->endPTZHold();
    m_pCamera = nullptr;
    ++m_nBinding;
    m_latest.clear();
    m_sCameraName.clear();
}

// Needs a bound camera; the callers test for it. The resolution goes into the controller's state,
// where slot_updateReso reads it, so slot_updateUI calls this before that.
void ZQ_RGBVideoPlayer::takeRecord()
{
    const ZQ_DeviceInfo info = m_pCamera->getDeviceInfo();
    m_sCameraName = info.name;
    m_bP2P = info.isp2p != 0;
    m_pController->state().resolution = info.video_reso;
}

void ZQ_RGBVideoPlayer::slot_didUpdateCameraInfo(void* pUser)
{
    if (m_pCamera && pUser == m_pCamera.data())
        emit sig_updateUI();
}

void ZQ_RGBVideoPlayer::slot_getCameraActionStatus()
{
    m_pController->readState();
}

void ZQ_RGBVideoPlayer::slot_getCameraFlipValue()
{
    m_pController->readFlip();
}

bool ZQ_RGBVideoPlayer::isHasCameraPlaying()
{
    if (!m_pCamera)
        return false;
    // A reference, so the question also refreshes the stored video state that the frame and paint
    // code go by. Any status other than 1 counts as not playing.
    int& video = m_pController->state().video;
    video = m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO);
    return video == 1;
}

// ---- Video ---------------------------------------------------------------------------------------

bool ZQ_RGBVideoPlayer::startVideo()
{
    if (!m_pCamera)
        return false;
    ZQ_Camera* cam = m_pCamera;
    // A result below 1 is a failure: no signal is raised and nothing in the cell has changed yet.
    if (cam->startVideo() < 1)
        return false;
    emit sig_videoStatusChanged(m_nIndex, this);
    cam->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    slot_getCameraActionStatus();
    m_pController->armRelayLimit();
    takeRecord();
    m_pTopWgt->setCameraName(m_sCameraName);
    // Frames are dropped while this is 0 and drawn only while it is 1, so it is set at once and
    // does not wait for the next status signal.
    m_pController->state().video = 1;
    updateTheMenu();
    m_pTopWgt->showIcon(false);
    // stopVideo hid the picture widget; with the flag down the first frame drawn raises
    // sig_showOpenGLWidget and brings it back.
    m_bPictureShown = false;
    refreshLater(500);
    m_pVideoWidget->ShowPageType(ZQ_AppManager::Instance()->isAllowRGB() ? 0 : 1);
    return true;
}

bool ZQ_RGBVideoPlayer::startPlayVideo()
{
    if (!m_pCamera)
        return false;
    const bool ok = startVideo();
    // The camera is tested again because startVideo raises sig_videoStatusChanged, and a receiver
    // may have unbound the cell.
    if (ok && m_pCamera) {
        if (m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1 && loginMayMove(m_pCamera))
            m_pTopWgt->showPTZ(true);
        m_pController->state().video = 1;
        // A new start through here forgets what an earlier outage remembered, so the next outage
        // notes the camera's states afresh.
        m_bOutageRemembered = false;
    }
    slot_updateUI();
    return ok;
}

bool ZQ_RGBVideoPlayer::stopVideo()
{
    if (!m_pCamera)
        return false;
    ZQ_Camera* cam = m_pCamera;
    // Stopping ends a held move and this start's relay limit even when the camera had nothing
    // running any more.
    m_pController->endPTZHold();
    m_pController->cancelRelayLimit();
    // Below 1 the camera had no video to stop, and the rest of the cell is left as it is. This is
    // why stopAllAction stops sound, talk and record again by itself.
    if (cam->stopVideo() < 1)
        return false;
    emit sig_videoStatusChanged(m_nIndex, this);
    cam->stopAudio();
    cam->stopTalk();
    cam->stopRecord();
    // The state goes to 0 and the waiting frame is cleared together: later frames are refused on
    // arrival, and a draw already scheduled finds nothing to take.
    m_pController->state().video = 0;
    m_latest.clear();
    m_pTopWgt->clearUIText();
    m_pControlBar->hide();
    m_pTopWgt->showPTZ(false);
    m_pTopWgt->showIcon(false);
    m_pVideoWidget->hide();
    m_pVideoWidget->OnReadDataYUV(nullptr, 0, 0);
    m_bPictureShown = false;
    update();
    refreshLater(500);
    return true;
}

bool ZQ_RGBVideoPlayer::slot_stopAllAction()
{
    // Stopping needs the camera, so it comes before the removal. The test after it is for a
    // receiver of the stop signal that has already unbound the cell.
    stopAllAction();
    if (m_pCamera)
        slot_removeCamera();
    return true;
}

bool ZQ_RGBVideoPlayer::stopAllAction()
{
    stopVideo();
    // Done even when stopVideo gave up early, since sound, talk or a recording may be running
    // without live video.
    if (m_pCamera) {
        m_pCamera->stopAudio();
        m_pCamera->stopTalk();
        m_pCamera->stopRecord();
        m_pController->state().recording = 0;
    }
    return true;
}

void ZQ_RGBVideoPlayer::refreshLater(int ms)
{
    // The timer's id is not kept, so several refreshes can be pending at once; each only reads the
    // state anew. If the camera has gone by then, slot_updateUI takes its empty branch.
    timerSource()->start(ms, this, [this] { slot_updateUI(); });
}

// The order matters: the controller's state and the camera's record are read first, and the
// buttons and the resolution text are then set from them. Lowering m_bPictureShown makes the next
// frame ask for the picture widget to be shown again.
void ZQ_RGBVideoPlayer::slot_updateUI()
{
    if (m_pCamera) {
        slot_getCameraActionStatus();
        takeRecord();
        m_pTopWgt->setCameraName(m_sCameraName);
        slot_updateButtonStatus();
        slot_updateReso();
        m_bPictureShown = false;
        update();
    } else {
        m_pTopWgt->clearUIText();
        m_pControlBar->hide();
    }
}

void ZQ_RGBVideoPlayer::slot_clearAllUIText()
{
    m_pTopWgt->clearUIText();
    m_pControlBar->hide();
}

void ZQ_RGBVideoPlayer::updateUIStatus()
{
    // A refresh followed by clearing, so the texts and the bar end up hidden even when a camera is
    // bound.
    slot_updateUI();
    m_pTopWgt->clearUIText();
    m_pControlBar->hide();
}

bool ZQ_RGBVideoPlayer::stopWndAudio()
{
    return m_pController->stopListen();
}

bool ZQ_RGBVideoPlayer::stopWndTalk()
{
    return m_pController->stopTalk();
}

bool ZQ_RGBVideoPlayer::startWndRecord(int type)
{
    return m_pController->startRecord(type);
}

bool ZQ_RGBVideoPlayer::stopWndRecord(int type)
{
    return m_pController->stopRecord(type);
}

bool ZQ_RGBVideoPlayer::Contains(const QPoint& point) const
{
    // geometry() is in the parent's coordinates, so the point must be too. right() and bottom()
    // are the last pixels inside: a cell at x 0 with width 100 covers 0 to 99, and its neighbour
    // starts at 100, so no point falls in both.
    const QRect g = geometry();
    return point.x() >= g.left() && point.x() <= g.right() && point.y() >= g.top() && point.y() <= g.bottom();
}

void ZQ_RGBVideoPlayer::slot_resizeTheUI()
{
    resizeTheUI();
}

void ZQ_RGBVideoPlayer::slot_showBordLine(bool bShow)
{
    m_bSelected = bShow;
    update();
}

void ZQ_RGBVideoPlayer::showOpenGLWidget(bool bShow)
{
    m_pVideoWidget->setVisible(bShow);
}

// ---- Frames --------------------------------------------------------------------------------------

void ZQ_RGBVideoPlayer::slot_receiveOneYUVVideoFrame(const char*, int, int, int, int, int, int, void*) {}

void ZQ_RGBVideoPlayer::slot_receiveOneVideoFrame(const QString&, int dataType, const char* data, int nDataLength,
                                                  int nWidth, int nHeight, int, int nNumConnect, int nNumLive,
                                                  int nFPS, void* pUser)
{
    if (!m_pCamera || pUser != m_pCamera.data() || m_bHidden)
        return;
    // Only the kinds the current display mode draws; raw H.264 and SD-card kinds go elsewhere.
    const bool rgb = ZQ_AppManager::Instance()->isAllowRGB();
    // Kind 3 is RGB and kind 2 is YUV; the one that does not match the display mode is dropped
    // here, before any copy is made.
    if (!((dataType == 3 && rgb) || (dataType == 2 && !rgb)))
        return;
    if (!frameLengthOk(dataType, nDataLength, nWidth, nHeight))
        return;
    // The camera's status signal keeps the video state; it comes in order with the frames.
    if (m_pController->state().video == 0) {
        update();
        return;
    }
    // The camera's shared picture is kept by reference until the next one replaces it; bytes that
    // came without one are copied.
    const QByteArray shared = m_pCamera->framePicture();
    // The same address shows that data is the shared picture itself and not other bytes. Only
    // then, and when it holds the whole length, can a reference stand in for a copy.
    const bool keep = shared.constData() == data && shared.size() >= nDataLength;
    if (keep ? m_latest.putShared(dataType, shared, nDataLength, nWidth, nHeight, nNumConnect, nNumLive, nFPS)
             : m_latest.put(dataType, data, nDataLength, nWidth, nHeight, nNumConnect, nNumLive, nFPS))
        scheduleDraw();
}

void ZQ_RGBVideoPlayer::slot_getOneImage(const QString&, const QImage& image, int, const char*, int, int, int, int,
                                         int nNumConnect, int nNumLive, int nFPS, void* pUser)
{
    // The same gates as for raw frames apply, except for the display mode and the byte length: a
    // decoded image has neither to check.
    if (!m_pCamera || pUser != m_pCamera.data() || m_bHidden)
        return;
    if (m_pController->state().video == 0) {
        update();
        return;
    }
    if (image.isNull())
        return;
    if (m_latest.putImage(image, nNumConnect, nNumLive, nFPS))
        scheduleDraw();
}

void ZQ_RGBVideoPlayer::setDrawTick(ZQ_DrawTick* tick)
{
    m_pDrawTick = tick;
}

void ZQ_RGBVideoPlayer::scheduleDraw()
{
    // With a tick the draw waits for its turn there; without one it is posted to the event loop.
    // In both cases the frame is not drawn inside the camera's signal, and drawPendingFrame takes
    // what is stored when it runs.
    if (m_pDrawTick)
        m_pDrawTick->request(this, [this] { drawPendingFrame(); });
    else
        QMetaObject::invokeMethod(this, [this] { drawPendingFrame(); }, Qt::QueuedConnection);
}

void ZQ_RGBVideoPlayer::drawPendingFrame()
{
    ZQ_LatestFrame::Frame frame;
    if (!m_latest.take(&frame))
        return;  // cleared by a stop or a rebind meanwhile
    if (!m_pCamera || m_bHidden)
        return;
    // Tested again, as a stop or a status may have come since the frame was stored. This test is
    // stricter than the one on arrival: there only 0 refuses a frame, here anything but 1 does.
    if (m_pController->state().video != 1) {
        update();
        return;
    }
    drawFrame(frame);
}

void ZQ_RGBVideoPlayer::drawFrame(const ZQ_LatestFrame::Frame& frame)
{
    if (frame.kind == ZQ_LatestFrame::kKindImage) {
        {
            QMutexLocker lock(&m_mutex);
            if (!m_bPictureShown) {
                // The signal is queued, so the widget becomes visible after this call, when it has
                // already been given its first picture. The flag keeps later frames from raising
                // the signal again.
                emit sig_showOpenGLWidget(true);
                m_bPictureShown = true;
            }
            m_pVideoWidget->ShowFrame(frame.image);  // decoded for this frame alone
        }
        ++m_nFramesDrawn;
        emit sig_updateFPS(frame.fps);
        return;
    }
    if (frame.kind == 3) {
        QMutexLocker lock(&m_mutex);
        if (!m_bPictureShown) {
            emit sig_showOpenGLWidget(true);
            m_bPictureShown = true;
        }
        m_pVideoWidget->ShowFrame(sharedRgb24Image(frame.data, frame.width, frame.height));
    } else if (frame.kind == 2) {
        // The frame's own length goes along with the bytes, since the shared buffer may be longer
        // than the frame.
        m_pVideoWidget->OnReadSharedYUV(frame.data, qint64(frame.length), frame.width, frame.height);
        if (!m_bPictureShown) {
            emit sig_showOpenGLWidget(true);
            m_bPictureShown = true;
        }
    } else {
        return;
    }
    ++m_nFramesDrawn;
    // A P2P camera shows its connection counts beside the rate, others the rate alone. Both slots
    // ignore the frame's own fps and show m_nFrameRate, which slot_receiveFPSValue stores.
    if (m_bP2P)
        emit sig_updateUIText(frame.numConnect, frame.numLive, frame.fps);
    else
        emit sig_updateFPS(frame.fps);
}

void ZQ_RGBVideoPlayer::slot_receiveFPSValue(const QString&, int, int nFPS, void* pUser)
{
    // Only stored: the text on screen takes the new rate with the next frame drawn.
    if (m_pCamera && pUser == m_pCamera.data())
        m_nFrameRate = nFPS;
}

void ZQ_RGBVideoPlayer::slot_updateUIText(int nNumConnect, int nNumLive, int)
{
    // Two live of five connected, link mode 1 and a rate of 25 give "N=2/5,R,FPS:25". The live
    // count stands first although it is the second argument; any other link gives P, and a rate of
    // 0 leaves its part out.
    if (!m_pCamera)
        return;
    // The frame's numbers, the link the connection status brought and the pushed frame rate.
    QString text = QStringLiteral("N=%1/%2").arg(nNumLive).arg(nNumConnect);
    text += m_pController->state().link == 1 ? QStringLiteral(",R") : QStringLiteral(",P");
    if (m_nFrameRate > 0)
        text += QStringLiteral(",FPS:%1").arg(m_nFrameRate);
    m_pTopWgt->setFPSInfo(text);
}

void ZQ_RGBVideoPlayer::slot_updateFPS(int)
{
    if (!m_pCamera)
        return;
    m_pTopWgt->setFPSInfo(m_nFrameRate > 0 ? QStringLiteral(" FPS:%1").arg(m_nFrameRate) : QString());
}

// ---- Messages and statuses -----------------------------------------------------------------------

void ZQ_RGBVideoPlayer::slot_recevieMsgCallBack(const QString&, int nMsgType, const char* pMsg, int nMsgSize,
                                                void* pUser)
{
    // The device library's thread waits: store values and raise queued signals only.
    if (!m_pCamera || pUser != m_pCamera.data())
        return;
    ZQ_Camera* cam = m_pCamera;
    // Type 256 carries a connection status and type 277 the answer to a talk request; other types
    // are ignored, as is a message too short to read.
    if (nMsgType == 256) {
        int code = 0;
        if (!readStatusCode(pMsg, nMsgSize, &code))
            return;
        takeConnectStatus(code);
        // Raised even when the status is the one already stored, so the tip appears for each
        // message. Camera and binding go along because the cell may show another camera by the
        // time the queued slot runs.
        emit sig_cameraConnectStatusChanged(code, cam, m_nBinding);
        if (code == CAMERA_CONNECT_FAILED || code == CAMERA_CONNECT_DISCONNECTED || code == CAMERA_CONNECT_OFFLINE ||
            code == CAMERA_CONNECT_TIMEOUT)
            dealDisconnect();
        else if (code == CAMERA_CONNECT_OK)
            dealConnected();
    } else if (nMsgType == 277) {
        int reply = 0;
        if (readTalkReply(pMsg, nMsgSize, &reply))
            emit sig_talkResp(reply, cam, m_nBinding);
    }
}

bool ZQ_RGBVideoPlayer::takeConnectStatus(int status)
{
    ZQ_CellState& state = m_pController->state();
    // The same change can arrive both as a message and through slot_deviceStatusChange. Whichever
    // comes second stops here and starts no second timer.
    if (state.connect == status)
        return false;
    state.connect = status;
    // The camera sets its link before it reports status 11; the link changes with nothing else.
    state.link = m_pCamera->getStatus(CAMERA_STATUS_LINK_MODE);
    const quint64 binding = m_nBinding;
    ZQ_Camera* cam = m_pCamera;
    // Two seconds later the recording icon is checked against the state of that moment. cam serves
    // only for the comparison in sameBinding, so it does no harm if the camera is gone by then.
    timerSource()->start(2000, this, [this, cam, binding] {
        if (sameBinding(cam, binding))
            slot_updateUIStatus();
    });
    return true;
}

void ZQ_RGBVideoPlayer::dealDisconnect()
{
    ZQ_Camera* cam = m_pCamera;
    ZQ_CellState& state = m_pController->state();
    state.recordType = cam->getRecordType();
    // One outage can bring several failing statuses, for instance disconnected and then timeout.
    // After the first, the stop may already have set the camera's states to 0, so a second reading
    // would wipe out what has to be recovered; the flag keeps the first.
    if (!m_bOutageRemembered) {
        m_nRemembered[0] = cam->getStatus(CAMERA_STATUS_LIVE_VIDEO);
        m_nRemembered[1] = cam->getStatus(CAMERA_STATUS_LIVE_AUDIO);
        m_nRemembered[2] = cam->getStatus(CAMERA_STATUS_TALK);
        m_nRemembered[3] = cam->getStatus(CAMERA_STATUS_RECORD);
        m_bOutageRemembered = true;
    }
    emit sig_stopAllActionForDisconnect(cam, m_nBinding);
}

void ZQ_RGBVideoPlayer::dealConnected()
{
    emit sig_recoverAllActionFroReconnect(m_pCamera.data(), m_nBinding);
    emit sig_updateUI();
}

void ZQ_RGBVideoPlayer::slot_stopAllActionForDisconnect(ZQ_Camera* camera, quint64 binding)
{
    if (!sameBinding(camera, binding))
        return;
    qDebug() << "cell" << m_nIndex << "stops everything of" << camera->did() << "for the outage";
    m_pController->endPTZHold();
    // Read afresh and then copied by value, because stopVideo changes the controller's state: the
    // audio and talk tests below need the values from before the stop.
    slot_getCameraActionStatus();
    const ZQ_CellState state = m_pController->state();
    if (state.video == 1)
        stopVideo();
    // stopVideo raises a signal whose receiver may have unbound the cell, so the camera is tested
    // again before it is used.
    if (!m_pCamera)
        return;
    if (state.audio == 1)
        m_pCamera->stopAudio();
    if (state.talk == 1)
        m_pCamera->stopTalk();
    m_pCamera->stopRecord();
    m_pController->state().recording = 0;
    slot_updateUI();
    refreshLater(1500);
}

void ZQ_RGBVideoPlayer::slot_recoverAllActionFroReconnect(ZQ_Camera* camera, quint64 binding)
{
    if (!sameBinding(camera, binding))
        return;
    qDebug() << "cell" << m_nIndex << "recovers" << camera->did() << "after reconnection";
    // Index 0 is the video and index 3 the recording as dealDisconnect noted them; only what ran
    // before the outage is started again.
    if (m_nRemembered[0] == 1)
        startVideo();
    if (m_nRemembered[3] == 1)
        m_pController->recoverRecord();
    slot_getCameraActionStatus();
    refreshLater(2500);
}

void ZQ_RGBVideoPlayer::slot_deviceStatusChange(const QString&, int nActionType, int nStatus, void* pUser)
{
    if (!m_pCamera || pUser != m_pCamera.data())
        return;
    if (nActionType == CAMERA_STATUS_CONNECT) {
        takeConnectStatus(nStatus);
        return;
    }
    if (!m_pController->applyStatus(nActionType, nStatus))
        return;
    // Recording decides a button, the icon and whether the resolution may be changed, so this
    // status asks for a whole refresh.
    if (nActionType == CAMERA_STATUS_RECORD)
        emit sig_updateUI();
}

void ZQ_RGBVideoPlayer::slot_updateUIStatus()
{
    if (!m_pCamera)
        return;
    // Only ever hides the recording icon, when the camera is not connected, not playing or not
    // recording; showing it is left to slot_updateButtonStatus.
    const ZQ_CellState& state = m_pController->state();
    if (state.connect != CAMERA_CONNECT_OK || state.video != 1 || state.recording != 1)
        m_pTopWgt->showIcon(false);
}

// ---- Tips ----------------------------------------------------------------------------------------

void ZQ_RGBVideoPlayer::slot_showTips(const QString& sText)
{
    m_pTipWgt->Show(QString(), sText, 2000);
    m_pTipWgt->show();
    m_pTipWgt->raise();
    // The earlier tip's hide timer must go first. With one tip at 0 s and another at 4 s, the old
    // timer would hide the second at 5 s, after one second instead of five.
    timerSource()->cancel(m_nTipHideTimer);
    m_nTipHideTimer = timerSource()->start(5000, this, [this] {
        // The timer has fired, so its id is dropped and the next tip does not try to cancel it.
        m_nTipHideTimer = 0;
        m_pTipWgt->hide();
    });
}

void ZQ_RGBVideoPlayer::slot_cameraConnectStatusChanged(int status, ZQ_Camera* camera, quint64 binding)
{
    if (!sameBinding(camera, binding))
        return;
    slot_showTips(ZQ_AppManager::GetDeviceStatusStringByValue(status));
}

void ZQ_RGBVideoPlayer::slot_talkResp(int nResult, ZQ_Camera* camera, quint64 binding)
{
    if (!sameBinding(camera, binding))
        return;
    QString text;
    if (nResult == 0)
        text = tr("Turn on intercom successfully!");
    else if (nResult == 1)
        text = tr("Open the intercom failed because someone is using it!");
    else if (nResult == 2)
        text = tr("Open the intercom failed because of an unknown error!");
    slot_showTips(text);
    if (nResult == 1 || nResult == 2) {
        // Refused: the camera's talk worker and microphone were started with the request.
        m_pCamera->stopTalk();
        m_pController->state().talk = 0;
    } else {
        m_pController->state().talk = 1;
    }
    // Comes after the talk state is set, since the look of button 2 is taken from it.
    slot_updateButtonStatus();
}

void ZQ_RGBVideoPlayer::slot_showCtrlBar(bool bShow)
{
    m_pControlBar->setVisible(bShow);
}

void ZQ_RGBVideoPlayer::slot_showPTZ(bool bShow)
{
    // Once hidden, an arrow that was held down may never report its release, so the move is ended
    // here.
    if (!bShow)
        m_pController->endPTZHold();
    m_pTopWgt->showPTZ(bShow);
}

void ZQ_RGBVideoPlayer::slot_showtipWnd(bool bShow)
{
    m_pTipWgt->setVisible(bShow);
}

void ZQ_RGBVideoPlayer::slot_hideTipWnd()
{
    m_pTipWgt->hide();
}

void ZQ_RGBVideoPlayer::slot_clearOpenglYUVBuf()
{
    m_pVideoWidget->OnReadDataYUV(nullptr, 0, 0);
}

// ---- Buttons -------------------------------------------------------------------------------------

QString ZQ_RGBVideoPlayer::imagePath(const QString& name, const QString& fallbackPrefix) const
{
    return ZQ_BuiltInResources::imagePath(ZQ_AppManager::getImageDir(), name, fallbackPrefix);
}

QString ZQ_RGBVideoPlayer::buttonPicture(int number, bool selected) const
{
    const ButtonDef* def = buttonDef(number);
    if (def == nullptr)
        return QString();
    return imagePath(buttonPictureName(def->picture, selected), QLatin1String(def->fallback));
}

// The look is changed through the style sheet, which names the normal or the "_pressed" picture.
// An unknown number changes nothing.
void ZQ_RGBVideoPlayer::setButtonSelected(int number, bool selected)
{
    QPushButton* b = button(number);
    const ButtonDef* def = buttonDef(number);
    if (b == nullptr || def == nullptr)
        return;
    b->setStyleSheet(ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(),
                                                  buttonPictureName(def->picture, selected),
                                                  QLatin1String(def->fallback)));
}

void ZQ_RGBVideoPlayer::showRecordingIcon(int type, bool show)
{
    // Type 1 takes one picture, types 2 and 3 the other. For another type the picture set last
    // stays and only its visibility changes.
    QString name;
    if (type == 1)
        name = QStringLiteral("icon_record_stop.png");
    else if (type == 2 || type == 3)
        name = QStringLiteral("icon_record_start.png");
    if (!name.isEmpty())
        m_pTopWgt->setIcon(QPixmap(imagePath(name, QStringLiteral(":/resource/Res/image/1/"))));
    m_pTopWgt->showIcon(show);
}

void ZQ_RGBVideoPlayer::slot_updateButtonStatus()
{
    // Sets the looks from the state alone and asks the camera nothing, so the state must be up to
    // date. Buttons 3 and 8 have no selected look to set; the resolution button is disabled while
    // a recording runs.
    const ZQ_CellState& state = m_pController->state();
    setButtonSelected(0, state.video == 1);
    setButtonSelected(1, state.audio == 1);
    setButtonSelected(2, state.talk == 1);
    setButtonSelected(4, state.recording == 1);
    showRecordingIcon(state.recordType, state.recording == 1);
    m_pBtnResolution->setEnabled(state.recording != 1);
    setButtonSelected(5, state.iRed != 0);
    setButtonSelected(6, state.hFlip != 0);
    setButtonSelected(7, state.vFlip != 0);
}

void ZQ_RGBVideoPlayer::slot_updateReso()
{
    m_pBtnResolution->setText(getResoText(m_pController->state().resolution));
}

void ZQ_RGBVideoPlayer::updateTheMenu()
{
    if (!m_pCamera)
        return;
    m_listSupportReso = m_pCamera->getSupportReso();
    // An empty list keeps the menu as it was. Otherwise the old entries are cleared first, as the
    // menu is filled at every start and would list them twice.
    if (m_listSupportReso.isEmpty())
        return;
    m_pBtnResolution->clearAction();
    for (int code : m_listSupportReso)
        m_pBtnResolution->addMenuItem(getResoText(code));
}

// A tool tip stores finished text, so after a language change it has to be translated and set
// again.
void ZQ_RGBVideoPlayer::slot_translateLanguage()
{
    button(0)->setToolTip(tr("Start or stop video"));
    button(3)->setToolTip(tr("Snap one picture"));
    button(4)->setToolTip(tr("Manually record"));
    button(1)->setToolTip(tr("Speaker"));
    button(2)->setToolTip(tr("Microphone"));
    button(5)->setToolTip(tr("Start or stop infrate"));
    button(6)->setToolTip(tr("Horizontal mirror flip"));
    button(7)->setToolTip(tr("Vertical mirror flip"));
    button(8)->setToolTip(tr("Switch the resolution"));
}

void ZQ_RGBVideoPlayer::slot_btnPlayVideoClicked()
{
    m_pController->play();
}

bool ZQ_RGBVideoPlayer::createSnapDir(const QString& sPath)
{
    // QDir takes an empty path as the current directory, which exists, so without this test an
    // empty setting would count as a usable folder.
    if (sPath.isEmpty())
        return false;
    // mkpath also makes missing parent folders, so a deep path needs one call only.
    return QDir(sPath).exists() || QDir().mkpath(sPath);
}

bool ZQ_RGBVideoPlayer::slot_createSnapPath()
{
    if (!m_pCamera)
        return false;
    return createSnapDir(m_pCamera->getRecordDir());
}

bool ZQ_RGBVideoPlayer::snapOnePicture()
{
    return m_pController->snapOnePicture();
}

void ZQ_RGBVideoPlayer::slot_btnSnapClicked()
{
    m_pController->snap();
}

void ZQ_RGBVideoPlayer::slot_btnRecordClicked()
{
    m_pController->record();
}

void ZQ_RGBVideoPlayer::slot_btnAudioClicked()
{
    m_pController->listen();
}

void ZQ_RGBVideoPlayer::slot_btnTalkClicked()
{
    m_pController->talk();
}

void ZQ_RGBVideoPlayer::slot_btnIredClicked()
{
    m_pController->iRed();
}

void ZQ_RGBVideoPlayer::slot_btnHorFlipClicked()
{
    m_pController->hFlip();
}

void ZQ_RGBVideoPlayer::slot_btnVFlipClicked()
{
    m_pController->vFlip();
}

void ZQ_RGBVideoPlayer::slot_onTriggeredQuality(QAction* pAction)
{
    // The menu entry is known by its text, such as "720P", as updateTheMenu wrote it; the
    // controller gets that text and not a code.
    if (pAction != nullptr)
        m_pController->quality(pAction->text());
}

// ---- PTZ -----------------------------------------------------------------------------------------

void ZQ_RGBVideoPlayer::slot_topWidgetButtonPressed(int nButtonType)
{
    // Starts a move that lasts until arrowReleased. Where a release may not come, as on hiding,
    // rebinding or stopping, endPTZHold takes its place.
    m_pController->arrowPressed(nButtonType);
}

void ZQ_RGBVideoPlayer::slot_topWidgetButtonReleased(int nButtonType)
{
    m_pController->arrowReleased(nButtonType);
}

bool ZQ_RGBVideoPlayer::goUp()
{
    // The directions are numbered 1 up, 2 down, 3 left and 4 right; stopPTZ ends the movement.
    return m_pController->move(1);
}

bool ZQ_RGBVideoPlayer::goDown()
{
    return m_pController->move(2);
}

bool ZQ_RGBVideoPlayer::goLeft()
{
    return m_pController->move(3);
}

bool ZQ_RGBVideoPlayer::goRight()
{
    return m_pController->move(4);
}

bool ZQ_RGBVideoPlayer::stopPTZ()
{
    return m_pController->stopPTZ();
}

bool ZQ_RGBVideoPlayer::setResolution(int nReso)
{
    return m_pController->setResolution(nReso);
}

bool ZQ_RGBVideoPlayer::setFlip(int nFlip)
{
    return m_pController->setFlip(nFlip);
}

bool ZQ_RGBVideoPlayer::setIred(int nIred)
{
    return m_pController->setIRed(nIred);
}

// ---- Drag and drop -------------------------------------------------------------------------------

bool ZQ_RGBVideoPlayer::acceptsDrag(const QMimeData* data, QObject* source) const
{
    if (data != nullptr && data->hasFormat(QLatin1String(ZQ_DragPayload::kMimeType)))
        return true;
    // Without the payload format, the drag must come from a widget inside this cell, found by
    // walking up its parents; the cell itself as source is refused. A drag from another program
    // has a null source and falls through to false.
    for (QObject* o = source; o != nullptr; o = o->parent())
        if (o == this)
            return source != this;
    return false;
}

void ZQ_RGBVideoPlayer::dragEnterEvent(QDragEnterEvent* event)
{
    if (!acceptsDrag(event->mimeData(), event->source())) {
        event->ignore();
        return;
    }
    // Copy is set by hand and not taken from the proposed action, so a source offering a move does
    // not remove its item.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ZQ_RGBVideoPlayer::dragMoveEvent(QDragMoveEvent* event)
{
    if (!acceptsDrag(event->mimeData(), event->source())) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ZQ_RGBVideoPlayer::dropEvent(QDropEvent* event)
{
    // A drop is accepted, as a copy, only when this cell took the camera: a source that sees a
    // move (or any accepted action) for a refused drop would treat its item as gone.
    if (takeDrop(event->mimeData(), event->source())) {
        event->setDropAction(Qt::CopyAction);
        event->accept();
    } else {
        event->ignore();
    }
}

bool ZQ_RGBVideoPlayer::takeDrop(const QMimeData* data, QObject* source)
{
    ZQ_Camera* camera = ZQ_DragPayload::findCamera(data, source, ZQ_DeviceManger::instance()->getAllCamera());
    if (camera == nullptr)
        return false;
    qDebug() << "drop did=" << camera->did();
    slot_doPlayVideoWhenDragDeviceIn(camera);
    // The slot returns nothing, so its result comes through m_nDropTook. The camera is compared
    // too, as starting raises signals that can rebind the cell. The flag is cleared after reading
    // so that it cannot speak for a later drop.
    const bool took = m_nDropTook && m_pCamera.data() == camera;
    m_nDropTook = false;
    return took;
}

void ZQ_RGBVideoPlayer::slot_doPlayVideoWhenDragDeviceIn(ZQ_Camera* camera)
{
    m_nDropTook = false;
    if (camera == nullptr)
        return;
    // A cell that is already playing keeps its camera; the one dropped must be connected and not
    // live yet. A refusal leaves m_nDropTook false, and takeDrop reports it.
    if (m_pCamera && m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1)
        return;
    if (camera->getStatus(CAMERA_STATUS_CONNECT) != CAMERA_CONNECT_OK ||
        camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1)
        return;
    if (m_pCamera.data() != camera) {
        // Asked before setCamera, while this cell does not hold the camera yet.
        if (ZQ_LivePageLink* page = ZQ_CellController::livePage())
            page->slot_clearWndCamera(camera);
        setCamera(camera);
    }
    m_nDropTook = startPlayVideo();
}

// ---- Mouse, visibility, painting -----------------------------------------------------------------

void ZQ_RGBVideoPlayer::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sig_rightMousePressed(this);
    else if (event->button() == Qt::LeftButton)
        emit sig_mousePressed(this);
    QWidget::mousePressEvent(event);
}

void ZQ_RGBVideoPlayer::mouseReleaseEvent(QMouseEvent* event)
{
    emit sig_mouseReleased(this);
    QWidget::mouseReleaseEvent(event);
}

void ZQ_RGBVideoPlayer::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sig_doubleClicked(this);
    QWidget::mouseDoubleClickEvent(event);
}

void ZQ_RGBVideoPlayer::mouseMoveEvent(QMouseEvent* event)
{
    QWidget::mouseMoveEvent(event);
}

void ZQ_RGBVideoPlayer::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
}

void ZQ_RGBVideoPlayer::keyReleaseEvent(QKeyEvent* event)
{
    QWidget::keyReleaseEvent(event);
}

void ZQ_RGBVideoPlayer::enterEvent(QEvent* event)
{
    // The bar and the arrows come up only over live video and for a login role that may move the
    // camera.
    if (m_pCamera && m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1 && loginMayMove(m_pCamera)) {
        m_pControlBar->show();
        m_pTopWgt->showPTZ(true);
        slot_updateUI();
    }
    setCursor(Qt::ArrowCursor);
    QWidget::enterEvent(event);
}

void ZQ_RGBVideoPlayer::leaveEvent(QEvent* event)
{
    const QPoint p = mapFromGlobal(QCursor::pos());
    // A leave event can arrive with the pointer still over the cell, for instance when a popup
    // opens, so the real position decides. In a cell 100 wide, x from 0 to 99 is inside.
    if (p.x() < 0 || p.y() < 0 || p.x() > width() - 1 || p.y() > height() - 1) {
        m_pControlBar->hide();
        slot_showPTZ(false);
    }
    QWidget::leaveEvent(event);
}

void ZQ_RGBVideoPlayer::showEvent(QShowEvent* event)
{
    m_bHidden = false;
    QWidget::showEvent(event);
}

void ZQ_RGBVideoPlayer::hideEvent(QHideEvent* event)
{
    // While hidden, frames are refused on arrival and the waiting one is dropped, but the camera's
    // video is not stopped; after showEvent the next frame is drawn again.
    m_bHidden = true;
    m_latest.clear();
    // Hidden by the grid's layout or with the main window (a locked screen): no release will come.
    m_pController->endPTZHold();
    QWidget::hideEvent(event);
}

void ZQ_RGBVideoPlayer::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        slot_updateUI();
        slot_translateLanguage();
    }
    QWidget::changeEvent(event);
}

void ZQ_RGBVideoPlayer::resizeEvent(QResizeEvent* event)
{
    resizeTheUI();
    QWidget::resizeEvent(event);
}

void ZQ_RGBVideoPlayer::closeEvent(QCloseEvent* event)
{
    stopVideo();
    QWidget::closeEvent(event);
}

void ZQ_RGBVideoPlayer::resizeTheUI()
{
    // Sizes are fixed here and the layouts do the placing, except for the picture and the tip,
    // which are put at the rule's rectangles directly.
    const Geometry g = computeGeometry(width(), height());
    m_pControlBar->setFixedSize(g.bar);
    for (auto it = m_mapButtons.constBegin(); it != m_mapButtons.constEnd(); ++it) {
        if (it.value() == m_pBtnResolution)
            it.value()->setFixedSize(g.resolutionButton);
        else
            it.value()->setFixedSize(g.buttonSize, g.buttonSize);
    }
    m_pVideoWidget->setGeometry(g.video);
    m_pVideoWidget->setContentsMargins(3, 3, 3, 3);
    m_pTipWgt->resize(g.tip.size());
    m_pTipWgt->move(g.tip.topLeft());
}

void ZQ_RGBVideoPlayer::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // During video the fill starts one pixel in, clear of the border line. Black covers the strips
    // that the 16:9 picture leaves free.
    const QRect fill = m_pController->state().video == 1 ? QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2))
                                            : QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2));
    painter.fillRect(fill, Qt::black);
    painter.setPen(m_bSelected ? QColor(Qt::yellow) : QColor(Qt::darkGray));
    // drawRect draws one pixel beyond the rectangle's size: in a cell 100 wide the rectangle is 99
    // wide and its line runs from 0 to 99, the last column.
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    // Ended before the base class gets the event, since a widget can have only one active painter
    // at a time.
    painter.end();
    QWidget::paintEvent(event);
}
