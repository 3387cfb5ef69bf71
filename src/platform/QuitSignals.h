#pragma once

// While it lives, SIGTERM and SIGINT end the event loop in good order instead of the process.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();

    // Runs the application's event loop. A signal that came earlier ends it at once.
    int exec() const;
};
