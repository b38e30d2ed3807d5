/*
 * Fills a dialog edge to edge with one QR widget, names the text in the window title and hands it
 * over for drawing.
 */
#include "widgets/PMBQRDialog.h"

#include <QHBoxLayout>

#include "widgets/PMBQRWidget.h"

PMBQRDialog::PMBQRDialog(QWidget* parent, QString text) : QDialog(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_qr = new PMBQRWidget(this);
    layout->addWidget(m_qr);
    setWindowTitle(tr("Make QR for %1").arg(text));
    m_qr->setQRData(text);
}

PMBQRDialog::~PMBQRDialog() = default;
