/*
 * Builds a button's border-image style, leaving the choice between folder file and built-in copy
 * to ZQ_BuiltInResources::imagePath.
 */
#include "widgets/ZQ_StatePicture.h"

#include "widgets/ZQ_BuiltInResources.h"

namespace ZQ_StatePicture {

QString buttonStyle(const QString& imageFolder, const QString& name, const QString& builtInPrefix)
{
    return QStringLiteral("border-image: url(%1); ")
        .arg(ZQ_BuiltInResources::imagePath(imageFolder, name, builtInPrefix));
}

}  // namespace ZQ_StatePicture
