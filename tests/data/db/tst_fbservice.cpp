// The engine's backup and restore through its service manager, against real
// embedded database files: a database held open by this process is backed
// up, the restore makes a new file with the same rows and reports them, and
// the engine's refusals come back as its errors. A server of the test's own
// takes a backup streamed from this process, gives one back the same way,
// and takes new users.

#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbservice.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "support/firebirdserver.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString adminUser = QStringLiteral("SYSDBA");

// Runs in a transaction of its own that is not committed, since it only reads. The table name goes
// into the SQL unquoted, so the engine folds it to upper case. If no row comes back the result is
// -1, which no real count can equal, so a comparison with an expected count fails.
int rowCount(TFbDatabase &database, const QString &table)
{
    TFbTransaction transaction(database);
    transaction.start();
    TFbStatement statement(database, transaction);
    statement.execute(QStringLiteral("SELECT COUNT(*) FROM ") + table);
    return statement.fetch() ? statement.valueInt(1) : -1;
}

} // namespace

class TestFbService : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void backsUpAnOpenDatabaseAndRestoresIt();
    void refusalsAreEngineErrors_data();
    void refusalsAreEngineErrors();
    void streamsBackupsToAServerAndBack();

private:
    // One folder serves the whole test class and files stay in it between tests, so a new test
    // needs names of its own unless it means to use a file an earlier one left.
    QString file(const QString &name) const { return m_folder.filePath(name); }
    void backUpAndRestore();
    void makeNotes(const QString &path, int rows);
    void streamThroughServer(const FirebirdServer &server);

    QTemporaryDir m_folder;
};

void TestFbService::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
}

void TestFbService::backsUpAnOpenDatabaseAndRestoresIt()
{
    // The helper lets engine errors through as exceptions. They are caught here so that the
    // failure shows the error's text instead of an exception leaving the test slot.
    try {
        backUpAndRestore();
    } catch (const TFbError &error) {
        QFAIL(qPrintable(error.text()));
    }
}

void TestFbService::makeNotes(const QString &path, int rows)
{
    // The copy reports failure as a text, so an empty result means the file is in place.
    QCOMPARE(FirebirdTestDatabase::copyOfEmptyDatabase(path), QString());
    TFbDatabase database(QString(), path, adminUser, QString());
    database.connect();
    TFbTransaction transaction(database);
    transaction.start();
    TFbStatement statement(database, transaction);
    statement.executeImmediate(QStringLiteral("CREATE TABLE NOTES (N INTEGER)"));
    // Stays empty, so that a restore is also checked for a table without rows.
    statement.executeImmediate(QStringLiteral("CREATE TABLE UNUSED (N INTEGER)"));
    // The tables must be committed before rows go in: the engine carries out the table definitions
    // at commit. The same transaction object is then started again, and the statement bound to it
    // goes on working.
    transaction.commit();
    transaction.start();
    for (int row = 0; row < rows; ++row)
        statement.executeImmediate(QStringLiteral("INSERT INTO NOTES VALUES (1)"));
    transaction.commit();
}

void TestFbService::backUpAndRestore()
{
    const QString source = file(QStringLiteral("source.fdb"));
    makeNotes(source, 3);
    TFbDatabase database(QString(), source, adminUser, QString());
    database.connect();
    // Still connected: the backup reads the file the process holds.
    const QString backup = file(QStringLiteral("source.fbk"));
    TFbService(QString(), adminUser, QString()).backup(source, backup);
    QVERIFY(QFile(backup).size() > 0);

    const QString restored = file(QStringLiteral("restored.fdb"));
    const QStringList report = TFbService(QString(), adminUser, QString()).restore(backup, restored);
    // Compares whole lines, so the blank at the end of the text is part of the match. The line
    // after it carries the row count, which is why the index is kept.
    const int tableLine = report.indexOf(QStringLiteral("gbak:restoring data for table NOTES "));
    QVERIFY2(tableLine >= 0, qPrintable(report.join(QLatin1Char('\n'))));
    QCOMPARE(report.value(tableLine + 1).trimmed(), QStringLiteral("gbak:   3 records restored"));
    TFbDatabase copy(QString(), restored, adminUser, QString());
    copy.connect();
    QCOMPARE(rowCount(copy, QStringLiteral("NOTES")), 3);
    QCOMPARE(rowCount(copy, QStringLiteral("UNUSED")), 0);
}

// An empty content means that the file is not written before the call. So missing.fdb is really
// absent, while text.fbk exists but holds plain text.
void TestFbService::refusalsAreEngineErrors_data()
{
    QTest::addColumn<bool>("backingUp");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QByteArray>("fromContent");
    QTest::addColumn<QByteArray>("toContent");

    QTest::newRow("backup of no database")
        << true << "missing.fdb" << "missing.fbk" << QByteArray() << QByteArray();
    QTest::newRow("restore of another file")
        << false << "text.fbk" << "text.fdb" << QByteArray("no backup\n") << QByteArray();
    // Has no content for source.fbk because it uses the one that
    // backsUpAnOpenDatabaseAndRestoresIt leaves in the folder. Qt Test runs the slots in the order
    // of declaration, so that test has to stay ahead of this one.
    QTest::newRow("restore over a file")
        << false << "source.fbk" << "kept.fdb" << QByteArray() << QByteArray("kept\n");
}

void TestFbService::refusalsAreEngineErrors()
{
    QFETCH(bool, backingUp);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QByteArray, fromContent);
    QFETCH(QByteArray, toContent);
    for (const auto &written : {std::make_pair(from, fromContent), std::make_pair(to, toContent)}) {
        if (written.second.isEmpty())
            continue;
        // Destroyed at the end of each round, which flushes and closes the file before the engine
        // opens it.
        QFile target(file(written.first));
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.write(written.second);
    }
    TFbService service(QString(), adminUser, QString());
    try {
        if (backingUp)
            service.backup(file(from), file(to));
        else
            service.restore(file(from), file(to));
        // Leaves the function by a return, not by an exception, so the handler below cannot
        // mistake it for a refusal.
        QFAIL("The engine took it.");
    } catch (const TFbError &error) {
        QVERIFY2(error.isEngineError(), qPrintable(error.text()));
    }
    // Only the row with a target written beforehand gets here: the refused restore must have left
    // its bytes as they were.
    if (!toContent.isEmpty()) {
        QFile kept(file(to));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), toContent);
    }
}

void TestFbService::streamsBackupsToAServerAndBack()
{
    // Declared outside the try block, so it outlives every connection that streamThroughServer
    // opens, also when an error unwinds from there.
    FirebirdServer server;
    QVERIFY2(server.start(), qPrintable(server.errorText()));
    try {
        streamThroughServer(server);
    } catch (const TFbError &error) {
        QFAIL(qPrintable(error.text()));
    }
}

void TestFbService::streamThroughServer(const FirebirdServer &server)
{
    // Enough rows that the backup takes many pieces each way.
    const int rows = 20000;
    const QString source = file(QStringLiteral("streamed.fdb"));
    makeNotes(source, rows);
    QBuffer backup;
    QVERIFY(backup.open(QIODevice::ReadWrite));
    TFbService(QString(), adminUser, QString()).backup(source, backup);
    // Guards the test's own premise: with 65536 bytes or fewer the stream would be too short to
    // show that many pieces are joined correctly.
    QVERIFY(backup.size() > 64 * 1024);

    // The administrator restores it and makes a user of the server the
    // database's own administrator, who reads and backs it up.
    const QString owner = QStringLiteral("NOTES_OWNER");
    const QString ownerPassword = QStringLiteral("owner-secret");
    const QString ownerRole = QStringLiteral("RDB$ADMIN");
    TFbService admin(server.host(), FirebirdServer::adminUser, server.adminPassword());
    admin.addUser(owner, ownerPassword);
    const QString onServer = server.databaseFolder() + QStringLiteral("/notes.fdb");
    // Writing the backup left the buffer's position at its end. Without the rewind the restore
    // would read nothing.
    backup.seek(0);
    const QStringList report = admin.restore(backup, onServer);
    QVERIFY2(report.contains(QStringLiteral("gbak:restoring data for table NOTES ")),
             qPrintable(report.join(QLatin1Char('\n'))));
    {
        // The block ends the administrator's connection before the new user connects.
        TFbDatabase granting(server.host(), onServer, FirebirdServer::adminUser,
                             server.adminPassword());
        granting.connect();
        TFbTransaction transaction(granting);
        transaction.start();
        TFbStatement(granting, transaction)
            .executeImmediate(QStringLiteral("GRANT RDB$ADMIN TO USER ") + owner);
        // Until this commit the grant is invisible to other connections, and the new user could
        // not take the role.
        transaction.commit();
    }
    // The role is named when connecting, because being granted it does not by itself put it in
    // force for a session. The service calls below pass it for the same reason.
    TFbDatabase remote(server.host(), onServer, owner, ownerPassword, ownerRole);
    remote.connect();
    QCOMPARE(rowCount(remote, QStringLiteral("NOTES")), rows);
    remote.disconnect();

    // And back: the server's backup restored here holds the same rows.
    QBuffer returned;
    QVERIFY(returned.open(QIODevice::ReadWrite));
    TFbService(server.host(), owner, ownerPassword, ownerRole).backup(onServer, returned);
    returned.seek(0);
    const QString local = file(QStringLiteral("returned.fdb"));
    TFbService(QString(), adminUser, QString()).restore(returned, local);
    TFbDatabase copy(QString(), local, adminUser, QString());
    copy.connect();
    QCOMPARE(rowCount(copy, QStringLiteral("NOTES")), rows);

    // A wrong password is the engine's refusal.
    try {
        // Server, user, role and database are those of the backup that has just worked, so only
        // the password can cause the refusal. The inner try keeps this expected error from the
        // caller, which would report it as a failure.
        TFbService(server.host(), owner, QStringLiteral("wrong"), ownerRole).backup(onServer, returned);
        QFAIL("The server took a wrong password.");
    } catch (const TFbError &error) {
        QVERIFY2(error.isEngineError(), qPrintable(error.text()));
    }
}

KORVEL_TEST_GUILESS_MAIN(TestFbService)
#include "tst_fbservice.moc"
