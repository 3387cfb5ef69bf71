#pragma once

#include <QObject>

// What the operating system does to the app.
class Lifecycle : public QObject
{
    Q_OBJECT

public:
    // Begins reporting, with the launch that is under way.
    void watch();

signals:
    void invoked();

    // The app is about to end or be suspended. Work left for later may never be done.
    void leaving();
};
