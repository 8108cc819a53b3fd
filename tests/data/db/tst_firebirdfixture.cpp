/*
 * Takes the database fixture through one life: create the file, add a table, write and read back a
 * row, then find the file gone once the fixture is destroyed. Two fixtures alive at the same time
 * must have separate files, and a database that cannot be created must be reported as text.
 */
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

// The fixture that every data test stands on: a real embedded database file.
class TestFirebirdFixture : public QObject
{
    Q_OBJECT

private slots:
    void createWriteReadClose();
    void eachFixtureHasItsOwnFile();
    void reportsEngineErrors();
};

void TestFirebirdFixture::createWriteReadClose()
{
    QString path;
    {
        // Declared before db and query, so it is destroyed after them: neither still holds the
        // connection when the fixture cleans up at the end of the block.
        FirebirdTestDatabase fixture;
        QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
        path = fixture.filePath();
        QVERIFY(QFileInfo::exists(path));

        QSqlDatabase db = fixture.database();
        QSqlQuery query(db);
        QVERIFY2(query.exec("CREATE TABLE T_SMOKE (ID INTEGER NOT NULL PRIMARY KEY, NAME VARCHAR(40))"),
                 qPrintable(query.lastError().text()));

        QVERIFY(db.transaction());
        QVERIFY(query.prepare("INSERT INTO T_SMOKE (ID, NAME) VALUES (:ID, :NAME)"));
        query.bindValue(":ID", 7);
        // The umlauts and accents must come back unchanged, since plain ASCII text would hide a
        // wrong character set.
        query.bindValue(":NAME", QStringLiteral("Grüße, Ünïcödé"));
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(db.commit());

        QVERIFY(query.exec("SELECT ID, NAME FROM T_SMOKE"));
        QVERIFY(query.next());
        QCOMPARE(query.value(0).toInt(), 7);
        QCOMPARE(query.value(1).toString(), QStringLiteral("Grüße, Ünïcödé"));
        QVERIFY(!query.next());

        QVERIFY(query.exec("SELECT MON$FORCED_WRITES FROM MON$DATABASE"));
        QVERIFY(query.next());
        QVERIFY2(query.value(0).toInt() == 0, "commits do not wait for the disk");
    }
    QVERIFY2(!QFileInfo::exists(path), "the fixture removes its file");
}

void TestFirebirdFixture::eachFixtureHasItsOwnFile()
{
    FirebirdTestDatabase first(QStringLiteral("first"));
    FirebirdTestDatabase second(QStringLiteral("second"));
    QVERIFY(first.isValid() && second.isValid());
    QVERIFY(first.filePath() != second.filePath());

    QSqlQuery query(first.database());
    QVERIFY(query.exec("CREATE TABLE T_ONLY_FIRST (ID INTEGER)"));
    // The table exists in the first file alone, so the select must fail here; success would mean
    // that both connections reach one database.
    QSqlQuery other(second.database());
    QVERIFY(!other.exec("SELECT * FROM T_ONLY_FIRST"));
}

void TestFirebirdFixture::reportsEngineErrors()
{
    const QString error =
        FirebirdTestDatabase::createDatabaseFile(QStringLiteral("/nonexistent-folder/x.fdb"));
    QVERIFY(!error.isEmpty());
}

KORVEL_TEST_MAIN(TestFirebirdFixture)
#include "tst_firebirdfixture.moc"
