/*
 * Draws three pixmaps in advance, one per mouse state, and swaps them as the button's icon.
 * makeStates() creates them at the current size and GetStates() fills them; this happens at
 * construction and again after a resize. The event handlers let QPushButton do its work first and
 * then set the icon for the new state.
 */
#include "widgets/WBaseButton.h"

#include <QPainter>
#include <QPalette>

WBaseButton::WBaseButton(QWidget* parent) : QPushButton(parent)
{
    setMouseTracking(true);
    const QPen pen(QColor(35, 35, 35), 3);
    SetCustomizedPen(pen, pen, pen);
    m_fontFamily = QStringLiteral("Arial");
    // During construction the virtual GetStates() call reaches this class's version, even for a
    // subclass. An override takes effect from the next InitCtrl() call or resize.
    InitCtrl();
}

void WBaseButton::InitCtrl()
{
    setFocusPolicy(Qt::NoFocus);
    makeStates();
}

void WBaseButton::makeStates()
{
    // GetStates() builds its rectangle from two corner points, and QRect includes both: a button
    // of 100 x 30 needs 101 x 31 pixels.
    const QSize size(width() + 1, height() + 1);
    m_normal = QPixmap(size);
    m_hover = QPixmap(size);
    m_pressed = QPixmap(size);
    GetStates(m_normal, m_hover, m_pressed);
}

void WBaseButton::GetStates(QPixmap& normal, QPixmap& hover, QPixmap& pressed)
{
    // Qt would otherwise scale the pixmap down to the style's default icon size.
    setIconSize(normal.size());
    const QRect r(QPoint(0, 0), QPoint(width(), height()));
    GetSpecifiedPmp(normal, QColor(216, 226, 241), r);
    GetSpecifiedPmp(hover, QColor(111, 145, 200), r);
    GetSpecifiedPmp(pressed, QColor(64, 104, 169), r);
}

void WBaseButton::GetSpecifiedPmp(QPixmap& pixmap, const QColor& color, const QRect& rect)
{
    // A painter cannot begin on a null pixmap.
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    painter.setBrush(QBrush(color));
    painter.drawRect(rect);
}

void WBaseButton::SetCustomizedPen(const QPen& first, const QPen& second, QPen third)
{
    m_pen1 = first;
    m_pen2 = second;
    m_pen3 = third;
}

void WBaseButton::showPixmap(const QPixmap& pixmap)
{
    if (!pixmap.isNull())
        setIcon(QIcon(pixmap));
}

void WBaseButton::mousePressEvent(QMouseEvent* event)
{
    if (event == nullptr)
        return;
    QPushButton::mousePressEvent(event);
    showPixmap(m_pressed);
}

void WBaseButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event == nullptr)
        return;
    QPushButton::mouseReleaseEvent(event);
    showPixmap(m_hover);
}

void WBaseButton::enterEvent(QEvent* event)
{
    if (event == nullptr)
        return;
    QPushButton::enterEvent(event);
    showPixmap(m_hover);
}

void WBaseButton::leaveEvent(QEvent* event)
{
    if (event == nullptr)
        return;
    QPushButton::leaveEvent(event);
    showPixmap(m_normal);
}

void WBaseButton::showEvent(QShowEvent* event)
{
    if (event == nullptr)
        return;
    QPushButton::showEvent(event);
    showPixmap(m_normal);
}

void WBaseButton::resizeEvent(QResizeEvent* event)
{
    if (event == nullptr)
        return;
    QPushButton::resizeEvent(event);
    makeStates();
}

void WBaseButton::paintEvent(QPaintEvent* event)
{
    if (event == nullptr)
        return;
    // The button and its icon are painted first, so text added by the hook lies on top.
    QPushButton::paintEvent(event);
    QPainter painter(this);
    QPalette pal = palette();
    pal.setColor(QPalette::All, QPalette::Base, QColor(0, 0, 0, 0));
    setPalette(pal);
    DrawCustomizedText(&painter, event);
}

// Only prepares the font and draws no text. An override can call this first and then draw with the
// same painter.
void WBaseButton::DrawCustomizedText(QPainter* painter, QPaintEvent* event)
{
    if (painter == nullptr || event == nullptr)
        return;
    QFont font = painter->font();
    font.setFamily(m_fontFamily);
    font.setPixelSize(20);
    font.setWeight(75);
    painter->setFont(font);
}
