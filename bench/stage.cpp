// Uses the real stage with real input events, and prints what it measures as JSON.
// It takes the app's options; bench/run starts it.

#include "app/ChecklistApp.h"
#include "app/StageWindow.h"
#include "support/FastAnimations.h"
#include "support/StageDriver.h"
#include "support/TestServer.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QRegularExpression>

#include <ctime>

namespace {

// Figures are tapped and the wheel is turned at this window point, so it has to stay over the
// list.
constexpr QPointF inList(150, 170);

// A tap on one of these builds its list at once, while the asking entries first open a dialogue
// that has to be answered. timedChoice tells the two apart.
const QStringList plainEntries{"showAll",        "showOwned", "showNotOwned", "showWanted",
                               "showDuplicates", "filtThree", "filtSpecial",  "filtMulti"};
const QStringList askingEntries{"showBagNum", "showChar", "showSeries", "showRarity"};

// Milliseconds with their fraction: 2 s and 500000000 ns give 2500.
double clockMs(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// The kernel states these fields in kB, so 204800 comes back as 200. A field that is not found
// gives 0, not an error.
double memoryMb(const QString &field)
{
    const QString status = contentsOf("/proc/self/status");
    return QRegularExpression(field + R"(:\s*(\d+))").match(status).captured(1).toDouble() / 1024;
}

class Bench : StageDriver
{
public:
    Bench(ChecklistApp &app, QQuickWindow *stageWindow)
        : app(app)
        , scrolling(*app.list()->scrolling())
    {
        // The window is a member of the base class, so the initialiser list cannot set it.
        window = stageWindow;
    }

    // The order matters. marksAndClosings leaves the not-owned list on the stage, and flingFrames
    // flings whatever list it finds there.
    QVariantMap run()
    {
        part("topTrainsGraph");
        window->requestActivate();
        waitFor([this] { return window->isActive(); }, "the focus");
        results["listChangeMs"] = listChanges();
        marksAndClosings();
        results["flingFrameMs"] = flingFrames();
        scrollThroughEveryList();
        // VmHWM is the highest use so far and does not fall again. It is read before and after the
        // rebuilds, so that the difference shows what they added.
        results["peakMb"] = memoryMb("VmHWM");
        rebuild(1000);
        results["peakAfterRebuildsMb"] = memoryMb("VmHWM");
        return results;
    }

private:
    // Listens before the input is sent, so that a frame swapped during input() is caught too. In
    // that case end is already set, and the loop is not entered to wait for another frame. The
    // loop is also the context of the connection, which therefore ends on return.
    double msToNextFrame(const std::function<void()> &input)
    {
        QEventLoop loop;
        double end = 0;
        QObject::connect(window, &QQuickWindow::frameSwapped, &loop, [&] {
            end = clockMs(CLOCK_MONOTONIC);
            loop.quit();
        });
        const double start = clockMs(CLOCK_MONOTONIC);
        input();
        if (end == 0)
            loop.exec();
        return end - start;
    }

    // The frame that shows the press is let through first, so the time covers the release alone.
    double timedTap(QPointF point)
    {
        press(point);
        waitForFrame();
        return msToNextFrame([&] { release(point); });
    }

    // Opening the panel or the dialogue is left out of the time: the clock starts at the tap on
    // the entry, or at the Return that accepts the dialogue.
    double timedChoice(const QString &entry)
    {
        if (askingEntries.contains(entry)) {
            choose(entry);
            type(entry == "showBagNum" ? "5" : "");
            waitForFrame();
            return msToNextFrame([this] { key(Qt::Key_Return); });
        }
        openPanel();
        const double ms = timedTap(centre(entry));
        // Waited for after the time is taken, so that the next choice does not meet a panel that
        // is still closing.
        waitFor([this] { return !shows("blackBack"); }, "the panel to close");
        return ms;
    }

    QVariantMap listChanges()
    {
        const FastAnimations animations;
        QHash<QString, QVariantList> samples;
        for (int round = 0; round < 9; ++round) {
            for (const QString &entry : plainEntries + askingEntries)
                samples[entry].append(timedChoice(entry));
            // The round's last entry leaves a list filtered by rarity, so the full list is brought
            // back before the wave is expanded.
            choose("showAll");
            samples["expand"].append(timedTap(centre("1_2015/expand")));
        }
        QVariantMap byChange;
        for (const auto &[change, times] : samples.asKeyValueRange())
            byChange[change] = times;
        return byChange;
    }

    // In each round the detail screen is opened untimed, then the mark and the tap that closes the
    // screen are timed.
    void marksAndClosings()
    {
        const FastAnimations animations;
        choose("showNotOwned");
        QVariantList marks;
        QVariantList closings;
        for (int round = 0; round < 21; ++round) {
            tapAt(inList);
            marks.append(timedTap(centre("wantIt")));
            closings.append(timedTap({20, 20}));
        }
        results["markMs"] = marks;
        results["closeDetailMs"] = closings;
    }

    // A frame costs the work done since the one before, and the whole time of drawing it.
    QVariantList flingFrames()
    {
        QVariantList samples;
        double cpuAtSwap = 0;
        double frameStart = 0;
        const QObject listener;
        QObject::connect(window, &QQuickWindow::afterAnimating, &listener, [&] {
            // Moves the start back by the CPU time used since the last swap, which leaves idle
            // waiting out. With 3 ms used and the clock at 1000, the frame starts at 997; a swap
            // at 1005 then gives a sample of 8.
            frameStart = clockMs(CLOCK_MONOTONIC) - (clockMs(CLOCK_THREAD_CPUTIME_ID) - cpuAtSwap);
        });
        // With the listener as context, both lambdas run in this thread. They have to, as the CPU
        // clock counts the calling thread only.
        QObject::connect(window, &QQuickWindow::frameSwapped, &listener, [&] {
            samples.append(clockMs(CLOCK_MONOTONIC) - frameStart);
            cpuAtSwap = clockMs(CLOCK_THREAD_CPUTIME_ID);
        });
        // Starts the count here, so that work done before the flings is not charged to the first
        // frame.
        cpuAtSwap = clockMs(CLOCK_THREAD_CPUTIME_ID);
        for (int fling = 0; fling < 8; ++fling) {
            press({400, 700});
            // Five moves of 100 pixels, one to a frame, so that the list is still in motion at the
            // release. Frames of the drag and of the coasting are both sampled.
            for (int y = 600; y >= 200; y -= 100) {
                moveTo({400, qreal(y)});
                waitForFrame();
            }
            release({400, 200});
            while (scrolling.isMoving())
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
        return samples;
    }

    void scrollThroughEveryList()
    {
        const FastAnimations animations;
        for (const QString &entry : plainEntries + askingEntries) {
            timedChoice(entry);
            // A window at a time; a far longer catalogue is only sampled.
            const int step = std::max(600, int(scrolling.range()) / 60);
            // A range of 30000 gives a step of 600, one of 120000 a step of 2000. A list that fits
            // the window has no range and gets no turn of the wheel.
            while (scrolling.offset() < scrolling.range()) {
                wheel(inList, -step);
                waitFor([this] { return !scrolling.isMoving(); }, "the list to rest");
            }
        }
    }

    // Calls the choices directly, without the panel. A thousand turns build each of the five lists
    // 200 times, and waiting for a frame lets each be drawn before the next replaces it.
    void rebuild(int times)
    {
        constexpr std::array choices{&FilterChoices::showByAll, &FilterChoices::showByNotOwn,
                                     &FilterChoices::showByThree, &FilterChoices::showByOwn,
                                     &FilterChoices::showBySpecial};
        for (int i = 0; i < times; ++i) {
            (app.choices()->*choices[i % choices.size()])();
            waitForFrame();
        }
    }

    ChecklistApp &app;
    const ListScrolling &scrolling;
    QVariantMap results;
};

} // namespace

int main(int argc, char **argv)
{
    // Comes before the QGuiApplication, because readSettings makes an application object of its
    // own and only one may exist at a time.
    Settings settings = readSettings(argc, argv);
    settings.imagesFolder = SOURCE_DIR "/data/images";
    const QGuiApplication application(argc, argv);
    DesktopServices desktop(settings.desktopSetup());
    ChecklistApp app(settings, desktop.services());
    const StageWindow stage(app, desktop);
    std::puts(QJsonDocument::fromVariant(Bench(app, stage.window()).run()).toJson().constData());
}
