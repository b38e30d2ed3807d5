/*
 * Shows a small notice of up to three text lines and closes it after a given delay. The strings
 * are the state and the labels only mirror them: whatever changes a string calls slot_updateUI()
 * to push it to the screen. The labels must exist before that, so construction builds the layout
 * first. Show() also arms the timer source, whose callback ends in close().
 */
#include "widgets/WCustomTipWgt.h"

#include <QDir>
#include <QLabel>
#include <QVBoxLayout>

#include "core/app/ZQ_AppManager.h"
#include "core/utils/ZQ_Utils.h"

WCustomTipWgt::WCustomTipWgt(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("WCustomTipWgt"));
    initData();
    // Must come before slot_updateUI(), which writes through the label pointers; they are null
    // until the layout is built.
    loadLayout();
    setTheStyleSheet();
    slot_updateUI();
}

WCustomTipWgt::WCustomTipWgt(const QString& title, const QString& content, const QString& detail,
                             QWidget* parent)
    : WCustomTipWgt(parent)
{
    // The delegated constructor has already cleared the strings and filled the labels from them,
    // so the texts are set here and pushed a second time.
    m_strTitle = title;
    m_strContent = content;
    m_strDetail = detail;
    slot_updateUI();
}

void WCustomTipWgt::initData()
{
    m_strTitle.clear();
    m_strContent.clear();
    m_strDetail.clear();
    m_nDelay = 1000;
}

void WCustomTipWgt::initUI()
{
    loadLayout();
    setTheStyleSheet();
}

void WCustomTipWgt::loadLayout()
{
    if (layout() != nullptr)
        return;  // built once; the labels keep their places
    auto makeLabel = [this](const char* name, Qt::Alignment align) {
        auto* label = new QLabel(this);
        label->setObjectName(QLatin1String(name));
        // Labels take the full width but stay at the height their text asks for, so spare height
        // does not stretch the lines.
        label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        label->setAlignment(align);
        return label;
    };
    m_pLabelTitle = makeLabel("m_pLabelTitle", Qt::AlignCenter);
    m_pLabelContent = makeLabel("m_pLabelContent", Qt::AlignLeft | Qt::AlignVCenter);
    m_pLabelDetail = makeLabel("m_pLabelDetail", Qt::AlignLeft | Qt::AlignVCenter);
    auto* box = new QVBoxLayout(this);
    box->setSpacing(2);
    box->setContentsMargins(0, 0, 0, 0);
    box->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    box->addWidget(m_pLabelTitle);
    box->addWidget(m_pLabelContent);
    box->addWidget(m_pLabelDetail);
}

void WCustomTipWgt::loadStyle() { setTheStyleSheet(); }

void WCustomTipWgt::setTheStyleSheet()
{
    ZQ_Utils::SetWidgetCSSStyle(this, ZQ_AppManager::getStyleDir() + QDir::separator()
                                          + QStringLiteral("custom_tip.css"), true);
}

void WCustomTipWgt::Show(const QString& title, const QString& content, int msec)
{
    // The detail line is not a parameter here, so it keeps the text it had.
    m_strTitle = title;
    m_strContent = content;
    slot_updateUI();
    m_nDelay = msec;
    m_pTimers->start(msec, this, [this] { slot_timeout(); });
    show();
}

void WCustomTipWgt::showTitle(bool show) { m_pLabelTitle->setVisible(show); }
void WCustomTipWgt::showDetail(bool show) { m_pLabelDetail->setVisible(show); }

void WCustomTipWgt::slot_timeout() { close(); }

void WCustomTipWgt::slot_updateUI()
{
    m_pLabelTitle->setText(m_strTitle);
    m_pLabelContent->setText(m_strContent);
    m_pLabelDetail->setText(m_strDetail);
}
