/*
 * Presents a playlist as a flat list for item views. The playlist's signals before and after a
 * change drive the matching begin and end calls of the model, so views learn of row changes in the
 * order Qt requires. Text comes from the setData cache first and otherwise from the entry's URL.
 * Insertions, removals and changes empty that cache, since its keys hold row numbers.
 */
#include "playback/MP4PlayListModel.h"

#include <QFileInfo>
#include <QMediaPlaylist>
#include <QUrl>

MP4PlayListModel::MP4PlayListModel(QObject* parent) : QAbstractItemModel(parent) {}

int MP4PlayListModel::rowCount(const QModelIndex& parent) const
{
    // Entries have no children, so a valid parent has no rows; a deleted playlist nulls the
    // pointer and counts as empty.
    return m_playlist != nullptr && !parent.isValid() ? m_playlist->mediaCount() : 0;
}

int MP4PlayListModel::columnCount(const QModelIndex& parent) const
{
    return !parent.isValid() ? 1 : 0;
}

QModelIndex MP4PlayListModel::index(int row, int column, const QModelIndex& parent) const
{
    return m_playlist != nullptr && !parent.isValid() && row >= 0 && row < m_playlist->mediaCount() && column == 0
               ? createIndex(row, column)
               : QModelIndex();
}

QModelIndex MP4PlayListModel::parent(const QModelIndex&) const
{
    return QModelIndex();
}

QVariant MP4PlayListModel::data(const QModelIndex& index, int role) const
{
    // The index may come from before a change of the playlist: its row is checked again.
    if (!index.isValid() || role != Qt::DisplayRole || index.model() != this)
        return QVariant();
    const QVariant cached = m_data.value(index);
    // An invalid value stored by setData counts as absent, and the file name shows again.
    if (cached.isValid())
        return cached;
    if (index.column() != 0 || m_playlist == nullptr || index.row() >= m_playlist->mediaCount())
        return QVariant();
    const QUrl location = m_playlist->media(index.row()).request().url();
    // Decoded, so a path ending in my%20clip.mp4 shows as my clip.mp4.
    return QFileInfo(location.path(QUrl::FullyDecoded)).fileName();
}

bool MP4PlayListModel::setData(const QModelIndex& index, const QVariant& value, int)
{
    m_data[index] = value;
    emit dataChanged(index, index);
    return true;
}

QMediaPlaylist* MP4PlayListModel::playlist() const
{
    return m_playlist;
}

void MP4PlayListModel::setPlaylist(QMediaPlaylist* playlist)
{
    // Without this the former playlist would go on announcing row changes to a model that shows
    // another one.
    if (m_playlist != nullptr) {
        disconnect(m_playlist, &QMediaPlaylist::mediaAboutToBeInserted, this, &MP4PlayListModel::beginInsertItems);
        disconnect(m_playlist, &QMediaPlaylist::mediaInserted, this, &MP4PlayListModel::endInsertItems);
        disconnect(m_playlist, &QMediaPlaylist::mediaAboutToBeRemoved, this, &MP4PlayListModel::beginRemoveItems);
        disconnect(m_playlist, &QMediaPlaylist::mediaRemoved, this, &MP4PlayListModel::endRemoveItems);
        disconnect(m_playlist, &QMediaPlaylist::mediaChanged, this, &MP4PlayListModel::changeItems);
    }
    // The swap happens inside the reset, so views drop their indexes and read the new row count
    // afterwards.
    beginResetModel();
    m_playlist = playlist;
    if (m_playlist != nullptr) {
        connect(m_playlist, &QMediaPlaylist::mediaAboutToBeInserted, this, &MP4PlayListModel::beginInsertItems);
        connect(m_playlist, &QMediaPlaylist::mediaInserted, this, &MP4PlayListModel::endInsertItems);
        connect(m_playlist, &QMediaPlaylist::mediaAboutToBeRemoved, this, &MP4PlayListModel::beginRemoveItems);
        connect(m_playlist, &QMediaPlaylist::mediaRemoved, this, &MP4PlayListModel::endRemoveItems);
        connect(m_playlist, &QMediaPlaylist::mediaChanged, this, &MP4PlayListModel::changeItems);
    }
    endResetModel();
}

void MP4PlayListModel::beginInsertItems(int start, int end)
{
    m_data.clear();
    beginInsertRows(QModelIndex(), start, end);
}

void MP4PlayListModel::endInsertItems()
{
    endInsertRows();
}

void MP4PlayListModel::beginRemoveItems(int start, int end)
{
    // After row 1 goes, the old row 2 takes its place and would show text cached for the removed
    // entry.
    m_data.clear();
    beginRemoveRows(QModelIndex(), start, end);
}

void MP4PlayListModel::endRemoveItems()
{
    endRemoveRows();
}

void MP4PlayListModel::changeItems(int start, int end)
{
    m_data.clear();
    // The row count is unchanged, and both ends are included: 2 to 4 covers three entries.
    emit dataChanged(index(start, 0), index(end, 0));
}
