#pragma once
// Whether the texts of a window fit their widgets: every visible label, button, check box, radio
// button, group box title, combo box item and tab whose text (measured with the widget's own font,
// which is the platform's default where the styles name a family the machine lacks) is wider than
// the room the widget gives it. Pages of stacked widgets and tab widgets are looked at one after
// another, each while it is the current one. One line a text that does not fit.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QTextDocument>
#include <QToolButton>
#include <QWidget>

#include <functional>
#include <set>

namespace textfit {

// The text as drawn: accelerator marks gone ("&&" shows one "&").
inline QString shown(QString text)
{
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// A text that is a picture: glyphs of the icon font (private-use code points) only.
inline bool isIcon(const QString& text)
{
    for (const QChar c : text)
        if (c.category() != QChar::Other_PrivateUse && !c.isSpace())
            return false;
    return !text.trimmed().isEmpty();
}

// The widest line of a text in a font.
inline int widthOf(const QFontMetrics& fm, const QString& text)
{
    int w = 0;
    for (const QString& line : shown(text).split(QLatin1Char('\n')))
        w = qMax(w, fm.horizontalAdvance(line));
    return w;
}

inline QString describe(QWidget* w, const QString& text, int need, int room)
{
    return QStringLiteral("%1 %2 \"%3\": needs %4 px, has %5 (of %6)")
        .arg(QLatin1String(w->metaObject()->className()), w->objectName(), text)
        .arg(need)
        .arg(room)
        .arg(w->width());
}

// The texts of one widget that do not fit it (not looking at its children).
inline QStringList misfits(QWidget* w)
{
    QStringList out;
    const QFontMetrics fm = w->fontMetrics();
    QStyle* style = w->style();
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QString text = label->text();
        if (text.isEmpty() || isIcon(text) || label->wordWrap())
            return out;
        int need = 0;
        if (label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text))) {
            QTextDocument doc;
            doc.setDefaultFont(label->font());
            doc.setDocumentMargin(0);
            doc.setHtml(text);
            need = int(doc.idealWidth());
        } else {
            need = widthOf(fm, text);
        }
        const int room = label->contentsRect().width() - 2 * label->margin() - qMax(0, label->indent());
        if (need > room)
            out << describe(w, text, need, room);
        return out;
    }
    if (auto* box = qobject_cast<QGroupBox*>(w)) {
        const QString title = box->title();
        if (title.isEmpty())
            return out;
        int need = widthOf(fm, title);
        if (box->isCheckable())
            need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        QStyleOptionGroupBox opt;
        opt.initFrom(box);
        opt.text = title;
        opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        opt.textAlignment = box->alignment();
        const QRect frame = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, w);
        const int room = (frame.isValid() ? frame.width() : box->width());
        if (need > room)
            out << describe(w, title, need, room);
        return out;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        const QString text = button->text();
        if (text.isEmpty() || isIcon(text))
            return out;
        if (auto* tool = qobject_cast<QToolButton*>(w))
            if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly && !tool->icon().isNull())
                return out;
        int need = widthOf(fm, text);
        int room = button->width();
        if (qobject_cast<QCheckBox*>(w) != nullptr) {
            need += style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                    + style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
        } else if (qobject_cast<QRadioButton*>(w) != nullptr) {
            need += style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w)
                    + style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w);
        } else if (auto* push = qobject_cast<QPushButton*>(w)) {
            // the room inside the button's frame and padding, as its style (sheet) lays it out
            QStyleOptionButton opt;
            opt.initFrom(push);
            opt.text = text;
            opt.icon = push->icon();
            opt.iconSize = push->iconSize();
            if (push->isFlat())
                opt.features |= QStyleOptionButton::Flat;
            room = style->subElementRect(QStyle::SE_PushButtonContents, &opt, w).width();
            if (!push->icon().isNull())
                need += push->iconSize().width() + 4;
        } else {
            if (!button->icon().isNull())
                need += button->iconSize().width() + 4;
            room -= 4;  // a tool button's frame, two pixels a side
        }
        if (need > room)
            out << describe(w, text, need, room);
        return out;
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        opt.editable = combo->isEditable();
        opt.frame = combo->hasFrame();
        opt.subControls = QStyle::SC_All;
        const int room = style->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w).width();
        for (int i = 0; i < combo->count(); ++i) {
            const QString text = combo->itemText(i);
            int need = fm.horizontalAdvance(text);
            if (!combo->itemIcon(i).isNull())
                need += combo->iconSize().width() + 4;
            if (need > room)
                out << describe(w, text, need, room);
        }
        return out;
    }
    if (auto* tabs = qobject_cast<QTabBar*>(w)) {
        const int hspace = style->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, w);
        for (int i = 0; i < tabs->count(); ++i) {
            if (!tabs->isTabVisible(i))
                continue;
            const QString text = tabs->tabText(i);
            const QRect r = tabs->tabRect(i);
            int need = widthOf(fm, text);
            if (!tabs->tabIcon(i).isNull())
                need += tabs->iconSize().width() + 4;
            // the tab's own room, and the tab whole inside the bar (else it is scrolled away)
            const int room = qMin(r.width() - hspace / 2, tabs->width() - r.left() - hspace / 2);
            if (need > room)
                out << describe(w, text, need, room);
        }
    }
    return out;
}

// Every text of the window that does not fit, each once, with the path of stacked pages shown.
// `skip` leaves out a widget (and what it holds).
inline QStringList check(QWidget* window, const std::function<bool(QWidget*)>& skip = nullptr)
{
    std::set<QString> found;
    auto visit = [&](QWidget* root) {
        QList<QWidget*> all = root->findChildren<QWidget*>();
        all.prepend(root);
        for (QWidget* w : all) {
            if (!w->isVisibleTo(window) && w != window)
                continue;
            bool skipped = false;
            for (QWidget* p = w; p != nullptr && p != window->parentWidget(); p = p->parentWidget())
                if (skip && skip(p)) {
                    skipped = true;
                    break;
                }
            if (skipped)
                continue;
            for (const QString& m : misfits(w))
                found.insert(m);
        }
    };
    auto settle = [] {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QApplication::processEvents();
        }
    };
    settle();
    visit(window);
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        if (skip && skip(stack))
            continue;
        // the stacks above it show the page that holds it
        QList<QPair<QStackedWidget*, int>> restore;
        for (QWidget* p = stack->parentWidget(); p != nullptr && p != window; p = p->parentWidget()) {
            if (auto* outer = qobject_cast<QStackedWidget*>(p->parentWidget())) {
                restore.prepend({outer, outer->currentIndex()});
                outer->setCurrentWidget(p);
            }
        }
        const int current = stack->currentIndex();
        for (int i = 0; i < stack->count(); ++i) {
            stack->setCurrentIndex(i);
            settle();
            visit(stack->widget(i));
        }
        stack->setCurrentIndex(current);
        for (const auto& r : restore)
            r.first->setCurrentIndex(r.second);
        settle();
    }
    QStringList out;
    for (const QString& m : found)
        out << m;
    return out;
}

}  // namespace textfit
