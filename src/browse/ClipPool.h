#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// A card or row in its place in the list.
struct ListClip {
    enum class Kind { TrainCard, TrainID, ThreePack, MultiPack };

    Kind kind = Kind::TrainID;
    int y = 0;
    int height = 0; // up to the next clip
    QVariant content; // a WaveCard, FigureRow or PackRow
};

// The few delegates that draw one kind of clip. They are handed from clip to clip as the list
// scrolls or is rebuilt, so neither makes new items once the pool has grown to fill the window.
class ClipPool : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by TrainList")
    Q_PROPERTY(bool grown READ hasGrown NOTIFY grew)

public:
    enum Role { ClipYRole = Qt::UserRole, ClipHeightRole, ContentRole, InUseRole };

    explicit ClipPool(ListClip::Kind kind);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Whether a clip of this kind has ever been drawn.
    bool hasGrown() const { return !seats.isEmpty(); }

    // Gives a delegate to each clip of the pool's kind. The other delegates stay as they are,
    // out of sight: one of them may be under the finger, and hiding it would end the drag.
    void scrollTo(const QList<ListClip> &nearWindow);

    // The same for a list that was built anew; the other delegates are hidden.
    void replaceWith(const QList<ListClip> &nearWindow);

signals:
    void grew();

private:
    struct Seat {
        ListClip clip;
        bool inUse;
    };

    void assign(const QList<ListClip> &nearWindow, bool rebuilt);
    void fill(qsizetype row, const ListClip &clip);

    ListClip::Kind kind;
    QList<Seat> seats;
};
