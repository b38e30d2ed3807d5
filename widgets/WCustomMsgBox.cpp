/*
 * Builds a dialog from its generated form, which it owns and deletes.
 */
#include "widgets/WCustomMsgBox.h"

#include "ui_WCustomMsgBox.h"

WCustomMsgBox::WCustomMsgBox(QWidget* parent) : QDialog(parent), ui(new Ui::WCustomMsgBox)
{
    ui->setupUi(this);
}

WCustomMsgBox::~WCustomMsgBox() { delete ui; }
