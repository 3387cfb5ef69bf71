#pragma once

#include "platform/KineticScroller.h"

#include <QPointF>
#include <QtQml/qqmlregistration.h>

// Feeds the list's scroller from the pointer, and tells a tap from a drag.
class ListScrolling : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by TrainList")
    Q_PROPERTY(qreal offset READ offset NOTIFY moved)
    Q_PROPERTY(qreal range READ range NOTIFY moved)
    Q_PROPERTY(qreal globalYPerc READ globalYPerc NOTIFY moved)

public:
    // The list window on the stage; Theme.qml lays the stage out to match.
    static constexpr int MASK_TOP = 100;
    static constexpr int MASK_HEIGHT = 640;

    ListScrolling();

    // The last step of every build: shows the new list from its top, or where the old one was.
    void createScrolling(int contentHeight);

    qreal offset() const { return _scroller.offset(); }
    qreal range() const { return _scroller.range(); }
    qreal globalYPerc() const { return _scroller.percentage(); }
    bool isMoving() const { return _scroller.isMoving(); }

    // Whether the current or last touch counts as a tap.
    bool wasTap() const { return canShow; }

    bool shiftY = true; // the next list shows from its top

public slots:
    void onTouchDown(QPointF stagePoint);
    void onTouchMove(QPointF stagePoint);
    void onTouchUp();
    void onWheel(qreal distance);

signals:
    void moved();

private:
    KineticScroller _scroller;
    bool _mouseOver = false; // a touch that began on the list is in progress
    bool noPop = true; // the next move is the touch's first
    QPointF origPos; // of that first move
    bool canShow = false;
};
