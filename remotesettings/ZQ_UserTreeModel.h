#pragma once
// An editable model of camera users for Qt's views: rows with text columns, read from indented
// text in the toolkit's format (one row per line, children indented by spaces, columns separated
// by tabs). The program's resource bundle carries such a text, ":/default.txt" (the three roles
// with one user each). It is the toolkit's tree model under its own name: the same rows, the same
// parser and the same checked structural changes, which tell the views only of what changes.
//
// User-interface thread only.
#include <QStringList>

#include "widgets/TreeModel.h"

class ZQ_UserTreeModel : public TreeModel {
    Q_OBJECT
public:
    ZQ_UserTreeModel(const QStringList& headers, const QString& data, QObject* parent = nullptr);
};
