/*
 * Shows the texts, recording icon and pan-tilt arrows that lie over a live picture, and reports
 * the arrows' presses and releases. The constructor builds the form, applies the start-up state,
 * wires the arrows and loads the style sheet, in that order. Afterwards the cell drives it through
 * small setters that write straight to the labels, so the form itself holds the shown state.
 */
#include "liveview/ZQ_MonitorTopWgt.h"

#include <QDir>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "liveview/ZQ_OverlayWidgets.h"
#include "ui_ZQ_MonitorTopWgt.h"

ZQ_MonitorTopWgt::ZQ_MonitorTopWgt(QWidget* parent) : QWidget(parent), ui(new Ui::ZQ_MonitorTopWgt)
{
    ui->setupUi(this);
    // Must follow setupUi, which creates the labels and buttons that initUI touches.
    initUI();
    // Pressed and released are wired separately instead of clicked, so the cell learns both when
    // an arrow goes down and when it comes up.
    connect(ui->btnUP, &QPushButton::pressed, this, &ZQ_MonitorTopWgt::slot_btnUpClicked);
    connect(ui->btnDown, &QPushButton::pressed, this, &ZQ_MonitorTopWgt::slot_btnDownClicked);
    connect(ui->btnLeft, &QPushButton::pressed, this, &ZQ_MonitorTopWgt::slot_btnLeftClicked);
    connect(ui->btnRight, &QPushButton::pressed, this, &ZQ_MonitorTopWgt::slot_btnRightClicked);
    connect(ui->btnUP, &QPushButton::released, this, &ZQ_MonitorTopWgt::slot_btnUpReleased);
    connect(ui->btnDown, &QPushButton::released, this, &ZQ_MonitorTopWgt::slot_btnDownReleased);
    connect(ui->btnLeft, &QPushButton::released, this, &ZQ_MonitorTopWgt::slot_btnLeftReleased);
    connect(ui->btnRight, &QPushButton::released, this, &ZQ_MonitorTopWgt::slot_btnRightReleased);
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("videomonitor_topbar.css"), true);
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
ZQ_MonitorTopWgt::~ZQ_MonitorTopWgt() = default;

void ZQ_MonitorTopWgt::initUI()
{
    // An explicit hide on a child lasts when its parent is shown, so these stay out of sight until
    // showIcon or showPTZ asks for them.
    ui->label_topIcon->hide();
    ui->btnUP->hide();
    ui->btnDown->hide();
    ui->btnLeft->hide();
    ui->btnRight->hide();
    ui->label_top_right1->hide();
    ui->label_top_right2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // setIcon scales to this size, so it has to be fixed before a picture is set.
    ui->label_topIcon->setFixedSize(15, 15);
    // Laid over the picture: repainted with every frame, drawn from what they kept.
    for (QWidget* w : {static_cast<QWidget*>(ui->label_topIcon), static_cast<QWidget*>(ui->label_topLeft),
                       static_cast<QWidget*>(ui->label_top_right1), static_cast<QWidget*>(ui->label_top_right2),
                       static_cast<QWidget*>(ui->label_bottom_left), static_cast<QWidget*>(ui->label_bottom_right),
                       static_cast<QWidget*>(ui->btnUP), static_cast<QWidget*>(ui->btnDown),
                       static_cast<QWidget*>(ui->btnLeft), static_cast<QWidget*>(ui->btnRight)})
        ZQ_OverlayPaintCache::install(w);
}

void ZQ_MonitorTopWgt::showIcon(bool bShow) { ui->label_topIcon->setVisible(bShow); }

void ZQ_MonitorTopWgt::showPTZ(bool bShow)
{
    ui->btnUP->setVisible(bShow);
    ui->btnDown->setVisible(bShow);
    ui->btnLeft->setVisible(bShow);
    ui->btnRight->setVisible(bShow);
}

// The arrows keep their state; hiding them takes showPTZ(false).
void ZQ_MonitorTopWgt::clearUIText()
{
    ui->label_bottom_left->clear();
    ui->label_bottom_right->clear();
    ui->label_topLeft->clear();
    ui->label_top_right1->clear();
    ui->label_top_right2->clear();
    ui->label_topIcon->hide();
}

void ZQ_MonitorTopWgt::setIcon(QPixmap pixmap)
{
    // The aspect ratio is ignored: a 30 x 60 picture is squeezed to the label's 15 x 15.
    ui->label_topIcon->setPixmap(
        pixmap.scaled(ui->label_topIcon->size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void ZQ_MonitorTopWgt::setCameraName(const QString& name) { ui->label_topLeft->setText(name); }

void ZQ_MonitorTopWgt::setFPSInfo(const QString& text) { ui->label_top_right2->setText(text); }

void ZQ_MonitorTopWgt::setIconStyle(const QString& css) { ui->label_topIcon->setStyleSheet(css); }
