#pragma once
// A stand-in for the live page in the dialogs' tests: it offers the slots the dialogs call back
// and records every call. Only one should exist at a time (the dialogs look the page up by its
// slots among all widgets).

#include <QWidget>

#include <utility>
#include <vector>

class ZQ_Camera;

class LivePageProbe : public QWidget {
    Q_OBJECT
public:
    std::vector<ZQ_Camera*> added;
    std::vector<ZQ_Camera*> deleted;
    std::vector<std::pair<ZQ_Camera*, int>> updated;
    int planStops = 0;

public slots:
    void slot_succeedAddOneDevice(ZQ_Camera* device) { added.push_back(device); }
    void slot_succeedDeleteOneDevice(ZQ_Camera* device) { deleted.push_back(device); }
    void slot_succeedUpdateOneDevice(ZQ_Camera* device, int oldGroupId) { updated.emplace_back(device, oldGroupId); }
    void stopAllPlanRecord() { ++planStops; }
};
