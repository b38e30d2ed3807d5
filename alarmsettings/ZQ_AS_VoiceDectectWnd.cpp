/*
 * Shows and edits one sound detection level through two radio buttons and a slider. build() makes
 * the frame and the form, loads the level from the camera, connects the controls, then draws and
 * styles them. From then on m_nVoiceSensitivity holds the level: a slider move or a click on the
 * close button writes straight into it, and getUIInput() collects the final state. Two flags keep
 * slider moves made by updateTheUI() apart from the user's, so that showing a level does not
 * change it.
 */
#include "alarmsettings/ZQ_AS_VoiceDectectWnd.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "camera/ZQ_Camera.h"
#include "alarmsettings/ZQ_AlarmPageForm.h"
#include "remotesettings/ZQ_SettingsFrame.h"

namespace Ui {

// Has the same name as the page class outside this namespace, so inside Ui the plain name means
// the form and the page needs a leading ::.
class ZQ_AS_VoiceDectectWnd {
public:
    alarmform::PageShell shell;
    QGroupBox* groupBox = nullptr;
    QLabel* label_p2p_voiceDetect = nullptr;
    QRadioButton* radioButton_p2p_voice_open = nullptr;
    QRadioButton* radioButton_p2p_voice_close = nullptr;
    QLabel* label_p2p_voice_sensitivity = nullptr;
    QSlider* horizontalSlider_p2p_voice_sensitivity = nullptr;
    QLabel* label_voiceValue = nullptr;
    QLabel* label = nullptr;

    void setupUi(QWidget* form)
    {
        shell = alarmform::buildShell(form, "ZQ_AS_VoiceDectectWnd", 744, 382);
        QWidget* contents = shell.contents;
        auto* contentsLayout = new QVBoxLayout(contents);
        groupBox = alarmform::make<QGroupBox>(contents, "groupBox");
        contentsLayout->addWidget(groupBox);
        contentsLayout->addStretch(1);
        auto* grid = new QGridLayout(groupBox);
        label_p2p_voiceDetect = alarmform::make<QLabel>(groupBox, "label_p2p_voiceDetect");
        label_p2p_voiceDetect->setMinimumWidth(200);
        label_p2p_voiceDetect->setMaximumWidth(300);
        label_p2p_voiceDetect->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        radioButton_p2p_voice_open = alarmform::make<QRadioButton>(groupBox, "radioButton_p2p_voice_open");
        radioButton_p2p_voice_close = alarmform::make<QRadioButton>(groupBox, "radioButton_p2p_voice_close");
        auto* radios = new QHBoxLayout;
        // Both buttons end up under the same parent, so Qt makes them exclusive: checking one
        // unchecks the other.
        for (QRadioButton* r : {radioButton_p2p_voice_open, radioButton_p2p_voice_close}) {
            r->setMinimumWidth(100);
            radios->addWidget(r);
        }
        radios->addStretch(1);
        label_p2p_voice_sensitivity = alarmform::make<QLabel>(groupBox, "label_p2p_voice_sensitivity");
        label_p2p_voice_sensitivity->setMinimumWidth(300);
        label_p2p_voice_sensitivity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        horizontalSlider_p2p_voice_sensitivity = alarmform::make<QSlider>(groupBox, "horizontalSlider_p2p_voice_sensitivity");
        horizontalSlider_p2p_voice_sensitivity->setOrientation(Qt::Horizontal);
        // setValue() is clamped to this range, so a level of 120 puts the slider at 99;
        // updateTheUI() has to allow for that.
        horizontalSlider_p2p_voice_sensitivity->setRange(0, ::ZQ_AS_VoiceDectectWnd::kMaxLevel);
        horizontalSlider_p2p_voice_sensitivity->setSingleStep(1);
        label_voiceValue = alarmform::make<QLabel>(groupBox, "label_voiceValue");
        label = alarmform::make<QLabel>(groupBox, "label");
        auto* sliderRow = new QHBoxLayout;
        sliderRow->addWidget(horizontalSlider_p2p_voice_sensitivity);
        sliderRow->addWidget(label_voiceValue);
        sliderRow->addWidget(label);
        grid->addWidget(label_p2p_voiceDetect, 0, 0);
        grid->addLayout(radios, 0, 1);
        grid->addWidget(label_p2p_voice_sensitivity, 1, 0);
        grid->addLayout(sliderRow, 1, 1);
        retranslateUi(form);
    }

    void retranslateUi(QWidget* form)
    {
      form->setWindowTitle(
          QCoreApplication::translate("ZQ_AS_VoiceDectectWnd", "Form"));
      groupBox->setTitle(QCoreApplication::translate("ZQ_AS_VoiceDectectWnd",
                                                     "Voice Dectect Setting"));
      label_p2p_voiceDetect->setText(QCoreApplication::translate(
          "ZQ_AS_VoiceDectectWnd", "Voice detect:"));
      radioButton_p2p_voice_open->setText(
          QCoreApplication::translate("ZQ_AS_VoiceDectectWnd", "Open"));
      radioButton_p2p_voice_close->setText(
          QCoreApplication::translate("ZQ_AS_VoiceDectectWnd", "Close"));
      label_p2p_voice_sensitivity->setText(QCoreApplication::translate(
          "ZQ_AS_VoiceDectectWnd", "Voice detect sensitivity:"));
    }
};

}  // namespace Ui

ZQ_AS_VoiceDectectWnd::ZQ_AS_VoiceDectectWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), m_pCamera(camera)
{
    build();
}

ZQ_AS_VoiceDectectWnd::ZQ_AS_VoiceDectectWnd(QWidget* parent) : QWidget(parent) { build(); }

// Frees the form object with its pointers; the widgets themselves are children of the page and go
// with it.
ZQ_AS_VoiceDectectWnd::~ZQ_AS_VoiceDectectWnd() { delete ui; }

void ZQ_AS_VoiceDectectWnd::build()
{
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_AS_VoiceDectectWnd"));
    ui = new Ui::ZQ_AS_VoiceDectectWnd;
    ui->setupUi(this);
    // Must precede updateTheUI(), which draws from the members set here. The slots are already
    // connected when it draws, so its slider move reaches slot_sliderValueChange() and is dropped
    // there.
    initData();
    connectSlots();
    updateTheUI();
    setStyleSheet();
}

void ZQ_AS_VoiceDectectWnd::initData()
{
    m_bVoiceDetect = false;
    m_nVoiceSensitivity = 0;
    if (m_pCamera != nullptr) {
        // The level alone decides both members: 0 gives off, 35 gives on with 35. Without a camera
        // the page starts off at 0.
        m_nVoiceSensitivity = m_pCamera->getAlarmInfoResp().aalarm;
        m_bVoiceDetect = m_nVoiceSensitivity != 0;
    }
}

void ZQ_AS_VoiceDectectWnd::connectSlots()
{
    connect(ui->horizontalSlider_p2p_voice_sensitivity, &QSlider::valueChanged, this,
            &ZQ_AS_VoiceDectectWnd::slot_sliderValueChange);
    // clicked comes from the user and not from setChecked(), so drawing the off state does not run
    // the slot.
    connect(ui->radioButton_p2p_voice_close, &QRadioButton::clicked, this,
            &ZQ_AS_VoiceDectectWnd::slot_radioCloseClicked);
}

void ZQ_AS_VoiceDectectWnd::setStyleSheet() { m_pFrame->applyStyle(); }

void ZQ_AS_VoiceDectectWnd::updateTheUI()
{
    // The call that passes true does the switching: Qt refuses to uncheck the checked button of an
    // exclusive pair, but checking the other one unchecks it.
    ui->radioButton_p2p_voice_open->setChecked(m_bVoiceDetect);
    ui->radioButton_p2p_voice_close->setChecked(!m_bVoiceDetect);
    // The slider stops at 99; a higher level stays the member's until the user changes it.
    m_bRedrawing = true;
    // With a level of 120 the slider goes to 99 and emits valueChanged(99) before setValue()
    // returns. The flag makes the slot ignore it; otherwise the member would drop to 99.
    ui->horizontalSlider_p2p_voice_sensitivity->setValue(m_nVoiceSensitivity);
    m_bRedrawing = false;
    m_bLevelTouched = false;
    ui->label_voiceValue->setText(QString::number(m_nVoiceSensitivity));
}

void ZQ_AS_VoiceDectectWnd::getUIInput()
{
    // An untouched 120 stays 120 although the slider stands at 99.
    if (m_bLevelTouched)
        m_nVoiceSensitivity = ui->horizontalSlider_p2p_voice_sensitivity->value();
    m_bVoiceDetect = ui->radioButton_p2p_voice_open->isChecked();
}

void ZQ_AS_VoiceDectectWnd::slot_sliderValueChange(int nValue)
{
    if (m_bRedrawing)
        return;
    m_bLevelTouched = true;
    m_nVoiceSensitivity = nValue;
    ui->label_voiceValue->setText(QString::number(nValue));
}

void ZQ_AS_VoiceDectectWnd::slot_radioCloseClicked(bool)
{
    m_bVoiceDetect = false;
    m_nVoiceSensitivity = 0;
    m_bLevelTouched = true;
    // Emits nothing if the slider is already at 0, so the members and the label are set here
    // directly and not left to slot_sliderValueChange().
    ui->horizontalSlider_p2p_voice_sensitivity->setValue(0);
    ui->label_voiceValue->setText(QStringLiteral("0"));
}

// The page keeps the texts of the language it was built in.
void ZQ_AS_VoiceDectectWnd::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
