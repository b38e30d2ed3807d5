#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

namespace Ui {
class WTipsDialog;
}

// A frameless, semi-transparent tip that closes itself after a number of ticks (one a second).
// The hub shows the short notices of the whole program through one instance of it. Two progress
// pages exist beside the text page.
class WTipsDialog : public QDialog {
    Q_OBJECT
public:
    enum Mode { TextMode = 0, CircleProgressMode = 1, ProgressMode = 2 };

    explicit WTipsDialog(QWidget* parent = nullptr);
    ~WTipsDialog() override;

    // Each sets the text and the limit of ticks, starts the timer and shows the dialog; the tick
    // count runs on from where it was. Always true.
    bool showTips(const QString& text, int n);
    bool showCircleProgress(const QString& title, const QString& text, int n);
    bool showProgress(const QString& title, const QString& text, int n);

    void startTimer(int msec);
    void stopTimer();

    void initData();
    void initUI();
    void connectAllSlots();

    // Read by tests, which step the dialog by calling slot_timeOut().
    int tickCount() const { return m_nCount; }
    int limit() const { return m_nLimit; }
    int mode() const { return m_nMode; }
    QString text() const { return m_strText; }
    QString title() const { return m_strTitle; }
    const QTimer& timer() const { return m_timer; }
    Ui::WTipsDialog* form() const { return m_pUi; }

public slots:
    // One tick: a count that reaches or passes the limit closes the dialog.
    void slot_timeOut();

private:
    void updatePage();
    bool showMode(int mode, const QString& title, const QString& text, int n);

    Ui::WTipsDialog* m_pUi;
    QString m_strText;
    QString m_strTitle;
    int m_nLimit = 2;
    int m_nMode = TextMode;
    int m_nCount = 0;
    int m_nInterval = 1000;
    QTimer m_timer;
};
