#pragma once

#include <QPushButton>
#include <QString>

// An on/off switch drawn by one of two background pictures; each click turns it over. It raises
// no signal of its own: the owner reads isOn() or listens to clicked().
class ZQ_SwitchButton : public QPushButton {
    Q_OBJECT
public:
    explicit ZQ_SwitchButton(QWidget* parent = nullptr);

    void SetCheck(bool on);
    bool isOn() const { return m_bOn; }

    static QString onStyle();
    static QString offStyle();

public slots:
    void ChangeOnOff();

private:
    bool m_bOn = false;
    QString m_sOnStyle;
    QString m_sOffStyle;
};
