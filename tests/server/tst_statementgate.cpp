// The statement gate of the cloud service and the leading tokens it reads.

#include "server/sqltokens.h"
#include "server/statementgate.h"
#include "support/testregistry.h"

#include <QTest>

class TestStatementGate : public QObject
{
    Q_OBJECT

private slots:
    void gate_data();
    void gate();
    void tokens_data();
    void tokens();
};

void TestStatementGate::gate_data()
{
    QTest::addColumn<QString>("sql");
    // Empty when the statement passes; else a part of the refusal.
    QTest::addColumn<QString>("refused");

    QTest::newRow("select") << "select * from G_USER" << "";
    QTest::newRow("select after comments and blanks")
        << "  -- the users\n /* all */\tSELECT 1 FROM RDB$DATABASE" << "";
    QTest::newRow("insert") << "INSERT INTO G_STATS VALUES (1)" << "";
    QTest::newRow("update") << "Update G_USER set A = 1" << "";
    QTest::newRow("delete") << "DELETE FROM G_STATS" << "";
    QTest::newRow("update or insert") << "UPDATE OR INSERT INTO G_PROGRESS VALUES (1) MATCHING (A)"
                                      << "";
    QTest::newRow("merge") << "MERGE INTO G_PROGRESS P USING G_USER U ON 1 = 1" << "";
    QTest::newRow("execute procedure") << "EXECUTE PROCEDURE CLEARRES_PRAC" << "";
    QTest::newRow("execute procedure after a comment")
        << "EXECUTE /* a */ PROCEDURE CLEARRES_PRAC" << "";
    QTest::newRow("a catalogue read") << "SELECT RDB$RELATION_NAME FROM RDB$RELATIONS" << "";
    QTest::newRow("a write that reads the catalogue")
        << "INSERT INTO G_STATS SELECT 1 FROM RDB$DATABASE" << "";

    QTest::newRow("create table") << "CREATE TABLE T (A INTEGER)" << "CREATE";
    QTest::newRow("drop") << "drop table G_USER" << "DROP";
    QTest::newRow("alter") << "ALTER TABLE G_USER ADD X INTEGER" << "ALTER";
    QTest::newRow("recreate") << "RECREATE TABLE T (A INTEGER)" << "RECREATE";
    QTest::newRow("grant") << "GRANT ALL ON G_USER TO PUBLIC" << "GRANT";
    QTest::newRow("revoke") << "REVOKE ALL ON G_USER FROM PUBLIC" << "REVOKE";
    QTest::newRow("set generator") << "SET GENERATOR G TO 5" << "SET";
    QTest::newRow("commit") << "COMMIT" << "COMMIT";
    QTest::newRow("rollback") << "ROLLBACK" << "ROLLBACK";
    QTest::newRow("savepoint") << "SAVEPOINT S1" << "SAVEPOINT";
    QTest::newRow("execute block") << "EXECUTE BLOCK AS BEGIN END" << "EXECUTE BLOCK";
    QTest::newRow("execute block behind a comment")
        << "/* EXECUTE PROCEDURE */ execute\nblock as begin end" << "EXECUTE BLOCK";
    QTest::newRow("with") << "WITH X AS (SELECT 1 FROM G_USER) SELECT * FROM X" << "WITH";
    QTest::newRow("comment only") << "-- nothing" << "empty";
    QTest::newRow("unclosed comment") << "/* SELECT 1 FROM G_USER" << "unclosed";
    QTest::newRow("NUL") << QStringLiteral("SELECT 1 FROM G_USER") + QChar(0) + "; DROP TABLE T"
                         << "NUL";
    QTest::newRow("context variable")
        << "select rdb$set_context('USER_SESSION', 'VELMORA_USER_NUM', 1) from rdb$database"
        << "context";
    QTest::newRow("insert into the catalogue") << "INSERT INTO RDB$ROLES VALUES ('X')"
                                               << "RDB$ROLES";
    QTest::newRow("update of the catalogue") << "update rdb$relations set rdb$description = 'x'"
                                             << "RDB$RELATIONS";
    QTest::newRow("quoted catalogue") << "DELETE FROM \"MON$ATTACHMENTS\"" << "MON$ATTACHMENTS";
    QTest::newRow("update or insert into the security tables")
        << "UPDATE OR INSERT INTO SEC$USERS (SEC$USER_NAME) VALUES ('X')" << "SEC$USERS";
    QTest::newRow("merge into the catalogue")
        << "MERGE INTO RDB$FIELDS F USING G_USER U ON 1 = 1" << "RDB$FIELDS";
}

void TestStatementGate::gate()
{
    QFETCH(QString, sql);
    QFETCH(QString, refused);
    const QString refusal = TStatementGate::refusal(sql);
    if (refused.isEmpty())
        QVERIFY2(refusal.isEmpty(), qPrintable(refusal));
    else
        QVERIFY2(refusal.contains(refused, Qt::CaseInsensitive), qPrintable(refusal));
}

void TestStatementGate::tokens_data()
{
    QTest::addColumn<QString>("sql");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("identifiers");

    QTest::newRow("words in upper case") << "update or Insert into g_user" << true
                                         << QStringList{"UPDATE", "OR", "INSERT", "INTO", "G_USER"};
    QTest::newRow("quoted identifier keeps its case")
        << "delete from \"rdb$x\"\"y\" where" << true
        << QStringList{"DELETE", "FROM", "rdb$x\"y", "WHERE", ""};
    QTest::newRow("other characters") << "(select" << true << QStringList{"", "SELECT", "", "", ""};
    QTest::newRow("unclosed quote") << "delete from \"x" << false << QStringList{"", "", "", "", ""};
    QTest::newRow("comments between") << "--a\nINSERT/*b*/INTO--c\nT" << true
                                      << QStringList{"INSERT", "INTO", "T", "", ""};
}

void TestStatementGate::tokens()
{
    QFETCH(QString, sql);
    QFETCH(bool, valid);
    QFETCH(QStringList, identifiers);
    const TSqlTokens tokens(sql);
    QCOMPARE(tokens.isValid(), valid);
    if (!valid)
        return;
    QStringList read;
    for (int i = 0; i < identifiers.size(); ++i)
        read << tokens.identifier(i);
    QCOMPARE(read, identifiers);
}

KORVEL_TEST_GUILESS_MAIN(TestStatementGate)
#include "tst_statementgate.moc"
