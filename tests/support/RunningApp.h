#pragma once

#include "app/ChecklistApp.h"
#include "app/StageWindow.h"
#include "support/FastAnimations.h"
#include "support/Recorders.h"
#include "support/StageDriver.h"
#include "support/TestServer.h"

#include <QTemporaryDir>
#include <QTest>

// The real app on its real stage, with a storage folder and an app server of its own.
// Any warning, QML's included, fails the test.
class RunningApp : public StageDriver
{
public:
    RunningApp();

    // Both end an earlier run first. start() waits for the first list.
    void launch();
    void start();
    void waitUntilRestored();

    QString inStorage(const QString &file) const { return folder.filePath(file); }

    // Runs a statement on the database file, and gives the first column.
    QStringList sql(const QString &statement, const QVariantList &values = {}) const;
    void store(const TrainEntries &entries, const QString &region = "true") const;
    TrainEntries stored() const;
    QString storedMarks(int id) const; // per entry, as in "own want 2|- - 0"

    // The analytics hits since the last call: a screen's name, or "category|action|label|value".
    QStringList takeHits();

    void suspend();
    void showWave(const QString &segmentName);
    QStringList listedNames() const;
    QString pictureOn(const QString &clip) const; // its file name, once it has loaded
    qreal scrolled() const { return -part("bigScroller").y(); }
    void waitForListToRest() const;

    ChecklistApp &checklist() const { return run->app; }

    TestServer server;
    Settings settings;
    DeviceRecorder device;
    NotificationRecorder notifications;
    std::function<void(Services &)> replaceServices = [](Services &) {};

private:
    struct Run {
        explicit Run(RunningApp &fixture);

        DesktopServices desktop;
        ChecklistApp app;
        StageWindow stage;
        bool restored = false;
    };

    Services servicesWith(DesktopServices &desktop);

    QTemporaryDir folder;
    FastAnimations animations;
    qsizetype hitsTaken = 0;
    std::unique_ptr<Run> run;
};

// The built-in catalogue, with the figures of these ids owned that many times.
TrainEntries owning(const QMap<int, int> &quantities);

// A master catalogue with these rows.
QByteArray asXml(const TrainEntries &rows);
