/*
 * Plays random input against the whole application and checks that marks survive it. All choices
 * come from one seeded generator, so the same seed draws the same sequence. Each round starts with
 * the server's answers held back, plays on while they arrive, suspends, and then restarts to
 * compare the saved marks.
 */
#include "support/RunningApp.h"

#include <QRandomGenerator>

namespace {

// A variable that is set but holds no number counts as 0, not as the fallback.
int fromEnvironment(const char *name, int fallback)
{
    return qEnvironmentVariableIsSet(name) ? qEnvironmentVariableIntValue(name) : fallback;
}

void doSomething(RunningApp &app, QRandomGenerator &dice)
{
    const auto somewhere = [&] { return QPointF(dice.bounded(770), dice.bounded(1024)); };
    // One roll picks the action. Rolls below 40 without an open photo fall through to the random
    // tap, which then takes 60 of 100 rolls.
    const int choice = dice.bounded(100);
    app.byFinger = dice.bounded(2);
    if (choice < 40 && app.shows("largePhoto")) {
        // Left to chance, few taps would ever change a mark.
        const QString button = QStringList{"ownIt", "wantIt", "plusQuan", "minQuan"}[choice % 4];
        // The quantity buttons are hidden while there is no copy, and owning the figure brings
        // them back.
        app.tap(app.shows(button) ? button : "ownIt");
    } else if (choice < 60) {
        app.tapAt(somewhere());
    } else if (choice < 68) {
        app.tapAt({50, 50}); // the menu leads everywhere else
    } else if (choice < 85) {
        QPointF point = somewhere();
        app.press(point);
        // One to three moves. The point is updated on the way, so that the release happens where
        // the last move ended.
        for (int moves = dice.bounded(1, 4); moves > 0; --moves)
            app.moveTo(point = somewhere());
        app.release(point);
    } else if (choice < 90) {
        app.wheel(somewhere(), dice.bounded(-2000, 2000));
    } else {
        constexpr Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Down, Qt::Key_Tab,
                                    Qt::Key_5};
        app.key(keys[dice.bounded(int(std::size(keys)))]);
    }
    app.waitForFrame();
}

// Leaves out names and pictures, which the server's catalogue may change. Only the marks have to
// stay the same.
QStringList marksOf(const TrainEntries &entries)
{
    QStringList marks;
    for (const TrainEntry &entry : entries)
        marks.append(QString("%1 %2 %3").arg(entry.own).arg(entry.want).arg(entry.quanity));
    return marks;
}

} // namespace

// Random taps, drags and keys. MONKEY_ROUNDS and MONKEY_SEED make it a longer or another run.
class MonkeyTest : public QObject
{
    Q_OBJECT

private slots:
    void nothingBreaksAndNothingIsLost()
    {
        QRandomGenerator dice(fromEnvironment("MONKEY_SEED", 1));
        RunningApp app;
        app.settings.adUnits = {"banner", "interstitial"};
        const auto play = [&](int steps) {
            for (int i = 0; i < steps; ++i)
                doSomething(app, dice);
        };

        for (int round = fromEnvironment("MONKEY_ROUNDS", 2); round > 0; --round) {
            const TrainEntries before = app.stored();
            // Both answers are held, so the first steps hit an application that is still loading.
            app.server.hold(cataloguePath);
            app.server.hold(rarityPath);
            app.launch();
            play(10);
            app.server.release(cataloguePath);
            play(40);
            // While the rarity table is outstanding, nothing may be written over the stored marks.
            // The first round has nothing stored yet and skips this.
            QVERIFY(before.isEmpty() || app.stored() == before);
            app.server.release(rarityPath);
            play(450);
            app.waitUntilRestored();
            app.suspend();

            const QStringList saved = marksOf(app.stored());
            // A start and a suspend without input must write back the same marks.
            app.start();
            app.suspend();
            QCOMPARE(marksOf(app.stored()), saved);
        }
        // Guards against an empty success: the run must have marked at least one figure.
        QVERIFY(app.takeHits().contains("Hit Own"));
    }
};

QTEST_MAIN(MonkeyTest)
#include "tst_monkey.moc"
