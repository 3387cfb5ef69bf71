#include "stats/Sharing.h"

#include "platform/ShareSheet.h"

namespace {

// The clip at its own scale, wherever it stands.
QSharedPointer<QQuickItemGrabResult> snapClip(QQuickItem &clip)
{
    return clip.grabToImage(clip.size().toSize());
}

} // namespace

Sharing::Sharing(ShareSheet &shareSheet)
    : shareSheet(shareSheet)
{
}

void Sharing::shareContent(QQuickItem *panel)
{
    if (snap || !shareSheet.isSupported())
        return;
    snap = snapClip(*panel);
    emit snappingChanged();
    // Queued, since the handler lets go of the sender.
    if (snap)
        connect(snap.get(), &QQuickItemGrabResult::ready, this, &Sharing::onSnapped,
                Qt::QueuedConnection);
}

void Sharing::onSnapped()
{
    const QImage picture = std::exchange(snap, {})->image();
    emit snappingChanged();
    shareSheet.share({"This is a subject!", "I'm sharing this!", false, picture, {800, 800}});
}
