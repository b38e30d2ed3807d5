#pragma once
// What a live cell asks of the live page that holds it: unbinding a camera from every other cell
// before a dropped camera is bound here, and keeping listening and talking to one cell at a time.
// The live page implements it and installs itself with ZQ_RGBVideoPlayer::setLivePage; without a
// page these steps are skipped.
class ZQ_Camera;

class ZQ_LivePageLink {
public:
    virtual ~ZQ_LivePageLink() = default;
    virtual void slot_clearWndCamera(ZQ_Camera* camera) = 0;
    virtual void slot_stopAllWndAudioExceptIndex(int nIndex) = 0;
    virtual void slot_stopAllWndTalkExceptIndex(int nIndex) = 0;
};
