/*
 * Checks what the app does with its surrounding services: ads, usage reports, the share dialogue,
 * the rating prompt and notifications. Most tests start a RunningApp with a prepared collection,
 * operate it, and compare the reports that takeHits returns. Services are swapped through
 * replaceServices, which has to be set before the start. The rating prompt is also tested alone,
 * with a memory file carrying its state from launch to launch.
 */
#include "support/RunningApp.h"

#include <QClipboard>
#include <QGuiApplication>

#include <span>

namespace {

// Ids run from 1 to count, which leaves figure 0 unowned, and there is one copy of each.
TrainEntries owningFigures(int count)
{
    QMap<int, int> quantities;
    for (int id = 1; id <= count; ++id)
        quantities[id] = 1;
    return owning(quantities);
}

// Marks the first figure in the list of those not owned. Reports are dropped before the detail
// screen closes, so a caller's next takeHits begins with what closing it sets off.
void ownOneMore(RunningApp &app)
{
    app.choose("showNotOwned");
    app.tapAt({400, 160});
    app.tap("ownIt");
    app.takeHits();
    app.closeDetail();
}

// Waits until the dialogue has gone before it returns, so the next tap meets the app and not the
// dialogue. Whatever view was open stays open.
QImage sharedPicture(RunningApp &app)
{
    app.tap("shareMe");
    app.tap("copyButton");
    app.tap("closeButton");
    waitFor([&] { return !app.shows("sharedPicture"); }, "the dialogue to close");
    return QGuiApplication::clipboard()->image();
}

// Qt does not always smooth the edges of a very large glyph in quite the same way.
bool lookAlike(const QImage &one, const QImage &other)
{
    // Compares byte by byte: a difference of 31 passes and 32 fails. Pictures with different byte
    // counts are unequal from the start.
    return std::ranges::equal(std::span(one.constBits(), one.sizeInBytes()),
                              std::span(other.constBits(), other.sizeInBytes()),
                              [](int a, int b) { return std::abs(a - b) < 32; });
}

// Moves the date into the past, as if the waiting time had run out. The temporary QSettings writes
// the file when it is destroyed at the end of the statement, so a prompt created afterwards reads
// the new date.
void endTheDaysOfWaiting(const QString &ratePromptMemory)
{
    QSettings(ratePromptMemory, QSettings::IniFormat).setValue("notBefore", "2020-01-01");
}

// Reports that no interstitial is ready and fails the test if the app asks for one all the same.
class AdsThatNeverLoad : public PlaceholderAds
{
    using PlaceholderAds::PlaceholderAds;
    bool isInterstitialReady() const override { return false; }
    void showInterstitial() override { QFAIL("No interstitial is ready"); }
};

} // namespace

class ServicesTest : public QObject
{
    Q_OBJECT

private slots:
    void theMilestoneBringsTheInterstitial()
    {
        RunningApp app;
        app.settings.adUnits = {"banner", "interstitial"};
        // One figure short of 25, so the next one marked reaches the milestone.
        app.store(owningFigures(24));
        app.start();
        const QString received = "AdServed|AdMob|Android|1";
        QCOMPARE(app.takeHits().count(received), 2);
        // Leaves 16 pixels below the middle of the text, which must still end above the banner.
        QCOMPARE_LT(app.centre("TSeriesTxt").y() + 16, app.part("banner").y());

        ownOneMore(app);
        QVERIFY(app.shows("interstitial"));
        // The order counts: the photo closes first, then the interstitial is reported.
        QCOMPARE(app.takeHits(), QStringList({"Hide Photo", "AdServed|AdMob-Inter|Android|1"}));
        app.tap("closeButton");
        QTRY_VERIFY(!app.shows("interstitial"));
        app.waitForFrame();
        // One further banner report is expected once the interstitial has gone, not two as at the
        // start.
        QCOMPARE(app.takeHits(), QStringList{received});
    }

    void theMilestoneIsReportedWithNoAdReady()
    {
        // Declared before the app so that it is destroyed after it, for the app is handed a
        // pointer to it.
        AdsThatNeverLoad ads(true);
        RunningApp app;
        app.replaceServices = [&](Services &services) { services.ads = &ads; };
        app.store(owningFigures(49));
        app.start();
        ownOneMore(app);
        // The milestone is 50 here, and its report must come although there was nothing to show.
        QCOMPARE(app.takeHits().last(), "AdServed|AdMob-Inter|Android|1");
    }

    void theHiddenPanelIsSharedWhole()
    {
        RunningApp app;
        app.store(owningFigures(60));
        app.start();
        // Lets the longest bar reach its full width before the panel is left, since the picture is
        // checked at the end of that bar.
        QTRY_COMPARE(app.part("tplace1").width(), 420);
        app.choose("showOwned");
        app.tap("shareMe");
        QCOMPARE(app.text("dialogueTitle"), "This is a subject!");
        QCOMPARE(app.text("dialogueMessage"), "I'm sharing this!");

        // A plain file now sits where the folder should be, so saving has to fail until it is
        // removed.
        QFile obstacle(app.settings.sharedPicturesFolder);
        QVERIFY(obstacle.open(QIODevice::WriteOnly));
        app.tap("saveButton");
        QVERIFY(app.text("shareOutcome").startsWith("The picture could not be saved"));
        obstacle.remove();
        // Saving twice in a row must give two files; the second may not replace the first.
        app.tap("saveButton");
        app.tap("saveButton");
        const QFileInfoList saved =
            QDir(app.settings.sharedPicturesFolder).entryInfoList({"*.png"});
        QCOMPARE(saved.size(), 2);

        const QImage picture(saved.first().filePath());
        QCOMPARE(picture.size(), QSize(1155, 960));
        QCOMPARE(picture.pixelColor(450, 145), QColor(0x106AAC)); // the end of the longest bar
        QCOMPARE(picture.pixelColor(1100, 925), QColor(0x106AAC)); // the last tile
        app.tap("copyButton");
        QCOMPARE(QGuiApplication::clipboard()->image().size(), picture.size());
    }

    void theHiddenPanelIsSharedAsItWouldShow_data()
    {
        QTest::addColumn<int>("rarityStatus");
        QTest::newRow("with ratings") << 200;
        QTest::newRow("with a notice that came up unseen") << 404;
    }

    void theHiddenPanelIsSharedAsItWouldShow()
    {
        QFETCH(int, rarityStatus);
        RunningApp app;
        app.server.answer(rarityPath, "Patchwork Bramble,1", rarityStatus);
        // Holding the answer back lets the list open first, so the ratings or the notice reach the
        // panel while it is hidden.
        app.server.hold(rarityPath);
        app.launch();
        QTRY_VERIFY(!app.shows("loadingImage"));
        app.choose("showAll");
        app.server.release(rarityPath);
        app.waitUntilRestored();
        ownOneMore(app);
        app.takeHits();
        const QImage hidden = sharedPicture(app);
        // Sharing a hidden panel must neither send the panel's own reports nor bring it into view.
        QCOMPARE(app.takeHits(), QStringList());
        QVERIFY(!app.shows("topTrainsGraph"));

        app.choose("viewStats");
        // Waits until the chart has finished growing; a picture taken earlier would show shorter
        // bars than the hidden one.
        QTRY_COMPARE(app.part("topTrainsGraph").property("growth").toReal(), 1);
        QVERIFY(lookAlike(hidden, sharedPicture(app)));
    }

    void theRatePromptAppearsOnDemand()
    {
        RunningApp app;
        for (int launch = 0; launch < 3; ++launch)
            app.start();
        QVERIFY(!app.shows("rateButton")); // there is no store to rate it in
        app.openPanel();
        app.tap("rateMe");
        QCOMPARE(app.takeHits().last(), "RateMe|rater|SlideMenu|1");
        QCOMPARE(app.text("dialogueTitle"), "Rate My App");
        QCOMPARE(app.text("neverButton"), "Don't ask again");
        app.tap("laterButton");
        QTRY_VERIFY(!app.shows("rateButton"));
        // The menu must take input again after the dialogue closes.
        QVERIFY(app.part("showAll").isEnabled());
    }

    void theThirdLaunchAsksForARating()
    {
        RunningApp app;
        app.settings.storeAddress = QUrl("https://store.example");
        for (int launch = 1; launch <= 3; ++launch) {
            app.start();
            QCOMPARE(app.shows("neverButton"), launch == 3);
        }
        app.tap("neverButton");
        // With the waiting time over, the stored refusal is the one thing left that can keep the
        // prompt away at the fourth launch.
        endTheDaysOfWaiting(app.inStorage("rate-prompt.ini"));
        app.start();
        QVERIFY(!app.shows("neverButton"));
    }

    void theRatePromptRemembersItsAnswer_data()
    {
        QTest::addColumn<void (StageRatePrompt::*)()>("answer");
        QTest::addColumn<QList<int>>("askedAtLaunches");
        QTest::addColumn<int>("storeVisits");
        QTest::newRow("rate") << &StageRatePrompt::rateNow << QList<int>{3} << 1;
        QTest::newRow("never") << &StageRatePrompt::neverAsk << QList<int>{3} << 0;
        // Launch 4 falls within the waiting time. Before launch 5 the date is moved into the past,
        // so the prompt returns; that answer starts a new wait, which covers launch 6.
        QTest::newRow("later") << &StageRatePrompt::askLater << QList<int>{3, 5} << 0;
    }

    void theRatePromptRemembersItsAnswer()
    {
        using Answer = void (StageRatePrompt::*)();
        QFETCH(Answer, answer);
        const QTemporaryDir storage;
        const QString memory = storage.filePath("memory.ini");
        DeviceRecorder device;
        QList<int> asked;
        for (int launch = 1; launch <= 6; ++launch) {
            if (launch == 5)
                endTheDaysOfWaiting(memory);
            // A new prompt is built for every launch, so what it knows of earlier ones can come
            // only from the memory file.
            StageRatePrompt prompt(memory, QUrl("https://store.example"), device);
            prompt.setUp({"", "", "", "", "", "", 3, 0, 5});
            prompt.appLaunched();
            if (prompt.property("shown").toBool()) {
                asked.append(launch);
                (prompt.*answer)();
            }
        }
        QTEST(asked, "askedAtLaunches");
        QTEST(int(device.opened.size()), "storeVisits");
    }

    void theReminderIsScheduledAndReported()
    {
        RunningApp app;
        app.start();
        QCOMPARE(app.notifications.scheduled.size(), 1);
        QCOMPARE(app.notifications.scheduled[0].number, 300);
        QCOMPARE(app.notifications.scheduled[0].delay.count(), 604800);
        app.takeHits();
        // The test emits the signals itself, in place of a real notification arriving or being
        // opened.
        emit app.notifications.received();
        emit app.notifications.resumed();
        QCOMPARE(app.takeHits(), QStringList({"Notification|Received|Received|1",
                                              "Notification|appResume|appResume|1"}));
    }

    void theAppWorksWithoutAnyService()
    {
        // One object fills three service roles and is declared before the app so that it outlives
        // it.
        Unsupported unsupported;
        RunningApp app;
        app.settings.analyticsProperty.clear();
        app.notifications.supported = false;
        app.replaceServices = [&](Services &services) {
            services.dialogues = &unsupported;
            services.ratePrompt = &unsupported;
            services.shareSheet = &unsupported;
        };
        for (const QByteArray name :
             {"dialogue", "ads", "analytics", "rate-prompt", "share", "notification"})
            QTest::ignoreMessage(QtInfoMsg,
                                 "The " + name + " service does not work on this platform");
        app.store(owningFigures(24));
        app.start();

        ownOneMore(app);
        app.tap("shareMe");
        app.openPanel();
        app.tap("rateMe");
        // Marking the 25th figure reaches a milestone with no ads to show, and the count must
        // still go up.
        QCOMPARE(app.text("tOwnTxt"), "Total Owned: 25");
        QVERIFY(!app.shows("banner") && !app.shows("dialogueTitle"));
        QVERIFY(app.notifications.scheduled.isEmpty());
        QVERIFY(!QFile::exists(app.inStorage("analytics.jsonl")));
    }
};

QTEST_MAIN(ServicesTest)
#include "tst_services.moc"
