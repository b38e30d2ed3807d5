#pragma once
// The dialog around one media-framework player window. Closing or hiding it stops playback; the
// window and its playlist stay for the next showing. User-interface thread only.
#include <QDialog>
#include <QList>
#include <QUrl>

#include <memory>

namespace Ui {
class ZQMP4PlayerDlg;
}
class MP4PlayerWnd;

class ZQMP4PlayerDlg : public QDialog {
    Q_OBJECT
public:
    explicit ZQMP4PlayerDlg(QWidget* parent = nullptr);
    ~ZQMP4PlayerDlg() override;

    // These pass straight to the player window (nothing once clearResource has run).
    void startPlay(const QUrl& url);
    void addToPlaylist(const QList<QUrl>& urls);
    void stop();
    void showList(bool show);

    // Creates the player window once; a second call does nothing.
    void initUI();
    void clearResource();
    void initData() {}
    void connectSlots() {}

    MP4PlayerWnd* playerWnd() const { return m_pPlayerWnd; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    std::unique_ptr<Ui::ZQMP4PlayerDlg> ui;
    MP4PlayerWnd* m_pPlayerWnd = nullptr;  // owned, inside the form's "widget_player"
};
