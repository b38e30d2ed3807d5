#pragma once

#include <QWidget>

// An empty window for a camera's SD-card recordings: the playback page plays them, so nothing
// creates it yet.
class ZQ_SDVideoManagerWnd : public QWidget {
    Q_OBJECT
public:
    explicit ZQ_SDVideoManagerWnd(QWidget* parent = nullptr);
    ~ZQ_SDVideoManagerWnd() override;
};
