#pragma once
// What the live cell's tests share: a live page that records the calls a cell makes to it (their
// clock is lvtest::SteppedTimers).
#include <string>
#include <vector>

#include "SteppedTimers.h"
#include "camera/ZQ_Camera.h"
#include "liveview/ZQ_LivePageLink.h"

namespace celltest {

class FakeLivePage : public ZQ_LivePageLink {
public:
    void slot_clearWndCamera(ZQ_Camera* camera) override { calls.push_back("clear"), cleared.push_back(camera); }
    void slot_stopAllWndAudioExceptIndex(int nIndex) override { calls.push_back("audio:" + std::to_string(nIndex)); }
    void slot_stopAllWndTalkExceptIndex(int nIndex) override { calls.push_back("talk:" + std::to_string(nIndex)); }
    std::vector<std::string> calls;
    std::vector<ZQ_Camera*> cleared;
};

}  // namespace celltest
