/*
 * Runs the app from the command line to the exit status, which also tells whether the last save
 * worked.
 */
#include "app/ChecklistApp.h"
#include "app/StageWindow.h"
#include "platform/QuitSignals.h"
#include "platform/StorageLock.h"

#include <QGuiApplication>

int main(int argc, char **argv)
{
    const QuitSignals quitSignals;
    qSetMessagePattern("%{message}");
    const Settings settings = readSettings(argc, argv);

    // Taken before the app opens the collection. Being declared earlier, the lock is also released
    // after the app is destroyed.
    const StorageLock lock(settings.storageFolder);
    if (!lock.problem().isEmpty()) {
        qCritical().noquote() << "brumdex:" << lock.problem();
        return EXIT_FAILURE;
    }

    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationDisplayName("Brumdex");
    QGuiApplication::setDesktopFileName("brumdex");

    DesktopServices desktop(settings.desktopSetup());
    ChecklistApp app(settings, desktop.services());
    const StageWindow stage(app, desktop);
    if (!stage.window())
        return EXIT_FAILURE;

    const int status = quitSignals.exec();
    // Asked once the event loop has ended, so that a save made on leaving counts too.
    if (app.store()->lastSaveFailed()) {
        qCritical().noquote() << "brumdex: Your collection could not be saved in"
                              << settings.storageFolder;
        return EXIT_FAILURE;
    }
    return status;
}
