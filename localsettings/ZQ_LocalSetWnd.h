#pragma once

#include <QString>

#include "widgets/CCustomizedWidget.h"

// The local-settings page, page 2 of the main window. Building it reads the program's settings
// from the database manager into the page's working copy and installs the stored language for the
// whole program (the main window builds it once at start, before anything is shown). The controls
// that change the settings are not built yet: the page shows nothing and writes nothing.
//
// User-interface thread only.
class ZQ_LocalSetWnd : public CCustomizedWidget {
    Q_OBJECT
public:
    explicit ZQ_LocalSetWnd(QWidget* parent = nullptr);
    ~ZQ_LocalSetWnd() override;

    // The working copy, as loaded.
    bool isAutoRunning() const { return bAutoRunning; }
    int autoConnectTime() const { return nAutoConnectTime; }
    bool isAutoPlay() const { return bAutoPlay; }
    bool isNeedLogin() const { return bNeedLogin; }
    QString loginName() const { return sLoginName; }
    int languageType() const { return nLanguageType; }
    QString recordDir() const { return PlanRecord_RecordDir; }
    int recordFileTimeLength() const { return nPlanRecord_RecordFileTimeLength; }
    int rewriteWhenLessDisk() const { return bPlanRecord_RecordRewriteWhenLessDisk; }
    int rewriteWhenLessDiskValue() const { return nPlanRecord_RecordRewriteWhenLessDiskValue; }
    int stopWhenLessDisk() const { return bPlanRecord_RecordStopWhenLessDisk; }
    int stopWhenLessDiskValue() const { return nPlanRecord_RecordStopWhenLessDiskValue; }

private:
    void initData();
    // Reads the thirteen keys, then installs the language of nLanguageType.
    void loadDataFromDB();

    // --- The working copy of the settings, one member per key.
    bool bAutoRunning = false;
    int nAutoConnectTime = 0;
    bool bAutoPlay = false;
    bool bNeedLogin = false;
    QString sLoginName;
    QString sLoginPassword;  // the stored hash form, never shown
    int nLanguageType = 0;
    QString PlanRecord_RecordDir;
    int nPlanRecord_RecordFileTimeLength = 0;
    int bPlanRecord_RecordRewriteWhenLessDisk = 0;
    int nPlanRecord_RecordRewriteWhenLessDiskValue = 0;
    int bPlanRecord_RecordStopWhenLessDisk = 0;
    int nPlanRecord_RecordStopWhenLessDiskValue = 0;
};
