/*
 * Shows the hub's tips and message boxes. One tip dialog is created at first use and reused until
 * hideTipDlg deletes it, while each message box lives on the stack for one modal run. The QPointer
 * members turn null when their widget is deleted, so the next showTip builds a new dialog and
 * mainWindowGeometry falls back to a null rectangle.
 */
#include "widgets/ZQ_WidgetServices.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "widgets/WTipsDialog.h"

ZQ_WidgetServices::~ZQ_WidgetServices() { delete m_tipDlg.data(); }

// The life is cut to whole seconds: 2500 ms becomes 2.
void ZQ_WidgetServices::showTip(const QString& text, const QPoint& topLeft, const QSize& size, int lifeMs)
{
    if (m_tipDlg == nullptr) {
        m_tipDlg = new WTipsDialog(nullptr);
        m_tipDlg->setModal(true);
    }
    m_tipDlg->resize(size);
    // The dialog ticks once a second; a life shorter than one tick still shows for one.
    m_tipDlg->showTips(text, qMax(1, lifeMs / 1000));
    m_tipDlg->move(topLeft);
}

int ZQ_WidgetServices::runMessageBox(BoxIcon icon, const QString& title, const QString& text,
                                     const QString& okText, const QString& cancelText)
{
    QMessageBox box(nullptr);
    box.setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint);
    switch (icon) {
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    case BoxIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    }
    box.setWindowTitle(title);
    box.setText(text);
    // An empty cancelText gives a box with Ok alone.
    const bool withCancel = !cancelText.isEmpty();
    box.setStandardButtons(withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(okText);
    if (withCancel)
        box.button(QMessageBox::Cancel)->setText(cancelText);
    box.setModal(true);
    const int result = box.exec();
    // A box with Cancel answers Cancel for Escape and the close button; only Ok is a yes.
    return result == kOk ? kOk : (withCancel ? kCancel : result);
}

QRect ZQ_WidgetServices::mainWindowGeometry() const
{
    return m_mainWindow != nullptr ? m_mainWindow->geometry() : QRect();
}

void ZQ_WidgetServices::hideTipDlg()
{
    if (m_tipDlg == nullptr)
        return;
    m_tipDlg->hide();
    // Deleting also clears the QPointer, so tipDialog() is null again.
    delete m_tipDlg.data();
}
