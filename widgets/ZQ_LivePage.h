#pragma once

#include <QGenericArgument>
#include <QWidget>

// The device, group and plan dialogs report back to the live page by calling its slots directly:
// the device manager raises no signals. The page lives in a folder of the same layer as those
// dialogs and links after them, so they reach it through its meta-object rather than its header:
// the live page is the widget that offers the slot.
//
// User-interface thread only.
namespace ZQ_LivePage {

// The widget whose class offers the method `signature` (normalised, such as
// "slot_succeedAddOneDevice(ZQ_Camera*)"): `nearby` or one of its ancestors first, then any widget
// of the application. Null when no widget offers it.
QWidget* find(const char* signature, QWidget* nearby = nullptr);

// Calls the method on the widget that offers it, at once and on this thread. False (with one log
// line) when no widget offers it.
bool call(const char* signature, QWidget* nearby, QGenericArgument a0 = QGenericArgument(nullptr),
          QGenericArgument a1 = QGenericArgument());

}  // namespace ZQ_LivePage
