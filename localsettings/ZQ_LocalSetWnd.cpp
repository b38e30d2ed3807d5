#include "localsettings/ZQ_LocalSetWnd.h"

#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"

namespace {
// Text that is no number reads as 0.
int number(ZQ_DBManager* db, const char* key)
{
    return db->GetSettingVaule(QString::fromLatin1(key)).toInt();
}
}  // namespace

ZQ_LocalSetWnd::ZQ_LocalSetWnd(QWidget* parent) : CCustomizedWidget(parent)
{
    setObjectName(QStringLiteral("ZQ_LocalSetWnd"));
    initData();
}

ZQ_LocalSetWnd::~ZQ_LocalSetWnd() = default;

void ZQ_LocalSetWnd::initData()
{
    loadDataFromDB();
}

void ZQ_LocalSetWnd::loadDataFromDB()
{
    ZQ_DBManager* db = ZQ_AppManager::Db();
    namespace K = ZQ_SettingKey;
    bAutoRunning = number(db, K::AutoRunning) != 0;
    nAutoConnectTime = number(db, K::AutoConnectTime);
    bAutoPlay = number(db, K::AutoPlay) != 0;
    bNeedLogin = number(db, K::NeedLogin) != 0;
    sLoginName = db->GetSettingVaule(QString::fromLatin1(K::LoginName));
    sLoginPassword = db->GetSettingVaule(QString::fromLatin1(K::LoginPassword));
    nLanguageType = number(db, K::LanguageType);
    PlanRecord_RecordDir = db->GetSettingVaule(QString::fromLatin1(K::RecordDir));
    nPlanRecord_RecordFileTimeLength = number(db, K::RecordFileTimeLength);
    bPlanRecord_RecordRewriteWhenLessDisk = number(db, K::RewriteWhenLessDisk) != 0 ? 1 : 0;
    nPlanRecord_RecordRewriteWhenLessDiskValue = number(db, K::RewriteWhenLessDiskValue);
    bPlanRecord_RecordStopWhenLessDisk = number(db, K::StopWhenLessDisk) != 0 ? 1 : 0;
    nPlanRecord_RecordStopWhenLessDiskValue = number(db, K::StopWhenLessDiskValue);
    ZQ_AppManager::Instance()->setLanguage(nLanguageType);
}
