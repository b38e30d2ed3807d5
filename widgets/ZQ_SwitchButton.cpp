/*
 * Keeps the on flag and the background picture in step: clicks and SetCheck both go through
 * ChangeOnOff, which changes the two together.
 */
#include "widgets/ZQ_SwitchButton.h"

QString ZQ_SwitchButton::onStyle()
{
    return QStringLiteral("background-image: url(:/image/btncheckon.png); border: 0px;");
}

QString ZQ_SwitchButton::offStyle()
{
    return QStringLiteral("background-image: url(:/image/btncheckoff.png); border: 0px;");
}

ZQ_SwitchButton::ZQ_SwitchButton(QWidget* parent)
    : QPushButton(parent), m_sOnStyle(onStyle()), m_sOffStyle(offStyle())
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(87, 28);
    setStyleSheet(m_sOffStyle);
    connect(this, &QPushButton::clicked, this, &ZQ_SwitchButton::ChangeOnOff);
}

void ZQ_SwitchButton::ChangeOnOff()
{
    if (m_bOn) {
        setStyleSheet(m_sOffStyle);
        m_bOn = false;
    } else {
        setStyleSheet(m_sOnStyle);
        m_bOn = true;
    }
}

void ZQ_SwitchButton::SetCheck(bool on)
{
    // ChangeOnOff only toggles, so it runs just when the state differs; SetCheck(true) on a switch
    // already on does nothing.
    if (on != m_bOn)
        ChangeOnOff();
}
