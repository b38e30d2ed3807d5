/*
 * Declares a button that keeps a ready pixmap for each of its three states, so a mouse event only
 * has to exchange the icon. A subclass changes the look through the two virtual hooks and leaves
 * the event handling to this class.
 */
#pragma once

#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QString>

// A push button whose icon is a coloured rectangle following the mouse: normal, hover, pressed.
// Subclasses repaint the states (GetStates) and add their own text (DrawCustomizedText).
class WBaseButton : public QPushButton {
public:
    explicit WBaseButton(QWidget* parent = nullptr);

    void InitCtrl();
    static void GetSpecifiedPmp(QPixmap& pixmap, const QColor& color, const QRect& rect);
    void SetCustomizedPen(const QPen& first, const QPen& second, QPen third);

    const QPixmap& normalPixmap() const { return m_normal; }
    const QPixmap& hoverPixmap() const { return m_hover; }
    const QPixmap& pressedPixmap() const { return m_pressed; }
    QString fontFamily() const { return m_fontFamily; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

    // The pixmaps arrive already created at the right size but with undefined content, so an
    // override has to paint their full area.
    virtual void GetStates(QPixmap& normal, QPixmap& hover, QPixmap& pressed);
    // Called during each paint event with an active painter on the button.
    virtual void DrawCustomizedText(QPainter* painter, QPaintEvent* event);

    QPen m_pen1;
    QPen m_pen2;
    QPen m_pen3;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QString m_fontFamily = QStringLiteral("Arial");

private:
    // A null pixmap leaves the current icon in place.
    void showPixmap(const QPixmap& pixmap);
    void makeStates();
};
