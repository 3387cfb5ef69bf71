#pragma once

// While it lives, SIGTERM, SIGINT and SIGHUP end the event loop in good order, not the process.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();

    // Runs the application's event loop. A signal that came earlier ends it at once.
    int exec() const;
};
