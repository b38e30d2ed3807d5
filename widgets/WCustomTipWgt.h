#pragma once

#include <QString>
#include <QWidget>

#include "core/utils/ZQ_TimerSource.h"

class QLabel;

// A borderless notice panel of up to three lines (title, content, detail) inside another widget.
// Each Show() arms its own single-shot close, so the first of several Shows decides when the
// panel goes.
class WCustomTipWgt : public QWidget {
    Q_OBJECT
public:
    explicit WCustomTipWgt(QWidget* parent = nullptr);
    WCustomTipWgt(const QString& title, const QString& content, const QString& detail,
                  QWidget* parent = nullptr);

    void Show(const QString& title, const QString& content, int msec);
    void showTitle(bool show);
    void showDetail(bool show);

    // The clock of the closes: a single-shot QTimer of this widget by default (null restores it);
    // the live cell hands in its own, tests a clock they step by hand.
    void setTimerSource(ZQ_TimerSource* source) { m_pTimers = source ? source : &m_qtTimers; }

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
    ZQ_QtTimerSource m_qtTimers;
    ZQ_TimerSource* m_pTimers = &m_qtTimers;
};
