#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

namespace Ui {
class ZQ_LogWidget;
}
class QLabel;

// The product logo at the left end of the title bar.
class ZQ_LogWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_LogWidget(QWidget* parent = nullptr);
    ~ZQ_LogWidget() override;

    // Shows the image scaled into the label keeping its aspect ratio. The label is scaled again
    // from the given image whenever it is resized: the title bar hands the logo over before any
    // layout has sized the label.
    void setLogImage(const QPixmap& image);
    void setLogLabelStyle(const QString& css);

    QLabel* logLabel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rescale();

    Ui::ZQ_LogWidget* m_pUi;
    QPixmap m_image;
};
