#pragma once

#include <QWidget>

namespace Ui {
class ZQ_MapWnd;
}

// The fourth page of the main window: a placeholder for a map of the devices and a cloud login.
// It has no behaviour and nothing shows it; its texts are translated once, when it is built.
class ZQ_MapWnd : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_MapWnd(QWidget* parent = nullptr);
    ~ZQ_MapWnd() override;

    Ui::ZQ_MapWnd* form() const { return m_pUi; }

private:
    Ui::ZQ_MapWnd* m_pUi;  // owned
};
