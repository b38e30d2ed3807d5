#pragma once
// What a live cell does to its camera: the control bar's buttons, the PTZ arrows, listening, talk,
// recording, snapshots and the relay limit, with the cell's copy of the camera's states.
//
// Controls. Every control runs through act(): the states are read first when the control depends
// on them, the camera is called, an answer above 0 to a setting asks the camera for its parameters
// again, then the buttons and the cell are refreshed now and once more a little later, so that they
// show what the camera really did. kActions holds, per control, which of these steps it takes.
//
// States. readState() takes the whole copy from the camera (a bind, a refresh, a start of video, a
// control that depends on them); between those, the camera's status signal keeps it current
// (applyStatus). A frame reads nothing of the camera.
//
// Relay limit. Video over a relay link is stopped relayLimitMs() after its start. The limit belongs
// to that start of that camera: when it fires it stops the camera in whichever cell holds it now,
// only while that start is still the running one and the link is still a relay; stopping video or
// a new start cancels it.
//
// PTZ. A held arrow moves the camera until stopPTZ; every way a hold can end without a release
// (the arrows hidden, video stopped, an outage, the cell hidden, the camera changed, the cell
// destroyed) ends it with endPTZHold, which sends the stop to the camera that started the move.
//
// Threads: the user-interface thread only.
#include <QPointer>
#include <QString>

#include <climits>
#include <functional>

#include "camera/ZQ_Camera.h"
#include "liveview/ZQ_LivePageLink.h"

class ZQ_RGBVideoPlayer;

// The cell's copy of its camera's states (status types 10 to 16, the record type, the camera
// parameters' infrared and flip fields, the record's resolution).
struct ZQ_CellState {
    int connect = 0;      // status type 10
    int link = 0;         // status type 11; 1 is a relay link
    int video = 0;        // 12
    int audio = 0;        // 13
    int talk = 0;         // 14
    int recording = 0;    // 16
    int recordType = 3;   // 1 plan, 2 alarm, 3 by hand
    int iRed = 0;
    int hFlip = 0;
    int vFlip = 0;
    int resolution = 0;   // the record's video_reso
};

class ZQ_CellController {
public:
    enum Control {
        Play,
        Snap,
        Record,
        Listen,
        Talk,
        IRed,
        HFlip,
        VFlip,
        Quality,
        StopListen,
        StopTalk,
        SetResolution,
        SetFlip,
        SetIRed,
        ControlCount
    };
    // The steps act() takes for a control.
    struct Action {
        Control control;
        const char* name;
        bool needsCamera;  // without a camera the control does nothing, not even the refresh
        bool readFirst;    // the states are read from the camera before the call
        bool askParams;    // an answer above 0 asks the camera for its parameters again
        bool buttons;      // the buttons are redrawn from the states after the call
        int refreshMs;     // the cell is refreshed now and again after this many ms; -1: not at all
    };
    static const Action& action(Control control);
    // A call's answer that ends the control there: no parameters asked, nothing refreshed.
    static constexpr int kStop = INT_MIN;

    // Process-wide: the live page the cells call, and the relay limit's length.
    static void setLivePage(ZQ_LivePageLink* page);
    static ZQ_LivePageLink* livePage();
    static void setRelayLimitMs(int ms);
    static int relayLimitMs();

    explicit ZQ_CellController(ZQ_RGBVideoPlayer* cell);
    ~ZQ_CellController();
    ZQ_CellController(const ZQ_CellController&) = delete;
    ZQ_CellController& operator=(const ZQ_CellController&) = delete;

    ZQ_Camera* camera() const;
    ZQ_CellState& state() { return m_state; }
    const ZQ_CellState& state() const { return m_state; }

    // The one pattern of every control (see the top of this file); answers the call's answer, or 0
    // when the control needs a camera and there is none.
    int act(Control control, const std::function<int(ZQ_Camera*)>& call);

    // ---- States
    void readState();
    void readFlip();
    // A status change the camera signalled (types 12, 13, 14 and 16; 16 also takes the record
    // type). True when it was one of those.
    bool applyStatus(int type, int value);

    // ---- Controls
    void play();
    void snap();
    void record();
    void listen();
    void talk();
    void iRed();
    void hFlip();
    void vFlip();
    void quality(const QString& text);
    bool stopListen();
    bool stopTalk();
    bool setResolution(int code);
    bool setFlip(int flip);
    bool setIRed(int mode);
    // The grid's and the plan check's recordings, and the recovery of one by hand.
    bool startRecord(int type);
    bool stopRecord(int type);
    void recoverRecord();
    // The snapshot file of the picture shown; false without a camera or a picture.
    bool snapOnePicture();

    // ---- PTZ
    void arrowPressed(int arrow);
    void arrowReleased(int arrow);
    void endPTZHold();
    ZQ_Camera* ptzCamera() const { return m_pPTZCamera.data(); }
    // startPTZ(type, true) / stopPTZ(); true when the camera answered above 0.
    bool move(int type);
    bool stopPTZ();

    // ---- Relay limit
    void armRelayLimit();
    void cancelRelayLimit();

private:
    void refreshLater(int ms);
    // Listening and talk: a press ends it when it runs; otherwise every other cell ends it first
    // (one cell at a time, through the live page), then `start` starts it here.
    int toggleInOneCell(int& running, int (ZQ_Camera::*stop)(), void (ZQ_LivePageLink::*stopOthers)(int),
                        const std::function<int(ZQ_Camera*)>& start);
    static void relayLimitFired(QPointer<ZQ_Camera> camera, quint64 serial);

    ZQ_RGBVideoPlayer* m_pCell;
    ZQ_CellState m_state;
    QPointer<ZQ_Camera> m_pPTZCamera;  // set while an arrow is held
};
