#pragma once

#include <QString>

// A button that shows a state picture (play or stop, selected or not, password shown or hidden)
// draws it as its border image: the PNG of the image folder, or the copy built into the program
// when the folder's file does not load as a PNG.
namespace ZQ_StatePicture {

// Where most state pictures are built in.
inline constexpr const char* kBuiltInPrefix = ":/resource/Res/image/1/";

// The style sheet "border-image: url(<path>); " for the picture `name`: <path> is
// `imageFolder` + separator + name when that file loads as a PNG, else `builtInPrefix` + name,
// with backslashes turned into "/". Windows pass ZQ_AppManager::getImageDir() as the folder.
QString buttonStyle(const QString& imageFolder, const QString& name,
                    const QString& builtInPrefix = QLatin1String(kBuiltInPrefix));

}  // namespace ZQ_StatePicture
