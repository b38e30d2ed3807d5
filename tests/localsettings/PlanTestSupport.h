#pragma once
// What the plan dialog's tests start from: the test database's plan table holding two plans,
// "Weekdays" (created 2026-01-05_08:00:00) and "Nights" (2026-01-06_20:30:00), each with the first
// four quarter hours of Sunday, and "Nights" in force.
#include <gtest/gtest.h>

#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/records/ZQ_PlanRecordInfo.h"

namespace plantest {

inline void addPlan(const QString& name, const QString& created)
{
    ZQ_PlanRecordInfo plan;
    plan.name = name;
    plan.create_time = created;
    plan.setWord(0, 0x0f);
    ASSERT_TRUE(ZQ_AppManager::Db()->InsertOnePlanRecord(&plan));
}

inline void seedTwoPlans()
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    for (ZQ_PlanRecordInfo* p : db->GetAllPlanRecord(false))
        ASSERT_TRUE(db->DeletePlanRecordByName(p->name));
    addPlan("Weekdays", "2026-01-05_08:00:00");
    addPlan("Nights", "2026-01-06_20:30:00");
    ASSERT_TRUE(db->UpdateSysSettingValue(ZQ_SettingKey::PlanRecordID, "Nights"));
}

}  // namespace plantest
