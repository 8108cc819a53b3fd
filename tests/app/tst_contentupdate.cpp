/*
 * Drives TContentUpdate::run() in two table tests, one judging only which version it would update
 * to and one letting it apply SQL to a database. A row is turned into catalogue text and bundles,
 * which serve() puts in a map that the loopback server's handler answers from. Afterwards the
 * result, the target version, the paths requested and the version number left behind are compared.
 * The settings object and the loaded catalogue are global, so init() has to reset the catalogue
 * before a row and the rows set the local version themselves.
 */
#include "app/contentupdate.h"
#include "data/db/database.h"
#include "data/db/programinfo.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "support/databasescripts.h"
#include "support/firebirdtestdatabase.h"
#include "support/loopbackhttpserver.h"
#include "support/resourcebundle.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QMutex>
#include <QTemporaryDir>
#include <QTest>

namespace {

// %1 takes the range element and %2 the content_version elements; the installed catalogue in
// runs() has only the latter, passed as %1.
const QString catalogueText = QStringLiteral("<program_info>%1%2</program_info>");
const QString cataloguePath = QStringLiteral("/support/versions.xml");
// A content value in a test row: the version has no address, its address
// answers 404, or its download is not the update the installed catalogue
// lists.
constexpr int noAddress = 0;
// The special values are zero or negative, so that runs() can tell them from a version to set with
// value > 0.
constexpr int notFound = -404;
constexpr int altered = -1;
// Index 0 of an updates list is this version, one above the 37 that runs() starts from.
constexpr int firstUpdate = 38;

// A maximum of 0 stands for content without updates. The schema version 114 is the one runs()
// expects to read from the seed database.
QString rangeElement(int content, int maximum)
{
    return QStringLiteral("<db_version version=\"114\" content=\"%1\" content_upg_max=\"%2\"/>")
        .arg(content)
        .arg(maximum);
}

QString sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

} // namespace

// The content update: its range and target checks against the downloaded
// catalogue, and runs on a seed copy with update bundles built here, listed
// with their digests in the installed catalogue and served over HTTP.
class TestContentUpdate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this before each data row, not just once for each test function.
    void init();
    void cleanupTestCase();
    void ranges_data();
    void ranges();
    void runs_data();
    void runs();

private:
    // An update bundle that sets the database's content version to value.
    QByteArray updateBundle(int version, int value);
    void serve(const QString &path, const QByteArray &bytes);
    QStringList requestedPaths() const;

    QWidget m_window;
    QTemporaryDir m_folder;
    LoopbackHttpServer m_server;
    // Held at each use of m_files: by the server's handler, serve() and init().
    QMutex m_filesLock;
    QMap<QByteArray, QByteArray> m_files;
    // Numbers the bundle folders, since one row can build two bundles for the same version, as the
    // altered download does.
    int m_bundles = 0;
};

void TestContentUpdate::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
    QVERIFY(m_server.isListening());
    // The handler looks in m_files when a request comes, so it is set once and rows only change
    // the map. A path that was not served gets 404, which is what the notFound row relies on.
    m_server.setHandler([this](const LoopbackRequest &request) {
        QMutexLocker lock(&m_filesLock);
        LoopbackResponse response;
        if (m_files.contains(request.path))
            response.body = m_files.value(request.path);
        else
            response.status = 404;
        return response;
    });
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = false;
    // The base address ends in /support/, so the catalogue is requested as cataloguePath.
    settings->update_server_url = m_server.url(QStringLiteral("/support/"));
}

// Each test starts with the program's own database bundle, no catalogue
// loaded and nothing served.
void TestContentUpdate::init()
{
    // runs() installs a database bundle with its own catalogue; without this reset the next row
    // would start with that one.
    initResourceSearchPaths();
    QDir::setSearchPaths(QStringLiteral("database"), {resourcesFolder()});
    // A catalogue left loaded would be reused, and the next row would neither request its own nor
    // be judged by it.
    programInfoDocument.clear();
    {
        QMutexLocker lock(&m_filesLock);
        m_files.clear();
    }
    m_server.clearRequests();
}

void TestContentUpdate::cleanupTestCase()
{
    TProgramSettings::destroyInstances();
}

QByteArray TestContentUpdate::updateBundle(int version, int value)
{
    const QString folder = QStringLiteral("content_%1/upgrade_content/%1/").arg(version);
    QString error;
    // For version 38 the files lie under content_38/upgrade_content/38/: the one arg() call fills
    // both %1 places. tasks.xml names the SQL file beside it.
    const QString path = buildResourceBundle(
        m_folder.filePath(QStringLiteral("bundle%1").arg(++m_bundles)),
        QStringLiteral("content_%1.rcc").arg(version),
        {{folder + QStringLiteral("tasks.xml"), "<tasks><sql resource=\"version.sql\"/></tasks>"},
         {folder + QStringLiteral("version.sql"),
          QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = %1;").arg(value).toUtf8()}},
        &error);
    // QVERIFY returns without a value and so cannot be used in a function that returns the bytes;
    // a failure here ends the program instead.
    if (path.isEmpty())
        qFatal("%s", qPrintable(error));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

void TestContentUpdate::serve(const QString &path, const QByteArray &bytes)
{
    QMutexLocker lock(&m_filesLock);
    m_files.insert(path.toUtf8(), bytes);
}

// Paths keep the server's order and repeats, so comparing the list also catches an extra, missing
// or misplaced download.
QStringList TestContentUpdate::requestedPaths() const
{
    QStringList paths;
    for (const LoopbackRequest &request : m_server.requests())
        paths << QString::fromUtf8(request.path);
    return paths;
}

// An empty message means success. A target of 0 asks for no particular version, and a refused run
// is expected to leave targetVersion() at 0. In the successful rows the target equals the local
// version, so there is nothing to apply.
void TestContentUpdate::ranges_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<int>("local");
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("targetVersion");

    const QString toVersion = QStringLiteral(
        "Internal error: To-version %1 does not match the range of %2 to %3 for database "
        "version 114.");
    const QString contentVersion = QStringLiteral(
        "Internal error: Content version %1 does not match the range of %2 to %3 for database "
        "version 114.");
    QTest::newRow("no updates published") << rangeElement(35, 0) << 35 << 0 << "" << 35;
    QTest::newRow("already at the maximum") << rangeElement(35, 40) << 40 << 0 << "" << 40;
    QTest::newRow("target at the current version") << rangeElement(35, 40) << 37 << 37 << ""
                                                   << 37;
    QTest::newRow("target above the maximum")
        << rangeElement(35, 40) << 36 << 41 << toVersion.arg(41).arg(35).arg(40) << 0;
    // 35 lies within 35 to 40 but below the local 36, so it is refused with the same range
    // message.
    QTest::newRow("target below the current version")
        << rangeElement(35, 40) << 36 << 35 << toVersion.arg(35).arg(35).arg(40) << 0;
    // With a maximum of 0 only the content version itself, 35, is accepted, and the message shows
    // the range as 35 to 0.
    QTest::newRow("target other than the content without updates")
        << rangeElement(35, 0) << 35 << 36 << toVersion.arg(36).arg(35).arg(0) << 0;
    QTest::newRow("content below the range")
        << rangeElement(35, 40) << 34 << 0 << contentVersion.arg(34).arg(35).arg(40) << 0;
    QTest::newRow("content past the content without updates")
        << rangeElement(35, 0) << 36 << 0 << contentVersion.arg(36).arg(35).arg(0) << 0;
    QTest::newRow("content past the maximum")
        << rangeElement(35, 40) << 41 << 0 << contentVersion.arg(41).arg(35).arg(40) << 0;
    // Without an entry for schema 114 both ends of the range are reported as 0.
    QTest::newRow("schema version not listed")
        << QStringLiteral("<db_version version=\"113\" content=\"35\"/>") << 35 << 0
        << contentVersion.arg(35).arg(0).arg(0) << 0;
    QTest::newRow("content not a number")
        << QStringLiteral("<db_version version=\"114\" content=\"x35\"/>") << 35 << 0
        << contentVersion.arg(35).arg(0).arg(0) << 0;
}

// Nothing is downloaded but the catalogue, nothing is applied.
void TestContentUpdate::ranges()
{
    QFETCH(QString, range);
    QFETCH(int, local);
    QFETCH(int, target);
    QFETCH(QString, message);
    QFETCH(int, targetVersion);

    // Versions 36 to 41 all get an address, even the one past the maximum, so a download started
    // by mistake would show up in the requested paths.
    QString updates;
    for (int version = 36; version <= 41; ++version)
        updates += QStringLiteral("<content_version content=\"%1\"><url_mac>%2</url_mac>"
                                  "</content_version>")
                       .arg(version)
                       .arg(m_server.url(QStringLiteral("/c%1.rcc").arg(version)));
    // Passing both strings in one arg() call keeps any percent sign in the first from being taken
    // as a place marker.
    serve(cataloguePath, catalogueText.arg(range, updates).toUtf8());
    TProgramSettings::instance()->localContentVersion = local;

    // The connection is an invalid one: these rows must come to their result without a database.
    TContentUpdate update(&m_window, QSqlDatabase());
    const TTaskResult result = update.run(target);
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(message.isEmpty() ? TTaskResult::NoError
                                                  : TTaskResult::GeneralError));
    QCOMPARE(update.targetVersion(), targetVersion);
    QCOMPARE(requestedPaths(), QStringList{cataloguePath});
    QCOMPARE(TProgramSettings::instance()->localContentVersion, local);
}

// finalVersion is where the run stops, and the requested paths end with the download that stopped
// it. The target stays 40 even in the rows that fail.
void TestContentUpdate::runs_data()
{
    // The content versions 38, 39 and 40 each set the content version to
    // their value, or are one of the special values above.
    QTest::addColumn<QList<int>>("updates");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("finalVersion");
    QTest::addColumn<QStringList>("requested");

    QTest::newRow("a version without an update is skipped")
        << QList<int>{noAddress, 39, 40} << "" << 40
        << QStringList{cataloguePath, "/c39.rcc", "/c40.rcc"};
    // Update 39 is genuine but writes 38, so it passes the digest check and fails on the value
    // read afterwards; 40 is not requested.
    QTest::newRow("an update leaving the wrong value")
        << QList<int>{38, 38, 40}
        << "Applying content update 39 has left the database with value 38."
        << 38 << QStringList{cataloguePath, "/c38.rcc", "/c39.rcc"};
    // Update 38 was applied before the failure and stays applied, so the database is left at 38
    // rather than 37.
    QTest::newRow("an update that cannot be downloaded")
        << QList<int>{38, notFound, 40}
        << "We couldn't get the information from the server: it refused or does not have it.  "
           "Please try again later."
        << 38
        << QStringList{cataloguePath, "/c38.rcc", "/c39.rcc"};
    // The altered bundle would write 99; a final 37 shows that its SQL did not run.
    QTest::newRow("a download that is not the listed update")
        << QList<int>{altered, 39, 40}
        << "Content update 38 does not match the installed version catalogue and is not "
           "applied."
        << 37 << QStringList{cataloguePath, "/c38.rcc"};
}

// From 37 to the published maximum 40 on a seed copy.
void TestContentUpdate::runs()
{
    QFETCH(QList<int>, updates);
    QFETCH(QString, message);
    QFETCH(int, finalVersion);
    QFETCH(QStringList, requested);

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec(QStringLiteral("UPDATE G_VERSION SET CONTENT_VERSION_NUM = 37")), QString());
    // The settings hold their own copy of the content version, which has to agree with the seed's
    // row before the run.
    TProgramSettings::instance()->localContentVersion = 37;

    QString installed;
    QString published;
    for (int index = 0; index < updates.size(); ++index) {
        const int version = firstUpdate + index;
        const int value = updates.at(index);
        // A special value still gets a bundle that sets its own version, because the installed
        // catalogue needs a digest for it.
        const QByteArray genuine = updateBundle(version, value > 0 ? value : version);
        installed += QStringLiteral("<content_version content=\"%1\" sha256=\"%2\"/>")
                         .arg(version)
                         .arg(sha256(genuine));
        // Skipped only after the installed entry is written: the version is known to the program
        // but missing from the downloaded catalogue.
        if (value == noAddress)
            continue;
        const QString path = QStringLiteral("/c%1.rcc").arg(version);
        // The downloaded catalogue may name any digest: only the installed
        // one counts.
        QByteArray served = genuine;
        if (value == altered)
            served = updateBundle(version, 99);
        // The address is still published below, so the download is tried and answered with 404.
        if (value != notFound)
            serve(path, served);
        published += QStringLiteral("<content_version content=\"%1\" sha256=\"%2\">"
                                    "<url_mac>%3</url_mac></content_version>")
                         .arg(version)
                         .arg(sha256(served), m_server.url(path));
    }
    serve(cataloguePath, catalogueText.arg(rangeElement(35, 40), published).toUtf8());
    installDatabaseBundle(m_folder.path(), {{QStringLiteral("database/versions.xml"),
                                             catalogueText.arg(installed, QString()).toUtf8()}});

    TContentUpdate update(&m_window, seed.database());
    const TTaskResult result = update.run(0);
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(message.isEmpty() ? TTaskResult::NoError
                                                  : TTaskResult::GeneralError));
    QCOMPARE(update.targetVersion(), 40);
    QCOMPARE(requestedPaths(), requested);
    QCOMPARE(TProgramSettings::instance()->localContentVersion, finalVersion);
    // Read from the database itself, since the settings value alone would not prove that the SQL
    // took effect.
    TTaskResult read;
    int schemaVersion = 0;
    int contentVersion = 0;
    QVERIFY(TDatabase::readVersions(read, seed.database(), schemaVersion, contentVersion));
    QCOMPARE(schemaVersion, 114);
    QCOMPARE(contentVersion, finalVersion);

    // A second run reuses the catalogue loaded by the first.
    if (result.isOk()) {
        m_server.clearRequests();
        TContentUpdate again(&m_window, seed.database());
        QVERIFY(again.run(0).isOk());
        QVERIFY(requestedPaths().isEmpty());
    }
}

KORVEL_TEST_MAIN(TestContentUpdate)
#include "tst_contentupdate.moc"
