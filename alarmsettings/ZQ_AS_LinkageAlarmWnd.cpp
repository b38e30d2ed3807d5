/*
 * Edits what the camera does on an alarm: mail, FTP and memory uploads, I/O output, preset and
 * speaker, plus the trigger method. build() creates the widgets, then initData() fills the combo
 * boxes and takes the starting values, and updateTheUI() shows them. Combo boxes are handled by
 * text, so showValue() can add a value that is not in the standard list and getUIInput() can turn
 * the chosen text back into a number. Preset 0 stands for no preset, and the preset check box, the
 * combo entry "None" and m_nPreset are tied together through it. Mail and FTP details are left to
 * two modal dialogs.
 */
#include "alarmsettings/ZQ_AS_LinkageAlarmWnd.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "alarmsettings/ZQ_EmailSetDlg.h"
#include "alarmsettings/ZQ_FTPSetDlg.h"
#include "camera/ZQ_Camera.h"
#include "core/app/ZQ_AppManager.h"
#include "alarmsettings/ZQ_AlarmPageForm.h"
#include "remotesettings/ZQ_SettingsFrame.h"

namespace Ui {

// Holds raw pointers to the page's widgets and lays them out. Deleting it frees the holder and not
// those widgets; the texts of the combo box entries are set by the page in initData().
class ZQ_AS_LinkageAlarmWnd {
public:
    alarmform::PageShell shell;
    QGroupBox* groupBox_p2p_linkageAlarm = nullptr;
    QCheckBox* checkBox_p2p_PictureToEmail = nullptr;
    QPushButton* pushButton_p2p_EmailSet = nullptr;
    QCheckBox* checkBox_p2p_pictureToFTP = nullptr;
    QPushButton* pushButton_p2p_FTPSet = nullptr;
    QCheckBox* checkBox_p2p_videoToFTP = nullptr;
    QCheckBox* checkBox_p2p_pictureToSDCard = nullptr;
    QCheckBox* checkBox_p2p_videoToSDCard = nullptr;
    QCheckBox* checkBox_p2p_linkageIO = nullptr;
    QLabel* label_p2p_outputTime = nullptr;
    QComboBox* comboBox_p2p_outputTime = nullptr;
    QLabel* label_outputTimeRight = nullptr;
    QCheckBox* checkBox_p2p_linkagePresetBit = nullptr;
    QLabel* label_p2p_presetBit = nullptr;
    QComboBox* comboBox_p2p_presetBit = nullptr;
    QLabel* label_presetBitRight = nullptr;
    QCheckBox* checkBox_p2p_linkageSpearker = nullptr;
    QLabel* label_p2p_linkSpeakerTime = nullptr;
    QComboBox* comboBox_p2p_linkSpeakerTime = nullptr;
    QLabel* label_TimeLenRight = nullptr;
    QGroupBox* groupBox_p2p_triggerLinkageMethod = nullptr;
    QRadioButton* radioButton_p2p_aloneTrigger = nullptr;
    QRadioButton* radioButton_p2p_combinationTrigger = nullptr;

    void setupUi(QWidget* form)
    {
        // The shell supplies the contents widget on which the rest is built, so it has to come
        // first.
        shell = alarmform::buildShell(form, "ZQ_AS_LinkageAlarmWnd", 742, 417);
        QWidget* contents = shell.contents;
        auto* contentsLayout = new QVBoxLayout(contents);
        groupBox_p2p_linkageAlarm = alarmform::make<QGroupBox>(contents, "groupBox_p2p_linkageAlarm");
        contentsLayout->addWidget(groupBox_p2p_linkageAlarm);
        contentsLayout->addStretch(1);
        QWidget* box = groupBox_p2p_linkageAlarm;
        auto* boxLayout = new QVBoxLayout(box);
        auto* grid = new QGridLayout;
        boxLayout->addLayout(grid);
        checkBox_p2p_PictureToEmail = alarmform::make<QCheckBox>(box, "checkBox_p2p_PictureToEmail");
        pushButton_p2p_EmailSet = alarmform::make<QPushButton>(box, "pushButton_p2p_EmailSet");
        checkBox_p2p_pictureToFTP = alarmform::make<QCheckBox>(box, "checkBox_p2p_pictureToFTP");
        pushButton_p2p_FTPSet = alarmform::make<QPushButton>(box, "pushButton_p2p_FTPSet");
        checkBox_p2p_videoToFTP = alarmform::make<QCheckBox>(box, "checkBox_p2p_videoToFTP");
        checkBox_p2p_pictureToSDCard = alarmform::make<QCheckBox>(box, "checkBox_p2p_pictureToSDCard");
        checkBox_p2p_videoToSDCard = alarmform::make<QCheckBox>(box, "checkBox_p2p_videoToSDCard");
        checkBox_p2p_linkageIO = alarmform::make<QCheckBox>(box, "checkBox_p2p_linkageIO");
        label_p2p_outputTime = alarmform::make<QLabel>(box, "label_p2p_outputTime");
        comboBox_p2p_outputTime = alarmform::make<QComboBox>(box, "comboBox_p2p_outputTime");
        label_outputTimeRight = alarmform::make<QLabel>(box, "label_outputTimeRight");
        checkBox_p2p_linkagePresetBit = alarmform::make<QCheckBox>(box, "checkBox_p2p_linkagePresetBit");
        label_p2p_presetBit = alarmform::make<QLabel>(box, "label_p2p_presetBit");
        comboBox_p2p_presetBit = alarmform::make<QComboBox>(box, "comboBox_p2p_presetBit");
        label_presetBitRight = alarmform::make<QLabel>(box, "label_presetBitRight");
        checkBox_p2p_linkageSpearker = alarmform::make<QCheckBox>(box, "checkBox_p2p_linkageSpearker");
        label_p2p_linkSpeakerTime = alarmform::make<QLabel>(box, "label_p2p_linkSpeakerTime");
        comboBox_p2p_linkSpeakerTime = alarmform::make<QComboBox>(box, "comboBox_p2p_linkSpeakerTime");
        label_TimeLenRight = alarmform::make<QLabel>(box, "label_TimeLenRight");
        // The position in this array is the grid row. Rows 0 and 1 also take the mail and FTP
        // buttons and rows 5 to 7 the combo boxes, so moving an entry means changing those row
        // numbers too.
        QCheckBox* checks[] = {checkBox_p2p_PictureToEmail, checkBox_p2p_pictureToFTP, checkBox_p2p_videoToFTP,
                               checkBox_p2p_pictureToSDCard, checkBox_p2p_videoToSDCard, checkBox_p2p_linkageIO,
                               checkBox_p2p_linkagePresetBit, checkBox_p2p_linkageSpearker};
        // The 8 is the length of checks and must change together with it.
        for (int row = 0; row < 8; ++row) {
            checks[row]->setMinimumWidth(360);
            grid->addWidget(checks[row], row, 0);
        }
        for (QPushButton* b : {pushButton_p2p_EmailSet, pushButton_p2p_FTPSet})
            b->setMinimumWidth(150);
        grid->addWidget(pushButton_p2p_EmailSet, 0, 1);
        grid->addWidget(pushButton_p2p_FTPSet, 1, 1);
        // One combo box with its caption and unit, and the row of the check box it belongs to.
        struct Field {
            QLabel* label;
            QComboBox* combo;
            QLabel* unit;
            int row;
        };
        // Caption and combo box share column 1 through a small layout of their own, and the unit
        // goes to column 2. Row 5, for example, holds the I/O check box, the output time and its
        // "second". The unit label of the preset row is given no text and merely fills its cell.
        for (const Field& f : {Field{label_p2p_outputTime, comboBox_p2p_outputTime, label_outputTimeRight, 5},
                               Field{label_p2p_presetBit, comboBox_p2p_presetBit, label_presetBitRight, 6},
                               Field{label_p2p_linkSpeakerTime, comboBox_p2p_linkSpeakerTime, label_TimeLenRight, 7}}) {
            f.label->setMinimumWidth(150);
            f.label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            f.unit->setMinimumWidth(100);
            auto* cell = new QHBoxLayout;
            cell->addWidget(f.label);
            cell->addWidget(f.combo);
            grid->addLayout(cell, f.row, 1);
            grid->addWidget(f.unit, f.row, 2);
        }
        // This box sits inside the linkage group box, below the grid, and has its own layout.
        groupBox_p2p_triggerLinkageMethod = alarmform::make<QGroupBox>(box, "groupBox_p2p_triggerLinkageMethod");
        boxLayout->addWidget(groupBox_p2p_triggerLinkageMethod);
        auto* trigger = new QHBoxLayout(groupBox_p2p_triggerLinkageMethod);
        // The two trigger buttons end up under the same parent, which makes Qt treat them as an
        // exclusive pair.
        radioButton_p2p_aloneTrigger = alarmform::make<QRadioButton>(groupBox_p2p_triggerLinkageMethod, "radioButton_p2p_aloneTrigger");
        radioButton_p2p_combinationTrigger =
            alarmform::make<QRadioButton>(groupBox_p2p_triggerLinkageMethod, "radioButton_p2p_combinationTrigger");
        trigger->addStretch(1);
        trigger->addWidget(radioButton_p2p_aloneTrigger);
        trigger->addWidget(radioButton_p2p_combinationTrigger);
        trigger->addStretch(1);
        // Called at the end because it uses the widgets created above.
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
      // The context string is what the translations are looked up by, so it must stay the same as
      // in the translation files; a text without a match is shown as written here.
      form->setWindowTitle(
          QCoreApplication::translate("ZQ_AS_LinkageAlarmWnd", "Form"));
      groupBox_p2p_linkageAlarm->setTitle(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Linkage Alarm Setting"));
      checkBox_p2p_PictureToEmail->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd",
          "Send picture to E-mail when receive alarm."));
      pushButton_p2p_EmailSet->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "E-mail setting"));
      checkBox_p2p_pictureToFTP->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd",
          "Send picture to FTP server when receive alarm."));
      pushButton_p2p_FTPSet->setText(
          QCoreApplication::translate("ZQ_AS_LinkageAlarmWnd", "FTP setting"));
      checkBox_p2p_videoToFTP->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd",
          "Send video to FTP server when receive alarm."));
      checkBox_p2p_pictureToSDCard->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd",
          "Send picture to memory when receive alarm."));
      checkBox_p2p_videoToSDCard->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Send video to memory when receive alarm."));
      checkBox_p2p_linkageIO->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Linkage I/O output when receive alarm."));
      label_p2p_outputTime->setText(
          QCoreApplication::translate("ZQ_AS_LinkageAlarmWnd", "Output time:"));
      label_outputTimeRight->setText(
          QCoreApplication::translate("ZQ_AS_LinkageAlarmWnd", "second"));
      checkBox_p2p_linkagePresetBit->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Linkage preset bit when receive alarm."));
      label_p2p_presetBit->setText(
          QCoreApplication::translate("ZQ_AS_LinkageAlarmWnd", "Preset bit:"));
      checkBox_p2p_linkageSpearker->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Linkage speaker when receive alarm."));
      label_p2p_linkSpeakerTime->setText(
          QCoreApplication::translate("ZQ_AS_LinkageAlarmWnd", "Time length:"));
      label_TimeLenRight->setText(
          QCoreApplication::translate("ZQ_AS_LinkageAlarmWnd", "second"));
      groupBox_p2p_triggerLinkageMethod->setTitle(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Trigger linkage alarm method"));
      radioButton_p2p_aloneTrigger->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Alone Trigger"));
      radioButton_p2p_combinationTrigger->setText(QCoreApplication::translate(
          "ZQ_AS_LinkageAlarmWnd", "Combination Trigger"));
    }
};

}  // namespace Ui

ZQ_AS_LinkageAlarmWnd::ZQ_AS_LinkageAlarmWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), m_pCamera(camera)
{
    build();
}

// Leaves m_pCamera null; the page then starts with the defaults of initData().
ZQ_AS_LinkageAlarmWnd::ZQ_AS_LinkageAlarmWnd(QWidget* parent) : QWidget(parent) { build(); }

ZQ_AS_LinkageAlarmWnd::~ZQ_AS_LinkageAlarmWnd() { delete ui; }

void ZQ_AS_LinkageAlarmWnd::build()
{
    // The variant name must be known to ZQ_SettingsFrame, because the returned pointer is
    // dereferenced without a check.
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_AS_LinkageAlarmWnd"));
    ui = new Ui::ZQ_AS_LinkageAlarmWnd;
    ui->setupUi(this);
    // Must come before updateTheUI(), which uses the sizes of the text lists as the number of
    // standard entries. With the lists still empty it would have no standard entries to choose
    // from.
    initData();
    connectSlots();
    updateTheUI();
    setStyleSheet();
}

// Meant to run once per page: addItems() appends, so a second call would double the entries, and
// the list sizes would no longer match the combo boxes.
void ZQ_AS_LinkageAlarmWnd::initData()
{
    m_bPictureToEmail = m_bPictureToFTP = m_bVideoToFTP = false;
    m_bPictureToSDCard = m_bVideoToSDCard = m_bLinkageIO = m_bPresetOn = false;
    // The trigger method, and the speaker switch and time below, are not read from the camera
    // reply here, so they keep these defaults until they are written from outside or by
    // getUIInput().
    m_nTrigger = 1;
    m_nOutputTime = 5;
    m_nPreset = 1;
    m_bSpeaker = false;
    // 0 is not among the standard times, so updateTheUI() adds a fifth entry "0" to the speaker
    // combo box and selects it.
    m_nSpeakerTime = 0;
    // A translation must leave these as plain digits: showValue() looks them up as the text of a
    // number, and getUIInput() converts them back with toInt().
    m_timeTexts = QStringList{tr("5"), tr("10"), tr("20"), tr("30")};
    // "None" has to stay the first entry, because clearing the preset selects index 0. With the
    // numbers 1 to 8 after it the list has nine entries.
    m_presetTexts = QStringList{tr("None")};
    for (int i = 1; i <= 8; ++i)
        m_presetTexts << QString::number(i);
    ui->comboBox_p2p_outputTime->addItems(m_timeTexts);
    ui->comboBox_p2p_linkSpeakerTime->addItems(m_timeTexts);
    ui->comboBox_p2p_presetBit->addItems(m_presetTexts);
    if (m_pCamera != nullptr) {
        // Takes one copy of the reply, so the values below come from the same answer.
        const tag_MSG_GET_ALARM_INFO_RESP r = m_pCamera->getAlarmInfoResp();
        m_bPictureToEmail = r.alarm_mail != 0;
        m_bPictureToFTP = r.alarm_ftpsnapshot != 0;
        m_bVideoToFTP = r.alarm_ftprecord != 0;
        m_bPictureToSDCard = r.alarm_snapshot != 0;
        m_bVideoToSDCard = r.alarm_record != 0;
        m_bLinkageIO = r.alarm_iolinkage != 0;
        // Times and presets are taken without a range check; showValue() copes with a number
        // outside the standard list.
        m_nOutputTime = r.time_ioout;
        m_nPreset = r.alarm_presetsit;
        // The reply has no separate switch in use here, so the check box follows from the number:
        // preset 3 gives a checked box and "3", preset 0 a cleared box and "None".
        m_bPresetOn = m_nPreset != 0;
    }
}

void ZQ_AS_LinkageAlarmWnd::connectSlots()
{
    // These open on pressed, that is, as the mouse button goes down.
    connect(ui->pushButton_p2p_EmailSet, &QPushButton::pressed, this, &ZQ_AS_LinkageAlarmWnd::slot_btnEmailSetClicked);
    connect(ui->pushButton_p2p_FTPSet, &QPushButton::pressed, this, &ZQ_AS_LinkageAlarmWnd::slot_btnFTPSetClicked);
    // clicked comes from the user and not from setChecked(). If the slot also ran on changes made
    // by the program, updateTheUI() could reset m_nPreset just by clearing the box.
    connect(ui->checkBox_p2p_linkagePresetBit, &QCheckBox::clicked, this,
            &ZQ_AS_LinkageAlarmWnd::slot_checkBoxPresetBitClicked);
}

void ZQ_AS_LinkageAlarmWnd::setStyleSheet() { m_pFrame->applyStyle(); }

// Selects the entry with the given text, adding value as an extra entry when there is none.
// baseCount is the number of standard entries; anything after them is left from an earlier call.
// With the four times 5, 10, 20 and 30, a value of 15 is appended and selected at index 4; a later
// 10 removes the 15 again and selects index 1.
void ZQ_AS_LinkageAlarmWnd::showValue(QComboBox* combo, int baseCount, int value, const QString& text)
{
    // Dropping the old extra entry first keeps at most one in the list, however often the page is
    // updated.
    while (combo->count() > baseCount)
        combo->removeItem(combo->count() - 1);
    int index = combo->findText(text);
    // The new entry is written from value, not from text. The two differ only for preset 0, whose
    // text "None" is a standard entry and so is found.
    if (index < 0) {
        combo->addItem(QString::number(value));
        // addItem() appends, so the new entry is the last one.
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

// Copies the members to the widgets without changing the members. It can be called again whenever
// they have been written from outside.
void ZQ_AS_LinkageAlarmWnd::updateTheUI()
{
    ui->checkBox_p2p_PictureToEmail->setChecked(m_bPictureToEmail);
    ui->checkBox_p2p_pictureToFTP->setChecked(m_bPictureToFTP);
    ui->checkBox_p2p_videoToFTP->setChecked(m_bVideoToFTP);
    ui->checkBox_p2p_pictureToSDCard->setChecked(m_bPictureToSDCard);
    ui->checkBox_p2p_videoToSDCard->setChecked(m_bVideoToSDCard);
    ui->checkBox_p2p_linkageIO->setChecked(m_bLinkageIO);
    ui->checkBox_p2p_linkagePresetBit->setChecked(m_bPresetOn);
    ui->checkBox_p2p_linkageSpearker->setChecked(m_bSpeaker);
    // Only 1 means combination; any other number shows as alone and is read back as 0. Qt ignores
    // unchecking the checked button of the pair, so the call that checks one button is what clears
    // the other.
    ui->radioButton_p2p_combinationTrigger->setChecked(m_nTrigger == 1);
    ui->radioButton_p2p_aloneTrigger->setChecked(m_nTrigger != 1);
    // Passes the size of the original list, not the combo box's current count, which may include
    // an extra entry.
    showValue(ui->comboBox_p2p_outputTime, m_timeTexts.size(), m_nOutputTime, QString::number(m_nOutputTime));
    showValue(ui->comboBox_p2p_linkSpeakerTime, m_timeTexts.size(), m_nSpeakerTime, QString::number(m_nSpeakerTime));
    // Preset 0 is the entry "None".
    showValue(ui->comboBox_p2p_presetBit, m_presetTexts.size(), m_nPreset,
              m_nPreset == 0 ? m_presetTexts.first() : QString::number(m_nPreset));
}

// Copies the widgets' state to the members, the reverse of updateTheUI(). An extra entry added by
// showValue() is read like a standard one, so an unusual number from the camera survives if the
// user leaves it alone.
void ZQ_AS_LinkageAlarmWnd::getUIInput()
{
    m_bPictureToEmail = ui->checkBox_p2p_PictureToEmail->isChecked();
    m_bPictureToFTP = ui->checkBox_p2p_pictureToFTP->isChecked();
    m_bVideoToFTP = ui->checkBox_p2p_videoToFTP->isChecked();
    m_bPictureToSDCard = ui->checkBox_p2p_pictureToSDCard->isChecked();
    m_bVideoToSDCard = ui->checkBox_p2p_videoToSDCard->isChecked();
    m_bLinkageIO = ui->checkBox_p2p_linkageIO->isChecked();
    m_bSpeaker = ui->checkBox_p2p_linkageSpearker->isChecked();
    // If neither button were checked this would give 1, the same as the default.
    m_nTrigger = ui->radioButton_p2p_aloneTrigger->isChecked() ? 0 : 1;
    // "None" and any other text that is not a number read as 0.
    m_nOutputTime = ui->comboBox_p2p_outputTime->currentText().toInt();
    m_nPreset = ui->comboBox_p2p_presetBit->currentText().toInt();
    m_nSpeakerTime = ui->comboBox_p2p_linkSpeakerTime->currentText().toInt();
    // The check box outranks the combo box. With "4" selected and the box cleared, m_nPreset is
    // first read as 4 and then set to 0, and the combo box moves to "None" so that the page shows
    // what was stored.
    if (!ui->checkBox_p2p_linkagePresetBit->isChecked()) {
        m_nPreset = 0;
        ui->comboBox_p2p_presetBit->setCurrentIndex(0);
    }
}

void ZQ_AS_LinkageAlarmWnd::slot_checkBoxPresetBitClicked(bool bChecked)
{
    // Checking the box changes nothing else; the user still has to choose a preset, and "None"
    // stays selected until then.
    if (bChecked)
        return;
    // Clearing the box drops the preset at once instead of waiting for getUIInput(), and the
    // selection follows to "None".
    m_nPreset = 0;
    ui->comboBox_p2p_presetBit->setCurrentIndex(0);
}

void ZQ_AS_LinkageAlarmWnd::slot_showTip(const QString& sMsg) { ZQ_AppManager::Instance()->showTipDlg(sMsg); }

void ZQ_AS_LinkageAlarmWnd::slot_btnEmailSetClicked() { showEmailDlg(); }

void ZQ_AS_LinkageAlarmWnd::slot_btnFTPSetClicked() { showFTPDlg(); }

void ZQ_AS_LinkageAlarmWnd::showEmailDlg()
{
    // The dialog lives on the stack and exec() returns when it is closed, so it is gone when this
    // method ends. Its result is not used, and this page's own values stay as they are. The camera
    // pointer is passed on as it is and is null if the page was built without a camera.
    ZQ_EmailSetDlg dlg(m_pCamera, this);
    dlg.exec();
}

void ZQ_AS_LinkageAlarmWnd::showFTPDlg()
{
    // Works like the mail dialog: modal, with its result unused and the camera pointer possibly
    // null.
    ZQ_FTPSetDlg dlg(m_pCamera, this);
    dlg.exec();
}

// The page keeps the texts of the language it was built in.
void ZQ_AS_LinkageAlarmWnd::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
