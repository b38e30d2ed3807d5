#pragma once
// Answers the modal windows a test opens with exec() (message boxes, file dialogs, the program's
// own dialogs), so that the test goes on: a timer looks for the active modal window every 10 ms,
// records what it shows and acts on it (a message box's button clicked, a key typed, the window
// closed, a file dialog filled with a folder or file name and accepted, or cancelled). It looks
// for a bounded time only (monotonic clock, from construction): a test whose window never comes
// gets nothing recorded and goes on. Any window test may include it (it needs a QApplication).
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace modaltest {

// What one modal window showed when the closer found it.
struct Seen {
    QString className;  // the window's class (QMessageBox, QFileDialog, ZQ_LocalPlanRecordDlg, ...)
    QString title;
    QString text;  // a message box's text; empty for other windows
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    std::map<QMessageBox::StandardButton, QString> buttons;  // a message box's buttons and their texts
    Qt::WindowFlags flags;
    bool modal = false;

    // The text of a message box's button, empty when the box has no such button.
    QString button(QMessageBox::StandardButton which) const
    {
        const auto it = buttons.find(which);
        return it == buttons.end() ? QString() : it->second;
    }
};

// What the closer does with a window it found.
using Action = std::function<void(QWidget*)>;

// A message box answered with one of its buttons, clicked.
inline Action answer(QMessageBox::StandardButton which)
{
    return [which](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        QAbstractButton* b = box != nullptr ? box->button(which) : nullptr;
        if (b != nullptr)
            b->click();
        else
            w->close();  // not the box expected: the test then sees what it was in seen()
    };
}

// A key typed into the window (Escape: the way out of a dialog without the mouse).
inline Action pressKey(Qt::Key key)
{
    return [key](QWidget* w) { QTest::keyClick(w, key); };
}

// The window closed, as its title bar's close button does.
inline Action closeWindow()
{
    return [](QWidget* w) { w->close(); };
}

// A file dialog given a folder or file name (absolute, or relative to the folder it shows) and
// accepted; any other dialog is cancelled.
inline Action chooseFile(const QString& path)
{
    return [path](QWidget* w) {
        if (auto* files = qobject_cast<QFileDialog*>(w)) {
            files->selectFile(path);
            // selectFile leaves the name box alone while it has the focus (the dialog became the
            // active window before the closer came): the name is typed in, as a user does.
            if (auto* name = files->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            static_cast<QDialog*>(files)->accept();  // the dialog's own check of the name runs
            // A name the dialog refuses (it opened that folder instead) cancels it: the test gets
            // no name rather than a dialog that waits for good.
            if (files->isVisible())
                files->reject();
        } else if (auto* dlg = qobject_cast<QDialog*>(w)) {
            dlg->reject();
        } else {
            w->close();
        }
    };
}

// The dialog cancelled (rejected); a window that is no dialog is closed.
inline Action cancel()
{
    return [](QWidget* w) {
        if (auto* dlg = qobject_cast<QDialog*>(w))
            dlg->reject();
        else
            w->close();
    };
}

class ModalCloser : public QObject {
public:
    static constexpr int kDefaultTimeoutMs = 60000;
    // Acts on the next `count` modal windows (0: on every one) that come within timeoutMs. A dialog
    // that comes after the closer stopped looking would wait for good, and a loaded machine is
    // slow to open one, so the default is generous; a closer that found its windows stops at once.
    explicit ModalCloser(Action act, int timeoutMs = kDefaultTimeoutMs, int count = 1)
        : m_act(std::move(act)), m_timeoutMs(timeoutMs), m_count(count)
    {
        m_clock.start();
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] { poll(); });
        m_poll.start();
    }

    // Windows of this object name are left alone (a dialog the test answers itself).
    void leaveAlone(const QString& objectName) { m_leaveAlone << objectName; }

    const std::vector<Seen>& seen() const { return m_seen; }
    // Whether it still looks (false once its count is reached or its time is up).
    bool looking() const { return m_poll.isActive(); }
    bool found() const { return !m_seen.empty(); }
    // The first window found (an empty record when none was).
    const Seen& first() const
    {
        static const Seen none;
        return m_seen.empty() ? none : m_seen.front();
    }
    // The class of every window found, in order.
    QStringList classes() const
    {
        QStringList out;
        for (const Seen& s : m_seen)
            out << s.className;
        return out;
    }

private:
    void poll()
    {
        if (m_clock.elapsed() > m_timeoutMs) {
            m_poll.stop();
            return;
        }
        QWidget* w = QApplication::activeModalWidget();
        if (w == nullptr || m_leaveAlone.contains(w->objectName()))
            return;
        m_seen.push_back(record(w));
        if (m_count > 0 && int(m_seen.size()) >= m_count)
            m_poll.stop();
        m_act(w);
    }

    static Seen record(QWidget* w)
    {
        Seen s;
        s.className = QString::fromLatin1(w->metaObject()->className());
        s.title = w->windowTitle();
        s.flags = w->windowFlags();
        s.modal = w->isModal();
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
            s.text = box->text();
            s.icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                s.buttons[box->standardButton(b)] = b->text();
        }
        return s;
    }

    Action m_act;
    int m_timeoutMs;
    int m_count;
    QTimer m_poll;
    QElapsedTimer m_clock;
    QStringList m_leaveAlone;
    std::vector<Seen> m_seen;
};

}  // namespace modaltest
