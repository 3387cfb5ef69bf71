#pragma once

#include <QQuickItem>
#include <QQuickItemGrabResult>

class ShareSheet;

// Shares a picture of the statistics panel.
class Sharing : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by ChecklistApp")
    Q_PROPERTY(bool snapping READ isSnapping NOTIFY snappingChanged)

public:
    explicit Sharing(ShareSheet &shareSheet);

    // The panel must be visible while its picture is taken, though not on the stage.
    bool isSnapping() const { return !snap.isNull(); }

public slots:
    void shareContent(QQuickItem *panel);

signals:
    void snappingChanged();

private:
    void onSnapped();

    ShareSheet &shareSheet;
    QSharedPointer<QQuickItemGrabResult> snap; // under way until the next frame
};
