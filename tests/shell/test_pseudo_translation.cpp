// The pseudo-translation (tests/PseudoTranslation.h: every text of language_english.ts wrapped in
// "[[" and "]]") installed under one of the eleven language files. After the switch no visible
// text of the main window and its live page is left unwrapped, apart from names, addresses,
// numbers and the clock, which are not translated; the map page keeps the texts it was built with.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QStackedWidget>

#include "PseudoTranslation.h"
#include "ShellTestServices.h"
#include "WidgetTestEnv.h"
#include "core/app/ZQ_AppManager.h"
#include "shell/CTopBigButton.h"
#include "shell/MainWidget.h"
#include "shell/ZQ_MapWnd.h"
#include "ui_ZQ_MapWnd.h"

namespace {

constexpr int kGerman = 3;  // language_german.qm

// Texts that stay as they are: empty, digits and punctuation (clock, counts, sizes), and names.
bool exempt(const QString& text)
{
    static const QRegularExpression noLetters(QStringLiteral("^[^A-Za-z]*$"));
    return text.trimmed().isEmpty() || noLetters.match(text).hasMatch() || text.startsWith(QStringLiteral("[["));
}

TEST(PseudoTranslation, MainWindowTextsFollowTheLanguage)
{
    QString why;
    ASSERT_TRUE(pseudotr::install(kGerman, &why)) << why.toStdString();
    ScriptedServices services;
    ZQ_AppManager::Instance()->setUiServices(&services);
    auto* window = new MainWidget(nullptr);
    ZQ_AppManager::Instance()->AppAttach(window);
    window->resize(MainWidget::kWidth, MainWidget::kHeight);
    window->show();
    const QString mapLabelBefore = window->getMapWnd()->form()->label->text();

    ZQ_AppManager::Instance()->setLanguage(kGerman);
    QApplication::processEvents();

    QStringList left;
    for (CTopBigButton* b : window->pageButtons())
        if (!b->toolTip().startsWith("[[") )
            left << "tool tip " + b->toolTip();
    auto visit = [&](QWidget* root) {
        for (QWidget* w : root->findChildren<QWidget*>()) {
            if (!w->isVisibleTo(window) || w->objectName() == "timerWidget" || w->parent() == nullptr)
                continue;
            if (w->objectName() == "timerWidget" || (w->parentWidget() && w->parentWidget()->objectName() == "timerWidget"))
                continue;
            QString text;
            if (auto* l = qobject_cast<QLabel*>(w))
                text = l->text();
            else if (auto* b = qobject_cast<QAbstractButton*>(w))
                text = b->text();
            if (!exempt(text))
                left << QString("%1 %2: %3").arg(w->metaObject()->className(), w->objectName(), text);
            if (!w->toolTip().isEmpty() && !exempt(w->toolTip()))
                left << QString("tool tip of %1: %2").arg(w->objectName(), w->toolTip());
        }
    };
    visit(window->findChild<QWidget*>("topWidget"));
    if (QWidget* live = window->pageStack()->widget(MainWidget::LivePage))
        visit(live);
    EXPECT_EQ(left.join("\n").toStdString(), "");
    EXPECT_EQ(window->pageButtons()[MainWidget::PlanButton]->toolTip(), pseudotr::of("Plan record settings"));
    // the map page was translated once, when it was built
    EXPECT_EQ(window->getMapWnd()->form()->label->text(), mapLabelBefore);
    widgettest::saveShot(window, "pseudo_translated");

    ZQ_AppManager::Instance()->setLanguage(1);
    ZQ_AppManager::Instance()->AppDetach();
    window->clearResource();
    delete window;
    ZQ_AppManager::Instance()->setUiServices(widgettest::Env::services());
}

}  // namespace
