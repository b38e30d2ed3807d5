/*
 * The parent goes to QWidget, which then owns this widget.
 */
#include "liveview/ZQ_CameraMonitor.h"

ZQ_CameraMonitor::ZQ_CameraMonitor(QWidget* parent) : QWidget(parent) {}

ZQ_CameraMonitor::~ZQ_CameraMonitor() = default;
