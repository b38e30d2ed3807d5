/*
 * Shows two integers, the input switch and the sensor type, as a check box and a pair of radio
 * buttons. Both constructors go through build(), which creates the widgets, sets the starting
 * values, connects the radio buttons and then displays the values. updateTheUI() carries the
 * members to the widgets and getUIInput() carries them back as 0 or 1. A click on a radio button
 * also updates the sensor type at once, whereas the check box is read only by getUIInput().
 */
#include "alarmsettings/ZQ_AS_IODetectWnd.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "camera/ZQ_Camera.h"
#include "alarmsettings/ZQ_AlarmPageForm.h"
#include "remotesettings/ZQ_SettingsFrame.h"

namespace Ui {

// Holds raw pointers to the widgets, which belong to the form through their Qt parents; deleting
// the holder leaves them alone.
class ZQ_AS_IODetectWnd {
public:
    alarmform::PageShell shell;
    QGroupBox* groupBox = nullptr;
    QLabel* label_p2p_ioset = nullptr;
    QCheckBox* checkBox_p2p_iocheck = nullptr;
    QLabel* label_p2p_sensorType = nullptr;
    QRadioButton* radioButton_p2p_sensorOpen = nullptr;
    QRadioButton* radioButton_p2p_sensorClose = nullptr;

    void setupUi(QWidget* form)
    {
        shell = alarmform::buildShell(form, "ZQ_AS_IODetectWnd", 747, 281);
        QWidget* contents = shell.contents;
        auto* contentsLayout = new QVBoxLayout(contents);
        groupBox = new QGroupBox(contents);
        groupBox->setObjectName(QStringLiteral("groupBox"));
        contentsLayout->addWidget(groupBox);
        contentsLayout->addStretch(1);
        auto* box = new QVBoxLayout(groupBox);
        auto* grid = new QGridLayout;
        box->addLayout(grid);
        box->addSpacing(20);
        label_p2p_ioset = new QLabel(groupBox);
        label_p2p_ioset->setObjectName(QStringLiteral("label_p2p_ioset"));
        checkBox_p2p_iocheck = new QCheckBox(groupBox);
        checkBox_p2p_iocheck->setObjectName(QStringLiteral("checkBox_p2p_iocheck"));
        label_p2p_sensorType = new QLabel(groupBox);
        label_p2p_sensorType->setObjectName(QStringLiteral("label_p2p_sensorType"));
        for (QLabel* l : {label_p2p_ioset, label_p2p_sensorType}) {
            l->setMinimumWidth(200);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        // Both radio buttons have the group box as parent, and Qt makes radio buttons with the
        // same parent exclude each other. Giving them different parents would break the pair.
        radioButton_p2p_sensorOpen = new QRadioButton(groupBox);
        radioButton_p2p_sensorOpen->setObjectName(QStringLiteral("radioButton_p2p_sensorOpen"));
        radioButton_p2p_sensorClose = new QRadioButton(groupBox);
        radioButton_p2p_sensorClose->setObjectName(QStringLiteral("radioButton_p2p_sensorClose"));
        auto* radios = new QHBoxLayout;
        for (QRadioButton* r : {radioButton_p2p_sensorOpen, radioButton_p2p_sensorClose}) {
            r->setMinimumWidth(150);
            radios->addWidget(r);
        }
        radios->addStretch(1);
        grid->addWidget(label_p2p_ioset, 0, 0);
        grid->addWidget(checkBox_p2p_iocheck, 0, 1);
        grid->addWidget(label_p2p_sensorType, 1, 0);
        grid->addLayout(radios, 1, 1);
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
        // The leading :: is needed because inside namespace Ui the bare class name means this
        // holder, which has no tr().
        form->setWindowTitle(::ZQ_AS_IODetectWnd::tr("Form"));
        groupBox->setTitle(::ZQ_AS_IODetectWnd::tr("IO Dection Setting"));
        label_p2p_ioset->setText(::ZQ_AS_IODetectWnd::tr("I/O setting:"));
        checkBox_p2p_iocheck->setText(::ZQ_AS_IODetectWnd::tr("IO Check"));
        label_p2p_sensorType->setText(::ZQ_AS_IODetectWnd::tr("Sensor type:"));
        radioButton_p2p_sensorOpen->setText(::ZQ_AS_IODetectWnd::tr("Always open"));
        radioButton_p2p_sensorClose->setText(::ZQ_AS_IODetectWnd::tr("Always close"));
    }
};

}  // namespace Ui

ZQ_AS_IODetectWnd::ZQ_AS_IODetectWnd(ZQ_Camera* camera, QWidget* parent) : QWidget(parent), m_pCamera(camera)
{
    build();
}

// Leaves m_pCamera null, which initData() allows for.
ZQ_AS_IODetectWnd::ZQ_AS_IODetectWnd(QWidget* parent) : QWidget(parent) { build(); }

ZQ_AS_IODetectWnd::~ZQ_AS_IODetectWnd() { delete ui; }

void ZQ_AS_IODetectWnd::build()
{
    // variant() must return an entry for this name, since its result is dereferenced without a
    // check.
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_AS_IODetectWnd"));
    ui = new Ui::ZQ_AS_IODetectWnd;
    ui->setupUi(this);
    // The values must be set before updateTheUI() shows them, and the widgets must exist before
    // either connectSlots() or updateTheUI() touches them.
    initData();
    connectSlots();
    updateTheUI();
    setStyleSheet();
}

void ZQ_AS_IODetectWnd::initData()
{
    m_nIOCheck = 0;
    m_nSensorType = 0;
    // The camera's value is kept as it comes. A 2, for instance, shows as checked and is turned
    // into 1 by the next getUIInput(). The sensor type is not taken from the camera here and stays
    // 0, normally closed.
    if (m_pCamera != nullptr)
        m_nIOCheck = m_pCamera->getAlarmInfoResp().alarm_input_armed;
}

void ZQ_AS_IODetectWnd::connectSlots()
{
    // clicked is emitted for user clicks and not for setChecked(), so updateTheUI() does not run
    // these slots.
    connect(ui->radioButton_p2p_sensorOpen, &QRadioButton::clicked, this, &ZQ_AS_IODetectWnd::slot_radioOpenClicked);
    connect(ui->radioButton_p2p_sensorClose, &QRadioButton::clicked, this,
            &ZQ_AS_IODetectWnd::slot_radioCloseClicked);
}

void ZQ_AS_IODetectWnd::setStyleSheet() { m_pFrame->applyStyle(); }

void ZQ_AS_IODetectWnd::updateTheUI()
{
    ui->checkBox_p2p_iocheck->setChecked(m_nIOCheck != 0);
    const bool open = m_nSensorType != 0;
    // Qt refuses to uncheck the checked button of an exclusive pair. Going from open to closed,
    // this call therefore has no effect, and the next one checks the other button, which clears
    // this one.
    ui->radioButton_p2p_sensorOpen->setChecked(open);
    ui->radioButton_p2p_sensorClose->setChecked(!open);
}

void ZQ_AS_IODetectWnd::getUIInput()
{
    m_nIOCheck = ui->checkBox_p2p_iocheck->isChecked() ? 1 : 0;
    // One button is enough to read, as the other is its opposite; with neither checked the result
    // is 0.
    m_nSensorType = ui->radioButton_p2p_sensorOpen->isChecked() ? 1 : 0;
}

void ZQ_AS_IODetectWnd::slot_radioOpenClicked(bool bChecked) { m_nSensorType = bChecked ? 1 : 0; }

// The reverse of the open slot: checking this button means type 0.
void ZQ_AS_IODetectWnd::slot_radioCloseClicked(bool bChecked) { m_nSensorType = bChecked ? 0 : 1; }

// The page keeps the texts of the language it was built in.
void ZQ_AS_IODetectWnd::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
