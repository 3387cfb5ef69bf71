/*
 * Offers the delegates of one kind of clip as a list model in which a row is a seat that clips
 * take in turn. Scrolling and rebuilding share assign, which leaves matching seats alone, hands
 * the spare ones to new clips and adds a seat when none is spare. Rows are never removed.
 */
#include "browse/ClipPool.h"

ClipPool::ClipPool(ListClip::Kind kind)
    : kind(kind)
{
}

int ClipPool::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(seats.size());
}

QVariant ClipPool::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Seat &seat = seats[index.row()];
    switch (role) {
    case ClipYRole:
        return seat.clip.y;
    case ClipHeightRole:
        return seat.clip.height;
    case ContentRole:
        return seat.clip.content;
    case InUseRole:
        return seat.inUse;
    default:
        return {};
    }
}

QHash<int, QByteArray> ClipPool::roleNames() const
{
    return {{ClipYRole, "clipY"},
            {ClipHeightRole, "clipHeight"},
            {ContentRole, "content"},
            {InUseRole, "inUse"}};
}

void ClipPool::scrollTo(const QList<ListClip> &nearWindow)
{
    assign(nearWindow, false);
}

void ClipPool::replaceWith(const QList<ListClip> &nearWindow)
{
    assign(nearWindow, true);
}

void ClipPool::assign(const QList<ListClip> &nearWindow, bool rebuilt)
{
    QList<ListClip> waiting = nearWindow;
    waiting.removeIf([this](const ListClip &clip) { return clip.kind != kind; });

    // A delegate stays in its place where it can, which also keeps its thumbnail from blinking.
    QList<qsizetype> spareRows;
    for (qsizetype row = 0; row < seats.size(); ++row) {
        // Clips are matched by their y. With seats at 0, 100 and 200 and clips at 100, 200 and
        // 300, rows 1 and 2 stay and row 0 goes to the clip at 300.
        const auto clip = std::ranges::find(waiting, seats[row].clip.y, &ListClip::y);
        // A hidden seat is spare even where its y matches, because it has to be filled to show
        // again.
        if (clip == waiting.end() || !seats[row].inUse) {
            spareRows.append(row);
            continue;
        }
        // After a rebuild, the same y may hold other content.
        if (rebuilt)
            fill(row, *clip);
        waiting.erase(clip);
    }

    for (const ListClip &clip : std::as_const(waiting))
        fill(spareRows.isEmpty() ? seats.size() : spareRows.takeFirst(), clip);

    if (!rebuilt)
        return;
    for (const qsizetype row : std::as_const(spareRows)) {
        // Signals only for seats that were in use until now.
        if (std::exchange(seats[row].inUse, false))
            emit dataChanged(index(int(row)), index(int(row)), {InUseRole});
    }
}

// A row equal to the number of seats adds one.
void ClipPool::fill(qsizetype row, const ListClip &clip)
{
    if (row < seats.size()) {
        seats[row] = {clip, true};
        emit dataChanged(index(int(row)), index(int(row)));
        return;
    }
    beginInsertRows({}, int(row), int(row));
    seats.append({clip, true});
    endInsertRows();
    emit grew();
}
