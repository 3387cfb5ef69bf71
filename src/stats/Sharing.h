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

public:
    explicit Sharing(ShareSheet &shareSheet);

public slots:
    void shareContent(QQuickItem *panel);

private:
    void onSnapped();

    ShareSheet &shareSheet;
    QSharedPointer<QQuickItemGrabResult> snap; // under way until the next frame
};
