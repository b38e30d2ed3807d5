/*
 * Holds the steps the settings windows share, from taking a camera reply to checking and writing
 * the text fields of a record. What differs between windows sits in kVariants, one row per window.
 * For a reply, a window asks accepts(), copies the record with takeReply() and calls
 * requestRedraw(), which leaves the drawing for later. For a request, guardOnline() comes first,
 * then request() or send(), which show their failure tips directly and so belong to the
 * user-interface thread. The timer source and the clock are shared by the whole program and can be
 * replaced.
 */
#include "remotesettings/ZQ_SettingsFrame.h"

#include <QAbstractButton>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMetaObject>

#include <chrono>
#include <cstring>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

using M = ZQ_SettingsFrame::Messages;
using R = ZQ_SettingsFrame::Redraw;

using B = ZQ_SettingsFrame::Base;

// Each window's row: style file, messages, redraw, eye, the action its constructor sends (a
// ZQ_Camera::startAction id), whether it sends a whole record back, base, parent-only
// constructor, re-translation, the eye's slot, the guarded and the unguarded request handlers.
const std::vector<ZQ_SettingsFrame::Variant> kVariants = {
    {"ZQ_DAS_DeviceInfoWnd", "advanceset_deviceinfo.css", M::Connected, R::Delayed, false, ACTION_GET_VERSION, false,
     B::Widget, false, true, nullptr, "", ""},
    {"ZQ_DAS_TimeSetWnd", "advanceset_timeset.css", M::Connected, R::Delayed, false, ACTION_GET_DATETIME, true,
     B::Widget, false, true, nullptr, "slot_btnRefreshClicked slot_btnSaveClicked", ""},
    {"ZQ_DAS_UserSetWnd", "advanceset_userset.css", M::Connected, R::Queued, true, ACTION_GET_USER_INFO2, false,
     B::Widget, false, true, "slot_btnShowPwdClicked", "slot_getUserInfo2 slot_btnP2PRefreshClicked", ""},
    {"ZQ_DAS_WiFiSetWnd", "advanceset_wifiset.css", M::Connected, R::Queued, true, ACTION_GET_WIFI, true, B::Widget,
     false, true, "slot_showPwd",
     "slot_btnSearchClicked slot_btnRefreshClicked slot_btnTestClicked slot_btnSaveClicked", ""},
    {"ZQ_DAS_OtherSetWnd", "advanceset_timeset.css", M::Connected, R::Delayed, false, 0, true, B::Widget, false, true,
     nullptr, "slot_btnOSDOKClicked slot_btnACOKClicked slot_btnAudioOKClicked slot_btnRebootCameraClicked "
              "slot_btnRestoreDefaultClicked",
     "slot_btnOSDRefreshClicked slot_btnACRefreshClicked slot_btnAudioRefreshClicked"},
    {"ZQ_DAS_SDCardSetWnd", "advanceset_sdset.css", M::ConnectFirst, R::Delayed, false, ACTION_GET_SDCARD, true,
     B::Widget, false, true, nullptr, "slot_btnRefreshClicked slot_btnFormatSDcardClicked", "slot_btnSaveClicked"},
    {"ZQ_DeviceAlarmSetDlg", "alarmset_dlg.css", M::Connected, R::Queued, false, ACTION_GET_ALARM, true,
     B::CustomizedDlg, false, true, nullptr, "slot_btnSaveClicked", "slot_btnRefreshClicked"},
    {"ZQ_AS_MontionDetectWnd", "alarmset_motiondetect.css", M::SnapshotOnly, R::ByOwner, false, 0, false, B::Widget,
     true, true, nullptr, "", ""},
    {"ZQ_AS_IODetectWnd", "alarmset_alarmtime.css", M::None, R::ByOwner, false, 0, false, B::Widget, true, false,
     nullptr, "", ""},
    {"ZQ_AS_TemperDectectWnd", "alarmset_temperaturedetect.css", M::None, R::ByOwner, false, 0, false, B::Widget,
     true, false, nullptr, "", ""},
    {"ZQ_AS_VoiceDectectWnd", "alarmset_voicedetect.css", M::None, R::ByOwner, false, 0, false, B::Widget, true,
     false, nullptr, "", ""},
    {"ZQ_AS_LinkageAlarmWnd", "alarmset_linkagealarm.css", M::None, R::ByOwner, false, 0, false, B::Widget, true,
     false, nullptr, "", ""},
    {"ZQ_AS_AlarmTimeWnd", "advanceset_timeset.css", M::None, R::ByOwner, false, 0, false, B::Widget, false, false,
     nullptr, "", ""},
    {"ZQ_EmailSetDlg", "emailset_dlg.css", M::Apart, R::Queued, true, ACTION_GET_EMAIL, true, B::Dialog, true, true,
     "slot_btnShowPwdClicked", "slot_btnSaveClicked slot_btnTestEmailClicked", "slot_btnRefreshClicked"},
    {"ZQ_FTPSetDlg", "ftpset_dlg.css", M::Apart, R::Queued, true, 0, true, B::Dialog, true, true,
     "slot_btnShowPwdClicked", "slot_btnSaveClicked slot_btnRefreshClicked", ""},
    {"ZQ_AddUserInfoDlg", nullptr, M::None, R::None, true, 0, false, B::Dialog, true, true, "slot_btnShowPwdClicked",
     "", ""},
    {"ZQ_DAS_NetworkSetWnd", "advanceset_networkset.css", M::None, R::None, false, 0, false, B::Widget, false, true,
     nullptr, "", ""},
    {"ZQ_DAS_DDNSSetWnd", "advanceset_ddnsset.css", M::None, R::None, false, 0, false, B::Widget, false, true,
     nullptr, "", ""},
    {"ZQ_DAS_AudioSetWnd", "advanceset_audioset.css", M::None, R::None, false, 0, false, B::Widget, false, true,
     nullptr, "", ""},
};

// Created on first use and kept until the program ends. It serves whenever no other source has
// been set.
ZQ_QtTimerSource& qtTimers()
{
    static ZQ_QtTimerSource source;
    return source;
}
// Null means the Qt timers. Nothing here deletes it, so whoever sets a source keeps it alive while
// it is in use.
ZQ_TimerSource* gTimers = nullptr;
std::function<int64_t()> gClock;

// Where `text`'s UTF-8 form may be cut so that at most `room` bytes remain: never inside a
// character's sequence.
int utf8Cut(const QByteArray& utf8, int room)
{
    if (utf8.size() <= room)
        return utf8.size();
    // utf8[cut] is the first byte left out. If it is a continuation byte (binary 10xxxxxx), its
    // character started earlier, so the cut moves back to that start. Example: "aé" is 61 C3 A9;
    // with room 2 the byte at 2 is A9, cut becomes 1, C3 is a lead byte, and only "a" remains.
    int cut = room;
    while (cut > 0 && (uchar(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

bool holdsQuoteOrAmpersand(const QString& text)
{
    return text.contains(QLatin1Char('\'')) || text.contains(QLatin1Char('&'));
}

QString withTheTwoCharacters(const QString& text)
{
    return text + QStringLiteral("%1  %2").arg(QStringLiteral("'"), QStringLiteral("&"));
}

}  // namespace

const std::vector<ZQ_SettingsFrame::Variant>& ZQ_SettingsFrame::variants()
{
    return kVariants;
}

const ZQ_SettingsFrame::Variant* ZQ_SettingsFrame::variant(const char* window)
{
    // The match is exact and case-sensitive. The returned pointer leads into the constant table,
    // so it stays valid while the program runs; a null or unknown name gives null.
    for (const Variant& v : kVariants)
        if (window != nullptr && std::strcmp(v.window, window) == 0)
            return &v;
    return nullptr;
}

// The frame is a QObject child of its window and is deleted with it.
ZQ_SettingsFrame::ZQ_SettingsFrame(QWidget* window, ZQ_Camera* camera, const Variant& variant)
    : QObject(window), m_pWindow(window), m_pCamera(camera), m_variant(variant)
{
}

ZQ_SettingsFrame::~ZQ_SettingsFrame() = default;

void ZQ_SettingsFrame::applyWindowFlags()
{
    // setWindowFlags() hides a widget that is already visible, so this belongs before the window
    // is shown. Rows with Base::Widget are left alone.
    if (!m_pWindow.isNull() && m_variant.base != Base::Widget)
        m_pWindow->setWindowFlags(dialogFlags());
}

// size must be the true size of the record behind copy. Exactly that many bytes are copied: for a
// record of 812, a reply of 811 is refused and one of 820 loses its last 8 bytes. On false the
// copy is untouched, so the earlier values survive.
bool ZQ_SettingsFrame::takeReply(void* copy, size_t size, const char* pMsg, int nMsgSize, const char* what)
{
    if (copy == nullptr || pMsg == nullptr || !wholeReply(nMsgSize, size, what))
        return false;
    std::memcpy(copy, pMsg, size);
    return true;
}

bool ZQ_SettingsFrame::wholeReply(int nMsgSize, size_t size, const char* what)
{
    // The sign is tested before the cast, because -1 turned into size_t would be a huge number and
    // pass as long enough.
    if (nMsgSize >= 0 && size_t(nMsgSize) >= size)
        return true;
    qDebug().noquote() << QStringLiteral("%1: a reply of %2 bytes, shorter than its record of %3: not taken")
                              .arg(QLatin1String(what != nullptr ? what : "reply"))
                              .arg(nMsgSize)
                              .arg(qulonglong(size));
    return false;
}

int ZQ_SettingsFrame::clampCount(int count, int max)
{
    // The inner qMax keeps the limits in order when max is negative. Examples: (40, 32) gives 32,
    // (-1, 32) gives 0, (5, -1) gives 0.
    return qBound(0, count, qMax(0, max));
}

bool ZQ_SettingsFrame::accepts(int msgId, void* pUser) const
{
    // pUser has to be this window's camera, so messages of another camera are dropped. The null
    // test matters once m_pCamera is null: without it a null pUser would count as a match.
    return pUser != nullptr && pUser == static_cast<void*>(m_pCamera.data()) && m_answerIds.contains(msgId);
}

void ZQ_SettingsFrame::requestRedraw()
{
    if (!m_redraw || m_pWindow.isNull())
        return;
    if (m_variant.redraw == Redraw::Delayed) {
        after(kRedrawDelayMs, m_redraw);
        return;
    }
    // The lambda takes a copy of the function, so it needs nothing from the frame when it runs.
    // With the window as context, the call runs in the window's thread and is dropped if the
    // window is destroyed first.
    std::function<void()> redraw = m_redraw;
    QMetaObject::invokeMethod(m_pWindow.data(), [redraw] { redraw(); }, Qt::QueuedConnection);
}

void ZQ_SettingsFrame::showTip(const QString& text)
{
    if (m_pWindow.isNull())
        return;
    // The text is captured by value and the call only queued, so this returns before the tip
    // appears and can be used from another thread's message delivery.
    QMetaObject::invokeMethod(m_pWindow.data(), [text] { ZQ_AppManager::Instance()->showTipDlg(text); },
                              Qt::QueuedConnection);
}

void ZQ_SettingsFrame::showTipAfter(int ms, const QString& text)
{
    after(ms, [text] { ZQ_AppManager::Instance()->showTipDlg(text); });
}

// Answers 0 when the window is gone and no timer was started, otherwise what the source's start()
// returns.
uint64_t ZQ_SettingsFrame::after(int ms, std::function<void()> fn)
{
    if (m_pWindow.isNull())
        return 0;
    return timerSource()->start(ms, m_pWindow.data(), std::move(fn));
}

// Without a camera the answer is false and no tip is shown; the tip is for a camera that exists
// but is not connected.
bool ZQ_SettingsFrame::guardOnline()
{
    if (m_pCamera == nullptr)
        return false;
    if (!m_pCamera->isConnectOK()) {
        ZQ_AppManager::Instance()->showTipDlg(tr("Camera is offline"));
        return false;
    }
    return true;
}

bool ZQ_SettingsFrame::confirm(const QString& question)
{
    // Any answer other than Ok counts as no.
    return ZQ_AppManager::ShowMessageBoxQuesion(question) == QMessageBox::Ok;
}

bool ZQ_SettingsFrame::request(int action, const QString& failureText)
{
    if (m_pCamera == nullptr)
        return false;
    // A get action answers 1 when its message went out.
    if (m_pCamera->startAction(action, nullptr) == 1)
        return true;
    if (!failureText.isEmpty())
        ZQ_AppManager::Instance()->showTipDlg(failureText);
    return false;
}

bool ZQ_SettingsFrame::send(int msgId, const void* record, int size, const QString& failureText)
{
    if (m_pCamera == nullptr)
        return false;
    // Success here is 0 or more, unlike the exact 1 that request() expects. True means only that
    // the message was handed over; the camera's own verdict arrives later in a reply, which
    // setResult() reads.
    if (m_pCamera->sendCmd(msgId, static_cast<const char*>(record), size) >= 0)
        return true;
    if (!failureText.isEmpty())
        ZQ_AppManager::Instance()->showTipDlg(failureText);
    return false;
}

int ZQ_SettingsFrame::setResult(const char* pMsg, int nMsgSize)
{
    if (pMsg == nullptr || nMsgSize < 1)
        return -1;
    // The cast makes the result the same on platforms where char is unsigned: byte 0xFE reads as
    // -2, not 254. Byte 0xFF reads as -1, the same value as for a missing or empty reply.
    return int(static_cast<signed char>(pMsg[0]));
}

void ZQ_SettingsFrame::gateUntilAnswered(const QList<QWidget*>& controls)
{
    for (QWidget* w : controls) {
        if (w == nullptr)
            continue;
        m_gated.append(w);
        // Controls take the present state, so those registered after the answer came are enabled
        // at once. The list grows with each call and earlier controls stay in it.
        w->setEnabled(m_bAnswered);
    }
}

// Nothing here closes the gate again. Each further call enables every gated control once more,
// including one that the window has disabled for its own reasons. Controls deleted meanwhile are
// skipped.
void ZQ_SettingsFrame::markAnswered()
{
    m_bAnswered = true;
    for (const QPointer<QWidget>& w : m_gated)
        if (!w.isNull())
            w->setEnabled(true);
}

QString ZQ_SettingsFrame::fieldText(const char* field, size_t size)
{
    if (field == nullptr)
        return QString();
    // The search stops at the field's end, because a completely filled field has no terminating
    // zero. A 32-byte field without a zero gives all 32 bytes as text.
    const void* zero = std::memchr(field, 0, size);
    const size_t len = zero != nullptr ? size_t(static_cast<const char*>(zero) - field) : size;
    return QString::fromUtf8(field, int(len));
}

bool ZQ_SettingsFrame::fitsField(const QString& text, size_t size)
{
    // Counts UTF-8 bytes, not characters, and keeps one byte for the terminating zero. In a
    // 32-byte field 31 times "a" fits, while 16 times "é" is 32 bytes and does not. size is tested
    // first because 0 - 1 would wrap around.
    return size > 0 && size_t(text.toUtf8().size()) <= size - 1;
}

void ZQ_SettingsFrame::writeField(char* field, size_t size, const QString& text)
{
    if (field == nullptr || size == 0)
        return;
    // Clearing the whole field removes the rest of a longer old text and supplies the terminating
    // zero. A text that is too long is shortened silently, so ask fitsField() first where that
    // matters. Example: "abé" is 4 bytes; a 4-byte field has room for 3, the cut falls back to 2,
    // and "ab" plus two zeros is stored.
    std::memset(field, 0, size);
    const QByteArray utf8 = text.toUtf8();
    const int len = utf8Cut(utf8, int(size - 1));
    std::memcpy(field, utf8.constData(), size_t(len));
}

QString ZQ_SettingsFrame::passwordLengthText()
{
    return tr("The password exceeds the maximum number of characters!");
}

QString ZQ_SettingsFrame::passwordCharsText()
{
    // Ends in a colon because withTheTwoCharacters() appends the two refused characters.
    return tr("The password cannot contain charracter:");
}

// Returns the text for the first rule broken, or an empty string when both values may be sent. The
// name's length comes before the password's, and both lengths before the refused characters. An
// empty password passes; only the name must be present.
QString ZQ_SettingsFrame::checkCredentials(const QString& name, const QString& password, const NameTexts& texts,
                                           size_t nameField, size_t passwordField)
{
    if (name.isEmpty())
        return texts.empty;
    // A text that does not fit its field whole would reach the camera changed: refused, never cut.
    if (name.size() > kNameMaxChars || !fitsField(name, nameField))
        return texts.length;
    if (password.size() > kPasswordMaxChars || !fitsField(password, passwordField))
        return passwordLengthText();
    if (holdsQuoteOrAmpersand(name))
        return withTheTwoCharacters(texts.chars);
    if (holdsQuoteOrAmpersand(password))
        return withTheTwoCharacters(passwordCharsText());
    return QString();
}

void ZQ_SettingsFrame::setPasswordButtonSelected(QAbstractButton* button, bool bSelected)
{
    if (button == nullptr)
        return;
    const QString file = bSelected ? QStringLiteral("icon_hidepwd_46.png") : QStringLiteral("icon_showpwd_46.png");
    // Removes any caption the form gave the button, leaving only the picture.
    button->setText(QString());
    button->setStyleSheet(ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), file));
}

void ZQ_SettingsFrame::togglePassword(QLineEdit* edit, QAbstractButton* button, bool* hidden)
{
    if (edit == nullptr || hidden == nullptr)
        return;
    // *hidden still holds the old state here: true switches to plain text, and only then is the
    // flag flipped and the picture chosen from the new value. Only the display changes, not the
    // text in the field.
    edit->setEchoMode(*hidden ? QLineEdit::Normal : QLineEdit::Password);
    *hidden = !*hidden;
    setPasswordButtonSelected(button, *hidden);
}

// Sets the hidden state whatever it was before, unlike togglePassword(). The three parts are
// independent, so any pointer may be null.
void ZQ_SettingsFrame::hidePassword(QLineEdit* edit, QAbstractButton* button, bool* hidden)
{
    if (edit != nullptr)
        edit->setEchoMode(QLineEdit::Password);
    if (hidden != nullptr)
        *hidden = true;
    setPasswordButtonSelected(button, true);
}

void ZQ_SettingsFrame::applyStyle()
{
    // A row may have no style file, as ZQ_AddUserInfoDlg does; its window is then left as it is.
    if (m_pWindow.isNull() || m_variant.styleFile == nullptr)
        return;
    ZQ_Utils::SetWidgetCSSStyle(m_pWindow.data(),
                                ZQ_AppManager::getStyleDir() + QDir::separator() + QLatin1String(m_variant.styleFile),
                                true);
}

bool ZQ_SettingsFrame::isLanguageChange(const QEvent* event)
{
    return event != nullptr && event->type() == QEvent::LanguageChange;
}

void ZQ_SettingsFrame::setTimerSource(ZQ_TimerSource* source)
{
    // Null brings back the Qt timers. Timers already started stay with the source that started
    // them.
    gTimers = source;
}

ZQ_TimerSource* ZQ_SettingsFrame::timerSource()
{
    return gTimers != nullptr ? gTimers : &qtTimers();
}

void ZQ_SettingsFrame::setClock(std::function<int64_t()> msNow)
{
    // An empty function brings back the steady clock.
    gClock = std::move(msNow);
}

int64_t ZQ_SettingsFrame::clockMs()
{
    if (gClock)
        return gClock();
    // The steady clock counts from an arbitrary point and ignores changes of the system time, so
    // only differences between two readings mean anything, never a date.
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
