#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>

#include "core/utils/ZQ_TimerSource.h"

class QLabel;
class QProgressBar;

// A modal countdown with a progress bar, shown while the user waits for a device. One dialog
// serves one wait; it closes itself when the count reaches the total.
class PMBWaitDialog : public QDialog {
    Q_OBJECT
public:
    explicit PMBWaitDialog(QWidget* parent = nullptr);

    // Ticks every msec milliseconds up to total; the count runs on from where it was.
    void Start(int msec, int total);
    void Stop();
    // The clock of the ticks: QTimers by default (null restores them); tests hand in a clock they
    // step by hand. Set it while the dialog is not ticking.
    void setTimerSource(ZQ_TimerSource* source);
    void SetText(const QString& text);
    // true: a title bar without buttons (as built); false: the close button comes back.
    void SetHideCloseBtn(bool hide);

    int tickCount() const { return m_nCount; }
    int total() const { return m_nTotal; }
    int interval() const { return m_nInterval; }
    bool isTicking() const { return m_nTick != 0; }
    QProgressBar* progressBar() const { return m_ProgressBar; }
    QLabel* contentLabel() const { return m_lableContent; }
    QLabel* countdownLabel() const { return m_lableMsgBar; }

public slots:
    void slot_UpdateSlot();

private:
    static Qt::WindowFlags titleOnlyFlags();
    void armTick();

    int m_nCount = 0;
    int m_nInterval = 0;
    int m_nTotal = 35;
    ZQ_QtTimerSource m_qtTimers;
    ZQ_TimerSource* m_pTimers = &m_qtTimers;
    uint64_t m_nTick = 0;  // the armed tick, 0 when none
    QProgressBar* m_ProgressBar;
    QLabel* m_lableContent;
    QLabel* m_lableMsgBar;
};
