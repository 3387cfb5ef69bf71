#include "platform/QuitSignals.h"

#include <QGuiApplication>
#include <QSocketNotifier>

#include <csignal>
#include <sys/eventfd.h>
#include <unistd.h>

namespace {

// A signal handler has no other way to reach the event loop.
volatile std::sig_atomic_t wakeUpDescriptor = -1;

void wakeUp(int)
{
    eventfd_write(wakeUpDescriptor, 1);
}

void handleQuitSignals(void (*handler)(int))
{
    for (const int number : {SIGTERM, SIGINT})
        std::signal(number, handler);
    // Under nohup the app is meant to outlive its terminal.
    if (std::signal(SIGHUP, handler) == SIG_IGN)
        std::signal(SIGHUP, SIG_IGN);
}

} // namespace

QuitSignals::QuitSignals()
{
    wakeUpDescriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    handleQuitSignals(wakeUp);
}

QuitSignals::~QuitSignals()
{
    // The app is on its way out; a repeated signal must not turn that into a failure.
    handleQuitSignals(SIG_IGN);
    close(wakeUpDescriptor);
}

int QuitSignals::exec() const
{
    QSocketNotifier notifier(wakeUpDescriptor, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    return QGuiApplication::exec();
}
