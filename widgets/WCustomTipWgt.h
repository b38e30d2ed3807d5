#pragma once

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;

// A borderless notice panel of up to three lines (title, content, detail) inside another widget.
// Each Show() arms its own single-shot close, so the first of several Shows decides when the
// panel goes.
class WCustomTipWgt : public QWidget {
    Q_OBJECT
public:
    // Arms `fire` to run once after `msec` milliseconds. The default is a single-shot QTimer of
    // this widget; tests put in a clock they step by hand.
    using Scheduler = std::function<void(int msec, std::function<void()> fire)>;

    explicit WCustomTipWgt(QWidget* parent = nullptr);
    WCustomTipWgt(const QString& title, const QString& content, const QString& detail,
                  QWidget* parent = nullptr);

    void Show(const QString& title, const QString& content, int msec);
    void showTitle(bool show);
    void showDetail(bool show);

    void setScheduler(Scheduler scheduler) { m_scheduler = std::move(scheduler); }

    QLabel* titleLabel() const { return m_pLabelTitle; }
    QLabel* contentLabel() const { return m_pLabelContent; }
    QLabel* detailLabel() const { return m_pLabelDetail; }
    int delay() const { return m_nDelay; }

    void initData();
    void initUI();
    void loadLayout();
    void loadStyle();
    void setTheStyleSheet();
    void connectAllSlot() {}
    void clearResource() {}

public slots:
    void slot_timeout();
    void slot_updateUI();

private:
    QLabel* m_pLabelContent = nullptr;
    QLabel* m_pLabelTitle = nullptr;
    QLabel* m_pLabelDetail = nullptr;
    QString m_strTitle;
    QString m_strContent;
    QString m_strDetail;
    int m_nDelay = 1000;
    Scheduler m_scheduler;
};
