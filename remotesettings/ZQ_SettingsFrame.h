#pragma once
// The one frame of every window that shows and changes a camera's own settings (the pages of the
// advanced-settings dialog, the alarm dialog and its pages, the e-mail and FTP dialogs, the
// add-user dialog). A window owns one ZQ_SettingsFrame and keeps its own form and record; the
// frame does what every such window does alike:
//
//  - filters the camera's messages: accepts() is true only for the window's own camera (a null
//    pUser never passes) and one of the window's answer ids;
//  - copies reply copies under the camera's guard (the camera's getters take it), never inside
//    the window's own locks: the camera releases its guard before it raises the message signal,
//    so a copy taken while a delivery is blocked returns;
//  - redraws after the delivery has returned: queued, or by a 300 ms single shot;
//  - shows tips queued (never inside a delivery), or after a delay;
//  - guards requests: no camera sends nothing and shows nothing, a camera that is not connected
//    gets "Camera is offline"; a request the device layer refuses shows the window's failure
//    text at once instead of leaving it waiting;
//  - takes a get reply only whole (never reading beyond its size; a short one is named on the
//    diagnostic output and left), and clamps counts read from a device;
//  - keeps the controls that send a whole record back disabled until the window has had the
//    answer to its own request (or, for a window that does not ask, a stored copy the camera
//    marks as filled), so a save never sends zeros or the defaults the window was built with;
//  - asks before far-reaching actions; checks names and passwords (characters and UTF-8 bytes
//    against the record field); writes texts into fixed fields as UTF-8 cut at a character;
//  - the eye button's picture, the style file, the language change and the dialogs' window flags;
//  - the table of every window of the family and where it departs from all this (variants()).
//
// Its delays are bound to the window: nothing fires into a window that is gone.
//
// Its delays run on a ZQ_TimerSource and its clock is a monotonic one, both settable by tests.
//
// Threads: user-interface thread only. accepts() and the static field helpers may be called
// inside a delivery (they take no lock and wait for nothing).
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "camera/ZQ_Camera.h"
#include "core/utils/ZQ_TimerSource.h"

class QAbstractButton;
class QEvent;
class QLineEdit;

class ZQ_SettingsFrame : public QObject {
    Q_OBJECT
public:
    // How a window redraws after a reply.
    enum class Redraw {
        Queued,   // sig_update queued to the redraw
        Delayed,  // sig_update to slot_relayUpdateUI: the redraw kRedrawDelayMs later
        ByOwner,  // the hosting dialog calls the redraw (the alarm dialog's field pages)
        None,     // the window redraws nothing after replies
    };
    // How a window takes the camera's messages.
    enum class Messages {
        Connected,     // the camera's signal to the window's slot, in connectSlots
        ConnectFirst,  // the same, before anything else is built
        Apart,         // connected apart from connectSlots; the window can move to another camera
        SnapshotOnly,  // only the snapshot reply
        None,          // no message slot
    };
    // The class a window derives from.
    enum class Base {
        Widget,         // QWidget: a page
        CustomizedDlg,  // CCustomizedDlg: the alarm dialog
        Dialog,         // QDialog: the e-mail, FTP and add-user dialogs
    };
    // One window of the family and where it departs from the frame.
    struct Variant {
        const char* window;     // class name
        const char* styleFile;  // in the style folder; null: none
        Messages messages;
        Redraw redraw;
        bool eye;               // has a password field with the eye button
        int firstGetAction;     // ZQ_Camera::startAction id sent while built; 0 none
        bool sendsWholeRecord;  // its saves send the record of its get answer back
        Base base;
        bool parentOnly;        // also built with a parent alone (no camera)
        bool retranslates;      // re-titles itself on a language change
        const char* eyeSlot;    // the eye button's slot; null without an eye
        // The handlers behind the offline guard (space-separated slot names): without a camera
        // they return, with one not connected they show "Camera is offline" and send nothing.
        const char* guarded;
        // The handlers whose requests go to the camera as they are (no check, no tip).
        const char* unguarded;
    };
    // Every window of the family, in the order of the settings dialogs.
    static const std::vector<Variant>& variants();
    // The row of that class name; null when there is none.
    static const Variant* variant(const char* window);

    static constexpr int kRedrawDelayMs = 300;
    static constexpr size_t kNameField = 32;      // bytes of a name field with its zero
    static constexpr int kNameMaxChars = 31;
    static constexpr int kPasswordMaxChars = 20;

    // window: the page or dialog (not owned; it owns the frame). camera may be null.
    ZQ_SettingsFrame(QWidget* window, ZQ_Camera* camera, const Variant& variant);
    ~ZQ_SettingsFrame() override;

    // Null once the device manager destroyed the camera (its device was deleted while the window
    // was open): the window then sends nothing and accepts no message.
    ZQ_Camera* camera() const { return m_pCamera.data(); }
    const Variant& variantRow() const { return m_variant; }

    // The window flags of the dialogs of the family: a dialog with a close button only.
    static Qt::WindowFlags dialogFlags() { return Qt::Dialog | Qt::WindowCloseButtonHint; }
    // Gives a dialog of the family (its variant's base is not a page) those flags; pages keep theirs.
    void applyWindowFlags();

    // ---- Messages
    // Connects the camera's message signal to the window's slot, blocking-queued. Nothing
    // without a camera. The connection ends with the window.
    template <class W>
    void connectMessages(W* window, void (W::*slot)(const QString&, int, const char*, int, void*))
    {
        if (ZQ_Camera* cam = m_pCamera.data())
            QObject::connect(cam, &ZQ_Camera::sig_recevieMsgCallBack, window, slot, Qt::BlockingQueuedConnection);
    }
    void setAnswerIds(const QList<int>& ids) { m_answerIds = ids; }
    // True when pUser is the window's camera (never for null) and msgId one of its answer ids.
    bool accepts(int msgId, void* pUser) const;

    // ---- Redraw and tips
    // What a redraw runs (the window's updateTheUI).
    void setRedraw(std::function<void()> redraw) { m_redraw = std::move(redraw); }
    // Redraws after the current delivery has returned: queued, or kRedrawDelayMs later (each
    // call its own timer), as the variant says.
    void requestRedraw();
    // Shows the text as a tip once the current delivery has returned (queued).
    void showTip(const QString& text);
    // Shows the text as a tip ms milliseconds from now.
    void showTipAfter(int ms, const QString& text);
    // Runs fn on the window's thread ms milliseconds from now unless the window is gone.
    uint64_t after(int ms, std::function<void()> fn);

    // ---- Guards and sending
    // False without a camera (no tip); false with tr("Camera is offline") when it is not
    // connected; true otherwise.
    bool guardOnline();
    // Asks the question; true only for the box's Ok.
    static bool confirm(const QString& question);
    // ZQ_Camera::startAction(action) of a get action; when the device layer refuses it, the
    // failure text at once (none when empty). True when it went out. Nothing without a camera.
    bool request(int action, const QString& failureText);
    // ZQ_Camera::sendCmd(msgId, record); when the device layer refuses it, the failure text at
    // once. True when it went out. Nothing without a camera.
    bool send(int msgId, const void* record, int size, const QString& failureText);
    // The result of a set answer: its first byte as a signed value; -1 for an answer shorter
    // than one byte. 0 is success.
    static int setResult(const char* pMsg, int nMsgSize);

    // ---- Replies
    // Takes a get reply from pMsg into `copy`: exactly `size` bytes, and only when the reply holds
    // that many (never more than nMsgSize are read). A shorter (or missing) reply is not taken:
    // a diagnostic line names it, the copy stays, and the result is false.
    static bool takeReply(void* copy, size_t size, const char* pMsg, int nMsgSize, const char* what);
    template <typename T>
    static bool takeReply(T* copy, const char* pMsg, int nMsgSize, const char* what)
    {
        return takeReply(static_cast<void*>(copy), sizeof(T), pMsg, nMsgSize, what);
    }
    // For a window that reads the camera's stored copy on a reply: whether the delivered reply was
    // whole (nMsgSize of at least `size`); a diagnostic line names one that was not.
    static bool wholeReply(int nMsgSize, size_t size, const char* what);
    // A count read from a device: within 0..max (a negative count is 0).
    static int clampCount(int count, int max);

    // ---- Controls that send a whole record back
    // Disables them until markAnswered(); they are enabled again on it.
    void gateUntilAnswered(const QList<QWidget*>& controls);
    void markAnswered();
    bool answered() const { return m_bAnswered; }
    // For a window that shows the camera's stored copy without asking: a copy the camera marks as
    // filled by a whole reply counts as the answer (ZQ_Camera getters' `filled`); a zero or partial
    // copy keeps the controls disabled, since sending it back would wipe the camera's settings.
    void acceptStoredCopy(bool filled)
    {
        if (filled)
            markAnswered();
    }

    // ---- Texts in fixed record fields
    // The UTF-8 text of a field up to its first zero byte or its end, never beyond `size`.
    static QString fieldText(const char* field, size_t size);
    // Whether the text's UTF-8 form fits a field of `size` bytes together with its zero.
    static bool fitsField(const QString& text, size_t size);
    // Writes the UTF-8 form into the field, cut after a whole character so that it fits with its
    // zero; the rest of the field is zero.
    static void writeField(char* field, size_t size, const QString& text);

    // ---- Names and passwords
    // The window's own texts for the name (the password texts are the frame's).
    struct NameTexts {
        QString empty;   // the name is empty
        QString length;  // too long
        QString chars;   // holds an apostrophe or an ampersand (the two characters follow)
    };
    // Checks in order: empty name; name of 32 or more characters or not fitting its field;
    // password of 21 or more characters or not fitting its field; characters of the name; of the
    // password. The text of the first failure, or an empty text when both pass.
    static QString checkCredentials(const QString& name, const QString& password, const NameTexts& texts,
                                    size_t nameField = kNameField, size_t passwordField = kNameField);
    static QString passwordLengthText();
    static QString passwordCharsText();

    // ---- Eye button, style, language
    // The eye button's picture: the hidden-password eye for true, the shown one for false.
    static void setPasswordButtonSelected(QAbstractButton* button, bool bSelected);
    // One press of the eye button: shows or hides the password, inverts *hidden, sets the picture.
    // The windows' slot_showPwd / slot_btnShowPwdClicked.
    static void togglePassword(QLineEdit* edit, QAbstractButton* button, bool* hidden);
    // Hides the password again: echo Password, *hidden true, the hidden eye (slot_hidepwd).
    // Also how a password field starts.
    static void hidePassword(QLineEdit* edit, QAbstractButton* button, bool* hidden);
    // Appends the window's style file (the variant's) from the style folder.
    void applyStyle();
    // True for a language change (the window re-translates, then hands the event on).
    static bool isLanguageChange(const QEvent* event);

    // ---- Test hooks (user-interface thread, before windows are built)
    // The clock of every frame's delays; null restores QTimers.
    static void setTimerSource(ZQ_TimerSource* source);
    static ZQ_TimerSource* timerSource();
    // The monotonic clock (ms) windows measure elapsed time with; null restores the steady clock.
    static void setClock(std::function<int64_t()> msNow);
    static int64_t clockMs();

private:
    QPointer<QWidget> m_pWindow;
    // Not owned. A camera goes when its device is deleted (the device manager destroys it); the
    // window's opener closes the window then, and this reads null from the camera's destruction on.
    QPointer<ZQ_Camera> m_pCamera;
    Variant m_variant;
    QList<int> m_answerIds;
    std::function<void()> m_redraw;
    QList<QPointer<QWidget>> m_gated;
    bool m_bAnswered = false;
};
