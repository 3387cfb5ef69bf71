#pragma once

#include "platform/DoubleTapFilter.h"

#include <QQmlApplicationEngine>

class ChecklistApp;
class DesktopServices;
class QQuickWindow;

// Shows the stage in a window, and starts the app once the first frame is up.
class StageWindow
{
public:
    StageWindow(ChecklistApp &app, DesktopServices &desktop);

    // Null when the stage could not be loaded; the engine has said why.
    QQuickWindow *window() const;

private:
    DoubleTapFilter doubleTaps;
    QQmlApplicationEngine engine;
};
