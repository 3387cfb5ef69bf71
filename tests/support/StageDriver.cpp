/*
 * Finds parts of the stage by name and sends them real window events. Every lookup goes through
 * find(), and part() adds the waiting. Taps, moves and wheel turns take stage points, which
 * inWindow() converts just before the event is sent, so they stay right when the stage is scaled.
 * The byFinger switch is read at each event and should not change between a press and its release.
 */
#include "support/StageDriver.h"

#include <QSignalSpy>
#include <QTest>

namespace {

QQuickItem *findBelow(QQuickItem *parent, const QString &name)
{
    // Searches depth first and takes the first match. An invisible item hides everything below it.
    for (QQuickItem *child : parent->childItems()) {
        if (!child->isVisible())
            continue;
        if (QQuickItem *found = child->objectName() == name ? child : findBelow(child, name))
            return found;
    }
    return nullptr;
}

QPointingDevice *touchScreen()
{
    // One device serves the whole program, so press, move and release come from the same screen.
    static QPointingDevice *const device = QTest::createTouchDevice();
    return device;
}

} // namespace

void waitFor(const std::function<bool()> &condition, const QString &what)
{
    if (!QTest::qWaitFor(condition, 60'000))
        qFatal("Waited in vain for %s", qPrintable(what));
}

QQuickItem *StageDriver::find(const QString &path) const
{
    QQuickItem *item = window->contentItem();
    // Each name may lie at any depth below the one before. There is no going back: if the first
    // "largePhoto" has no "tName", a second one is not tried.
    for (const QString &name : path.split(u'/'))
        item = item ? findBelow(item, name) : nullptr;
    return item;
}

QQuickItem &StageDriver::part(const QString &path) const
{
    waitFor([&] { return shows(path); }, path);
    // No events run between the wait and this second search, so the part is still there.
    return *find(path);
}

QString StageDriver::text(const QString &path) const
{
    return part(path).property("text").toString();
}

QPointF StageDriver::centre(const QString &path) const
{
    const QQuickItem &item = part(path);
    waitForFrame(); // items are put in their places just before they are drawn
    return item.mapToItem(find("stage"), item.boundingRect().center());
}

void StageDriver::tap(const QString &path)
{
    tapAt(centre(path));
}

void StageDriver::tapAt(QPointF point)
{
    press(point);
    release(point);
}

void StageDriver::press(QPointF point)
{
    if (byFinger)
        QTest::touchEvent(window, touchScreen()).press(0, inWindow(point));
    else
        QTest::mousePress(window, Qt::LeftButton, {}, inWindow(point));
}

void StageDriver::moveTo(QPointF point)
{
    if (byFinger) {
        QTest::touchEvent(window, touchScreen()).move(0, inWindow(point));
        waitForFrame(); // Qt Quick delivers the moves of a finger once per frame
    } else {
        QTest::mouseMove(window, inWindow(point));
    }
}

void StageDriver::release(QPointF point)
{
    if (byFinger)
        QTest::touchEvent(window, touchScreen()).release(0, inWindow(point));
    else
        QTest::mouseRelease(window, Qt::LeftButton, {}, inWindow(point));
}

void StageDriver::wheel(QPointF point, int angle)
{
    const QPoint at = inWindow(point);
    // No pixel distance and no scroll phase, as from a plain mouse wheel; 120 is one notch, and a
    // positive angle turns away from the user.
    QWheelEvent event(at, window->mapToGlobal(at), {}, {0, angle}, {}, {}, Qt::NoScrollPhase,
                      false);
    QCoreApplication::sendEvent(window, &event);
}

void StageDriver::type(const QString &keys)
{
    // Suits Latin-1 text only, as other characters become 0.
    for (const QChar character : keys)
        QTest::keyClick(window, character.toLatin1());
}

void StageDriver::key(Qt::Key key)
{
    QTest::keyClick(window, key);
}

void StageDriver::openPanel()
{
    tap("mmmBeef");
    // Entries still move until the panel is fully open, and a tap could miss them.
    waitFor([this] { return part("hamburger").property("openness") == 1; }, "the panel to open");
}

void StageDriver::closePanel()
{
    tap("blackBack");
    waitForPanelToClose();
}

void StageDriver::choose(const QString &panelEntry)
{
    openPanel();
    tap(panelEntry);
    // For entries that close the panel themselves; with others this wait would end the program.
    waitForPanelToClose();
}

void StageDriver::closeDetail()
{
    // Called for its wait alone: the tap near the corner must not come before the photo is shown.
    part("largePhoto");
    tapAt({20, 20});
}

void StageDriver::waitForFrame() const
{
    // The spy comes before the request, so the frame cannot slip by, and update() is needed
    // because a scene at rest draws no frames.
    QSignalSpy frames(window, &QQuickWindow::frameSwapped);
    window->update();
    if (!frames.wait(30'000))
        qFatal("Waited in vain for a frame");
}

QPoint StageDriver::inWindow(QPointF point) const
{
    return part("stage").mapToScene(point).toPoint();
}

void StageDriver::waitForPanelToClose() const
{
    waitFor([this] { return !shows("blackBack"); }, "the panel to close");
}
