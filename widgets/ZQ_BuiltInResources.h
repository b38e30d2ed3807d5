#pragma once

#include <QPixmap>
#include <QString>

// The pictures compiled into the program (the Qt resource file made from resources/icons): the
// fallbacks that keep the windows drawn when the Res folder is missing.
namespace ZQ_BuiltInResources {

// Registers the resource file once; later calls do nothing.
void ensureLoaded();

// The picture `name` of the image folder when it loads as a PNG, else `fallbackPrefix` + name
// (a built-in path, returned whether or not it loads). Backslash runs become "/".
QString imagePath(const QString& imageFolder, const QString& name, const QString& fallbackPrefix);

}  // namespace ZQ_BuiltInResources
