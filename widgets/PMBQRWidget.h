#pragma once

#include <QString>
#include <QWidget>

// Paints a text as a QR symbol (libqrencode, level L, byte mode) from its top-left corner, modules
// min(W, H) / n pixels wide, no quiet zone; the rest stays white. A text too long for any symbol
// paints the whole widget red.
class PMBQRWidget : public QWidget {
    Q_OBJECT
public:
    explicit PMBQRWidget(QWidget* parent = nullptr);

    void setQRData(QString text);
    QString qrData() const { return m_text; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text = QStringLiteral("Hello QR");
};
