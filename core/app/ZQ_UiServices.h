#pragma once

#include <QRect>
#include <QString>

// The hub's window services. The core links no widget code: the widget toolkit installs an
// implementation with ZQ_AppManager::setUiServices once the application object exists; until then
// the hub's tips, boxes and login dialog do nothing (boxes answer Cancel).
// Every call comes on the user-interface thread.
class ZQ_UiServices {
public:
    // Result codes of the message boxes, as the callers compare them.
    static constexpr int kOk = 0x00000400;      // 1024
    static constexpr int kCancel = 0x00400000;  // 4194304

    enum class BoxIcon { Information, Question, Critical };

    virtual ~ZQ_UiServices() = default;

    // The shared self-closing tip: created on first use without a parent and modal; each call
    // resizes it to `size`, shows `text` for `lifeMs` and moves its top-left corner to `topLeft`.
    // A call while a tip shows reuses the same dialog.
    virtual void showTip(const QString& text, const QPoint& topLeft, const QSize& size, int lifeMs) = 0;

    // A modal box without parent (Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) with the icon,
    // title and text, an Ok button labelled okText and, when cancelText is not empty, a Cancel
    // button. Answers kOk when the user confirms; kCancel for Cancel, Escape or the close button.
    virtual int runMessageBox(BoxIcon icon, const QString& title, const QString& text,
                              const QString& okText, const QString& cancelText) = 0;

    // Creates the login dialog without parent on first use, clears its fields, makes it modal and
    // shows it without waiting.
    virtual void showLoginDlg() = 0;
    virtual void hideLoginDlg() = 0;

    // Geometry of the attached main window; an empty rectangle when there is none.
    virtual QRect mainWindowGeometry() const = 0;

    // Whether any video cell of the main window's live page records; false without a live page.
    virtual bool isCameraRecording() const = 0;
};
