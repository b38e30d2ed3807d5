/*
 * Draws a stored text as a QR code. setQRData only stores the text and requests a repaint; each
 * paint encodes it anew, draws a square per dark module and frees the code.
 */
#include "widgets/PMBQRWidget.h"

#include <QColor>
#include <QPainter>

#include <algorithm>

#include <qrencode.h>

PMBQRWidget::PMBQRWidget(QWidget* parent) : QWidget(parent) {}

void PMBQRWidget::setQRData(QString text)
{
    m_text = std::move(text);
    update();
}

void PMBQRWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QByteArray utf8 = m_text.toUtf8();
    QRcode* code = QRcode_encodeString(utf8.constData(), 0, QR_ECLEVEL_L, QR_MODE_8, 1);
    // Encoding fails for text too long for a QR code, for example; the widget is then filled red.
    if (code == nullptr) {
        painter.setBrush(QColor(QStringLiteral("red")));
        painter.drawRect(rect());
        return;
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(QStringLiteral("white")));
    painter.drawRect(rect());

    const int n = std::max(code->width, 1);
    // The shorter side sets the module size: 300 by 200 with 25 modules gives 8 pixels, leaving
    // 100 white pixels at the right.
    const double s = static_cast<double>(std::min(width(), height())) / n;
    painter.setBrush(QColor(QStringLiteral("black")));
    for (int i = 0; i < code->width; ++i)
        for (int j = 0; j < code->width; ++j)
            if (code->data[i * code->width + j] & 1)
                painter.drawRect(QRectF(j * s, i * s, s, s));
    QRcode_free(code);
}
