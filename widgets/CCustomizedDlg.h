#pragma once

#include <QDialog>

#include "widgets/ZQ_FramelessFrame.h"

// Base of the unlock dialog and the device dialogs: the same white background and registration as
// CCustomizedWidget. Its key handling bypasses QDialog's: Escape does not reject the dialog and
// Return or Enter does not press a default button.
class CCustomizedDlg : public QDialog {
    Q_OBJECT
public:
    explicit CCustomizedDlg(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~CCustomizedDlg() override;

    int calculateHitAction(QPoint& point);
    void setCursorShape();
    void moveResize(QMouseEvent* event);
    int hitRegion() const { return m_frame.hitRegion; }
    void setMinimumResize(int width, int height) { m_frame.minWidth = width; m_frame.minHeight = height; }

    virtual void styleChange() {}
    virtual void LanguageChange() {}
    virtual void calcuSize(int& width, int& height, bool growing) {}

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    ZQ_FramelessFrame m_frame;
};
