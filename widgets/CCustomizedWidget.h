#pragma once

#include <QString>
#include <QWidget>

#include "widgets/ZQ_FramelessFrame.h"

class WCustomTipWgt;

// Base of the main window, its pages, the title-bar buttons and the video cells: white background,
// Escape swallowed, registration in the skin registry from construction to destruction, the
// resource folders of the current style, and the screen-lock guard that user actions call first.
class CCustomizedWidget : public QWidget {
    Q_OBJECT
public:
    explicit CCustomizedWidget(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCustomizedWidget() override;

    // True (and the unlock dialog is asked for) while the screen is locked; the caller then skips
    // its action.
    bool isLockedScreen();

    QString getStyleDir() const;
    QString getImageDir() const;
    QString getLanguageDir() const;

    // A bubble of up to three lines inside this widget; an existing bubble keeps its texts. With
    // autoHide it goes after msec milliseconds.
    void showTip(const QString& title, const QString& content, const QString& detail, bool autoHide,
                 int msec);
    void hideTip();
    WCustomTipWgt* tipWidget() const { return m_pTipWgt; }

    // Frameless move and resize.
    int calculateHitAction(QPoint& point);
    void setCursorShape();
    void moveResize(QMouseEvent* event);
    int hitRegion() const { return m_frame.hitRegion; }
    QPoint pressPoint() const { return m_frame.pressPoint; }
    void setMinimumResize(int width, int height) { m_frame.minWidth = width; m_frame.minHeight = height; }

    // The skin changed (the registry calls this after repainting).
    virtual void styleChange() {}
    // The interface language changed.
    virtual void LanguageChange() {}
    // Lets a subclass adjust a new size during the frameless resize.
    virtual void calcuSize(int& width, int& height, bool growing) {}

public slots:
    void slot_timeOutForHideTip();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ZQ_FramelessFrame m_frame;
    WCustomTipWgt* m_pTipWgt = nullptr;  // child; deleted by hideTip or with this widget
};
