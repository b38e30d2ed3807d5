#pragma once
// Compares a built form with a table of what it should hold and reports every difference, one
// line each. Rows name objects (widgets and layouts) by object name:
//   name    object name ("" or the form's own name for the top widget)
//   cls     class name as the meta-object gives it ("" skips)
//   parent  object name of the parent widget (for a layout: the widget it is set on, or the layout
//           that holds it); "" skips
//   size    "" skips; "WxH" the current size; "min WxH", "max WxH", "fixed WxH" the bounds, with
//           "-" for a side that is not checked
//   layout  object name of the layout that holds the object as an item; "" skips
//   text    "" skips; the window title for the top widget, else the "text" property; for a layout
//           "spacing=N" and/or "margins=L,T,R,B" separated by ";"; "(empty)" for an empty text
// Spacers are not objects and are not checked.

#include <QLayout>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <vector>

namespace formcheck {

struct Row {
    const char* name;
    const char* cls;
    const char* parent;
    const char* size;
    const char* layout;
    const char* text;
};

namespace detail {

inline QObject* find(QWidget* root, const QString& name)
{
    if (name.isEmpty() || root->objectName() == name)
        return root;
    const QList<QObject*> all = root->findChildren<QObject*>(name);
    return all.isEmpty() ? nullptr : all.first();
}

inline bool layoutHolds(QLayout* layout, QObject* obj)
{
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == obj || item->layout() == obj)
            return true;
    }
    return false;
}

// "W" or "-" of a "WxH" text.
inline bool sideMatches(const QString& want, int have)
{
    return want == QLatin1String("-") || want.toInt() == have;
}

inline QString checkSize(QWidget* w, const QString& wanted)
{
    QStringList parts = wanted.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QString kind = parts.size() == 2 ? parts[0] : QStringLiteral("size");
    const QStringList wh = parts.last().split(QLatin1Char('x'));
    if (wh.size() != 2)
        return QStringLiteral("bad size text '%1'").arg(wanted);
    QSize have;
    if (kind == QLatin1String("size"))
        have = w->size();
    else if (kind == QLatin1String("min"))
        have = w->minimumSize();
    else if (kind == QLatin1String("max"))
        have = w->maximumSize();
    else if (kind == QLatin1String("fixed")) {
        if (w->minimumSize() != w->maximumSize())
            return QStringLiteral("not fixed: min %1x%2, max %3x%4").arg(w->minimumWidth())
                .arg(w->minimumHeight()).arg(w->maximumWidth()).arg(w->maximumHeight());
        have = w->minimumSize();
    } else {
        return QStringLiteral("bad size text '%1'").arg(wanted);
    }
    if (sideMatches(wh[0], have.width()) && sideMatches(wh[1], have.height()))
        return QString();
    return QStringLiteral("%1 is %2x%3, want %4").arg(kind).arg(have.width()).arg(have.height()).arg(parts.last());
}

inline QStringList checkLayoutText(QLayout* l, const QString& wanted)
{
    QStringList out;
    for (const QString& part : wanted.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = part.section(QLatin1Char('='), 0, 0).trimmed();
        const QString value = part.section(QLatin1Char('='), 1).trimmed();
        if (key == QLatin1String("spacing")) {
            if (l->spacing() != value.toInt())
                out << QStringLiteral("spacing is %1, want %2").arg(l->spacing()).arg(value);
        } else if (key == QLatin1String("margins")) {
            const QMargins m = l->contentsMargins();
            const QString have = QStringLiteral("%1,%2,%3,%4").arg(m.left()).arg(m.top()).arg(m.right()).arg(m.bottom());
            if (have != value)
                out << QStringLiteral("margins are %1, want %2").arg(have, value);
        } else {
            out << QStringLiteral("bad layout text '%1'").arg(part);
        }
    }
    return out;
}

}  // namespace detail

// Every difference between the form under `root` and the table; empty when they agree.
inline QStringList check(QWidget* root, const std::vector<Row>& rows)
{
    QStringList diffs;
    for (const Row& r : rows) {
        const QString name = QString::fromUtf8(r.name);
        const QString label = name.isEmpty() ? root->objectName() : name;
        auto report = [&](const QString& what) { diffs << label + QStringLiteral(": ") + what; };
        QObject* obj = detail::find(root, name);
        if (obj == nullptr) {
            report(QStringLiteral("missing"));
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(obj);
        auto* layout = qobject_cast<QLayout*>(obj);
        const QString cls = QString::fromUtf8(r.cls);
        if (!cls.isEmpty() && cls != QLatin1String(obj->metaObject()->className()))
            report(QStringLiteral("class is %1, want %2").arg(obj->metaObject()->className(), cls));
        const QString parent = QString::fromUtf8(r.parent);
        if (!parent.isEmpty()) {
            const QObject* p = widget != nullptr ? widget->parentWidget() : obj->parent();
            if (p == nullptr || p->objectName() != parent)
                report(QStringLiteral("parent is %1, want %2")
                           .arg(p != nullptr ? p->objectName() : QStringLiteral("(none)"), parent));
        }
        const QString size = QString::fromUtf8(r.size);
        if (!size.isEmpty()) {
            if (widget == nullptr)
                report(QStringLiteral("has no size (not a widget)"));
            else if (const QString d = detail::checkSize(widget, size); !d.isEmpty())
                report(d);
        }
        const QString holder = QString::fromUtf8(r.layout);
        if (!holder.isEmpty()) {
            auto* l = qobject_cast<QLayout*>(detail::find(root, holder));
            if (l == nullptr)
                report(QStringLiteral("layout %1 not found").arg(holder));
            else if (!detail::layoutHolds(l, obj))
                report(QStringLiteral("not an item of %1").arg(holder));
        }
        const QString text = QString::fromUtf8(r.text);
        if (!text.isEmpty()) {
            const QString want = text == QLatin1String("(empty)") ? QString() : text;
            if (layout != nullptr) {
                for (const QString& d : detail::checkLayoutText(layout, text))
                    report(d);
            } else if (widget == root) {
                if (root->windowTitle() != want)
                    report(QStringLiteral("title is '%1', want '%2'").arg(root->windowTitle(), want));
            } else {
                const QVariant v = obj->property("text");
                if (!v.isValid())
                    report(QStringLiteral("has no text"));
                else if (v.toString() != want)
                    report(QStringLiteral("text is '%1', want '%2'").arg(v.toString(), want));
            }
        }
    }
    return diffs;
}

}  // namespace formcheck
