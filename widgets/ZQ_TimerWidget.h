#pragma once

#include <QWidget>

namespace Ui {
class ZQ_TimerWidget;
}
class DigitalClock;

// The title bar's clock over the date ("yyyy-MM-dd", refreshed with every tick of the clock).
class ZQ_TimerWidget : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_TimerWidget(QWidget* parent = nullptr);
    ~ZQ_TimerWidget() override;

    void initData() {}
    void clearResource() {}
    // The block's own style hook does nothing; QWidget's setStyleSheet(QString) stays reachable.
    void setStyleSheet() {}
    using QWidget::setStyleSheet;
    void connectSlots();

    DigitalClock* clock() const;
    QString dateText() const;

public slots:
    void slot_updateUI();

private:
    Ui::ZQ_TimerWidget* m_pUi;
};
