/*
 * Loads the QML stage, with the app and the desktop services as its initial properties, and fits
 * the window to the screen before showing it. The first swapped frame then sets off startApp, so
 * slow start-up work does not delay the window.
 */
#include "app/StageWindow.h"

#include "app/ChecklistApp.h"

#include <QFontDatabase>
#include <QIcon>
#include <QQmlExtensionPlugin>
#include <QQuickWindow>
#include <QScreen>

#include <future>

// Links in the static QML plugin, which nothing else in the code refers to.
Q_IMPORT_QML_PLUGIN(BrumdexPlugin)

namespace {

// Drawn on a graphics card, icons and stars have jagged edges without multisampling.
void smoothEdges(QWindow &window)
{
    // The format counts when the native window is created, so this has to come before show().
    QSurfaceFormat format = window.requestedFormat();
    format.setSamples(4);
    window.setFormat(format);
}

void fitToScreen(QWindow &window)
{
    constexpr QMargins roomForFrame(8, 40, 8, 8);
    // Only ever shrinks. With 1366 by 728 available, the room is 1350 by 680, and a window of 770
    // by 1024 becomes 511 by 680.
    const QSize room = window.screen()->availableSize().shrunkBy(roomForFrame);
    window.resize(window.size().scaled(room.boundedTo(window.size()), Qt::KeepAspectRatio));
}

} // namespace

StageWindow::StageWindow(ChecklistApp &app, DesktopServices &desktop)
{
    // Reading the system's fonts and the first picture takes a while; do it while the QML loads.
    const auto fonts = std::async(std::launch::async, [] { QFontDatabase::families(); });
    // Loaded as a QImage, since a QPixmap belongs to the GUI thread; it is converted there below.
    auto icon = std::async(std::launch::async, [] { return QImage(":/data/icon/brumdex.png"); });

    engine.addImportPath("qrc:/");
    engine.setInitialProperties(
        {{"app", QVariant::fromValue(&app)}, {"desktop", QVariant::fromValue(&desktop)}});
    engine.load(QUrl("qrc:/Brumdex/app/Main.qml"));
    if (!window())
        return;
    // Queued, so that startApp runs from the event loop and not inside the swap.
    QObject::connect(window(), &QQuickWindow::frameSwapped, &app, &ChecklistApp::startApp,
                     Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
    smoothEdges(*window());
    fitToScreen(*window());
    window()->setIcon(QPixmap::fromImage(icon.get()));
    window()->show();
}

QQuickWindow *StageWindow::window() const
{
    return qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
}
