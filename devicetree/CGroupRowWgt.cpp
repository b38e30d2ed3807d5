/*
 * Draws a group's name and switches the row between two stacked pages, a label page and a rename
 * page. Mouse presses are passed on as signals, and a left press also folds or unfolds the tree
 * item. Saving goes through the device manager; on success the row takes the new name and the
 * playback trees are rebuilt. The row keeps its own copies of the group's id and name, and
 * updateUIText draws from these, so a change to the copies shows only after that call.
 */
#include "devicetree/CGroupRowWgt.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>

#include "camera/ZQ_DeviceManger.h"
#include "core/app/ZQ_AppManager.h"
#include "core/records/ZQ_GroupInfo.h"
#include "core/utils/ZQ_Utils.h"
#include "widgets/ZQ_StatePicture.h"

namespace {

// These ids match the cases in shownName: such a group has a translated name and cannot be opened
// for renaming. Keep the two in step.
bool isBuiltInGroup(int id)
{
    return id >= 1 && id <= 4;
}

// The playback page shows the same groups; after a rename it rebuilds its trees. The page lives
// in the main window, and neither may exist (a test, or before the window is built). Both are
// found by class name: the tree's library sits below them and links neither (a member call on
// the main window would also need its type information, which a sanitizer build looks up).
void refreshPlaybackTrees()
{
    // The search covers the whole object tree below a main window and stops at the first playback
    // page. If there is none, nothing happens.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->inherits("MainWidget"))
            continue;
        for (QObject* child : top->findChildren<QObject*>()) {
            if (child->inherits("ZQ_PlayBackWnd")) {
                // Called by name, so the slot's name must stay the same on the page. The direct
                // connection runs it before this function returns.
                QMetaObject::invokeMethod(child, "slot_updateDeviceList", Qt::DirectConnection);
                return;
            }
        }
    }
}

}  // namespace

CGroupRowWgt::CGroupRowWgt(ZQ_GroupInfo* group, QTreeWidgetItem* item, QWidget* parent)
    : QWidget(parent), m_pItem(item), m_pGroup(group)
{
    installEventFilter(this);
    setObjectName(QStringLiteral("CGroupRowWgt"));
    // Must come before updateUIText and the page switch below, which use the widgets made here.
    createControls();
    setMouseTracking(true);
    // One toggle: the flag ends false and an item already in a tree is folded.
    swapExpended();
    // Without a group the id stays 0 and the name empty, so the label is blank.
    if (m_pGroup != nullptr) {
        m_sGroupName = m_pGroup->group_name;
        m_nGroupId = m_pGroup->group_id;
    }
    updateUIText();
    setFixedHeight(kRowHeight);
    m_pStack->setCurrentWidget(m_pTextBgWgt1);
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator() + kStyleFile, true);
    // updateUIText goes on filling this label, but it stays out of sight.
    m_pCountText->hide();
}

void CGroupRowWgt::createControls()
{
    m_pLayout = new QHBoxLayout(this);
    m_pLayout->setSpacing(8);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // Both pages are made without a parent; adding them to the stack further down gives them one,
    // and with it an owner.
    m_pTextBgWgt1 = new QWidget;
    m_pTextBgWgt1->setObjectName(QStringLiteral("m_pTextBgWgt1"));
    m_pText = new QLabel(m_pTextBgWgt1);
    m_pText->setObjectName(QStringLiteral("m_text"));
    m_pText->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pText->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pCountText = new QLabel(m_pTextBgWgt1);
    m_pCountText->setMaximumWidth(60);
    m_pCountText->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* nameLayout = new QHBoxLayout(m_pTextBgWgt1);
    nameLayout->addWidget(m_pText);
    nameLayout->addWidget(m_pCountText);

    m_pTextBgWgt2 = new QWidget;
    m_pTextBgWgt2->setObjectName(QStringLiteral("m_pTextBgWgt2"));
    m_pTextEdit = new QLineEdit(m_pTextBgWgt2);
    m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
    m_pTextEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_pBtnSave = new QPushButton(m_pTextBgWgt2);
    m_pBtnSave->setObjectName(QStringLiteral("m_pBtnSave"));
    m_pBtnSave->setMaximumWidth(30);
    // Bound to pressed, not clicked, so the save runs as the button goes down.
    connect(m_pBtnSave, &QPushButton::pressed, this, &CGroupRowWgt::slot_btnSaveClicked);
    setSaveButtonSelected(false);
    auto* editLayout = new QHBoxLayout(m_pTextBgWgt2);
    editLayout->addWidget(m_pTextEdit);
    editLayout->addWidget(m_pBtnSave);

    m_pStack = new QStackedWidget(this);
    m_pStack->addWidget(m_pTextBgWgt1);
    m_pStack->addWidget(m_pTextBgWgt2);
    m_pStack->setCurrentIndex(0);
    m_pLayout->addWidget(m_pStack);
}

// For ids 1 to 4 the stored name is not used, so setGroupName does not alter what those rows show.
QString CGroupRowWgt::shownName() const
{
    switch (m_nGroupId) {
    case 1:
        return tr("P2P Device");
    case 2:
        return tr("IP Device");
    case 3:
        return tr("Default P2P Group");
    case 4:
        return tr("Default IP Group");
    default:
        return m_sGroupName;
    }
}

void CGroupRowWgt::updateUIText()
{
    qDebug() << "group row" << m_nGroupId << "total" << m_nTotal;
    // With 2 alive of 5 the text is "(2/5)"; with a total of 0 it is empty.
    m_pCountText->setText(m_nTotal > 0 ? QStringLiteral("(%1/%2)").arg(m_nAlive).arg(m_nTotal) : QString());
    m_pText->setText(shownName());
}

void CGroupRowWgt::setTotal(int total)
{
    m_nTotal = total;
    updateUIText();
}

void CGroupRowWgt::removeOne()
{
    --m_nTotal;
    updateUIText();
}

// The argument is a change, not a new count: from 2, passing 1 gives 3 and passing -1 gives 1.
void CGroupRowWgt::addAlive(int alive)
{
    m_nAlive += alive;
    updateUIText();
}

bool CGroupRowWgt::isEditing() const
{
    return m_pStack->currentWidget() == m_pTextBgWgt2;
}

void CGroupRowWgt::setEditMode(bool edit)
{
    // While editing is disabled the current page stays, even when the call asks for the name page.
    if (!m_bEnableEdit)
        return;
    if (isBuiltInGroup(m_nGroupId)) {
        m_pStack->setCurrentWidget(m_pTextBgWgt1);
        return;
    }
    // The line edit's text is not touched here; a caller that wants a name in it sets it through
    // nameEdit().
    m_pStack->setCurrentWidget(edit ? m_pTextBgWgt2 : m_pTextBgWgt1);
    updateUIText();
}

void CGroupRowWgt::setSaveButtonSelected(bool selected)
{
    const QString file = QLatin1String(selected ? "icon_checked_pressed.png" : "icon_ok.png");
    m_pBtnSave->setStyleSheet(
        ZQ_StatePicture::buttonStyle(ZQ_AppManager::getImageDir(), file, QStringLiteral(":/html/images/")));
}

void CGroupRowWgt::swapExpended()
{
    // The flag flips even when the item is in no tree. The item follows only inside one, because
    // the view holds the expanded state.
    m_bExpended = !m_bExpended;
    if (m_pItem != nullptr && m_pItem->treeWidget() != nullptr)
        m_pItem->setExpanded(m_bExpended);
}

void CGroupRowWgt::slot_clicked()
{
    swapExpended();
}

void CGroupRowWgt::slot_btnArrowClicked()
{
    swapExpended();
}

void CGroupRowWgt::slot_btnSaveClicked()
{
    const QString text = m_pTextEdit->text();
    // The rename page stays open, so the user can type a name and save again.
    if (text.isEmpty()) {
        slot_showTip(tr("Please input valid group name!"));
        return;
    }
    // Raised before the write, so directly connected listeners run while the row still holds the
    // old name.
    emit signalGroupInfoEditFinished(this);
    if (m_pGroup != nullptr) {
        const int result = ZQ_DeviceManger::instance()->updateGroupName(m_pGroup->group_id, text);
        // Zero or less means the rename failed. Changing "Hall" to "Yard" with result 1 stores
        // "Yard" and rebuilds the playback trees; with result 0 the row keeps "Hall".
        if (result <= 0) {
            slot_showTip(tr("Editing group infomation failed!"));
        } else {
            m_sGroupName = text;
            refreshPlaybackTrees();
            slot_showTip(tr("Successfully edit group infomation!"));
        }
        // The manager keeps a refused name in memory; the group shows what the row shows.
        m_pGroup->group_name = m_sGroupName;
    }
    updateUIText();
    // The name page comes back after a failed write too; only an empty name leaves the rename page
    // open.
    if (m_bEnableEdit)
        m_pStack->setCurrentWidget(m_pTextBgWgt1);
}

void CGroupRowWgt::slot_showTip(const QString& sMsg)
{
    ZQ_AppManager::Instance()->showTipDlg(sMsg);
}

void CGroupRowWgt::retranslateTheUI()
{
    updateUIText();
}

void CGroupRowWgt::setCurrentFont(const QFont& font)
{
    m_pText->setFont(font);
    update();
}

void CGroupRowWgt::setCurrentStyle(const QString& style)
{
    // This replaces the label's own style sheet, which takes precedence over the one set on the
    // row.
    m_pText->setStyleSheet(style);
    update();
}

void CGroupRowWgt::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        emit sig_rightPressed(m_pGroup, this);
        emit signalRButtonClicked(this);
    } else if (event->button() == Qt::LeftButton) {
        // The order matters to listeners: sig_leftPressed goes out with the old fold state,
        // signalLButtonClicked with the new one.
        emit sig_leftPressed(m_pGroup, this);
        swapExpended();
        emit signalLButtonClicked(this);
    }
    QWidget::mousePressEvent(event);
}

void CGroupRowWgt::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit sig_leftReleased(m_pGroup, this);
    else
        emit sig_rightReleased(m_pGroup, this);
    QWidget::mouseReleaseEvent(event);
}

void CGroupRowWgt::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton)
        emit sig_rightDoubleClicked(m_pGroup, this);
    else if (event->button() == Qt::LeftButton)
        emit sig_leftDoubleClicked(m_pGroup, this);
    // The base handler calls mousePressEvent, so a left double click toggles the fold a second
    // time and the item ends as it was before the first press.
    QWidget::mouseDoubleClickEvent(event);
}

void CGroupRowWgt::changeEvent(QEvent* event)
{
    // The built-in names are translated when drawn, so drawing again is enough to change their
    // language.
    if (event->type() == QEvent::LanguageChange)
        updateUIText();
    QWidget::changeEvent(event);
}
