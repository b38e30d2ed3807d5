#pragma once

#include <QWidget>

// An empty monitor widget: the live monitor is the grid of video cells, so nothing creates it yet.
class ZQ_CameraMonitor : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_CameraMonitor(QWidget* parent = nullptr);
    ~ZQ_CameraMonitor() override;
};
