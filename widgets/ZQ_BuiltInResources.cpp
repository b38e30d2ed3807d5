/*
 * Registers the built-in pictures and picks between a picture on disk and its built-in
 * counterpart.
 */
#include "widgets/ZQ_BuiltInResources.h"

#include <QDir>
#include <QImage>

#include "core/utils/ZQ_Utils.h"

// The symbol rcc makes for resources/lumivant.qrc (the resources library).
int qInitResources_lumivant();

namespace ZQ_BuiltInResources {

void ensureLoaded()
{
    // A function static is initialised once, even with several threads calling, so the
    // registration runs a single time.
    static const bool loaded = (qInitResources_lumivant(), true);
    (void)loaded;
}

QString imagePath(const QString& imageFolder, const QString& name, const QString& fallbackPrefix)
{
    ensureLoaded();
    QString path = imageFolder + QDir::separator() + name;
    QImage probe;
    // Decodes the file instead of testing that it exists, so a damaged PNG also leads to the
    // fallback.
    if (!probe.load(path, "PNG"))
        path = fallbackPrefix + name;
    return ZQ_Utils::GetWindowAbsolutePath22(path);
}

}  // namespace ZQ_BuiltInResources
