#pragma once

#include <QPixmap>
#include <QString>

#include "widgets/CCustomizedWidget.h"

namespace Ui {
class CTopBigButton;
}

// An icon-over-title button of the main window's title bar. It shows whether its page is the
// selected one by swapping between two style files, and reports mouse activity through signals
// without parameters; a press selects it after its signals ran.
class CTopBigButton : public CCustomizedWidget {
    Q_OBJECT
public:
    static constexpr const char* kNormalCss = "top_big_button_normal.css";
    static constexpr const char* kPressedCss = "top_big_button_pressed.css";

    explicit CTopBigButton(QWidget* parent = nullptr);
    ~CTopBigButton() override;

    void setTitle(const QString& title);
    void showTitle(bool show);
    void setIcon(const QPixmap& icon);
    // The selected look (true) or the normal one: the button's style sheet becomes the text of
    // the matching style file alone.
    void setChecked(bool checked);

    Ui::CTopBigButton* form() const { return m_pUi; }
    // True while the signals of a release are emitted. sig_Clicked() comes on the press and again
    // on the release of one click; a receiver that opens a modal window acts on the press only.
    bool isReleasing() const { return m_releasing; }

signals:
    void sig_Clicked();
    void sig_LClicked();
    void sig_RClicked();
    void sig_LDoubleClicked();
    void sig_RDoubleClicked();
    void sig_LPressed();
    void sig_LReleased();
    void sig_RReleased();
    void sig_RPressed();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override {}
    void leaveEvent(QEvent* event) override {}
    void paintEvent(QPaintEvent* event) override {}
    void resizeEvent(QResizeEvent* event) override {}
    void closeEvent(QCloseEvent* event) override {}
    void showEvent(QShowEvent* event) override {}
    void changeEvent(QEvent* event) override {}

private:
    Ui::CTopBigButton* m_pUi;
    bool m_releasing = false;
};
