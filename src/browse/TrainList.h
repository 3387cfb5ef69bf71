#pragma once

#include "browse/ClipPool.h"
#include "browse/ListScrolling.h"
#include "browse/Rows.h"
#include "browse/ViewKind.h"

// The list now showing. It holds every card and row as a value and draws those near the window.
class TrainList : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(ListScrolling *scrolling READ scrolling CONSTANT)
    Q_PROPERTY(ClipPool *cards READ cards CONSTANT)
    Q_PROPERTY(ClipPool *figures READ figures CONSTANT)
    Q_PROPERTY(ClipPool *threePacks READ threePacks CONSTANT)
    Q_PROPERTY(ClipPool *multiPacks READ multiPacks CONSTANT)

public:
    TrainList();

    // The screen keeps the old list until present(), so that a rebuild does not flicker.
    void removeThem();
    void add(ListClip::Kind kind, int height, QVariant content);
    void present();

    const QList<ListClip> &clips() const { return listClips; }
    ListScrolling *scrolling() { return &listScrolling; }
    ClipPool *cards() { return &cardPool; }
    ClipPool *figures() { return &figurePool; }
    ClipPool *threePacks() { return &threePackPool; }
    ClipPool *multiPacks() { return &multiPackPool; }

    ViewKind typeToRemove = ViewKind::All; // which list this is

signals:
    // Raised by the clips, also for the click that ends a drag.
    void expandClicked(const QString &segmentName);
    void figureClicked(const FigureRow &row);
    void threePackMemberClicked(const FigureRow &member);
    void multiPackMemberClicked(const FigureRow &member);

private:
    void drawNearWindow();

    QList<ListClip> listClips; // top to bottom
    int startY = ListScrolling::MASK_TOP; // of the next clip
    bool rebuilt = false; // since the clips were last drawn
    ListScrolling listScrolling;
    ClipPool cardPool{ListClip::Kind::TrainCard};
    ClipPool figurePool{ListClip::Kind::TrainID};
    ClipPool threePackPool{ListClip::Kind::ThreePack};
    ClipPool multiPackPool{ListClip::Kind::MultiPack};
};
