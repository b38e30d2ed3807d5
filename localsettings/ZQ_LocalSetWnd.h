#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

#include "widgets/CCustomizedWidget.h"

namespace Ui {
class ZQ_LocalSetWnd;
}

// The local-settings page, page 2 of the main window: start-up options, the lock-screen and login
// password, the record folder with the file length and the low-disk policy, the interface
// language, the video display mode, and the versions of the two device libraries.
//
// Thirteen settings are rows of tab_sys_setting: building the page reads them into the working
// copy and installs the stored language for the whole program (the main window builds the page
// once at start, before anything is shown). Every save writes the whole working copy; a value may
// be empty, so a refused write can only be a database error, and then the user is told that the
// save failed. The display mode lives in sysconfig.ini through the hub.
//
// The typed password lives only in its field: a save replaces the working copy's hash with a new
// salted hash of it (ZQ_PasswordHash, the function the unlock dialog checks with), and every
// refresh empties the field. A stored hash is never shown.
//
// User-interface thread only; no lock, no timer, no camera.
class ZQ_LocalSetWnd : public CCustomizedWidget {
    Q_OBJECT
public:
    explicit ZQ_LocalSetWnd(QWidget* parent = nullptr);
    ~ZQ_LocalSetWnd() override;
    using QWidget::setStyleSheet;

    // The working copy.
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
    // Whether the password field shows its text in plain.
    bool isPasswordShown() const { return m_bPasswordShown; }

    // A record folder as it is stored: absolute (a relative text is taken inside the user's home
    // folder, never the process's working folder, which the recorder would otherwise follow) and
    // clean (no ".", "..", doubled or trailing separators). Blanks around the text are not part of
    // it. Empty (or blank) stays empty.
    static QString storedRecordDir(const QString& typed);
    // Where the folder chooser opens: the stored record folder when it exists, else the home folder.
    static QString chooserStartDir(const QString& recordDir);

    // Writes the thirteen keys in their order. True when every write was taken; a write that
    // fails (a database error) leaves its key as it was, the others are still written.
    bool saveDataToDB();

public slots:
    // The controls from the working copy, the password field emptied, the versions asked anew.
    void slot_updateUI();
    void retranslateTheUI();

    void slot_checkboxAutoPlayChecked(bool bChecked);
    void slot_checkboxNeedLoginChecked(bool bChecked);
    void slot_showPwd();
    void slot_btnBaseSettingSaveClicked();
    void slot_btnRecordSettingSaveClicked();
    void slot_btnRecordPathChooseClicked();
    void slot_comboxRecordTimeValueChange(const QString& strText);
    void slot_comboxRewriteRecordValueChange(const QString& strText);
    void slot_comboxStopRecordValueChange(const QString& strText);
    void slot_checkboxRewriteRecordClicked(bool bChecked);
    void slot_checkboxStopRecordClicked(bool bChecked);
    void slot_comboxLanguageIndexChanged(int nIndex);
    void slot_comboxVideoDisplayModeIndexChanged(int nIndex);

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The refresh; keepTyped leaves text the user typed into the password and record path fields
    // and has not saved (the pointer coming back to the page must not wipe it).
    void refresh(bool keepTyped);

    void initData();
    void initUI();
    void connectSlots();
    void setStyleSheet();
    // Reads the thirteen keys, then installs the language of nLanguageType.
    void loadDataFromDB();
    void loadLanguageData();
    QStringList displayModeNames() const;
    // Hashes the typed password into the working copy; false (with a tip) for an empty field.
    bool getUIInput();
    // bSelected: the password is hidden.
    void setPasswordButtonSelected(bool bSelected);
    // A save whose only word to the user is a failure.
    void saveQuietly();
    void tellSaveResult(bool saved);

    // --- User-interface thread only.
    std::unique_ptr<Ui::ZQ_LocalSetWnd> ui;
    bool m_bPasswordShown = false;
    QString m_strP2PVersion;
    QString m_strIPVersion;
    QStringList m_languageNames;
    QList<int> m_languageCodes;
    QStringList m_fileLengths;
    QStringList m_thresholds;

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
