#pragma once

#include <QDialog>

namespace Ui {
class WCustomMsgBox;
}

// The layout of a two-page message box with Cancel and OK; it carries no behaviour yet.
class WCustomMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit WCustomMsgBox(QWidget* parent = nullptr);
    ~WCustomMsgBox() override;

    Ui::WCustomMsgBox* form() const { return ui; }

private:
    Ui::WCustomMsgBox* ui;
};
