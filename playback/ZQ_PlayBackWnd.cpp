#include "playback/ZQ_PlayBackWnd.h"

#include <QHBoxLayout>
#include <QTabWidget>

#include "camera/ZQ_DeviceManger.h"
#include "core/records/ZQ_GroupInfo.h"
#include "devicetree/CDeviceTree.h"

ZQ_PlayBackWnd::ZQ_PlayBackWnd(QWidget* parent) : CCustomizedWidget(parent)
{
    setObjectName(QStringLiteral("ZQ_PlayBackWnd"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTabs = new QTabWidget(this);
    m_pTabs->setObjectName(QStringLiteral("tabWidget"));

    auto* localPage = new QWidget;
    localPage->setObjectName(QStringLiteral("tab_local"));
    auto* localLayout = new QHBoxLayout(localPage);
    m_pLocalTree = new CDeviceTree(localPage);
    m_pLocalTree->setObjectName(QStringLiteral("localDeviceTree"));
    localLayout->addWidget(m_pLocalTree);
    m_pTabs->addTab(localPage, tr("Local Record"));

    auto* sdPage = new QWidget;
    sdPage->setObjectName(QStringLiteral("tab_sdcard"));
    auto* sdLayout = new QHBoxLayout(sdPage);
    m_pSDCardTree = new CDeviceTree(sdPage);
    m_pSDCardTree->setObjectName(QStringLiteral("sdCardDeviceTree"));
    sdLayout->addWidget(m_pSDCardTree);
    m_pTabs->addTab(sdPage, tr("SD Card Record"));

    layout->addWidget(m_pTabs);
    slot_updateDeviceList();
}

void ZQ_PlayBackWnd::fillDeviceTree(CDeviceTree* tree)
{
    tree->clear();
    ZQ_DeviceManger* manager = ZQ_DeviceManger::instance();
    for (ZQ_GroupInfo* top : manager->getTopLevelGroup()) {
        if (tree->onGroupAdded(top) == nullptr)
            continue;
        for (ZQ_GroupInfo* sub : manager->getTheSameFatherGroup(top->group_id)) {
            if (tree->onGroupAddedToFatherGroup(sub, sub->father_group_id) == nullptr)
                continue;
            for (ZQ_Camera* camera : sub->cameras)
                tree->onAddedRowToGroup(camera, sub);
        }
    }
    tree->expandAll();
}

void ZQ_PlayBackWnd::slot_updateDeviceList()
{
    fillDeviceTree(m_pLocalTree);
    fillDeviceTree(m_pSDCardTree);
}
