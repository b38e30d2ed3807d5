/*
 * Builds the alarm time page and carries the schedule words between the page's public array and
 * the week grid's own array. Both directions are plain memory copies paired with a call on the
 * grid: setRecordData() copies and then has the grid take the words over, getRecordData() asks the
 * grid first and then copies. The constructor creates the frame, the form and the connections in
 * that order and ends by filling the grid and applying the style.
 */
#include "alarmsettings/ZQ_AS_AlarmTimeWnd.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

#include "core/app/ZQ_AppManager.h"
#include "alarmsettings/ZQ_AlarmPageForm.h"
#include "remotesettings/ZQ_SettingsFrame.h"
#include "widgets/PlanRecordWgt.h"

namespace Ui {

// Holds pointers to the page's widgets. They are raw pointers, so deleting the holder deletes none
// of these widgets.
class ZQ_AS_AlarmTimeWnd {
public:
    alarmform::PageShell shell;
    QGroupBox* groupBox_p2p_alarmTimeSet = nullptr;
    QLabel* label_p2p_alarmTime = nullptr;
    QPushButton* pushButton_p2p_allTime = nullptr;
    QPushButton* pushButton_p2p_clearTime = nullptr;
    PlanRecordWgt* widget_p2p_alramTime = nullptr;

    void setupUi(QWidget* form)
    {
        // The shell comes first because its contents widget is the parent of what follows.
        shell = alarmform::buildShell(form, "ZQ_AS_AlarmTimeWnd", 835, 428);
        QWidget* contents = shell.contents;
        auto* contentsLayout = new QVBoxLayout(contents);
        auto* row = new QHBoxLayout;
        contentsLayout->addLayout(row);
        // The stretches here and in the row take up spare room, so the group box stays at the top
        // left when the page grows.
        contentsLayout->addStretch(1);
        groupBox_p2p_alarmTimeSet = alarmform::make<QGroupBox>(contents, "groupBox_p2p_alarmTimeSet");
        row->addWidget(groupBox_p2p_alarmTimeSet);
        row->addStretch(1);
        auto* box = new QVBoxLayout(groupBox_p2p_alarmTimeSet);
        auto* buttons = new QHBoxLayout;
        box->addLayout(buttons);
        label_p2p_alarmTime = alarmform::make<QLabel>(groupBox_p2p_alarmTimeSet, "label_p2p_alarmTime");
        label_p2p_alarmTime->setMinimumWidth(200);
        label_p2p_alarmTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        pushButton_p2p_allTime = alarmform::make<QPushButton>(groupBox_p2p_alarmTimeSet, "pushButton_p2p_allTime");
        pushButton_p2p_clearTime = alarmform::make<QPushButton>(groupBox_p2p_alarmTimeSet, "pushButton_p2p_clearTime");
        pushButton_p2p_allTime->setMinimumWidth(100);
        pushButton_p2p_clearTime->setMinimumWidth(100);
        buttons->addWidget(label_p2p_alarmTime);
        buttons->addWidget(pushButton_p2p_allTime);
        buttons->addWidget(pushButton_p2p_clearTime);
        buttons->addStretch(1);
        widget_p2p_alramTime = alarmform::make<PlanRecordWgt>(groupBox_p2p_alarmTimeSet, "widget_p2p_alramTime");
        widget_p2p_alramTime->setMinimumSize(700, 300);
        box->addWidget(widget_p2p_alramTime);
        // Runs last because it uses the widgets created above.
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
      form->setWindowTitle(
          QCoreApplication::translate("ZQ_AS_AlarmTimeWnd", "Form"));
      groupBox_p2p_alarmTimeSet->setTitle(QCoreApplication::translate(
          "ZQ_AS_AlarmTimeWnd", "Alarm Time Setting"));
      label_p2p_alarmTime->setText(
          QCoreApplication::translate("ZQ_AS_AlarmTimeWnd", "Alarm time:"));
      pushButton_p2p_allTime->setText(
          QCoreApplication::translate("ZQ_AS_AlarmTimeWnd", "All time"));
      pushButton_p2p_clearTime->setText(
          QCoreApplication::translate("ZQ_AS_AlarmTimeWnd", "Clear time"));
    }
};

}  // namespace Ui

ZQ_AS_AlarmTimeWnd::ZQ_AS_AlarmTimeWnd(ZQ_Camera* camera, QWidget* parent) : QWidget(parent), m_pCamera(camera)
{
    // The result of variant() is dereferenced at once, so the name must be one for which it
    // returns an entry.
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_AS_AlarmTimeWnd"));
    ui = new Ui::ZQ_AS_AlarmTimeWnd;
    ui->setupUi(this);
    connectSlots();
    // Needs the grid made by setupUi(). The words are still all zero here, so the grid starts with
    // no quarter hour set.
    setRecordData();
    setStyleSheet();
}

ZQ_AS_AlarmTimeWnd::~ZQ_AS_AlarmTimeWnd() { delete ui; }

PlanRecordWgt* ZQ_AS_AlarmTimeWnd::grid() const { return ui->widget_p2p_alramTime; }

void ZQ_AS_AlarmTimeWnd::connectSlots()
{
    // Connected to pressed, so the grid changes when the mouse button goes down, not when it is
    // let go.
    connect(ui->pushButton_p2p_allTime, &QPushButton::pressed, this, &ZQ_AS_AlarmTimeWnd::slot_btnSelectAllClicked);
    connect(ui->pushButton_p2p_clearTime, &QPushButton::pressed, this, &ZQ_AS_AlarmTimeWnd::slot_btnClearAllClicked);
}

void ZQ_AS_AlarmTimeWnd::setStyleSheet() { m_pFrame->applyStyle(); }

void ZQ_AS_AlarmTimeWnd::updateTheUI() { setRecordData(); }

void ZQ_AS_AlarmTimeWnd::setRecordData()
{
    // Copies 21 words of 4 bytes, 84 bytes in all, so the grid's array must be at least that long
    // and use the same layout. For example, Tuesday 10:15 is quarter hour 41 of day 2; 41 = 32 +
    // 9, which makes it bit 9 of word 3 * 2 + 1 = 7.
    std::memcpy(ui->widget_p2p_alramTime->m_nWeekMask, m_nRecordMask, sizeof m_nRecordMask);
    ui->widget_p2p_alramTime->setData();
}

void ZQ_AS_AlarmTimeWnd::getRecordData()
{
    // Has to come before the copy, so that m_nWeekMask reflects what the user has marked in the
    // grid.
    ui->widget_p2p_alramTime->getData();
    std::memcpy(m_nRecordMask, ui->widget_p2p_alramTime->m_nWeekMask, sizeof m_nRecordMask);
}

void ZQ_AS_AlarmTimeWnd::slot_btnSelectAllClicked() { ui->widget_p2p_alramTime->selectAll(true); }

void ZQ_AS_AlarmTimeWnd::slot_btnClearAllClicked() { ui->widget_p2p_alramTime->selectAll(false); }

void ZQ_AS_AlarmTimeWnd::slot_showTip(const QString& sMsg) { ZQ_AppManager::Instance()->showTipDlg(sMsg); }

// The page keeps the texts of the language it was built in.
void ZQ_AS_AlarmTimeWnd::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
