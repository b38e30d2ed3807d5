/*
 * Reaches a widget by the slot its class offers: find walks up from the caller before scanning the
 * whole application, and call looks the method up on the widget found and runs it directly.
 */
#include "widgets/ZQ_LivePage.h"

#include <QApplication>
#include <QDebug>
#include <QMetaMethod>

namespace ZQ_LivePage {

namespace {
bool offers(const QObject* obj, const QByteArray& signature)
{
    return obj->metaObject()->indexOfMethod(signature.constData()) >= 0;
}
}  // namespace

QWidget* find(const char* signature, QWidget* nearby)
{
    const QByteArray sig = QMetaObject::normalizedSignature(signature);
    for (QWidget* w = nearby; w != nullptr; w = w->parentWidget())
        if (offers(w, sig))
            return w;
    // Tried only after the ancestors; the first match in the list wins.
    const QWidgetList all = QApplication::allWidgets();
    for (QWidget* w : all)
        if (offers(w, sig))
            return w;
    return nullptr;
}

bool call(const char* signature, QWidget* nearby, QGenericArgument a0, QGenericArgument a1)
{
    QWidget* page = find(signature, nearby);
    if (page == nullptr) {
        qWarning().noquote() << "no live page offers" << signature;
        return false;
    }
    // Meta-objects store normalised signatures; find has just matched this one, so the index below
    // is valid.
    const QByteArray sig = QMetaObject::normalizedSignature(signature);
    const QMetaMethod method = page->metaObject()->method(page->metaObject()->indexOfMethod(sig.constData()));
    return method.invoke(page, Qt::DirectConnection, a0, a1);
}

}  // namespace ZQ_LivePage
