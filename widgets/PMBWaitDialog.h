#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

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
    void SetText(const QString& text);
    // true: a title bar without buttons (as built); false: the close button comes back.
    void SetHideCloseBtn(bool hide);

    int tickCount() const { return m_nCount; }
    int total() const { return m_nTotal; }
    int interval() const { return m_nInterval; }
    const QTimer& timer() const { return m_timer; }
    QProgressBar* progressBar() const { return m_ProgressBar; }
    QLabel* contentLabel() const { return m_lableContent; }
    QLabel* countdownLabel() const { return m_lableMsgBar; }

public slots:
    void slot_UpdateSlot();

private:
    static Qt::WindowFlags titleOnlyFlags();

    int m_nCount = 0;
    int m_nInterval = 0;
    int m_nTotal = 35;
    QTimer m_timer;
    QProgressBar* m_ProgressBar;
    QLabel* m_lableContent;
    QLabel* m_lableMsgBar;
};
