// The engine's backup and restore through its service manager, against real
// embedded database files: a database held open by this process is backed
// up, the restore makes a new file with the same rows and reports them, and
// the engine's refusals come back as its errors.

#include "data/db/fbdatabase.h"
#include "data/db/fberror.h"
#include "data/db/fbservice.h"
#include "data/db/fbstatement.h"
#include "data/db/fbtransaction.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString adminUser = QStringLiteral("SYSDBA");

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

private:
    QString file(const QString &name) const { return m_folder.filePath(name); }
    void backUpAndRestore();

    QTemporaryDir m_folder;
};

void TestFbService::initTestCase()
{
    FirebirdTestDatabase::prepareEnvironment();
    QVERIFY(m_folder.isValid());
}

void TestFbService::backsUpAnOpenDatabaseAndRestoresIt()
{
    try {
        backUpAndRestore();
    } catch (const TFbError &error) {
        QFAIL(qPrintable(error.text()));
    }
}

void TestFbService::backUpAndRestore()
{
    const QString source = file(QStringLiteral("source.fdb"));
    QCOMPARE(FirebirdTestDatabase::copyOfEmptyDatabase(source), QString());
    TFbDatabase database(QString(), source, adminUser, QString());
    database.connect();
    {
        TFbTransaction transaction(database);
        transaction.start();
        TFbStatement statement(database, transaction);
        statement.executeImmediate(QStringLiteral("CREATE TABLE NOTES (N INTEGER)"));
        statement.executeImmediate(QStringLiteral("CREATE TABLE UNUSED (N INTEGER)"));
        transaction.commit();
        transaction.start();
        for (int row = 0; row < 3; ++row)
            statement.executeImmediate(QStringLiteral("INSERT INTO NOTES VALUES (1)"));
        transaction.commit();
    }
    // Still connected: the backup reads the file the process holds.
    const QString backup = file(QStringLiteral("source.fbk"));
    TFbService(QString(), adminUser, QString()).backup(source, backup);
    QVERIFY(QFile(backup).size() > 0);

    const QString restored = file(QStringLiteral("restored.fdb"));
    const QStringList report = TFbService(QString(), adminUser, QString()).restore(backup, restored);
    const int tableLine = report.indexOf(QStringLiteral("gbak:restoring data for table NOTES "));
    QVERIFY2(tableLine >= 0, qPrintable(report.join(QLatin1Char('\n'))));
    QCOMPARE(report.value(tableLine + 1).trimmed(), QStringLiteral("gbak:   3 records restored"));
    TFbDatabase copy(QString(), restored, adminUser, QString());
    copy.connect();
    QCOMPARE(rowCount(copy, QStringLiteral("NOTES")), 3);
    QCOMPARE(rowCount(copy, QStringLiteral("UNUSED")), 0);
}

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
        QFAIL("The engine took it.");
    } catch (const TFbError &error) {
        QVERIFY2(error.isEngineError(), qPrintable(error.text()));
    }
    if (!toContent.isEmpty()) {
        QFile kept(file(to));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), toContent);
    }
}

KORVEL_TEST_GUILESS_MAIN(TestFbService)
#include "tst_fbservice.moc"
