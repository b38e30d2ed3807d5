/*
 * Builds the generated form onto the widget and deletes the form object with it.
 */
#include "widgets/CDeviceListWgt.h"

#include "ui_CDeviceListWgt.h"

CDeviceListWgt::CDeviceListWgt(QWidget* parent) : QWidget(parent), ui(new Ui::CDeviceListWgt)
{
    ui->setupUi(this);
}

CDeviceListWgt::~CDeviceListWgt() { delete ui; }
