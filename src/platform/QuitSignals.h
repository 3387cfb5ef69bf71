#pragma once

#include <QSocketNotifier>

// While it lives, SIGTERM and SIGINT end the event loop in good order instead of the process.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();

private:
    QSocketNotifier notifier{QSocketNotifier::Read};
};
