/*
 * Drives a session store through opening, use, expiry, closing and restart, and checks the answers
 * against the Firebird file behind it. A store given no file keeps its sessions in memory alone;
 * after keepInFile() a second store on the same path takes them over, which is how the tests play
 * a restart. Time comes from a clock function where expiry matters, so hours pass by assigning a
 * variable. The tests that use a file share one path and remove the file before the first store
 * opens it. Rows are read back through a separate connection.
 */
#include "server/cloudsessionstore.h"

#include "core/base/taskresult.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/fbdatabase.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

// Every offset in restartKeepsTheStoredUse counts from this instant. In UTC no daylight change can
// shift a sum of seconds.
const QDateTime storeStart(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);

// Gives the digest as 64 lowercase hexadecimal digits, the form in which sessionOutlivesTheStore
// looks for it in a row.
QByteArray sha256(const QString &text)
{
    return QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha256).toHex();
}

// Every row of the sessions' file, its columns joined by "|".
QStringList fileRows(const QString &path)
{
    // The rows are read through a connection of their own, so only what a store has committed
    // shows up. One caller does this while its store still has the file open.
    TFbDatabase database(QString(), path, firebirdAdminUser, TDatabase::firebirdAdminPassword());
    database.connect();
    TFbTransaction transaction(database);
    transaction.start();
    QStringList rows;
    {
        // The statement lives in this inner block so that it is gone before its transaction
        // commits.
        TFbStatement statement(database, transaction);
        statement.prepare(QStringLiteral("SELECT * FROM CLOUD_SESSION"));
        statement.execute();
        while (statement.fetch()) {
            QStringList columns;
            // Columns are counted from 1, so the last index is columnCount() itself.
            for (int column = 1; column <= statement.columnCount(); ++column)
                columns << statement.value(column).toString();
            rows << columns.join(QLatin1Char('|'));
        }
    }
    transaction.commit();
    return rows;
}

} // namespace

class TestCloudSessionStore : public QObject
{
    Q_OBJECT

private slots:
    void identifiersAreRandomAndDistinct();
    // Qt Test calls the slot ending in _data first and then runs the slot of the same name once
    // for each row it added.
    void headerMustNameTheSession_data();
    void headerMustNameTheSession();
    void idleSessionEnds();
    void mediaKeyDiesWithItsSession();
    void sessionOutlivesTheStore();
    void closedSessionStaysEnded();
    void restartKeepsTheStoredUse_data();
    void restartKeepsTheStoredUse();

private:
    QString filePath() const { return m_home.path() + QStringLiteral("/sessions.fdb"); }

    // One directory serves all tests of the object, so a file left by an earlier test is still
    // there when the next one begins.
    TemporaryHome m_home;
};

// All 200 sessions are opened for the same user, school and program, so the test also shows that
// open() makes a new session each time and does not hand back a live one.
void TestCloudSessionStore::identifiersAreRandomAndDistinct()
{
    TCloudSessionStore store;
    QSet<QString> ids;
    for (int n = 0; n < 200; ++n) {
        const QString id = store.open(1000000, QStringLiteral("DEMO"), 1).id;
        // The anchors make this an exact match: 32 lowercase hexadecimal digits, which is 128
        // bits.
        QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(id).hasMatch());
        ids.insert(id);
    }
    QCOMPARE(ids.size(), 200);
    // A second store (a restarted service) knows none of them.
    TCloudSessionStore restarted;
    // Which identifier comes first in the set does not matter, since neither store was given a
    // file and the second starts empty.
    QVERIFY(!restarted.touch(*ids.cbegin(), 1000000, QStringLiteral("DEMO"), 1));
}

void TestCloudSessionStore::headerMustNameTheSession_data()
{
    QTest::addColumn<bool>("sameId");
    QTest::addColumn<int>("userNum");
    QTest::addColumn<QString>("school");
    QTest::addColumn<int>("programId");
    QTest::addColumn<bool>("live");

    const QString demo = QStringLiteral("DEMO");
    // The first row is the only one that matches in full; each later row changes one detail of it,
    // so a failure points at the detail that was not compared.
    QTest::newRow("all match") << true << 1000001 << demo << 1 << true;
    QTest::newRow("other id") << false << 1000001 << demo << 1 << false;
    QTest::newRow("other user") << true << 1000002 << demo << 1 << false;
    QTest::newRow("school in other case") << true << 1000001 << QStringLiteral("demo") << 1
                                          << false;
    QTest::newRow("other program") << true << 1000001 << demo << 2 << false;
}

// Two sessions are open, and sameId picks whose identifier is presented. In the row "other id" the
// identifier belongs to user 1000002 while the header names 1000001, so touch() has to refuse it
// although the session is live.
void TestCloudSessionStore::headerMustNameTheSession()
{
    QFETCH(bool, sameId);
    QFETCH(int, userNum);
    QFETCH(QString, school);
    QFETCH(int, programId);
    QFETCH(bool, live);

    TCloudSessionStore store;
    const QString id = store.open(1000001, QStringLiteral("DEMO"), 1).id;
    const QString other = store.open(1000002, QStringLiteral("DEMO"), 1).id;
    QCOMPARE(store.touch(sameId ? id : other, userNum, school, programId), live);
    // A password change names the user it changes, not the session's: the
    // session is found by its identifier, school and program alone.
    const TCloudSession *found = store.live(sameId ? id : other, school, programId);
    // live() takes no user number, so its result differs from touch() in two rows: "other user"
    // finds the session of 1000001, and "other id" finds that of 1000002.
    QCOMPARE(found != nullptr, school == QLatin1String("DEMO") && programId == 1);
    if (found)
        QCOMPARE(found->userNum, sameId ? 1000001 : 1000002);
    // A mismatch does not end the session.
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
}

void TestCloudSessionStore::idleSessionEnds()
{
    QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    // The lambda holds a reference to now, so each assignment below moves the store's time. The
    // variable has to outlive the store.
    TCloudSessionStore store([&now] { return now; });
    const QString id = store.open(1000001, QStringLiteral("DEMO"), 1).id;
    const QString idle = store.open(1000002, QStringLiteral("DEMO"), 1).id;

    // Use keeps a session alive past eight hours in all.
    now = now.addSecs(7 * 3600);
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    // It is 16:00 now. The first session was used at 15:00 and is one hour idle; the second was
    // last used when it was opened at 8:00 and is exactly eight hours idle, which already ends it.
    now = now.addSecs(3600);
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    QVERIFY(!store.touch(idle, 1000002, QStringLiteral("DEMO"), 1));
    QCOMPARE(store.count(), 1);

    // This checks both sides of the limit: 28,799 idle seconds keep the session and renew it, the
    // next 28,800 end it.
    now = now.addSecs(8 * 3600 - 1);
    QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    now = now.addSecs(8 * 3600);
    QVERIFY(!store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
    QCOMPARE(store.count(), 0);
}

void TestCloudSessionStore::mediaKeyDiesWithItsSession()
{
    QDateTime now(QDate(2026, 12, 15), QTime(8, 0), Qt::UTC);
    TCloudSessionStore store([&now] { return now; });
    const TCloudSession first = store.open(1000001, QStringLiteral("DEMO"), 1);
    const TCloudSession second = store.open(1000001, QStringLiteral("DEMO"), 1);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9a-f]{32}$")).match(first.mediaKey).hasMatch());
    QVERIFY(first.mediaKey != first.id);
    QVERIFY(first.mediaKey != second.mediaKey);
    // The two secrets are not interchangeable: an identifier is refused where a media key is asked
    // for.
    QVERIFY(!store.byMediaKey(first.id));
    QCOMPARE(store.byMediaKey(first.mediaKey)->id, first.id);

    // Downloads do not keep a session alive; its use does.
    now = now.addSecs(7 * 3600);
    QVERIFY(store.byMediaKey(second.mediaKey));
    QVERIFY(store.touch(first.id, 1000001, QStringLiteral("DEMO"), 1));
    now = now.addSecs(3600);
    // The second session's key was looked up an hour ago, but its last use is its opening eight
    // hours ago. The lookup itself has to notice the expiry, as no touch() came before it.
    QVERIFY(!store.byMediaKey(second.mediaKey));
    QCOMPARE(store.count(), 1);
    QVERIFY(store.byMediaKey(first.mediaKey));
    // A session that ends through its header takes its key along.
    now = now.addSecs(8 * 3600);
    // The last touch() was at 15:00 and it is now midnight, nine hours later. The header is tried
    // first, so the key must already be gone when it is looked up.
    QVERIFY(!store.touch(first.id, 1000001, QStringLiteral("DEMO"), 1));
    QVERIFY(!store.byMediaKey(first.mediaKey));
}

// A store made again on the same file (a restarted service) answers the
// session's header and media key; the file holds neither in the clear.
void TestCloudSessionStore::sessionOutlivesTheStore()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    // Sessions of an earlier test would otherwise be loaded as well and upset the counts. A
    // missing file only makes remove() return false, which is of no interest here.
    QFile::remove(filePath());
    // The sessions are copied out here because the store that made them is destroyed at the end of
    // the block, and their plain identifiers are needed afterwards.
    TCloudSession first;
    TCloudSession second;
    {
        TCloudSessionStore store;
        TTaskResult result;
        QVERIFY2(store.keepInFile(result, filePath()), qPrintable(result.fullText()));
        first = store.open(1000001, QStringLiteral("DEMO"), 1);
        second = store.open(1000002, QStringLiteral("DEMO"), 1, QStringLiteral("link-7"));
    }
    // The User bits describe whoever runs the test, so they are masked out. What remains must be
    // reading and writing for the owner; a single bit for the group or others fails the
    // comparison.
    QCOMPARE(QFile::permissions(filePath()) & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);

    const QStringList rows = fileRows(filePath());
    QCOMPARE(rows.size(), 2);
    for (const QString &row : rows) {
        for (const TCloudSession &session : {first, second}) {
            QVERIFY(!row.contains(session.id));
            QVERIFY(!row.contains(session.mediaKey));
        }
    }
    QVERIFY(rows.join(QLatin1Char('\n')).contains(QString::fromLatin1(sha256(first.id))));
    // The raw bytes are searched too, because pages of a database file can hold content that a
    // SELECT does not return.
    QFile file(filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(!bytes.contains(first.id.toLatin1()));
    QVERIFY(!bytes.contains(first.mediaKey.toLatin1()));
    file.close();

    TCloudSessionStore restarted;
    TTaskResult result;
    QVERIFY2(restarted.keepInFile(result, filePath()), qPrintable(result.fullText()));
    QCOMPARE(restarted.count(), 2);
    // The wrong user is tried before the right one, so the next line also shows that a mismatch
    // leaves a session read from the file alive.
    QVERIFY(!restarted.touch(first.id, 1000002, QStringLiteral("DEMO"), 1));
    QVERIFY(restarted.touch(first.id, 1000001, QStringLiteral("DEMO"), 1));
    const TCloudSession *byKey = restarted.byMediaKey(second.mediaKey);
    QVERIFY(byKey);
    QCOMPARE(byKey->userNum, 1000002);
    // The plain key comes back although the rows do not contain it; the lookup was made with that
    // same key.
    QCOMPARE(byKey->mediaKey, second.mediaKey);
    QCOMPARE(byKey->launchedLink, QStringLiteral("link-7"));
    QVERIFY(!restarted.byMediaKey(second.id));
    const TCloudSession *live = restarted.live(first.id, QStringLiteral("DEMO"), 1);
    QVERIFY(live);
    QCOMPARE(live->id, first.id);
    QCOMPARE(live->userNum, 1000001);
    QVERIFY(live->launchedLink.isEmpty());
}

// A session closed by its header ends with its media key, in memory and in
// the file, also after a restart; a header that names it otherwise closes
// nothing.
void TestCloudSessionStore::closedSessionStaysEnded()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    QFile::remove(filePath());
    TCloudSession first;
    TCloudSession second;
    {
        TCloudSessionStore store;
        TTaskResult result;
        QVERIFY2(store.keepInFile(result, filePath()), qPrintable(result.fullText()));
        first = store.open(1000001, QStringLiteral("DEMO"), 1);
        second = store.open(1000001, QStringLiteral("DEMO"), 1);
        // Each of the three refused calls has one detail wrong: the user, the school, or the media
        // key in place of the identifier. The session must survive them all for the fourth call to
        // succeed, and closing it again then returns false.
        QVERIFY(!store.close(first.id, 1000002, QStringLiteral("DEMO"), 1));
        QVERIFY(!store.close(first.id, 1000001, QStringLiteral("OTHER"), 1));
        QVERIFY(!store.close(first.mediaKey, 1000001, QStringLiteral("DEMO"), 1));
        QVERIFY(store.close(first.id, 1000001, QStringLiteral("DEMO"), 1));
        QVERIFY(!store.close(first.id, 1000001, QStringLiteral("DEMO"), 1));
        QVERIFY(!store.live(first.id, QStringLiteral("DEMO"), 1));
        QVERIFY(!store.byMediaKey(first.mediaKey));
        QVERIFY(store.byMediaKey(second.mediaKey));
    }
    QCOMPARE(fileRows(filePath()).size(), 1);
    TCloudSessionStore restarted;
    TTaskResult result;
    QVERIFY2(restarted.keepInFile(result, filePath()), qPrintable(result.fullText()));
    QVERIFY(!restarted.touch(first.id, 1000001, QStringLiteral("DEMO"), 1));
    QVERIFY(!restarted.byMediaKey(first.mediaKey));
    // One read back from the file closes as well.
    QVERIFY(restarted.close(second.id, 1000001, QStringLiteral("DEMO"), 1));
    QVERIFY(!restarted.byMediaKey(second.mediaKey));
    // The store is still open here, so the row has to be deleted and committed by close() itself,
    // not when the store is destroyed.
    QCOMPARE(fileRows(filePath()).size(), 0);
}

void TestCloudSessionStore::restartKeepsTheStoredUse_data()
{
    QTest::addColumn<qint64>("usedAfterSecs");
    QTest::addColumn<qint64>("restartAfterSecs");
    QTest::addColumn<bool>("live");

    // The rows are built from the store's own limits and follow them if they change. A
    // usedAfterSecs of -1 stands for a session that is never touched.
    const qint64 idle = TCloudSessionStore::idleLimitSecs;
    const qint64 interval = TCloudSessionStore::storedUseIntervalSecs;
    QTest::newRow("unused, restarted within eight hours") << qint64(-1) << idle - 1 << true;
    QTest::newRow("unused, restarted after eight hours") << qint64(-1) << idle << false;
    QTest::newRow("used within the minute: not yet stored")
        << interval - 1 << idle + interval / 2 << false;
    // Take an interval of 60 s and a limit of 28,800 s. Both this row and the one above restart at
    // 28,830 s. A use at 59 s is not stored, so the stored age is 28,830 s and the session is
    // gone; a use at 60 s is stored, so the age is 28,770 s and it lives.
    QTest::newRow("used a minute on: stored") << interval << idle + interval / 2 << true;
    QTest::newRow("used seven hours on") << qint64(7 * 3600) << idle + 6 * 3600 << true;
}

// A session's use reaches the file at most once a minute; the restarted
// store keeps the sessions whose stored use is under eight hours old and
// removes the others' rows.
void TestCloudSessionStore::restartKeepsTheStoredUse()
{
    QFETCH(qint64, usedAfterSecs);
    QFETCH(qint64, restartAfterSecs);
    QFETCH(bool, live);

    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    QFile::remove(filePath());
    QDateTime now = storeStart;
    const TCloudSessionStore::Clock clock = [&now] { return now; };
    QString id;
    {
        TCloudSessionStore store(clock);
        TTaskResult result;
        QVERIFY2(store.keepInFile(result, filePath()), qPrintable(result.fullText()));
        id = store.open(1000001, QStringLiteral("DEMO"), 1).id;
        if (usedAfterSecs >= 0) {
            now = storeStart.addSecs(usedAfterSecs);
            QVERIFY(store.touch(id, 1000001, QStringLiteral("DEMO"), 1));
        }
    }
    // The clock moves only after the first store is destroyed, so that store never sees the later
    // time.
    now = storeStart.addSecs(restartAfterSecs);
    {
        TCloudSessionStore restarted(clock);
        TTaskResult result;
        QVERIFY2(restarted.keepInFile(result, filePath()), qPrintable(result.fullText()));
        QCOMPARE(restarted.touch(id, 1000001, QStringLiteral("DEMO"), 1), live);
    }
    // The rows are counted apart from the touch() above: an expired session must also have left
    // the file, not merely be refused.
    QCOMPARE(fileRows(filePath()).size(), live ? 1 : 0);
}

// The class with Q_OBJECT is defined in this source file, so the generated meta-object code has to
// be included after it.
KORVEL_TEST_GUILESS_MAIN(TestCloudSessionStore)
#include "tst_cloudsessionstore.moc"
