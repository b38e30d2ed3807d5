#pragma once

#include <QObject>
#include <QRect>

// One motion area's rectangle as the editor keeps it. Built with the label's own rectangle; once
// the area has been placed it holds the area's rectangle in pixels of the camera's video frame
// (framePixels() true), from which the editor places the area again whenever its own size changes.
class ZQRectInfo : public QObject {
    Q_OBJECT
public:
    explicit ZQRectInfo(QObject* parent = nullptr) : QObject(parent) {}

    QRect rect() const { return m_rect; }
    bool framePixels() const { return m_bFramePixels; }
    // A rectangle in the label's own coordinates (not one to place the area from).
    void setLabelRect(const QRect& rect)
    {
        m_rect = rect;
        m_bFramePixels = false;
    }
    // A rectangle in frame pixels.
    void setFrameRect(const QRect& rect)
    {
        m_rect = rect;
        m_bFramePixels = true;
    }

private:
    QRect m_rect;
    bool m_bFramePixels = false;
};
