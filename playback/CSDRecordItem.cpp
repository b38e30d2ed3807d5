/*
 * Fills one row widget from a recording entry. The constructor sets up the form, copies the entry
 * and only then lets initUI write the labels, so later changes to the caller's entry do not reach
 * the row. Clicks on the check box end up in the flag that isChecked reports.
 */
#include "playback/CSDRecordItem.h"

#include <cstring>

#include "ui_CSDRecordItem.h"

CSDRecordItem::CSDRecordItem(REC_FILE_INFO* entry, int index, int value, QWidget* parent)
    : QWidget(parent), m_nIndex(index), m_nValue(value), ui(new Ui::CSDRecordItem)
{
    ui->setupUi(this);
    // A null entry leaves the zero-initialised copy, which gives an empty name and 0.00 MB.
    if (entry)
        memcpy(&m_stEntry, entry, sizeof m_stEntry);
    initUI();
    connect(ui->pushButton_down, &QPushButton::pressed, this, &CSDRecordItem::slot_btnDownClicked);
    connect(ui->checkBox_select, &QCheckBox::clicked, this, &CSDRecordItem::slot_checkBoxChecked);
}

CSDRecordItem::~CSDRecordItem() = default;

QString CSDRecordItem::fieldText(const char* field, int size)
{
    // A field filled to its last byte has no zero; the length is then the full size.
    const void* zero = memchr(field, 0, size_t(size));
    const int len = zero ? int(static_cast<const char*>(zero) - field) : size;
    return QString::fromUtf8(field, len);
}

void CSDRecordItem::initUI()
{
    const QString name = fieldText(m_stEntry.name, int(sizeof m_stEntry.name));
    // Names come from the device: shown as plain text, never as markup.
    ui->label_filename->setTextFormat(Qt::PlainText);
    ui->label_filesize->setTextFormat(Qt::PlainText);
    // Without a slash lastIndexOf gives -1, so mid starts at 0 and keeps the whole name.
    ui->label_filename->setText(name.mid(name.lastIndexOf('/') + 1));
    // One division by 1024 yields MB: a size of 2560 reads 2.50 MB.
    ui->label_filesize->setText(QString::asprintf("%0.2f", double(m_stEntry.size) / 1024.0) + tr(" MB"));
    ui->stackedWidget_right->hide();
    ui->checkBox_select->hide();
}

void CSDRecordItem::showDownButton(bool bShow)
{
    ui->stackedWidget_right->setVisible(bShow);
}

void CSDRecordItem::initData() {}

void CSDRecordItem::connectSlots()
{
    connect(ui->pushButton_down, &QPushButton::pressed, this, &CSDRecordItem::slot_btnDownClicked);
    connect(ui->checkBox_select, &QCheckBox::clicked, this, &CSDRecordItem::slot_checkBoxChecked);
}

void CSDRecordItem::setWidgetStyle() {}

void CSDRecordItem::clearResources() {}

void CSDRecordItem::slot_btnDownClicked() {}

void CSDRecordItem::slot_showButtonType(int type)
{
    // Other types leave the current page.
    if (type == 1)
        ui->stackedWidget_right->setCurrentIndex(0);
    else if (type == 2)
        ui->stackedWidget_right->setCurrentIndex(1);
}

void CSDRecordItem::slot_checkBoxChecked(bool bchecked)
{
    m_bChecked = bchecked;
}
