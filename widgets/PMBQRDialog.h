#pragma once

#include <QDialog>
#include <QString>

class PMBQRWidget;

// A window showing one text (a device ID) as a QR code.
class PMBQRDialog : public QDialog {
    Q_OBJECT
public:
    PMBQRDialog(QWidget* parent, QString text);
    ~PMBQRDialog() override;

    PMBQRWidget* qrWidget() const { return m_qr; }

private:
    PMBQRWidget* m_qr = nullptr;
};
