#pragma once
// A one-column list model over a media playlist (not owned) that shows each entry's file name.
// Values set through setData are kept in a cache by index until the playlist's entries change.
#include <QAbstractItemModel>
#include <QMediaPlaylist>
#include <QMap>
#include <QModelIndex>
#include <QPointer>
#include <QVariant>

class MP4PlayListModel : public QAbstractItemModel {
    Q_OBJECT
public:
    explicit MP4PlayListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::DisplayRole) override;

    QMediaPlaylist* playlist() const;
    void setPlaylist(QMediaPlaylist* playlist);

private slots:
    void beginInsertItems(int start, int end);
    void endInsertItems();
    void beginRemoveItems(int start, int end);
    void endRemoveItems();
    void changeItems(int start, int end);

private:
    QPointer<QMediaPlaylist> m_playlist;  // not owned
    QMap<QModelIndex, QVariant> m_data;    // values set through setData
};
