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
#include <QHash>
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
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_LivePageLink.h"
#include "liveview/ZQ_MenuButton.h"
#include "liveview/ZQ_MonitorTopWgt.h"
#include "liveview/ZQ_YUVFrameHolder.h"
#include "widgets/WCustomTipWgt.h"
#include "widgets/ZQ_BuiltInResources.h"
#include "widgets/ZQ_DragPayload.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

ZQ_LivePageLink* g_livePage = nullptr;
ZQ_TimerSource* g_timers = nullptr;
int g_relayLimitMs = ZQ_RGBVideoPlayer::kRelayLimitMs;

// The tips' clock: whichever source the cells use when a tip is shown or cancelled.
class CurrentCellTimers : public ZQ_TimerSource {
public:
    uint64_t start(int ms, QObject* context, std::function<void()> fn) override
    {
        return ZQ_RGBVideoPlayer::timerSource()->start(ms, context, std::move(fn));
    }
    void cancel(uint64_t id) override { ZQ_RGBVideoPlayer::timerSource()->cancel(id); }
};
CurrentCellTimers g_tipTimers;

// Every cell alive, so a relay limit finds the cell that holds its camera now.
QList<ZQ_RGBVideoPlayer*>& cells()
{
    static QList<ZQ_RGBVideoPlayer*> list;
    return list;
}

// The running start of each camera on a relay link: its serial and its timer. A new start of the
// camera replaces the entry, a stop removes it; the timer acts only for the entry it was armed for.
struct RelayStart {
    quint64 serial = 0;
    uint64_t timer = 0;
};
QHash<const ZQ_Camera*, RelayStart>& relayStarts()
{
    static QHash<const ZQ_Camera*, RelayStart> map;
    return map;
}
quint64 g_nextRelayStart = 1;

void cancelRelayStart(const ZQ_Camera* camera)
{
    auto it = relayStarts().find(camera);
    if (it == relayStarts().end())
        return;
    ZQ_RGBVideoPlayer::timerSource()->cancel(it->timer);
    relayStarts().erase(it);
}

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

const char* const kResoTexts[] = {"120P", "240P", "480P", "360P", "720P", "960P", "1080P", "1296P"};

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
    auto* hold = new QByteArray(bytes);
    return QImage(reinterpret_cast<const uchar*>(hold->constData()), width, height, width * 3, QImage::Format_RGB888,
                  [](void* p) { delete static_cast<QByteArray*>(p); }, hold);
}

}  // namespace

// ---- Process-wide settings -----------------------------------------------------------------------

void ZQ_RGBVideoPlayer::setLivePage(ZQ_LivePageLink* page)
{
    g_livePage = page;
}

void ZQ_RGBVideoPlayer::setTimerSource(ZQ_TimerSource* source)
{
    g_timers = source;
}

ZQ_TimerSource* ZQ_RGBVideoPlayer::timerSource()
{
    if (g_timers != nullptr)
        return g_timers;
    static ZQ_QtTimerSource qtTimers;
    return &qtTimers;
}

void ZQ_RGBVideoPlayer::setRelayLimitMs(int ms)
{
    g_relayLimitMs = ms > 0 ? ms : kRelayLimitMs;
}

// ---- Rules without widgets -----------------------------------------------------------------------

ZQ_RGBVideoPlayer::Geometry ZQ_RGBVideoPlayer::computeGeometry(int W, int H)
{
    Geometry g;
    const int c = int(W * 0.9);
    const int n = kButtonCount;
    const int s = std::min(c / n, int(kMaxButtonSize));
    const int t = (n + 1) * s;
    const int b = std::min(c, t);
    g.buttonSize = s;
    g.bar = W > t ? QSize(b, s) : QSize(b + s, s);
    g.resolutionButton = QSize(int(s * 1.5), s);
    int vw = 0, vh = 0;
    if (W > H) {
        vw = W - 4;
        vh = 9 * (W - 4) / 16;
        if (vh > H) {
            vh = H - 4;
            vw = 16 * (H - 4) / 9;
        }
    } else {
        vw = W - 4;
        vh = 9 * (W - 4) / 16;
    }
    g.video = QRect((W - vw) / 2, (H - vh) / 2, vw, vh);
    g.tip = QRect(20, H - 2 * s, b, s);
    return g;
}

QString ZQ_RGBVideoPlayer::getResoText(int code)
{
    if (code < 0 || code >= int(sizeof(kResoTexts) / sizeof(kResoTexts[0])))
        return QString();
    return QString::fromLatin1(kResoTexts[code]);
}

int ZQ_RGBVideoPlayer::getResoByItemText(const QString& text)
{
    for (int i = 0; i < int(sizeof(kResoTexts) / sizeof(kResoTexts[0])); ++i)
        if (text == QLatin1String(kResoTexts[i]))
            return i;
    return 0;
}

bool ZQ_RGBVideoPlayer::frameLengthOk(int kind, int len, int w, int h)
{
    if (w <= 0 || h <= 0 || w > ZQ_YUVFrameHolder::kMaxSide || h > ZQ_YUVFrameHolder::kMaxSide || len <= 0)
        return false;
    const int64_t pixels = int64_t(w) * int64_t(h);
    if (kind == 2)
        return int64_t(len) >= pixels * 3 / 2;
    if (kind == 3)
        return int64_t(len) >= pixels * 3;
    return false;
}

bool ZQ_RGBVideoPlayer::readStatusCode(const char* msg, int len, int* code)
{
    if (msg == nullptr || len < 4)
        return false;
    int32_t v = 0;
    std::memcpy(&v, msg, 4);
    *code = v;
    return true;
}

bool ZQ_RGBVideoPlayer::readTalkReply(const char* msg, int len, int* reply)
{
    if (msg == nullptr || len < 1)
        return false;
    *reply = int(static_cast<signed char>(msg[0]));
    return true;
}

QString ZQ_RGBVideoPlayer::uniqueSnapPath(const QString& basePath)
{
    if (!QFileInfo::exists(basePath))
        return basePath;
    const QString stem = basePath.endsWith(QLatin1String(".png")) ? basePath.left(basePath.size() - 4) : basePath;
    for (int i = 2; i < 1000; ++i) {
        const QString candidate = stem + QStringLiteral("_%1.png").arg(i);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return basePath;
}

// ---- Construction --------------------------------------------------------------------------------

ZQ_RGBVideoPlayer::ZQ_RGBVideoPlayer(int index, QWidget* parent)
    : CCustomizedWidget(parent, Qt::WindowFlags()), m_nIndex(index)
{
    setObjectName(QStringLiteral("ZQ_RGBVideoPlayer"));
    setMouseTracking(true);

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
    m_pLayout->addWidget(m_pTopWgt, 20);
    m_pTipWgt = new WCustomTipWgt(QString(), QString(), QString(), this);
    m_pTipWgt->showTitle(false);
    m_pTipWgt->showDetail(false);
    m_pTipWgt->setTimerSource(&g_tipTimers);
    m_pTipWgt->move((width() - m_pTipWgt->width()) / 2, height() - m_pTipWgt->height() - 40);
    m_pLayout->addWidget(m_pControlBar, 1);
    m_pControlBar->hide();
    m_mapButtons.value(QStringLiteral("button_5"))->hide();
    m_pTipWgt->hide();

    m_pTopWgt->showIcon(false);
    ZQ_Utils::SetWidgetCSSStyle(this, getStyleDir() + QDir::separator() + "rgb_video_player.css", true);

    m_pControlBar->hide();
    m_pTopWgt->showPTZ(false);
    connectInternal();
    slot_updateUI();
    setAcceptDrops(true);

    m_pVideoWidget->ShowPageType(ZQ_AppManager::Instance()->isAllowRGB() ? 0 : 1);
    cells().append(this);
}

ZQ_RGBVideoPlayer::~ZQ_RGBVideoPlayer()
{
    cells().removeAll(this);
    endPTZHold();
    // The relay limit belongs to the camera's start, not to the cell: it stays armed.
}

void ZQ_RGBVideoPlayer::buildControlBar()
{
    m_pControlBar = new QWidget(this);
    m_pControlBar->setObjectName(QStringLiteral("VideoPlayerMenuControlBarBgWidget"));
    m_pControlLayout = new QHBoxLayout(m_pControlBar);
    m_pControlLayout->setContentsMargins(0, 0, 0, 0);
    m_pControlLayout->setSpacing(0);
    for (const ButtonDef& def : kButtons) {
        QPushButton* button = nullptr;
        if (def.number == 8) {
            m_pBtnResolution = new ZQ_MenuButton(QStringLiteral("480P"), m_pControlBar);
            button = m_pBtnResolution;
        } else {
            button = new QPushButton(m_pControlBar);
        }
        button->setObjectName(QLatin1String(def.objectName));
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
    return m_mapButtons.value(QStringLiteral("button_%1").arg(number), nullptr);
}

// ---- Binding -------------------------------------------------------------------------------------

ZQ_Camera* ZQ_RGBVideoPlayer::getCamera() const
{
    return m_pCamera.data();
}

bool ZQ_RGBVideoPlayer::sameBinding(ZQ_Camera* camera, quint64 binding) const
{
    return m_pCamera && m_pCamera.data() == camera && m_nBinding == binding;
}

void ZQ_RGBVideoPlayer::setCamera(ZQ_Camera* camera)
{
    if (m_pCamera)
        disconnect(m_pCamera, nullptr, this, nullptr);
    if (m_pPTZCamera && m_pPTZCamera.data() != camera)
        endPTZHold();
    m_pCamera = camera;
    ++m_nBinding;
    m_latest.clear();
    if (!camera)
        return;
    m_sCameraName = camera->getDeviceInfo().name;
    connect(camera, &ZQ_Camera::sig_deviceStatusChange, this, &ZQ_RGBVideoPlayer::slot_deviceStatusChange);
    connect(camera, &ZQ_Camera::sig_receiveFPSValue, this, &ZQ_RGBVideoPlayer::slot_receiveFPSValue);
    connect(camera, &ZQ_Camera::sig_receiveOneVideoFrame, this, &ZQ_RGBVideoPlayer::slot_receiveOneVideoFrame);
    connect(camera,
            QOverload<const QString&, const QImage&, int, const char*, int, int, int, int, int, int, int,
                      void*>::of(&ZQ_Camera::sig_getOneImage),
            this, &ZQ_RGBVideoPlayer::slot_getOneImage);
    connect(camera, &ZQ_Camera::sig_recevieMsgCallBack, this, &ZQ_RGBVideoPlayer::slot_recevieMsgCallBack,
            Qt::BlockingQueuedConnection);
    connect(camera, &ZQ_Camera::sig_updateCameraInfo, this, &ZQ_RGBVideoPlayer::slot_didUpdateCameraInfo);
    slot_getCameraActionStatus();
}

void ZQ_RGBVideoPlayer::slot_removeCamera()
{
    if (m_pCamera)
        disconnect(m_pCamera, nullptr, this, nullptr);
    endPTZHold();
    m_pCamera = nullptr;
    ++m_nBinding;
    m_latest.clear();
    m_sCameraName.clear();
}

void ZQ_RGBVideoPlayer::slot_didUpdateCameraInfo(void* pUser)
{
    if (m_pCamera && pUser == m_pCamera.data())
        emit sig_updateUI();
}

void ZQ_RGBVideoPlayer::slot_getCameraActionStatus()
{
    if (!m_pCamera)
        return;
    ZQ_Camera* cam = m_pCamera;
    m_nConnectStatus = cam->getStatus(CAMERA_STATUS_CONNECT);
    m_nVideoRunning = cam->getStatus(CAMERA_STATUS_LIVE_VIDEO);
    m_nAudioPlaying = cam->getStatus(CAMERA_STATUS_LIVE_AUDIO);
    m_nTalkRunning = cam->getStatus(CAMERA_STATUS_TALK);
    m_nRecording = cam->getStatus(CAMERA_STATUS_RECORD);
    m_nLinkMode = cam->getStatus(CAMERA_STATUS_LINK_MODE);
    m_nResolution = cam->getDeviceInfo().video_reso;
    m_nRecordType = cam->getRecordType();
    slot_getCameraFlipValue();
}

void ZQ_RGBVideoPlayer::slot_getCameraFlipValue()
{
    if (!m_pCamera)
        return;
    const tag_MSG_GET_CAMERA_PARAM_RESP param = m_pCamera->getCameraParamResp();
    m_nIRedMode = param.irled;
    if (param.flip >= 0 && param.flip <= 3) {
        m_nHFlip = (param.flip >> 1) & 1;
        m_nVFlip = param.flip & 1;
    }
}

bool ZQ_RGBVideoPlayer::isHasCameraPlaying()
{
    if (!m_pCamera)
        return false;
    m_nVideoRunning = m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO);
    return m_nVideoRunning == 1;
}

// ---- Video ---------------------------------------------------------------------------------------

bool ZQ_RGBVideoPlayer::startVideo()
{
    if (!m_pCamera)
        return false;
    ZQ_Camera* cam = m_pCamera;
    if (cam->startVideo() < 1)
        return false;
    emit sig_videoStatusChanged(m_nIndex, this);
    cam->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    slot_getCameraActionStatus();
    armRelayLimit();
    m_sCameraName = cam->getDeviceInfo().name;
    m_pTopWgt->setCameraName(m_sCameraName);
    m_nVideoRunning = 1;
    updateTheMenu();
    m_pTopWgt->showIcon(false);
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
    if (ok && m_pCamera) {
        if (m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1 && loginMayMove(m_pCamera))
            m_pTopWgt->showPTZ(true);
        m_nVideoRunning = 1;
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
    endPTZHold();
    cancelRelayLimit();
    if (cam->stopVideo() < 1)
        return false;
    emit sig_videoStatusChanged(m_nIndex, this);
    cam->stopAudio();
    cam->stopTalk();
    cam->stopRecord();
    m_nVideoRunning = 0;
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
    stopAllAction();
    if (m_pCamera)
        slot_removeCamera();
    return true;
}

bool ZQ_RGBVideoPlayer::stopAllAction()
{
    stopVideo();
    if (m_pCamera) {
        m_pCamera->stopAudio();
        m_pCamera->stopTalk();
        m_pCamera->stopRecord();
        m_nRecording = 0;
    }
    return true;
}

void ZQ_RGBVideoPlayer::armRelayLimit()
{
    ZQ_Camera* cam = m_pCamera;
    cancelRelayStart(cam);
    if (m_nLinkMode != 1)
        return;
    const quint64 serial = g_nextRelayStart++;
    QPointer<ZQ_Camera> guard(cam);
    RelayStart start;
    start.serial = serial;
    start.timer = timerSource()->start(g_relayLimitMs, cam, [guard, serial] { relayLimitFired(guard, serial); });
    relayStarts().insert(cam, start);
}

void ZQ_RGBVideoPlayer::cancelRelayLimit()
{
    if (m_pCamera)
        cancelRelayStart(m_pCamera);
}

void ZQ_RGBVideoPlayer::relayLimitFired(QPointer<ZQ_Camera> camera, quint64 serial)
{
    if (!camera)
        return;  // the timer was the camera's child; nothing to do for a camera that is gone
    auto it = relayStarts().find(camera.data());
    if (it == relayStarts().end() || it->serial != serial)
        return;  // stopped or started again since
    relayStarts().erase(it);
    ZQ_Camera* cam = camera.data();
    if (cam->getStatus(CAMERA_STATUS_LINK_MODE) != 1 || cam->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 1)
        return;
    qDebug() << "relay time limit reached for" << cam->did();
    for (ZQ_RGBVideoPlayer* cell : cells()) {
        if (cell->getCamera() == cam) {
            cell->slot_stopAllAction();
            return;
        }
    }
    // No cell shows it any more: the relayed video is stopped all the same.
    cam->stopVideo();
    cam->stopAudio();
    cam->stopTalk();
    cam->stopRecord();
}

void ZQ_RGBVideoPlayer::refreshLater(int ms)
{
    timerSource()->start(ms, this, [this] { slot_updateUI(); });
}

void ZQ_RGBVideoPlayer::slot_updateUI()
{
    if (m_pCamera) {
        m_sCameraName = m_pCamera->getDeviceInfo().name;
        m_pTopWgt->setCameraName(m_sCameraName);
        slot_getCameraActionStatus();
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
    slot_updateUI();
    m_pTopWgt->clearUIText();
    m_pControlBar->hide();
}

bool ZQ_RGBVideoPlayer::stopWndAudio()
{
    const bool ok = m_pCamera && m_pCamera->stopAudio() > 0;
    slot_updateUI();
    refreshLater(3000);
    return ok;
}

bool ZQ_RGBVideoPlayer::stopWndTalk()
{
    const bool ok = m_pCamera && m_pCamera->stopTalk() > 0;
    slot_updateUI();
    refreshLater(3000);
    return ok;
}

bool ZQ_RGBVideoPlayer::startWndRecord(int type)
{
    if (!m_pCamera)
        return false;
    m_nRecordType = type;
    const int r = m_pCamera->startRecord(type);
    m_nRecording = m_pCamera->getStatus(CAMERA_STATUS_RECORD);
    slot_updateButtonStatus();
    return r > 0;
}

bool ZQ_RGBVideoPlayer::stopWndRecord(int type)
{
    if (!m_pCamera)
        return false;
    slot_getCameraActionStatus();
    if (m_nRecording == 1 && m_pCamera->getRecordType() == type) {
        m_pCamera->stopRecord();
        m_nRecording = 0;
    }
    return true;
}

bool ZQ_RGBVideoPlayer::Contains(const QPoint& point) const
{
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
    if (!((dataType == 3 && rgb) || (dataType == 2 && !rgb)))
        return;
    if (!frameLengthOk(dataType, nDataLength, nWidth, nHeight))
        return;
    m_nVideoRunning = m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO);
    if (m_nVideoRunning == 0) {
        update();
        return;
    }
    // The camera's shared picture is kept by reference until the next one replaces it; bytes that
    // came without one are copied.
    const QByteArray shared = m_pCamera->framePicture();
    const bool keep = shared.constData() == data && shared.size() >= nDataLength;
    if (keep ? m_latest.putShared(dataType, shared, nDataLength, nWidth, nHeight, nNumConnect, nNumLive, nFPS)
             : m_latest.put(dataType, data, nDataLength, nWidth, nHeight, nNumConnect, nNumLive, nFPS))
        QMetaObject::invokeMethod(this, [this] { drawPendingFrame(); }, Qt::QueuedConnection);
}

void ZQ_RGBVideoPlayer::slot_getOneImage(const QString&, const QImage& image, int, const char*, int, int, int, int,
                                         int nNumConnect, int nNumLive, int nFPS, void* pUser)
{
    if (!m_pCamera || pUser != m_pCamera.data() || m_bHidden)
        return;
    m_nVideoRunning = m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO);
    if (m_nVideoRunning == 0) {
        update();
        return;
    }
    if (image.isNull())
        return;
    if (m_latest.putImage(image, nNumConnect, nNumLive, nFPS))
        QMetaObject::invokeMethod(this, [this] { drawPendingFrame(); }, Qt::QueuedConnection);
}

void ZQ_RGBVideoPlayer::drawPendingFrame()
{
    ZQ_LatestFrame::Frame frame;
    if (!m_latest.take(&frame))
        return;  // cleared by a stop or a rebind meanwhile
    if (!m_pCamera || m_bHidden)
        return;
    if (m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 1) {
        m_nVideoRunning = 0;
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
        m_pVideoWidget->OnReadSharedYUV(frame.data, qint64(frame.length), frame.width, frame.height);
        if (!m_bPictureShown) {
            emit sig_showOpenGLWidget(true);
            m_bPictureShown = true;
        }
    } else {
        return;
    }
    ++m_nFramesDrawn;
    if (m_pCamera->isP2P())
        emit sig_updateUIText(frame.numConnect, frame.numLive, frame.fps);
    else
        emit sig_updateFPS(frame.fps);
}

void ZQ_RGBVideoPlayer::slot_receiveFPSValue(const QString&, int, int nFPS, void* pUser)
{
    if (m_pCamera && pUser == m_pCamera.data())
        m_nFrameRate = nFPS;
}

void ZQ_RGBVideoPlayer::slot_updateUIText(int nNumConnect, int nNumLive, int)
{
    if (!m_pCamera)
        return;
    QString text = QStringLiteral("N=%1/%2").arg(nNumLive).arg(nNumConnect);
    slot_getCameraActionStatus();
    text += m_nLinkMode == 1 ? QStringLiteral(",R") : QStringLiteral(",P");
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
    if (nMsgType == 256) {
        int code = 0;
        if (!readStatusCode(pMsg, nMsgSize, &code))
            return;
        m_nConnectStatus = code;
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

void ZQ_RGBVideoPlayer::dealDisconnect()
{
    ZQ_Camera* cam = m_pCamera;
    m_nRecordType = cam->getRecordType();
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
    endPTZHold();
    slot_getCameraActionStatus();
    if (m_nVideoRunning == 1)
        stopVideo();
    if (!m_pCamera)
        return;
    if (m_nAudioPlaying == 1)
        m_pCamera->stopAudio();
    if (m_nTalkRunning == 1)
        m_pCamera->stopTalk();
    m_pCamera->stopRecord();
    m_nRecording = 0;
    slot_updateUI();
    refreshLater(1500);
}

void ZQ_RGBVideoPlayer::slot_recoverAllActionFroReconnect(ZQ_Camera* camera, quint64 binding)
{
    if (!sameBinding(camera, binding))
        return;
    qDebug() << "cell" << m_nIndex << "recovers" << camera->did() << "after reconnection";
    if (m_nRemembered[0] == 1)
        startVideo();
    if (m_nRemembered[3] == 1)
        recoverRecord();
    slot_getCameraActionStatus();
    refreshLater(2500);
}

void ZQ_RGBVideoPlayer::recoverRecord()
{
    if (!m_pCamera || m_nRecordType != 3)
        return;
    const int r = m_pCamera->startRecord(3);
    m_nRecording = r > 0 ? 1 : m_pCamera->getStatus(CAMERA_STATUS_RECORD);
    slot_updateButtonStatus();
}

void ZQ_RGBVideoPlayer::slot_deviceStatusChange(const QString&, int nActionType, int, void* pUser)
{
    if (!m_pCamera || pUser != m_pCamera.data())
        return;
    if (nActionType == CAMERA_STATUS_RECORD) {
        m_nRecordType = m_pCamera->getRecordType();
        emit sig_updateUI();
    } else if (nActionType == CAMERA_STATUS_CONNECT) {
        m_nConnectStatus = m_pCamera->getStatus(CAMERA_STATUS_CONNECT);
        const quint64 binding = m_nBinding;
        ZQ_Camera* cam = m_pCamera;
        timerSource()->start(2000, this, [this, cam, binding] {
            if (sameBinding(cam, binding))
                slot_updateUIStatus();
        });
    }
}

void ZQ_RGBVideoPlayer::slot_updateUIStatus()
{
    if (!m_pCamera)
        return;
    if (m_pCamera->getStatus(CAMERA_STATUS_CONNECT) != CAMERA_CONNECT_OK ||
        m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 1 || m_pCamera->getStatus(CAMERA_STATUS_RECORD) != 1)
        m_pTopWgt->showIcon(false);
}

// ---- Tips ----------------------------------------------------------------------------------------

void ZQ_RGBVideoPlayer::slot_showTips(const QString& sText)
{
    m_pTipWgt->Show(QString(), sText, 2000);
    m_pTipWgt->show();
    m_pTipWgt->raise();
    timerSource()->cancel(m_nTipHideTimer);
    m_nTipHideTimer = timerSource()->start(5000, this, [this] {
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
        m_nTalkRunning = 0;
    } else {
        m_nTalkRunning = 1;
    }
    slot_updateButtonStatus();
}

void ZQ_RGBVideoPlayer::slot_showCtrlBar(bool bShow)
{
    m_pControlBar->setVisible(bShow);
}

void ZQ_RGBVideoPlayer::slot_showPTZ(bool bShow)
{
    if (!bShow)
        endPTZHold();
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
    setButtonSelected(0, m_nVideoRunning == 1);
    setButtonSelected(1, m_nAudioPlaying == 1);
    setButtonSelected(2, m_nTalkRunning == 1);
    setButtonSelected(4, m_nRecording == 1);
    showRecordingIcon(m_nRecordType, m_nRecording == 1);
    m_pBtnResolution->setEnabled(m_nRecording != 1);
    setButtonSelected(5, m_nIRedMode != 0);
    setButtonSelected(6, m_nHFlip != 0);
    setButtonSelected(7, m_nVFlip != 0);
}

void ZQ_RGBVideoPlayer::slot_updateReso()
{
    m_pBtnResolution->setText(getResoText(m_nResolution));
}

void ZQ_RGBVideoPlayer::updateTheMenu()
{
    if (!m_pCamera)
        return;
    m_listSupportReso = m_pCamera->getSupportReso();
    if (m_listSupportReso.isEmpty())
        return;
    m_pBtnResolution->clearAction();
    for (int code : m_listSupportReso)
        m_pBtnResolution->addMenuItem(getResoText(code));
}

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
    slot_getCameraActionStatus();
    if (m_nVideoRunning == 1)
        stopVideo();
    else
        startVideo();
    slot_updateUI();
    refreshLater(3000);
}

bool ZQ_RGBVideoPlayer::createSnapDir(const QString& sPath)
{
    if (sPath.isEmpty())
        return false;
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
    if (!m_pCamera)
        return false;
    // The camera only names the file: its folder is made first.
    if (!slot_createSnapPath())
        return false;
    return m_pVideoWidget->SaveOneImage(uniqueSnapPath(m_pCamera->getSnapPictureFilePath()));
}

void ZQ_RGBVideoPlayer::slot_btnSnapClicked()
{
    if (snapOnePicture())
        slot_showTips(tr("Save snap photos successfully!"));
    else
        slot_showTips(tr("Save snap photos failed!"));
    slot_updateUI();
    refreshLater(3000);
}

void ZQ_RGBVideoPlayer::slot_btnRecordClicked()
{
    if (!m_pCamera)
        return;
    slot_getCameraActionStatus();
    if (m_nVideoRunning == 1) {
        if (m_nRecording == 1) {
            m_pCamera->stopRecord();
            m_nRecording = 0;
        } else {
            // Shows what the camera did: a refusal (low disk, a file that cannot be opened) leaves
            // the button unselected.
            m_nRecordType = 3;
            m_nRecording = m_pCamera->startRecord(3) > 0 ? 1 : m_pCamera->getStatus(CAMERA_STATUS_RECORD);
        }
        slot_updateButtonStatus();
        slot_updateUI();
        refreshLater(2000);
    } else {
        m_pCamera->stopRecord();
        m_nRecording = 0;
        slot_updateButtonStatus();
    }
}

void ZQ_RGBVideoPlayer::slot_btnAudioClicked()
{
    if (!m_pCamera)
        return;
    slot_getCameraActionStatus();
    if (m_nAudioPlaying == 1) {
        m_pCamera->stopAudio();
        m_nAudioPlaying = 0;
    } else {
        if (g_livePage != nullptr)
            g_livePage->slot_stopAllWndAudioExceptIndex(m_nIndex);
        if (!m_pCamera)
            return;
        m_nAudioPlaying = m_pCamera->startAudio() > 0 ? 1 : m_pCamera->getStatus(CAMERA_STATUS_LIVE_AUDIO);
    }
    slot_updateButtonStatus();
    slot_updateUI();
    refreshLater(3000);
}

void ZQ_RGBVideoPlayer::slot_btnTalkClicked()
{
    if (!m_pCamera)
        return;
    slot_getCameraActionStatus();
    if (m_nTalkRunning == 1) {
        m_pCamera->stopTalk();
        m_nTalkRunning = 0;
        slot_updateButtonStatus();
    } else {
        if (g_livePage != nullptr)
            g_livePage->slot_stopAllWndTalkExceptIndex(m_nIndex);
        if (!m_pCamera)
            return;
        m_pCamera->startTalk();
    }
    slot_updateUI();
    refreshLater(3000);
}

void ZQ_RGBVideoPlayer::slot_btnIredClicked()
{
    if (!m_pCamera)
        return;
    const int mode = m_nIRedMode != 0 ? 0 : 2;
    if (m_pCamera->setIRed(mode) > 0) {
        m_nIRedMode = mode;
        m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    }
    slot_updateUI();
    refreshLater(2000);
}

void ZQ_RGBVideoPlayer::slot_btnHorFlipClicked()
{
    if (!m_pCamera)
        return;
    m_nHFlip = m_nHFlip ? 0 : 1;
    if (m_pCamera->setFlip((m_nVFlip ? 1 : 0) + 2 * (m_nHFlip ? 1 : 0)) > 0)
        m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    slot_updateUI();
    refreshLater(2000);
}

void ZQ_RGBVideoPlayer::slot_btnVFlipClicked()
{
    if (!m_pCamera)
        return;
    m_nVFlip = m_nVFlip ? 0 : 1;
    if (m_pCamera->setFlip(2 * (m_nHFlip ? 1 : 0) + (m_nVFlip ? 1 : 0)) > 0)
        m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    slot_updateUI();
    refreshLater(2000);
}

void ZQ_RGBVideoPlayer::slot_onTriggeredQuality(QAction* pAction)
{
    if (!m_pCamera || pAction == nullptr)
        return;
    slot_getCameraActionStatus();
    if (m_nConnectStatus != CAMERA_CONNECT_OK)
        return;
    const int code = getResoByItemText(pAction->text());
    if (m_pCamera->setResolution(code) > 0) {
        m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
        m_pBtnResolution->setText(pAction->text());
    }
}

// ---- PTZ -----------------------------------------------------------------------------------------

void ZQ_RGBVideoPlayer::slot_topWidgetButtonPressed(int nButtonType)
{
    if (!m_pCamera || nButtonType < 0 || nButtonType > 3)
        return;
    if (m_pPTZCamera && m_pPTZCamera.data() != m_pCamera.data())
        endPTZHold();
    m_pPTZCamera = m_pCamera;
    m_pCamera->startPTZ(nButtonType + 1, true);
}

void ZQ_RGBVideoPlayer::slot_topWidgetButtonReleased(int nButtonType)
{
    if (nButtonType < 0 || nButtonType > 3)
        return;
    if (m_pPTZCamera)
        endPTZHold();
    else if (m_pCamera)
        m_pCamera->stopPTZ();
}

void ZQ_RGBVideoPlayer::endPTZHold()
{
    const QPointer<ZQ_Camera> cam = m_pPTZCamera;
    m_pPTZCamera = nullptr;
    if (cam)
        cam->stopPTZ();
}

bool ZQ_RGBVideoPlayer::goUp()
{
    return m_pCamera && m_pCamera->startPTZ(1, true) > 0;
}

bool ZQ_RGBVideoPlayer::goDown()
{
    return m_pCamera && m_pCamera->startPTZ(2, true) > 0;
}

bool ZQ_RGBVideoPlayer::goLeft()
{
    return m_pCamera && m_pCamera->startPTZ(3, true) > 0;
}

bool ZQ_RGBVideoPlayer::goRight()
{
    return m_pCamera && m_pCamera->startPTZ(4, true) > 0;
}

bool ZQ_RGBVideoPlayer::stopPTZ()
{
    return m_pCamera && m_pCamera->stopPTZ() > 0;
}

bool ZQ_RGBVideoPlayer::setResolution(int nReso)
{
    if (!m_pCamera || m_pCamera->setResolution(nReso) <= 0)
        return false;
    m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    return true;
}

bool ZQ_RGBVideoPlayer::setFlip(int nFlip)
{
    if (!m_pCamera || m_pCamera->setFlip(nFlip) <= 0)
        return false;
    m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    return true;
}

bool ZQ_RGBVideoPlayer::setIred(int nIred)
{
    if (!m_pCamera || m_pCamera->setIRed(nIred) <= 0)
        return false;
    m_nIRedMode = nIred;
    m_pCamera->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    return true;
}

// ---- Drag and drop -------------------------------------------------------------------------------

bool ZQ_RGBVideoPlayer::acceptsDrag(const QMimeData* data, QObject* source) const
{
    if (data != nullptr && data->hasFormat(QLatin1String(ZQ_DragPayload::kMimeType)))
        return true;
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
    const bool took = m_nDropTook && m_pCamera.data() == camera;
    m_nDropTook = false;
    return took;
}

void ZQ_RGBVideoPlayer::slot_doPlayVideoWhenDragDeviceIn(ZQ_Camera* camera)
{
    m_nDropTook = false;
    if (camera == nullptr)
        return;
    if (m_pCamera && m_pCamera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1)
        return;
    if (camera->getStatus(CAMERA_STATUS_CONNECT) != CAMERA_CONNECT_OK ||
        camera->getStatus(CAMERA_STATUS_LIVE_VIDEO) == 1)
        return;
    if (m_pCamera.data() != camera) {
        if (g_livePage != nullptr)
            g_livePage->slot_clearWndCamera(camera);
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
    m_bHidden = true;
    m_latest.clear();
    // Hidden by the grid's layout or with the main window (a locked screen): no release will come.
    endPTZHold();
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
    const QRect fill = m_nVideoRunning == 1 ? QRect(QPoint(1, 1), QPoint(width() - 2, height() - 2))
                                            : QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2));
    painter.fillRect(fill, Qt::black);
    painter.setPen(m_bSelected ? QColor(Qt::yellow) : QColor(Qt::darkGray));
    painter.drawRect(QRect(QPoint(0, 0), QPoint(width() - 2, height() - 2)));
    painter.end();
    QWidget::paintEvent(event);
}
