/*
 * Calls that show something are appended to vectors in call order or counted, while the two
 * queries just hand back plain fields. A test therefore sets boxAnswer, geometry and recording
 * before it runs the code that asks for them. Nothing is cleared in between, so sizes and counters
 * cover the object's whole life.
 */
#pragma once
// A stand-in for the widget toolkit's window services: records every call and answers what the
// test set.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <vector>

#include "core/app/ZQ_UiServices.h"

struct RecordingUi : ZQ_UiServices {
    struct Tip { QString text; QPoint topLeft; QSize size; int lifeMs; };
    struct Box { BoxIcon icon; QString title, text, ok, cancel; };

    void showTip(const QString& text, const QPoint& topLeft, const QSize& size, int lifeMs) override
    {
        tips.push_back({text, topLeft, size, lifeMs});
    }
    int runMessageBox(BoxIcon icon, const QString& title, const QString& text, const QString& ok,
                      const QString& cancel) override
    {
        boxes.push_back({icon, title, text, ok, cancel});
        return boxAnswer;
    }
    void showLoginDlg() override { ++loginShown; }
    void hideLoginDlg() override { ++loginHidden; }
    QRect mainWindowGeometry() const override { return geometry; }
    bool isCameraRecording() const override { return recording; }

    std::vector<Tip> tips;
    std::vector<Box> boxes;
    // Questions are confirmed unless the test sets kCancel.
    int boxAnswer = kOk;
    int loginShown = 0;
    int loginHidden = 0;
    QRect geometry;
    bool recording = false;
};
