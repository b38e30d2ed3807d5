/*
 * Shows the stored settings in the page's controls and writes them back through a working copy
 * held in members. Construction reads the database into those members, fills the combos, refreshes
 * the controls and only then connects the handlers. The number and language combos save at once,
 * while the check boxes and radio buttons change the members and wait for the next save, which
 * writes the whole copy. refresh() carries the members back to the controls when the page is
 * shown, when the pointer enters it and after a save button. While isLockedScreen() is true the
 * control handlers return before they change a member.
 */
#include "localsettings/ZQ_LocalSetWnd.h"

#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QSignalBlocker>

#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "core/database/ZQ_DBManager.h"
#include "core/utils/ZQ_PasswordHash.h"
#include "core/utils/ZQ_Utils.h"
#include "ui_ZQ_LocalSetWnd.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

// Text that is no number reads as 0.
int number(ZQ_DBManager* db, const char* key)
{
    return db->GetSettingVaule(QString::fromLatin1(key)).toInt();
}

// Writes the form that loadDataFromDB reads back through number(): "1" is non-zero and so on, "0"
// is off.
QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Selects the item that reads `text`; a text that is no item leaves the combo as it is.
void selectText(QComboBox* combo, const QString& text)
{
    // findText gives -1 for a text that is no item. A stored file length of 20 is not among 5, 15,
    // 30, 45 and 60, so the combo keeps its current item while the member stays 20, and 20 is what
    // the next save writes until the user picks an item.
    const int at = combo->findText(text);
    if (at >= 0)
        combo->setCurrentIndex(at);
}

constexpr const char* kHiddenEye = "icon_hidepwd_46.png";
constexpr const char* kShownEye = "icon_showpwd_46.png";

}  // namespace

// The steps build on each other: setupUi makes the widgets, initData fills the combos, and initUI
// then selects items in them by text, which would find nothing in an empty combo.
ZQ_LocalSetWnd::ZQ_LocalSetWnd(QWidget* parent) : CCustomizedWidget(parent, Qt::WindowFlags()), ui(new Ui::ZQ_LocalSetWnd)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("ZQ_LocalSetWnd"));
    initData();
    initUI();
    // Last, so that nothing the steps above do to the controls reaches a handler.
    connectSlots();
    setStyleSheet();
}

// Defined here because the unique_ptr needs the complete Ui class to delete it, and the header
// only declares that class.
ZQ_LocalSetWnd::~ZQ_LocalSetWnd() = default;

// Meant to run once: it appends to the combos and to m_thresholds, so a second run would double
// their items.
void ZQ_LocalSetWnd::initData()
{
    loadDataFromDB();
    // The translated items are made in the language just installed.
    loadLanguageData();
    ui->comboBox_language->addItems(m_languageNames);
    // The item texts double as the stored values: selectText looks up the number's plain decimal
    // form and the handlers turn the text back with toInt. A unit added to an item would break
    // both directions.
    m_fileLengths = QStringList{QStringLiteral("5"), QStringLiteral("15"), QStringLiteral("30"), QStringLiteral("45"),
                                QStringLiteral("60")};
    ui->comboBox_recordFileTimeLength->addItems(m_fileLengths);
    ui->comboBox_videoShowMode->addItems(displayModeNames());
    for (int i = 0; i <= 9; ++i)
        m_thresholds << QString::number(i);
    ui->comboBox_rewriteRecord->addItems(m_thresholds);
    ui->comboBox_stopRecord->addItems(m_thresholds);
    setPasswordButtonSelected(false);
}

void ZQ_LocalSetWnd::initUI()
{
    ui->pushButton_choosePath->setText(QString());
    ui->lineEdit_password->setPlaceholderText(tr("Please input password"));
    slot_updateUI();
    // Echo mode, flag and button picture must agree here, because slot_showPwd flips the flag and
    // derives the other two from it.
    ui->lineEdit_password->setEchoMode(QLineEdit::Password);
    m_bPasswordShown = false;
    setPasswordButtonSelected(true);
}

// clicked comes only from the user, not from setChecked, but the combo signals also fire when code
// changes the selection. That is why refresh() has to block them: otherwise showing a stored value
// would save it again.
void ZQ_LocalSetWnd::connectSlots()
{
    // Buttons act when the mouse button goes down.
    connect(ui->pushButton_saveBaseSetting, &QPushButton::pressed, this, &ZQ_LocalSetWnd::slot_btnBaseSettingSaveClicked);
    connect(ui->pushButton_saveRecordPath, &QPushButton::pressed, this,
            &ZQ_LocalSetWnd::slot_btnRecordSettingSaveClicked);
    connect(ui->pushButton_choosePath, &QPushButton::pressed, this, &ZQ_LocalSetWnd::slot_btnRecordPathChooseClicked);
    connect(ui->pushButton_showPassword, &QPushButton::pressed, this, &ZQ_LocalSetWnd::slot_showPwd);
    connect(ui->checkBox_autoPlay, &QCheckBox::clicked, this, &ZQ_LocalSetWnd::slot_checkboxAutoPlayChecked);
    connect(ui->checkBox_needLogin, &QCheckBox::clicked, this, &ZQ_LocalSetWnd::slot_checkboxNeedLoginChecked);
    connect(ui->radioButton_rewriteRecord, &QRadioButton::clicked, this,
            &ZQ_LocalSetWnd::slot_checkboxRewriteRecordClicked);
    connect(ui->radioButton_stopRecord, &QRadioButton::clicked, this, &ZQ_LocalSetWnd::slot_checkboxStopRecordClicked);
    connect(ui->comboBox_recordFileTimeLength, &QComboBox::currentTextChanged, this,
            &ZQ_LocalSetWnd::slot_comboxRecordTimeValueChange);
    connect(ui->comboBox_rewriteRecord, &QComboBox::currentTextChanged, this,
            &ZQ_LocalSetWnd::slot_comboxRewriteRecordValueChange);
    connect(ui->comboBox_stopRecord, &QComboBox::currentTextChanged, this,
            &ZQ_LocalSetWnd::slot_comboxStopRecordValueChange);
    // currentIndexChanged has an int and a string overload in Qt 5, so the one with the row number
    // must be named.
    connect(ui->comboBox_language, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_LocalSetWnd::slot_comboxLanguageIndexChanged);
    connect(ui->comboBox_videoShowMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ZQ_LocalSetWnd::slot_comboxVideoDisplayModeIndexChanged);
}

void ZQ_LocalSetWnd::setStyleSheet()
{
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("local_configuration.css"), true);
}

// A missing or unreadable number becomes 0, hence off for the switches, and any non-zero number
// counts as on. The language is installed from the code just read, so that call has to stay after
// the reads.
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

// The two lists run in parallel: row i of the combo shows name i and stands for code i. Row and
// code differ, as row 0 (English) has code 1 and row 1 (Chinese) has code 0, so a change to one
// list needs the same change in the other.
void ZQ_LocalSetWnd::loadLanguageData()
{
    m_languageNames = QStringList{tr("English"), tr("Chinese"), tr("French"), tr("German")};
    m_languageCodes = QList<int>{1, 0, 2, 3};
}

// Here the row number is itself the value: it goes unchanged to setVideoDisplayMode, and refresh()
// picks row 1 when isAllowRGB() is true. The order of the names therefore matters.
QStringList ZQ_LocalSetWnd::displayModeNames() const
{
    return QStringList{tr("GPU Display"), tr("No GPU Display")};
}

// With the home folder /home/u, " rec/../video/ " is trimmed to "rec/../video/", made absolute as
// "/home/u/rec/../video/" and cleaned to "/home/u/video". The early return keeps an empty text
// empty; without it the result would be the home folder itself.
QString ZQ_LocalSetWnd::storedRecordDir(const QString& typed)
{
    const QString path = typed.trimmed();
    if (path.isEmpty())
        return QString();
    const QString absolute = QDir::isRelativePath(path) ? QDir::home().absoluteFilePath(path) : path;
    return QDir::cleanPath(absolute);
}

QString ZQ_LocalSetWnd::chooserStartDir(const QString& recordDir)
{
    if (!recordDir.isEmpty() && QFileInfo(recordDir).isDir())
        return recordDir;
    return QDir::homePath();
}

// The radio buttons, not the two members, decide the low-disk policy at the moment of saving, so
// exactly one of the two flags is written as 1. If both were stored as 0, refresh() selects the
// stop button and the next save stores rewrite 0 and stop 1.
bool ZQ_LocalSetWnd::saveDataToDB()
{
    const bool rewrite = ui->radioButton_rewriteRecord->isChecked();
    bPlanRecord_RecordRewriteWhenLessDisk = rewrite ? 1 : 0;
    bPlanRecord_RecordStopWhenLessDisk = rewrite ? 0 : 1;

    namespace K = ZQ_SettingKey;
    struct Row {
        const char* key;
        QString value;
    };
    const Row rows[] = {
        {K::AutoRunning, flag(bAutoRunning)},
        {K::AutoConnectTime, QString::number(nAutoConnectTime)},
        {K::AutoPlay, flag(bAutoPlay)},
        {K::NeedLogin, flag(bNeedLogin)},
        {K::LoginName, sLoginName},
        {K::LoginPassword, sLoginPassword},
        {K::LanguageType, QString::number(nLanguageType)},
        {K::RecordDir, PlanRecord_RecordDir},
        {K::RecordFileTimeLength, QString::number(nPlanRecord_RecordFileTimeLength)},
        {K::RewriteWhenLessDisk, flag(bPlanRecord_RecordRewriteWhenLessDisk != 0)},
        {K::RewriteWhenLessDiskValue, QString::number(nPlanRecord_RecordRewriteWhenLessDiskValue)},
        {K::StopWhenLessDisk, flag(bPlanRecord_RecordStopWhenLessDisk != 0)},
        {K::StopWhenLessDiskValue, QString::number(nPlanRecord_RecordStopWhenLessDiskValue)},
    };
    // An empty value is stored as it is (an empty login name, the empty password's hash), so the
    // database manager refuses a write only on a database error.
    ZQ_DBManager* db = ZQ_AppManager::Db();
    bool all = true;
    // A refused write clears the result but does not end the loop, so the remaining keys still get
    // their values.
    for (const Row& r : rows) {
        if (!db->StoreSysSettingValue(QString::fromLatin1(r.key), r.value))
            all = false;
    }
    return all;
}

void ZQ_LocalSetWnd::tellSaveResult(bool saved)
{
    ZQ_AppManager::Instance()->showTipDlg(saved ? tr("Save the information successfully!") : tr("Save failed!"));
}

void ZQ_LocalSetWnd::saveQuietly()
{
    if (!saveDataToDB())
        ZQ_AppManager::Instance()->showTipDlg(tr("Save failed!"));
}

// Changes sLoginPassword only on success; both failures leave the old hash in place and have
// already told the user, so the caller just returns. The text is not trimmed: blanks count as part
// of the password.
bool ZQ_LocalSetWnd::getUIInput()
{
    const QString typed = ui->lineEdit_password->text();
    if (typed.isEmpty()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Input password cannot be empty!"));
        return false;
    }
    const QString hash = ZQ_PasswordHash::make(typed);
    if (hash.isEmpty()) {
        // The system's random source gave no salt: nothing can be stored.
        ZQ_AppManager::Instance()->showTipDlg(tr("Save failed!"));
        return false;
    }
    sLoginPassword = hash;
    return true;
}

void ZQ_LocalSetWnd::setPasswordButtonSelected(bool bSelected)
{
    ui->pushButton_showPassword->setStyleSheet(ZQ_StatePicture::buttonStyle(
        ZQ_AppManager::getImageDir(), QLatin1String(bSelected ? kHiddenEye : kShownEye)));
}

void ZQ_LocalSetWnd::slot_updateUI()
{
    refresh(false);
}

// The blockers last until the function returns, so they cover every control set below. With
// keepTyped false, unsaved text in both line edits is replaced.
void ZQ_LocalSetWnd::refresh(bool keepTyped)
{
    // The controls follow the working copy; no handler runs for what the refresh sets.
    const QSignalBlocker b1(ui->checkBox_autoPlay), b2(ui->checkBox_needLogin), b3(ui->comboBox_recordFileTimeLength),
        b4(ui->comboBox_rewriteRecord), b5(ui->comboBox_stopRecord), b6(ui->radioButton_rewriteRecord),
        b7(ui->radioButton_stopRecord), b8(ui->comboBox_language), b9(ui->comboBox_videoShowMode);
    ui->checkBox_autoPlay->setChecked(bAutoPlay);
    ui->checkBox_needLogin->setChecked(bNeedLogin);
    // isModified() turns true when the user edits the field, and the reset below starts the next
    // round. A field the user has not touched is thus refilled even when keepTyped is true.
    if (!keepTyped || !ui->lineEdit_password->isModified()) {
        ui->lineEdit_password->clear();
        ui->lineEdit_password->setModified(false);
    }
    if (!keepTyped || !ui->lineEdit_recordPath->isModified()) {
        ui->lineEdit_recordPath->setText(PlanRecord_RecordDir);
        ui->lineEdit_recordPath->setModified(false);
    }
    selectText(ui->comboBox_recordFileTimeLength, QString::number(nPlanRecord_RecordFileTimeLength));
    selectText(ui->comboBox_rewriteRecord, QString::number(nPlanRecord_RecordRewriteWhenLessDiskValue));
    selectText(ui->comboBox_stopRecord, QString::number(nPlanRecord_RecordStopWhenLessDiskValue));
    // The rewrite flag is tested first, so it wins if both flags are set, and the stop button is
    // chosen if neither is.
    if (bPlanRecord_RecordRewriteWhenLessDisk != 0)
        ui->radioButton_rewriteRecord->setChecked(true);
    else
        ui->radioButton_stopRecord->setChecked(true);
    // The code is looked up to find its row: code 0 gives row 1. An unknown code shows row 0, but
    // nLanguageType keeps its value and is saved unchanged until the user picks a language.
    const int language = m_languageCodes.indexOf(nLanguageType);
    ui->comboBox_language->setCurrentIndex(language < 0 ? 0 : language);
    m_strP2PVersion = ZQ_Camera::getSDKVersion();
    m_strIPVersion = ZQ_Camera::getSDKVersion_NP();
    ui->label_sdkVersionOfP2P->setText(m_strP2PVersion);
    ui->label_sdkVersionOfIP->setText(m_strIPVersion);
    // The display mode is not part of the working copy, so it is asked from the application
    // manager at each refresh.
    ui->comboBox_videoShowMode->setCurrentIndex(ZQ_AppManager::Instance()->isAllowRGB() ? 1 : 0);
}

// Items are renamed in place instead of being cleared and refilled, which keeps the current
// selection and the match between rows and m_languageCodes. The loops stop at the combo's count,
// so a language change that arrives before the combos are filled does nothing to them. The number
// combos need no translation.
void ZQ_LocalSetWnd::retranslateTheUI()
{
    ui->retranslateUi(this);
    ui->lineEdit_password->setPlaceholderText(tr("Please input password"));
    loadLanguageData();
    const QSignalBlocker languages(ui->comboBox_language);
    for (int i = 0; i < ui->comboBox_language->count() && i < m_languageNames.size(); ++i)
        ui->comboBox_language->setItemText(i, m_languageNames.at(i));
    const QStringList modes = displayModeNames();
    const QSignalBlocker displayModes(ui->comboBox_videoShowMode);
    for (int i = 0; i < ui->comboBox_videoShowMode->count() && i < modes.size(); ++i)
        ui->comboBox_videoShowMode->setItemText(i, modes.at(i));
}

// Changes the working copy only; the value reaches the database with the next save of any setting.
// On a locked screen the box itself has already toggled, and the next refresh sets it back from
// the unchanged member.
void ZQ_LocalSetWnd::slot_checkboxAutoPlayChecked(bool bChecked)
{
    if (isLockedScreen())
        return;
    bAutoPlay = bChecked;
}

void ZQ_LocalSetWnd::slot_checkboxNeedLoginChecked(bool bChecked)
{
    if (isLockedScreen())
        return;
    bNeedLogin = bChecked;
}

void ZQ_LocalSetWnd::slot_showPwd()
{
    if (isLockedScreen())
        return;
    m_bPasswordShown = !m_bPasswordShown;
    ui->lineEdit_password->setEchoMode(m_bPasswordShown ? QLineEdit::Normal : QLineEdit::Password);
    setPasswordButtonSelected(!m_bPasswordShown);
}

// An empty password stops the whole save, so the check box changes stay in the working copy for a
// later one.
void ZQ_LocalSetWnd::slot_btnBaseSettingSaveClicked()
{
    if (isLockedScreen())
        return;
    // Must be taken before getUIInput(), which overwrites the member with the new hash.
    const QString storedHash = sLoginPassword;
    if (!getUIInput())
        return;
    const bool saved = saveDataToDB();
    // The user was told the new password did not take: a later save of another setting must not
    // store it behind their back.
    if (!saved)
        sLoginPassword = storedHash;
    tellSaveResult(saved);
    // Empties the password field after success and failure alike, and also drops an unsaved text
    // in the record path field.
    slot_updateUI();
}

void ZQ_LocalSetWnd::slot_btnRecordSettingSaveClicked()
{
    if (isLockedScreen())
        return;
    const QString typed = ui->lineEdit_recordPath->text();
    if (typed.trimmed().isEmpty()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Record path can't be empty!"));
        return;
    }
    // The blank text was refused above, so the folder set here is never empty. The refresh below
    // then shows the absolute, cleaned form instead of what was typed.
    PlanRecord_RecordDir = storedRecordDir(typed);
    tellSaveResult(saveDataToDB());
    slot_updateUI();
}

void ZQ_LocalSetWnd::slot_btnRecordPathChooseClicked()
{
    if (isLockedScreen())
        return;
    if (ZQ_AppManager::IsCameraRecording()) {
        ZQ_AppManager::ShowMessageBoxInfo(tr("Turn off the recording before changing the path!"));
        return;
    }
    // Returns an empty string when the user cancels; the folder then stays as it was, and the
    // field goes back to it even if it held unsaved text. DontResolveSymlinks keeps a chosen link
    // as the link's own path.
    const QString chosen = QFileDialog::getExistingDirectory(this, tr("Open Directory"), chooserStartDir(PlanRecord_RecordDir),
                                                             QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    if (!chosen.isEmpty())
        PlanRecord_RecordDir = storedRecordDir(chosen);
    ui->lineEdit_recordPath->setText(PlanRecord_RecordDir);
    saveQuietly();
}

void ZQ_LocalSetWnd::slot_comboxRecordTimeValueChange(const QString& strText)
{
    if (isLockedScreen())
        return;
    nPlanRecord_RecordFileTimeLength = strText.toInt();
    saveQuietly();
}

// Sets the number for the rewrite policy without selecting that policy; the radio buttons alone do
// that. The stop value below works the same way.
void ZQ_LocalSetWnd::slot_comboxRewriteRecordValueChange(const QString& strText)
{
    if (isLockedScreen())
        return;
    nPlanRecord_RecordRewriteWhenLessDiskValue = strText.toInt();
    saveQuietly();
}

void ZQ_LocalSetWnd::slot_comboxStopRecordValueChange(const QString& strText)
{
    if (isLockedScreen())
        return;
    nPlanRecord_RecordStopWhenLessDiskValue = strText.toInt();
    saveQuietly();
}

// Keeps the members in step with the button although saveDataToDB reads the button itself:
// refresh() checks the radio from the rewrite flag, so without this the pointer's next entry would
// undo an unsaved choice.
void ZQ_LocalSetWnd::slot_checkboxRewriteRecordClicked(bool)
{
    if (isLockedScreen())
        return;
    bPlanRecord_RecordRewriteWhenLessDisk = 1;
    bPlanRecord_RecordStopWhenLessDisk = 0;
}

void ZQ_LocalSetWnd::slot_checkboxStopRecordClicked(bool)
{
    if (isLockedScreen())
        return;
    bPlanRecord_RecordRewriteWhenLessDisk = 0;
    bPlanRecord_RecordStopWhenLessDisk = 1;
}

void ZQ_LocalSetWnd::slot_comboxLanguageIndexChanged(int nIndex)
{
    if (isLockedScreen())
        return;
    // A combo with no current item reports -1, which must not index the code list.
    if (nIndex < 0 || nIndex >= m_languageCodes.size())
        return;
    nLanguageType = m_languageCodes.at(nIndex);
    // The translation first (every window re-translates on the event), then the stored code.
    ZQ_AppManager::Instance()->setLanguage(nLanguageType);
    saveQuietly();
}

void ZQ_LocalSetWnd::slot_comboxVideoDisplayModeIndexChanged(int nIndex)
{
    if (isLockedScreen())
        return;
    // Goes straight to the application manager, without saveDataToDB, since no row of the settings
    // table holds this mode.
    ZQ_AppManager::Instance()->setVideoDisplayMode(nIndex);
}

// These overrides add no behaviour of their own and hand the event to the base class.
void ZQ_LocalSetWnd::timerEvent(QTimerEvent* event) { CCustomizedWidget::timerEvent(event); }
void ZQ_LocalSetWnd::mousePressEvent(QMouseEvent* event) { CCustomizedWidget::mousePressEvent(event); }
void ZQ_LocalSetWnd::mouseReleaseEvent(QMouseEvent* event) { CCustomizedWidget::mouseReleaseEvent(event); }
void ZQ_LocalSetWnd::mouseDoubleClickEvent(QMouseEvent* event) { CCustomizedWidget::mouseDoubleClickEvent(event); }
void ZQ_LocalSetWnd::mouseMoveEvent(QMouseEvent* event) { CCustomizedWidget::mouseMoveEvent(event); }
void ZQ_LocalSetWnd::leaveEvent(QEvent* event) { CCustomizedWidget::leaveEvent(event); }
void ZQ_LocalSetWnd::resizeEvent(QResizeEvent* event) { CCustomizedWidget::resizeEvent(event); }
void ZQ_LocalSetWnd::closeEvent(QCloseEvent* event) { CCustomizedWidget::closeEvent(event); }
void ZQ_LocalSetWnd::hideEvent(QHideEvent* event) { CCustomizedWidget::hideEvent(event); }

// Uses the keeping form of the refresh, because the pointer can leave and return while a password
// or path is half typed.
void ZQ_LocalSetWnd::enterEvent(QEvent* event)
{
    refresh(true);
    CCustomizedWidget::enterEvent(event);
}

// Showing the page again discards unsaved text in the password and path fields, unlike a mere
// return of the pointer.
void ZQ_LocalSetWnd::showEvent(QShowEvent* event)
{
    slot_updateUI();
    CCustomizedWidget::showEvent(event);
}

void ZQ_LocalSetWnd::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateTheUI();
    CCustomizedWidget::changeEvent(event);
}
