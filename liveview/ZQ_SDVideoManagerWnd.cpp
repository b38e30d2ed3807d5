/*
 * Builds and destroys a bare QWidget, adding nothing to it.
 */
#include "liveview/ZQ_SDVideoManagerWnd.h"

ZQ_SDVideoManagerWnd::ZQ_SDVideoManagerWnd(QWidget* parent) : QWidget(parent) {}

ZQ_SDVideoManagerWnd::~ZQ_SDVideoManagerWnd() = default;
