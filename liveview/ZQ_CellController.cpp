/*
 * Turns button presses and program calls into camera calls through one table-driven routine, then
 * brings the cell's copy of the states and its buttons into line with the answer. Each controller
 * has its own state copy and PTZ hold, while the live page, the relay limit's length, the list of
 * controllers and the running relay starts are shared by the process. Relay starts are keyed by
 * camera and checked by serial, so a limit can outlive the cell that armed it. Control callbacks
 * may use the state copy, which is read beforehand for the controls whose table row asks for it.
 */
#include "liveview/ZQ_CellController.h"

#include <QDebug>
#include <QHash>
#include <QList>

#include "camera/ZQ_Camera.h"
#include "core/utils/ZQ_TimerSource.h"
#include "liveview/ZQVideoWidget.h"
#include "liveview/ZQ_LivePageLink.h"
#include "liveview/ZQ_MenuButton.h"
#include "liveview/ZQ_RGBVideoPlayer.h"

namespace {

using C = ZQ_CellController;

// Per control: needs a camera, reads the states first, asks for the parameters again, redraws the
// buttons, refreshes now and again after n ms (-1: no refresh).
const C::Action kActions[] = {
    {C::Play, "play", false, true, false, false, 3000},
    {C::Snap, "snapshot", false, false, false, false, 3000},
    {C::Record, "record", true, true, false, true, 2000},
    {C::Listen, "listen", true, true, false, true, 3000},
    {C::Talk, "talk", true, true, false, true, 3000},
    {C::IRed, "infrared", true, false, true, false, 2000},
    {C::HFlip, "horizontal flip", true, false, true, false, 2000},
    {C::VFlip, "vertical flip", true, false, true, false, 2000},
    {C::Quality, "resolution", true, true, true, false, -1},
    {C::StopListen, "stop listening", false, false, false, false, 3000},
    {C::StopTalk, "stop talk", false, false, false, false, 3000},
    {C::SetResolution, "set resolution", true, false, true, false, -1},
    {C::SetFlip, "set flip", true, false, true, false, -1},
    {C::SetIRed, "set infrared", true, false, true, false, -1},
};
// A control added to the enum without a row stops the build here. Only the count is checked; the
// order is free because action() searches by control.
static_assert(sizeof(kActions) / sizeof(kActions[0]) == C::ControlCount, "one action per control");

// Not owned. While it is null, starting to listen or talk skips the step that ends it in the other
// cells.
ZQ_LivePageLink* g_livePage = nullptr;
int g_relayLimitMs = ZQ_RGBVideoPlayer::kRelayLimitMs;

// Every controller alive, so a relay limit finds the cell that holds its camera now.
QList<ZQ_CellController*>& controllers()
{
    // Built on first use, so it does not depend on the order in which static objects of different
    // files are set up.
    static QList<ZQ_CellController*> list;
    return list;
}

// The running start of each camera on a relay link: its serial and its timer. A new start of the
// camera replaces the entry, a stop removes it; the timer acts only for the entry it was armed for.
struct RelayStart {
    quint64 serial = 0;
    uint64_t timer = 0;
};
// The pointer serves only as a lookup key and is not followed through the map.
QHash<const ZQ_Camera*, RelayStart>& relayStarts()
{
    static QHash<const ZQ_Camera*, RelayStart> map;
    return map;
}
// Counts across all cameras from 1, so the default serial 0 of an entry matches no armed start.
quint64 g_nextRelayStart = 1;

void cancelRelayStart(const ZQ_Camera* camera)
{
    auto it = relayStarts().find(camera);
    if (it == relayStarts().end())
        return;
    // The timer is cancelled before the erase, because the erase invalidates the iterator that
    // holds its id.
    ZQ_RGBVideoPlayer::timerSource()->cancel(it->timer);
    relayStarts().erase(it);
}

}  // namespace

const ZQ_CellController::Action& ZQ_CellController::action(Control control)
{
    for (const Action& a : kActions)
        if (a.control == control)
            return a;
    // Reached only for a value without a row, such as ControlCount; the reference returned stays
    // valid.
    return kActions[0];
}

void ZQ_CellController::setLivePage(ZQ_LivePageLink* page)
{
    g_livePage = page;
}

ZQ_LivePageLink* ZQ_CellController::livePage()
{
    return g_livePage;
}

void ZQ_CellController::setRelayLimitMs(int ms)
{
    // Zero or a negative value brings back the default length; it does not switch the limit off. A
    // timer already armed keeps the length it started with.
    g_relayLimitMs = ms > 0 ? ms : ZQ_RGBVideoPlayer::kRelayLimitMs;
}

int ZQ_CellController::relayLimitMs()
{
    return g_relayLimitMs;
}

ZQ_CellController::ZQ_CellController(ZQ_RGBVideoPlayer* cell) : m_pCell(cell)
{
    controllers().append(this);
}

ZQ_CellController::~ZQ_CellController()
{
    // Taken out of the list so that a relay limit firing later does not call a destroyed
    // controller.
    controllers().removeAll(this);
    endPTZHold();
    // The relay limit belongs to the camera's start, not to the cell: it stays armed.
}

ZQ_Camera* ZQ_CellController::camera() const
{
    // Asked of the cell at every call and not cached, so a change of camera takes effect at once.
    return m_pCell->getCamera();
}

int ZQ_CellController::act(Control control, const std::function<int(ZQ_Camera*)>& call)
{
    const Action& a = action(control);
    // Controls that do not need a camera go on, so their callbacks can be handed null and must
    // check for it.
    if (a.needsCamera && camera() == nullptr)
        return 0;
    if (a.readFirst)
        readState();
    const int answer = call(camera());
    // Only kStop leaves early. A refused call still redraws and refreshes: Record answering 0
    // redraws the buttons, refreshes now and again after 2000 ms.
    if (answer == kStop)
        return answer;
    // The call may have run the live page, which can change what the cell holds.
    ZQ_Camera* cam = camera();
    if (a.askParams && answer > 0 && cam != nullptr)
        cam->startAction(ACTION_GET_CAMERA_PARAM, nullptr);
    if (a.buttons)
        m_pCell->slot_updateButtonStatus();
    if (a.refreshMs >= 0) {
        m_pCell->slot_updateUI();
        refreshLater(a.refreshMs);
    }
    return answer;
}

void ZQ_CellController::refreshLater(int ms)
{
    ZQ_RGBVideoPlayer* cell = m_pCell;
    // The cell is the timer's context, so destroying the cell drops the call. The lambda holds the
    // cell, not this controller.
    ZQ_RGBVideoPlayer::timerSource()->start(ms, cell, [cell] { cell->slot_updateUI(); });
}

// ---- States --------------------------------------------------------------------------------------

void ZQ_CellController::readState()
{
    ZQ_Camera* cam = camera();
    // Without a camera the copy keeps its last values; nothing is reset.
    if (cam == nullptr)
        return;
    m_state.connect = cam->getStatus(CAMERA_STATUS_CONNECT);
    m_state.video = cam->getStatus(CAMERA_STATUS_LIVE_VIDEO);
    m_state.audio = cam->getStatus(CAMERA_STATUS_LIVE_AUDIO);
    m_state.talk = cam->getStatus(CAMERA_STATUS_TALK);
    m_state.recording = cam->getStatus(CAMERA_STATUS_RECORD);
    m_state.link = cam->getStatus(CAMERA_STATUS_LINK_MODE);
    m_state.resolution = cam->getDeviceInfo().video_reso;
    m_state.recordType = cam->getRecordType();
    readFlip();
}

void ZQ_CellController::readFlip()
{
    ZQ_Camera* cam = camera();
    if (cam == nullptr)
        return;
    const tag_MSG_GET_CAMERA_PARAM_RESP param = cam->getCameraParamResp();
    m_state.iRed = param.irled;
    // The flip value is two bits, 2 for horizontal and 1 for vertical: 2 gives hFlip 1 and vFlip
    // 0, 3 gives both. A value outside 0 to 3 leaves the earlier flips in place.
    if (param.flip >= 0 && param.flip <= 3) {
        m_state.hFlip = (param.flip >> 1) & 1;
        m_state.vFlip = param.flip & 1;
    }
}

bool ZQ_CellController::applyStatus(int type, int value)
{
    // Connection and link changes are not taken here; they answer false and reach the copy through
    // readState().
    switch (type) {
    case CAMERA_STATUS_LIVE_VIDEO:
        m_state.video = value;
        return true;
    case CAMERA_STATUS_LIVE_AUDIO:
        m_state.audio = value;
        return true;
    case CAMERA_STATUS_TALK:
        m_state.talk = value;
        return true;
    case CAMERA_STATUS_RECORD:
        m_state.recording = value;
        if (ZQ_Camera* cam = camera())
            m_state.recordType = cam->getRecordType();
        return true;
    default:
        return false;
    }
}

// ---- Controls ------------------------------------------------------------------------------------

void ZQ_CellController::play()
{
    act(Play, [this](ZQ_Camera*) {
        // The states have just been read, so the choice between stop and start follows the
        // camera's own video status.
        return int(m_state.video == 1 ? m_pCell->stopVideo() : m_pCell->startVideo());
    });
}

void ZQ_CellController::snap()
{
    act(Snap, [this](ZQ_Camera*) {
        // This control runs without a camera too, so the user still gets the failure tip.
        const bool ok = snapOnePicture();
        m_pCell->slot_showTips(ok ? ZQ_RGBVideoPlayer::tr("Save snap photos successfully!")
                                  : ZQ_RGBVideoPlayer::tr("Save snap photos failed!"));
        return int(ok);
    });
}

void ZQ_CellController::record()
{
    act(Record, [this](ZQ_Camera* cam) {
        if (m_state.video != 1) {
            // Without video a press only ends a recording: the buttons, no refresh.
            cam->stopRecord();
            m_state.recording = 0;
            // Redrawn here because kStop skips the redraw in act().
            m_pCell->slot_updateButtonStatus();
            return kStop;
        }
        if (m_state.recording == 1) {
            cam->stopRecord();
            m_state.recording = 0;
            return 1;
        }
        // Shows what the camera did: a refusal (low disk, a file that cannot be opened) leaves the
        // button unselected.
        m_state.recordType = 3;
        const int answer = cam->startRecord(3);
        // On a refusal the camera's status decides: answer 0 with status 1 still shows as
        // recording.
        m_state.recording = answer > 0 ? 1 : cam->getStatus(CAMERA_STATUS_RECORD);
        return answer;
    });
}

// The member pointers let listening and talk share one routine. `running` refers to the field in
// m_state, so clearing it updates the cell's copy directly.
int ZQ_CellController::toggleInOneCell(int& running, int (ZQ_Camera::*stop)(),
                                       void (ZQ_LivePageLink::*stopOthers)(int),
                                       const std::function<int(ZQ_Camera*)>& start)
{
    if (running == 1) {
        // The camera cannot be null here: both controls using this need one, and act() has already
        // checked.
        const int answer = (camera()->*stop)();
        running = 0;
        return answer;
    }
    if (g_livePage != nullptr)
        (g_livePage->*stopOthers)(m_pCell->index());
    // Fetched again because ending the other cells runs the live page, which may have changed this
    // cell's camera.
    ZQ_Camera* cam = camera();
    if (cam == nullptr)
        return kStop;
    return start(cam);
}

void ZQ_CellController::listen()
{
    act(Listen, [this](ZQ_Camera*) {
        return toggleInOneCell(m_state.audio, &ZQ_Camera::stopAudio, &ZQ_LivePageLink::slot_stopAllWndAudioExceptIndex,
                               [this](ZQ_Camera* cam) {
                                   const int answer = cam->startAudio();
                                   m_state.audio = answer > 0 ? 1 : cam->getStatus(CAMERA_STATUS_LIVE_AUDIO);
                                   return answer;
                               });
    });
}

void ZQ_CellController::talk()
{
    // The talk state follows the device's talk reply.
    act(Talk, [this](ZQ_Camera*) {
        return toggleInOneCell(m_state.talk, &ZQ_Camera::stopTalk, &ZQ_LivePageLink::slot_stopAllWndTalkExceptIndex,
                               [](ZQ_Camera* cam) { return cam->startTalk(); });
    });
}

void ZQ_CellController::iRed()
{
    act(IRed, [this](ZQ_Camera* cam) {
        // Any mode other than 0 switches to 0, and 0 switches to 2. The copy changes only on an
        // answer above 0, so a press after a refusal asks for the same mode again.
        const int mode = m_state.iRed != 0 ? 0 : 2;
        const int answer = cam->setIRed(mode);
        if (answer > 0)
            m_state.iRed = mode;
        return answer;
    });
}

void ZQ_CellController::hFlip()
{
    act(HFlip, [this](ZQ_Camera* cam) {
        m_state.hFlip = m_state.hFlip ? 0 : 1;
        // One value carries both flips, so the vertical one is sent along unchanged: vFlip 1 with
        // hFlip going from 0 to 1 sends 1 + 2 = 3.
        return cam->setFlip((m_state.vFlip ? 1 : 0) + 2 * (m_state.hFlip ? 1 : 0));
    });
}

void ZQ_CellController::vFlip()
{
    act(VFlip, [this](ZQ_Camera* cam) {
        m_state.vFlip = m_state.vFlip ? 0 : 1;
        // With hFlip 1, vFlip going from 1 to 0 sends 2 + 0 = 2.
        return cam->setFlip(2 * (m_state.hFlip ? 1 : 0) + (m_state.vFlip ? 1 : 0));
    });
}

void ZQ_CellController::quality(const QString& text)
{
    act(Quality, [this, text](ZQ_Camera* cam) {
        // A camera that is not connected is sent nothing, and the button keeps its old text.
        if (m_state.connect != CAMERA_CONNECT_OK)
            return kStop;
        const int answer = cam->setResolution(ZQ_RGBVideoPlayer::getResoByItemText(text));
        if (answer > 0)
            m_pCell->resolutionButton()->setText(text);
        return answer;
    });
}

bool ZQ_CellController::stopListen()
{
    // Without a camera the callback answers 0, so the result is false, yet the cell is still
    // refreshed.
    return act(StopListen, [](ZQ_Camera* cam) { return cam != nullptr ? cam->stopAudio() : 0; }) > 0;
}

bool ZQ_CellController::stopTalk()
{
    return act(StopTalk, [](ZQ_Camera* cam) { return cam != nullptr ? cam->stopTalk() : 0; }) > 0;
}

bool ZQ_CellController::setResolution(int code)
{
    return act(SetResolution, [code](ZQ_Camera* cam) { return cam->setResolution(code); }) > 0;
}

bool ZQ_CellController::setFlip(int flip)
{
    return act(SetFlip, [flip](ZQ_Camera* cam) { return cam->setFlip(flip); }) > 0;
}

bool ZQ_CellController::setIRed(int mode)
{
    return act(SetIRed, [this, mode](ZQ_Camera* cam) {
               const int answer = cam->setIRed(mode);
               if (answer > 0)
                   m_state.iRed = mode;
               return answer;
           }) > 0;
}

bool ZQ_CellController::startRecord(int type)
{
    ZQ_Camera* cam = camera();
    if (cam == nullptr)
        return false;
    m_state.recordType = type;
    const int answer = cam->startRecord(type);
    // Read back whatever the answer was, so the button follows the camera. This path does not go
    // through act() and schedules no later refresh.
    m_state.recording = cam->getStatus(CAMERA_STATUS_RECORD);
    m_pCell->slot_updateButtonStatus();
    return answer > 0;
}

bool ZQ_CellController::stopRecord(int type)
{
    ZQ_Camera* cam = camera();
    if (cam == nullptr)
        return false;
    readState();
    // The type must match: a stop for a plan recording (1) leaves one made by hand (3) running.
    if (m_state.recording == 1 && cam->getRecordType() == type) {
        cam->stopRecord();
        m_state.recording = 0;
    }
    // True means only that there was a camera, not that a recording was ended.
    return true;
}

void ZQ_CellController::recoverRecord()
{
    ZQ_Camera* cam = camera();
    if (cam == nullptr || m_state.recordType != 3)
        return;
    const int answer = cam->startRecord(3);
    m_state.recording = answer > 0 ? 1 : cam->getStatus(CAMERA_STATUS_RECORD);
    m_pCell->slot_updateButtonStatus();
}

bool ZQ_CellController::snapOnePicture()
{
    ZQ_Camera* cam = camera();
    if (cam == nullptr)
        return false;
    // The camera only names the file: its folder is made first.
    if (!m_pCell->slot_createSnapPath())
        return false;
    return m_pCell->videoArea()->SaveOneImage(ZQ_RGBVideoPlayer::uniqueSnapPath(cam->getSnapPictureFilePath()));
}

// ---- PTZ -----------------------------------------------------------------------------------------

void ZQ_CellController::arrowPressed(int arrow)
{
    ZQ_Camera* cam = camera();
    if (cam == nullptr || arrow < 0 || arrow > 3)
        return;
    // The old camera is stopped before the pointer is overwritten; otherwise nothing would
    // remember to stop it.
    if (m_pPTZCamera && m_pPTZCamera.data() != cam)
        endPTZHold();
    m_pPTZCamera = cam;
    // Arrows 0 to 3 become PTZ types 1 to 4, so arrow 2 sends 3.
    cam->startPTZ(arrow + 1, true);
}

void ZQ_CellController::arrowReleased(int arrow)
{
    if (arrow < 0 || arrow > 3)
        return;
    // A recorded hold stops the camera that began the move, even if the cell now shows another;
    // without one, the current camera gets the stop.
    if (m_pPTZCamera)
        endPTZHold();
    else if (ZQ_Camera* cam = camera())
        cam->stopPTZ();
}

void ZQ_CellController::endPTZHold()
{
    const QPointer<ZQ_Camera> cam = m_pPTZCamera;
    // Cleared before the call, so a nested call during stopPTZ() finds no hold and sends no second
    // stop.
    m_pPTZCamera = nullptr;
    if (cam)
        cam->stopPTZ();
}

bool ZQ_CellController::move(int type)
{
    ZQ_Camera* cam = camera();
    // Records no hold, so endPTZHold() will not end this move; the caller has to use stopPTZ().
    return cam != nullptr && cam->startPTZ(type, true) > 0;
}

bool ZQ_CellController::stopPTZ()
{
    ZQ_Camera* cam = camera();
    return cam != nullptr && cam->stopPTZ() > 0;
}

// ---- Relay limit ---------------------------------------------------------------------------------

void ZQ_CellController::armRelayLimit()
{
    ZQ_Camera* cam = camera();
    // Cancelled before the link is checked, so a start over a direct link also clears the limit of
    // an earlier relay start.
    cancelRelayStart(cam);
    // Uses the cell's copy, so the states must have been read since the link was made.
    if (m_state.link != 1)
        return;
    const quint64 serial = g_nextRelayStart++;
    QPointer<ZQ_Camera> guard(cam);
    RelayStart start;
    start.serial = serial;
    // The camera is the context, so the timer survives the cell and goes with the camera. If
    // serial 7 is replaced by 8, a late call for 7 finds 8 and does nothing.
    start.timer = ZQ_RGBVideoPlayer::timerSource()->start(g_relayLimitMs, cam,
                                                          [guard, serial] { relayLimitFired(guard, serial); });
    relayStarts().insert(cam, start);
}

void ZQ_CellController::cancelRelayLimit()
{
    if (ZQ_Camera* cam = camera())
        cancelRelayStart(cam);
}

void ZQ_CellController::relayLimitFired(QPointer<ZQ_Camera> camera, quint64 serial)
{
    if (!camera)
        return;  // the timer was the camera's child; nothing to do for a camera that is gone
    auto it = relayStarts().find(camera.data());
    if (it == relayStarts().end() || it->serial != serial)
        return;  // stopped or started again since
    // Removed before the stops below, which may cancel the limit or change the map and so
    // invalidate the iterator.
    relayStarts().erase(it);
    ZQ_Camera* cam = camera.data();
    // Asked of the camera itself, since this static function has no cell whose copy it could use.
    if (cam->getStatus(CAMERA_STATUS_LINK_MODE) != 1 || cam->getStatus(CAMERA_STATUS_LIVE_VIDEO) != 1)
        return;
    qDebug() << "relay time limit reached for" << cam->did();
    for (ZQ_CellController* controller : controllers()) {
        if (controller->camera() == cam) {
            // Returns straight after this call, so the loop does not continue over a list that the
            // stop may have changed.
            controller->m_pCell->slot_stopAllAction();
            return;
        }
    }
    // No cell shows it any more: the relayed video is stopped all the same.
    cam->stopVideo();
    cam->stopAudio();
    cam->stopTalk();
    cam->stopRecord();
}
