#pragma once

#include <QElapsedTimer>
#include <QVariantAnimation>

// Moves content up and down behind a window: with the finger, on after a fling, and back from
// beyond the ends. Unlike Flickable it takes no events, so the click that ends a drag survives.
class KineticScroller : public QObject
{
    Q_OBJECT

public:
    struct Settings {
        qreal windowHeight;
        qreal holdArea; // how far the finger travels before the content follows
        int durationMs; // of a glide to a set position
    };

    explicit KineticScroller(Settings settings);

    // How far the content is scrolled from its top; beyond the range while it rubber-bands.
    qreal offset() const { return currentOffset; }
    qreal range() const { return scrollRange; }
    qreal percentage() const;
    bool isMoving() const;

    // For new content: stops, goes as near to the offset as the range allows, and says moved().
    void reset(qreal contentHeight, qreal offset);

    void glideBy(qreal distance);

    // The first call after a fling begins a gesture; the later ones move the content.
    void drag(qreal fingerY);

    // Ends the gesture, if there is one.
    void fling();

signals:
    void moved();

private:
    struct Sample {
        qreal fingerY;
        qint64 timeMs;
    };

    struct Gesture {
        qreal fingerStart;
        qreal offsetStart;
        bool following = false;
        QList<Sample> recent = {};
    };

    qreal inRange(qreal offset) const;
    qreal releaseSpeed();
    void forgetOldSamples();
    void coast(qreal speed);
    void animateTo(qreal offset, int durationMs);
    void onAnimated(qreal offset);
    void setOffset(qreal offset);

    Settings settings;
    qreal currentOffset = 0;
    qreal scrollRange = 0;
    std::optional<Gesture> gesture;
    QElapsedTimer clock;
    QVariantAnimation animation;
};
