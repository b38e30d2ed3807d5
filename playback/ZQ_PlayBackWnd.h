#pragma once

#include "widgets/CCustomizedWidget.h"

class CDeviceTree;
class QTabWidget;

// The playback page: a local-recording tab and an SD-card tab, each with a device tree filled
// from the device manager's groups and cameras the way the live page fills its own. The record
// lists, the calendar and the players join these tabs later.
class ZQ_PlayBackWnd : public CCustomizedWidget {
    Q_OBJECT
public:
    explicit ZQ_PlayBackWnd(QWidget* parent = nullptr);

    CDeviceTree* localTree() const { return m_pLocalTree; }
    CDeviceTree* sdCardTree() const { return m_pSDCardTree; }
    QTabWidget* tabs() const { return m_pTabs; }

    // Fills a tree from the device manager: every top-level group, its sub-groups and their
    // cameras, then everything unfolded.
    static void fillDeviceTree(CDeviceTree* tree);

public slots:
    // Rebuilds both trees, the local-recording tree first.
    void slot_updateDeviceList();

private:
    QTabWidget* m_pTabs = nullptr;
    CDeviceTree* m_pLocalTree = nullptr;
    CDeviceTree* m_pSDCardTree = nullptr;
};
