#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSignalSpy>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Plays a freedesktop service on the session bus, and records the calls that it gets.
class BusService : public QDBusVirtualObject
{
public:
    // The reply to all calls. A notification's signals carry this number back, which is how the
    // sender knows its own.
    static constexpr uint answeredId = 7;

    // A connection of its own makes the service a separate peer on the bus. The path follows from
    // the name: org.freedesktop.ScreenSaver becomes /org/freedesktop/ScreenSaver.
    explicit BusService(const QString &name)
        : name(name)
        , path('/' + QString(name).replace(u'.', u'/'))
        , bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name))
    {
        // The object comes before the name, so that a caller who finds the name also finds the
        // object.
        bus.registerVirtualObject(path, this);
        bus.registerService(name);
    }

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &call, const QDBusConnection &) override
    {
        calls.append(call);
        return bus.send(call.createReply(answeredId));
    }

    void signal(const QString &member, const QVariantList &arguments)
    {
        QDBusMessage message = QDBusMessage::createSignal(path, name, member);
        message.setArguments(arguments);
        bus.send(message);
    }

    QList<QDBusMessage> calls;

private:
    QString name;
    QString path;
    QDBusConnection bus;
};

} // namespace

class DesktopBusTest : public QObject
{
    Q_OBJECT

private slots:
    void theScreenIsKeptAwake()
    {
        BusService screenSaver("org.freedesktop.ScreenSaver");
        // The device is gone after this statement, so the call must not depend on its staying
        // alive.
        DesktopDevice().keepScreenAwake();
        QTRY_COMPARE(screenSaver.calls.size(), 1);
        QCOMPARE(screenSaver.calls[0].member() + ' ' + screenSaver.calls[0].signature(),
                 "Inhibit ss");
    }

    void aReminderReplacesTheOneOfItsNumber()
    {
        BusService desktop("org.freedesktop.Notifications");
        DesktopNotifications notifications;
        const QSignalSpy received(&notifications, &Notifications::received);
        const QSignalSpy resumed(&notifications, &Notifications::resumed);
        notifications.schedule({300, 0s, "Old", "", "", {}});
        // The same number, 300, before the event loop has run: the first reminder is dropped, and
        // just one call arrives.
        notifications.schedule({300, 0s, "New", "Message", "Open", {{"name", "New"}}});

        QTRY_COMPARE(desktop.calls.size(), 1);
        QCOMPARE(desktop.calls[0].signature(), "susssasa{sv}i");
        // Argument 3 of Notify is the title, after the application's name, the replaced id and the
        // icon.
        QCOMPARE(desktop.calls[0].arguments().at(3), "New");
        QCOMPARE(received.size(), 1);

        desktop.signal("ActionInvoked", {BusService::answeredId + 1, "default"}); // another app's
        desktop.signal("ActionInvoked", {BusService::answeredId, "default"});
        QTRY_COMPARE(resumed.size(), 1);
    }
};

QTEST_MAIN(DesktopBusTest)
#include "tst_desktop_bus.moc"
