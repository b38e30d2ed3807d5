/*
 * Passes headers, text and parent unchanged to TreeModel, which does everything.
 */
#include "remotesettings/ZQ_UserTreeModel.h"

ZQ_UserTreeModel::ZQ_UserTreeModel(const QStringList& headers, const QString& data, QObject* parent)
    : TreeModel(headers, data, parent)
{
}
