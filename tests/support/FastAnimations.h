/*
 * Drives Qt's animations from a timer and a clock of its own, from construction to destruction,
 * and reports ten times the real time.
 */
#pragma once

#include <QAnimationDriver>
#include <QElapsedTimer>
#include <QTimer>

// While it lives, all animations run at ten times their speed.
class FastAnimations : public QAnimationDriver
{
public:
    FastAnimations()
    {
        ticks.callOnTimeout(this, &QAnimationDriver::advance);
        connect(this, &QAnimationDriver::started, this, [this] {
            clock.start();
            ticks.start(4);
        });
        connect(this, &QAnimationDriver::stopped, &ticks, &QTimer::stop);
        install();
    }

    ~FastAnimations() override { uninstall(); }

    // A tick of 4 ms thus moves the animations on by about 40 ms.
    qint64 elapsed() const override { return isRunning() ? 10 * clock.elapsed() : 0; }

private:
    QTimer ticks;
    QElapsedTimer clock;
};
