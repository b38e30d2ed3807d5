#pragma once

#include <QWidget>

namespace Ui {
class CDeviceListWgt;
}

// An empty form kept for a device list; the shell's device tree is the list in use.
class CDeviceListWgt : public QWidget {
    Q_OBJECT
public:
    explicit CDeviceListWgt(QWidget* parent = nullptr);
    ~CDeviceListWgt() override;

private:
    Ui::CDeviceListWgt* ui;
};
