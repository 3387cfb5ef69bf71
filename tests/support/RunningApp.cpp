/*
 * Runs the whole app inside the test process, on a temporary folder and a local server. The
 * constructor fills the settings, and launch() then builds a Run from them and waits for the
 * window. A test that needs a stored collection calls store() before the launch;
 * waitUntilRestored() marks the moment when the first list is there. Afterwards the results are
 * read from the outside, through the database file and the analytics file, or from the list and
 * the stage.
 */
#include "support/RunningApp.h"

#include "catalogue/CollectionString.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QXmlStreamWriter>

// The members are built in their declared order, since app needs the services of desktop, and
// stage needs both. They are destroyed in reverse.
RunningApp::Run::Run(RunningApp &fixture)
    : desktop(fixture.settings.desktopSetup())
    , app(fixture.settings, fixture.servicesWith(desktop))
    , stage(app, desktop)
{
    // Kept as a flag, so that a wait which begins after the signal still ends.
    QObject::connect(app.store(), &CollectionStore::restored, [this] { restored = true; });
}

RunningApp::RunningApp()
{
    // The lookahead exempts messages that begin with one of the two texts; any other warning
    // matches.
    QTest::failOnWarning(QRegularExpression("^(?!QStandardPaths|This plugin does not support)"));
    settings.server = server.url();
    settings.storageFolder = folder.path();
    settings.imagesFolder = SOURCE_DIR "/data/images";
    settings.sharedPicturesFolder = folder.filePath("shared");
    settings.analyticsProperty = "test";
    settings.marketplace = {"https://market.example", "11", "22"};
}

Services RunningApp::servicesWith(DesktopServices &desktop)
{
    Services services = desktop.services();
    services.device = &device;
    services.notifications = &notifications;
    // Called last, so a test can replace the recorders too. It runs at each launch and must be set
    // before it.
    replaceServices(services);
    return services;
}

void RunningApp::launch()
{
    // Without this the new run would be built while the old one is still alive on the same storage
    // folder, as the assignment destroys the old one only afterwards.
    run.reset();
    run = std::make_unique<Run>(*this);
    window = run->stage.window();
    window->resize(770, 1024);
    waitFor([this] { return window->isActive() && part("stage").scale() == 1; }, "the window");
}

void RunningApp::start()
{
    launch();
    waitUntilRestored();
}

void RunningApp::waitUntilRestored()
{
    waitFor([this] { return run->restored; }, "the first list");
}

QStringList RunningApp::sql(const QString &statement, const QVariantList &values) const
{
    // Declared before the database and the query, so it runs after both are gone. Removing a
    // connection that is still in use makes Qt warn, which would fail the test.
    const auto disconnect = qScopeGuard([] { QSqlDatabase::removeDatabase("fixture"); });
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", "fixture");
    database.setDatabaseName(inStorage("brumlets4.db"));
    database.open();
    QSqlQuery query(database);
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    query.exec();
    QStringList column;
    while (query.next())
        column.append(query.value(0).toString());
    return column;
}

void RunningApp::store(const TrainEntries &entries, const QString &region) const
{
    // Needs a database without this table, so it goes before the first launch on the folder.
    sql("CREATE TABLE scores (id INTEGER PRIMARY KEY AUTOINCREMENT, dataString TEXT)");
    sql("INSERT INTO scores VALUES (1, ?), (2, ?)", {writeCollectionString(entries), region});
}

TrainEntries RunningApp::stored() const
{
    return readCollectionString(sql("SELECT dataString FROM scores").value(0));
}

QString RunningApp::storedMarks(int id) const
{
    QStringList marks;
    for (const TrainEntry &entry : stored()) {
        if (entry.id == id)
            marks.append(QString("%1 %2 %3")
                             .arg(entry.own ? "own" : "-", entry.want ? "want" : "-")
                             .arg(entry.quanity));
    }
    // Entries with equal marks become one text, so a "|" in the result means that the entries of
    // the figure differ. An id without entries gives an empty string.
    marks.removeDuplicates();
    return marks.join(u'|');
}

QStringList RunningApp::takeHits()
{
    const QByteArrayList lines = contentsOf(inStorage("analytics.jsonl")).split('\n');
    QStringList hits;
    // The piece after the last line break is empty or a line still being written, so it is left
    // for the next call. A missing file splits into one empty piece and gives no hits.
    for (; hitsTaken < lines.size() - 1; ++hitsTaken) {
        const QVariantMap hit = QJsonDocument::fromJson(lines[hitsTaken]).toVariant().toMap();
        QStringList fields;
        for (const char *key : {"screen", "category", "action", "label", "value"}) {
            if (hit.contains(key))
                fields.append(hit[key].toString());
        }
        hits.append(fields.join(u'|'));
    }
    return hits;
}

void RunningApp::suspend()
{
    // Sends only the signal; the state that Qt itself reports does not change.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
}

void RunningApp::showWave(const QString &segmentName)
{
    choose("showAll");
    tap(segmentName + "/expand");
}

QStringList RunningApp::listedNames() const
{
    QStringList names;
    for (const ListClip &clip : checklist().list()->clips()) {
        // Read through the meta-object, so rows of different types are handled alike, as long as
        // each is a gadget with a name property.
        const QMetaObject *type = clip.content.metaType().metaObject();
        names.append(type->property(type->indexOfProperty("name"))
                         .readOnGadget(clip.content.constData())
                         .toString());
    }
    return names;
}

QString RunningApp::pictureOn(const QString &clip) const
{
    const QQuickItem &image = part(clip + "/blank2");
    waitFor([&] { return image.property("progress") == 1; }, "the picture on " + clip);
    return image.property("source").toUrl().fileName();
}

void RunningApp::waitForListToRest() const
{
    waitFor([this] { return !checklist().list()->scrolling()->isMoving(); }, "the list to rest");
}

TrainEntries owning(const QMap<int, int> &quantities)
{
    TrainEntries entries = builtInEntries();
    for (TrainEntry &entry : entries) {
        // An id that is not in the map gives 0, which also clears its own mark. Entries that share
        // an id each get the full quantity.
        entry.quanity = quantities.value(entry.id);
        entry.own = entry.quanity > 0;
    }
    return entries;
}

QByteArray asXml(const TrainEntries &rows)
{
    const QStringList attributes =
        QString(contentsOf(SOURCE_DIR "/data/catalogue.csv")).section(u'\n', 0, 0).split(u',');
    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    writer.writeStartElement("trains");
    for (const TrainEntry &row : rows) {
        // Reuses the stored form without its last character. Fields and CSV headings are paired by
        // position, so both must keep the same column order, and a comma inside a field would
        // shift the rest.
        const QStringList fields = writeCollectionString({row}).chopped(1).split(u',');
        writer.writeEmptyElement("train");
        for (qsizetype i = 0; i < attributes.size(); ++i)
            writer.writeAttribute(attributes[i], fields[i]);
    }
    writer.writeEndDocument();
    return xml;
}
