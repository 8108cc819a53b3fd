/*
 * Hands lists of lines to the script reader and compares the statements it returns, each with the
 * number of its first line, counted from 1. The table-driven test keeps the semicolon as
 * terminator and goes through readAll. The last test drives the reader step by step, since the
 * caller gets SET TERM as ordinary text and has to pass the new terminator on before the next
 * read.
 */
#include "data/db/sqlscriptreader.h"
#include "support/testregistry.h"

#include <QTest>

// Splitting script lines into statements: terminators, comment blocks,
// first-line numbers and the special last line.
class TestSqlScriptReader : public QObject
{
    Q_OBJECT

private slots:
    void statements_data();
    void statements();
    void changedTerminatorKeepsSemicolonsInsideTheStatement();
};

namespace {

// "line: text" of every statement read, the terminator staying ";".
QStringList readAll(const QStringList &lines)
{
    TSqlScriptReader reader(lines);
    QStringList statements;
    QString text;
    int line = 0;
    // Each successful read fills both text and line, and false ends the loop. The number is put in
    // before the text, so a percent sign in a statement is not taken for a place marker.
    while (reader.readStatement(text, line))
        statements << QStringLiteral("%1: %2").arg(line).arg(text);
    return statements;
}

} // namespace

void TestSqlScriptReader::statements_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("statements");

    QTest::newRow("one per line")
        << QStringList{"INSERT INTO T VALUES (1);", "INSERT INTO T VALUES (2);"}
        << QStringList{"1: INSERT INTO T VALUES (1)", "2: INSERT INTO T VALUES (2)"};
    // Trimmed before the terminator goes: blanks in front of it stay.
    QTest::newRow("spread over lines, kept with line feeds, trimmed")
        << QStringList{"", "  CREATE TABLE T (", "    A INTEGER,", "    B INTEGER", "  ) ;  "}
        << QStringList{"2: CREATE TABLE T (\n    A INTEGER,\n    B INTEGER\n  ) "};
    // The end of the script closes the last statement just as a terminator would.
    QTest::newRow("no terminator at the end of the file")
        << QStringList{"DELETE FROM T;", "DELETE FROM U"}
        << QStringList{"1: DELETE FROM T", "2: DELETE FROM U"};
    QTest::newRow("one-line comment between statements")
        << QStringList{"/* first */", "DELETE FROM T;", "/* second */", "DELETE FROM U;"}
        << QStringList{"2: DELETE FROM T", "4: DELETE FROM U"};
    QTest::newRow("comment block whatever it holds")
        << QStringList{"DELETE FROM T;", "", "/* a block", "DELETE FROM X;", "; ;", "",
                       "still inside", "nothing", "ends here */", "DELETE FROM U;"}
        << QStringList{"1: DELETE FROM T", "10: DELETE FROM U"};
    // Comments are dropped between statements only; once a statement has begun, the comment line
    // stays in its text.
    QTest::newRow("comment inside a statement is its text")
        << QStringList{"DELETE FROM T", "/* why */", "WHERE A = 1;"}
        << QStringList{"1: DELETE FROM T\n/* why */\nWHERE A = 1"};
    QTest::newRow("only blank lines and comments")
        << QStringList{"", "/* nothing */", "   ", "/*", "more", "*/", ""} << QStringList{};
    QTest::newRow("last line closing a comment ends the script")
        << QStringList{"DELETE FROM T;", "/*", "last */"} << QStringList{"1: DELETE FROM T"};
    QTest::newRow("last line is a statement, also inside a comment")
        << QStringList{"/*", "DELETE FROM T;"} << QStringList{"2: DELETE FROM T"};
    // The read succeeds with an empty text, so a caller must go by the return value and not by the
    // text to find the end.
    QTest::newRow("a lone terminator is an empty statement")
        << QStringList{";", "DELETE FROM T;"} << QStringList{"1: ", "2: DELETE FROM T"};
}

void TestSqlScriptReader::statements()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, statements);
    QCOMPARE(readAll(lines), statements);
}

void TestSqlScriptReader::changedTerminatorKeepsSemicolonsInsideTheStatement()
{
    const QStringList lines{"SET TERM ^ ;",
                            "CREATE PROCEDURE P AS",
                            "BEGIN",
                            "  DELETE FROM T;",
                            "END^",
                            "SET TERM ; ^",
                            "DELETE FROM U;"};
    TSqlScriptReader reader(lines);
    QString text;
    int line = 0;

    QVERIFY(reader.readStatement(text, line));
    // The terminator is cut off, but the blank in front of it remains.
    QCOMPARE(text, QStringLiteral("SET TERM ^ "));
    reader.setTerminator(QLatin1Char('^'));

    QVERIFY(reader.readStatement(text, line));
    QCOMPARE(line, 2);
    QCOMPARE(text, QStringLiteral("CREATE PROCEDURE P AS\nBEGIN\n  DELETE FROM T;\nEND"));

    QVERIFY(reader.readStatement(text, line));
    // This line ends with ^, so here the semicolon is part of the text and ^ is what gets cut off.
    QCOMPARE(text, QStringLiteral("SET TERM ; "));
    reader.setTerminator(QLatin1Char(';'));

    QVERIFY(reader.readStatement(text, line));
    QCOMPARE(line, 7);
    QCOMPARE(text, QStringLiteral("DELETE FROM U"));
    QVERIFY(!reader.readStatement(text, line));
    // The failed read and atEnd must agree that nothing is left.
    QVERIFY(reader.atEnd());
}

KORVEL_TEST_GUILESS_MAIN(TestSqlScriptReader)
#include "tst_sqlscriptreader.moc"
