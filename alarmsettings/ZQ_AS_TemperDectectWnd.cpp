/*
 * Carries an on/off switch and a lower and upper limit, once for temperature and once for
 * humidity, between the page's members and its widgets. The Ui class builds the form in code:
 * setupUi() creates the widgets, fillBlock() arranges both blocks alike and retranslateUi() sets
 * the texts at the end. From then on updateTheUI() writes the members into the form and
 * getUIInput() reads them back; an edit by the user changes no member before that. Qt keeps the
 * temperature radio buttons exclusive, while two click slots do it for the humidity pair.
 */
#include "alarmsettings/ZQ_AS_TemperDectectWnd.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "alarmsettings/ZQ_AlarmPageForm.h"
#include "remotesettings/ZQ_SettingsFrame.h"

namespace Ui {

// Holds plain pointers to the widgets, which are null until setupUi() has run, so retranslateUi()
// and the page's methods must come after it.
class ZQ_AS_TemperDectectWnd {
public:
    // Its contents widget is the parent under which the group box is placed.
    alarmform::PageShell shell;
    QGroupBox* groupBox = nullptr;
    // Contains both blocks and is the direct parent of the humidity widgets.
    QWidget* widget = nullptr;
    // Contains the temperature block alone. This separate parent is what lets Qt treat the two
    // temperature radio buttons as a group of their own.
    QWidget* widget_2 = nullptr;
    // Stands to the right of the blocks; retranslateUi() gives it no text.
    QLabel* label = nullptr;
    QLabel* label_p2p_temperatureCheck = nullptr;
    QRadioButton* radioButton_p2p_temperature_open = nullptr;
    QRadioButton* radioButton_p2p_temperature_close = nullptr;
    QLabel* label_p2p_temperature_lessthan = nullptr;
    QLineEdit* lineEdit_p2p_temperature_lessthan = nullptr;
    QLabel* label_p2p_temperature_unit = nullptr;
    QLabel* label_p2p_temperature_above = nullptr;
    QLineEdit* lineEdit_p2p_temperature_above = nullptr;
    QLabel* label_p2p_temperature_unit_2 = nullptr;
    QLabel* label_p2p_humidityCheck = nullptr;
    QRadioButton* radioButton_p2p_humidity_open = nullptr;
    QRadioButton* radioButton_p2p_humidity_close = nullptr;
    QLabel* label_p2p_humidity_lessthan = nullptr;
    QLineEdit* lineEdit_p2p_humidity_lessthan = nullptr;
    QLabel* label_p2p_humidity_unit = nullptr;
    QLabel* label_p2p_humidity_above = nullptr;
    QLineEdit* lineEdit_p2p_humidity_above = nullptr;
    QLabel* label_p2p_humidity_unit_2 = nullptr;

    // One switch row and two limit rows into `grid` from row 0.
    static void fillBlock(QGridLayout* grid, QLabel* check, QRadioButton* open, QRadioButton* close,
                          QLabel* lowLabel, QLineEdit* low, QLabel* lowUnit, QLabel* highLabel, QLineEdit* high,
                          QLabel* highUnit)
    {
        // The two blocks use separate grids, which do not share column widths. Equal minimum
        // widths keep their columns similar.
        for (QLabel* l : {check, lowLabel, highLabel}) {
            l->setMinimumWidth(200);
            l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        }
        for (QRadioButton* r : {open, close})
            r->setMinimumWidth(121);
        for (QLineEdit* e : {low, high})
            e->setMaximumWidth(150);
        // Leaves the same room for the short "C" as for "%RH", so the unit column does not depend
        // on the text.
        for (QLabel* u : {lowUnit, highUnit})
            u->setMinimumWidth(50);
        auto* radios = new QHBoxLayout;
        radios->addWidget(open);
        radios->addWidget(close);
        // Takes up the spare width, so the two buttons stay together on the left.
        radios->addStretch(1);
        grid->addWidget(check, 0, 0);
        // Spans the edit and unit columns, as the switch row has no unit. The grid takes ownership
        // of the inner layout.
        grid->addLayout(radios, 0, 1, 1, 2);
        grid->addWidget(lowLabel, 1, 0);
        grid->addWidget(low, 1, 1);
        grid->addWidget(lowUnit, 1, 2);
        grid->addWidget(highLabel, 2, 0);
        grid->addWidget(high, 2, 1);
        grid->addWidget(highUnit, 2, 2);
    }

    void setupUi(QWidget* form)
    {
        shell = alarmform::buildShell(form, "ZQ_AS_TemperDectectWnd", 745, 326);
        QWidget* contents = shell.contents;
        auto* contentsLayout = new QVBoxLayout(contents);
        groupBox = alarmform::make<QGroupBox>(contents, "groupBox");
        contentsLayout->addWidget(groupBox);
        // Takes up the spare height, so the group box stays at the top when the page is taller
        // than its content.
        contentsLayout->addStretch(1);
        auto* boxLayout = new QHBoxLayout(groupBox);
        widget = alarmform::make<QWidget>(groupBox, "widget");
        label = alarmform::make<QLabel>(groupBox, "label");
        boxLayout->addWidget(widget);
        boxLayout->addWidget(label);
        auto* blocks = new QVBoxLayout(widget);
        widget_2 = alarmform::make<QWidget>(widget, "widget_2");
        blocks->addWidget(widget_2);
        auto* tempGrid = new QGridLayout(widget_2);
        label_p2p_temperatureCheck = alarmform::make<QLabel>(widget_2, "label_p2p_temperatureCheck");
        radioButton_p2p_temperature_open = alarmform::make<QRadioButton>(widget_2, "radioButton_p2p_temperature_open");
        radioButton_p2p_temperature_close = alarmform::make<QRadioButton>(widget_2, "radioButton_p2p_temperature_close");
        label_p2p_temperature_lessthan = alarmform::make<QLabel>(widget_2, "label_p2p_temperature_lessthan");
        lineEdit_p2p_temperature_lessthan = alarmform::make<QLineEdit>(widget_2, "lineEdit_p2p_temperature_lessthan");
        label_p2p_temperature_unit = alarmform::make<QLabel>(widget_2, "label_p2p_temperature_unit");
        label_p2p_temperature_above = alarmform::make<QLabel>(widget_2, "label_p2p_temperature_above");
        lineEdit_p2p_temperature_above = alarmform::make<QLineEdit>(widget_2, "lineEdit_p2p_temperature_above");
        label_p2p_temperature_unit_2 = alarmform::make<QLabel>(widget_2, "label_p2p_temperature_unit_2");
        fillBlock(tempGrid, label_p2p_temperatureCheck, radioButton_p2p_temperature_open,
                  radioButton_p2p_temperature_close, label_p2p_temperature_lessthan, lineEdit_p2p_temperature_lessthan,
                  label_p2p_temperature_unit, label_p2p_temperature_above, lineEdit_p2p_temperature_above,
                  label_p2p_temperature_unit_2);
        // The humidity radios have the widget as parent: the page keeps them exclusive itself.
        auto* humiGrid = new QGridLayout;
        blocks->addLayout(humiGrid);
        label_p2p_humidityCheck = alarmform::make<QLabel>(widget, "label_p2p_humidityCheck");
        radioButton_p2p_humidity_open = alarmform::make<QRadioButton>(widget, "radioButton_p2p_humidity_open");
        radioButton_p2p_humidity_close = alarmform::make<QRadioButton>(widget, "radioButton_p2p_humidity_close");
        // Radio buttons with the same parent are exclusive by default. With that off, Qt lets a
        // click uncheck a checked button, and the page's click slots have to correct it.
        radioButton_p2p_humidity_open->setAutoExclusive(false);
        radioButton_p2p_humidity_close->setAutoExclusive(false);
        label_p2p_humidity_lessthan = alarmform::make<QLabel>(widget, "label_p2p_humidity_lessthan");
        lineEdit_p2p_humidity_lessthan = alarmform::make<QLineEdit>(widget, "lineEdit_p2p_humidity_lessthan");
        label_p2p_humidity_unit = alarmform::make<QLabel>(widget, "label_p2p_humidity_unit");
        label_p2p_humidity_above = alarmform::make<QLabel>(widget, "label_p2p_humidity_above");
        lineEdit_p2p_humidity_above = alarmform::make<QLineEdit>(widget, "lineEdit_p2p_humidity_above");
        label_p2p_humidity_unit_2 = alarmform::make<QLabel>(widget, "label_p2p_humidity_unit_2");
        fillBlock(humiGrid, label_p2p_humidityCheck, radioButton_p2p_humidity_open,
                  radioButton_p2p_humidity_close, label_p2p_humidity_lessthan, lineEdit_p2p_humidity_lessthan,
                  label_p2p_humidity_unit, label_p2p_humidity_above, lineEdit_p2p_humidity_above,
                  label_p2p_humidity_unit_2);
        // Comes last because it writes to widgets of both blocks through their pointers.
        retranslateUi(form);
    }

    // Each text is looked up by the context name and the exact source string. A change of one
    // letter, space or capital makes a different key, and without a matching translation the
    // source string itself is shown.
    void retranslateUi(QWidget* form)
    {
      form->setWindowTitle(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "Form"));
      groupBox->setTitle(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", "Temperature Dectect Setting"));
      label_p2p_temperatureCheck->setText(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", "Temperature alarm check:"));
      radioButton_p2p_temperature_open->setText(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "Always open"));
      radioButton_p2p_temperature_close->setText(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", "Always close"));
      label_p2p_temperature_lessthan->setText(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "Lower than:"));
      label_p2p_temperature_unit->setText(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "C"));
      label_p2p_temperature_above->setText(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", "Higher than:"));
      label_p2p_temperature_unit_2->setText(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "C"));
      label_p2p_humidityCheck->setText(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", "Humidity Alarm Check:"));
      radioButton_p2p_humidity_open->setText(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "Always Open"));
      radioButton_p2p_humidity_close->setText(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", "Always Close"));
      // The leading space belongs to the lookup key, so this is a different entry from the
      // temperature text "Lower than:".
      label_p2p_humidity_lessthan->setText(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", " Lower than:"));
      label_p2p_humidity_unit->setText(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "%RH"));
      label_p2p_humidity_above->setText(QCoreApplication::translate(
          "ZQ_AS_TemperDectectWnd", "Higher than:"));
      label_p2p_humidity_unit_2->setText(
          QCoreApplication::translate("ZQ_AS_TemperDectectWnd", "%RH"));
    }
};

}  // namespace Ui

ZQ_AS_TemperDectectWnd::ZQ_AS_TemperDectectWnd(ZQ_Camera* camera, QWidget* parent)
    : QWidget(parent), m_pCamera(camera)
{
    build();
}

ZQ_AS_TemperDectectWnd::ZQ_AS_TemperDectectWnd(QWidget* parent) : QWidget(parent) { build(); }

// Frees the struct of pointers; the widgets themselves are destroyed with their parents.
ZQ_AS_TemperDectectWnd::~ZQ_AS_TemperDectectWnd() { delete ui; }

// The frame exists before setStyleSheet() uses it, and the widgets exist before they are connected
// and filled. The form therefore shows the members' initial values as soon as the constructor
// returns.
void ZQ_AS_TemperDectectWnd::build()
{
    m_pFrame = new ZQ_SettingsFrame(this, m_pCamera, *ZQ_SettingsFrame::variant("ZQ_AS_TemperDectectWnd"));
    ui = new Ui::ZQ_AS_TemperDectectWnd;
    ui->setupUi(this);
    // Just the humidity pair needs slots. They listen to clicked, which setChecked() does not
    // emit, so neither updateTheUI() nor the slots themselves set them off again.
    connect(ui->radioButton_p2p_humidity_open, &QRadioButton::clicked, this,
            &ZQ_AS_TemperDectectWnd::slot_radioBtnHumdityOpenChecked);
    connect(ui->radioButton_p2p_humidity_close, &QRadioButton::clicked, this,
            &ZQ_AS_TemperDectectWnd::slot_radioBtnHumdityCloseChecked);
    updateTheUI();
    setStyleSheet();
}

void ZQ_AS_TemperDectectWnd::setStyleSheet() { m_pFrame->applyStyle(); }

// Overwrites whatever the user has typed or chosen since the last getUIInput(). The members are
// not changed.
void ZQ_AS_TemperDectectWnd::updateTheUI()
{
    const bool temp = m_bTemperatureCheck != 0;
    // Both calls are needed. Qt refuses to uncheck the checked button of an exclusive pair, so
    // when switching from on to off this line has no effect, and checking the close button on the
    // next line is what unchecks this one.
    ui->radioButton_p2p_temperature_open->setChecked(temp);
    ui->radioButton_p2p_temperature_close->setChecked(!temp);
    const bool humi = m_bHumidityCheck != 0;
    // This pair is not exclusive, so each button is set explicitly, to opposite states.
    ui->radioButton_p2p_humidity_open->setChecked(humi);
    ui->radioButton_p2p_humidity_close->setChecked(!humi);
    ui->lineEdit_p2p_temperature_lessthan->setText(QString::number(m_nTemperatureLessThan));
    ui->lineEdit_p2p_temperature_above->setText(QString::number(m_nTemperatureAbove));
    ui->lineEdit_p2p_humidity_lessthan->setText(QString::number(m_nHumidityLessThan));
    ui->lineEdit_p2p_humidity_above->setText(QString::number(m_nHumidityAbove));
}

// Replaces all six members in one go, so a limit is taken over even when its switch is off.
void ZQ_AS_TemperDectectWnd::getUIInput()
{
    // The open button alone decides. The result is 0 or 1, so a member that held 2 comes back as
    // 1.
    m_bTemperatureCheck = ui->radioButton_p2p_temperature_open->isChecked() ? 1 : 0;
    m_bHumidityCheck = ui->radioButton_p2p_humidity_open->isChecked() ? 1 : 0;
    // Text that is not a whole number (empty, letters, a decimal point) reads as 0.
    m_nTemperatureLessThan = ui->lineEdit_p2p_temperature_lessthan->text().toInt();
    // A sign is accepted, so "-5" gives -5. A number too large for an int also reads as 0.
    m_nTemperatureAbove = ui->lineEdit_p2p_temperature_above->text().toInt();
    m_nHumidityLessThan = ui->lineEdit_p2p_humidity_lessthan->text().toInt();
    m_nHumidityAbove = ui->lineEdit_p2p_humidity_above->text().toInt();
}

// The humidity pair does not share a parent group: each click keeps exactly one of them checked.
void ZQ_AS_TemperDectectWnd::slot_radioBtnHumdityOpenChecked(bool)
{
    // Clicking the button that was already checked has just unchecked it, so it is checked again
    // here. Without this line a second click on it would leave both buttons off, which
    // getUIInput() reads as off.
    ui->radioButton_p2p_humidity_open->setChecked(true);
    ui->radioButton_p2p_humidity_close->setChecked(false);
}

void ZQ_AS_TemperDectectWnd::slot_radioBtnHumdityCloseChecked(bool)
{
    // Mirrors the open slot: a repeated click on close leaves it checked, and the open button is
    // cleared so that getUIInput() reads 0.
    ui->radioButton_p2p_humidity_close->setChecked(true);
    ui->radioButton_p2p_humidity_open->setChecked(false);
}

// The page keeps the texts of the language it was built in.
void ZQ_AS_TemperDectectWnd::changeEvent(QEvent* event) { QWidget::changeEvent(event); }
