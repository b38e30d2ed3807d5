#include "liveview/ZQ_MenuButton.h"

#include <QAction>
#include <QMenu>

ZQ_MenuButton::ZQ_MenuButton(const QString& text, QWidget* parent) : QPushButton(text, parent)
{
    m_pMenu = new QMenu(this);
    m_pMenu->setObjectName(QStringLiteral("menu_video_quality"));
    connect(m_pMenu, &QMenu::triggered, this, &ZQ_MenuButton::triggered);
    connect(this, &QPushButton::clicked, this, &ZQ_MenuButton::OnClicked);
}

ZQ_MenuButton::~ZQ_MenuButton() = default;

void ZQ_MenuButton::OnClicked()
{
    // Bottom edge on the button's top edge, left edges together, wherever the button sits in its
    // parent. The height comes from the menu's own size hint, so it is not first shown elsewhere.
    m_pMenu->ensurePolished();
    const int h = m_pMenu->sizeHint().height();
    m_pMenu->popup(mapToGlobal(QPoint(0, -h)));
}

QAction* ZQ_MenuButton::addMenuItem(const QString& text) { return m_pMenu->addAction(text); }

void ZQ_MenuButton::addMenuAction(QAction* action) { m_pMenu->addAction(action); }

void ZQ_MenuButton::clearAction() { m_pMenu->clear(); }

void ZQ_MenuButton::hideEvent(QHideEvent* event)
{
    m_pMenu->hide();
    QWidget::hideEvent(event);
}

void ZQ_MenuButton::changeEvent(QEvent* event) { Q_UNUSED(event); }
