/*
 * Checks the splitting and joining of CSV lines and the marking of values that a spreadsheet would
 * take for formulas. Splitting and joining are first tested apart against fixed texts, then
 * together, where the fields that come back may differ from those put in because bare spaces are
 * trimmed. The spreadsheet pair is checked in both directions on each row.
 */
#include "core/base/csvline.h"
#include "support/testregistry.h"

#include <QTest>

class TestCsvLine : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void join_data();
    void join();
    void roundTrip_data();
    void roundTrip();
    void spreadsheetCells_data();
    void spreadsheetCells();
};

// Lines and fields are written with a caret in place of a double quote, and
// the fields joined by full stops, as in the reference table of the format.
static QString quotes(const char *text)
{
    return QString::fromUtf8(text).replace(QLatin1Char('^'), QLatin1Char('"'));
}

void TestCsvLine::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("joined");
    // The joined text cannot tell no field from one empty field: an empty line and a quoted empty
    // field both join to nothing, but count 0 and 1.
    QTest::addColumn<int>("count");

    // Spaces around a bare field are dropped and those inside quotes kept. A doubled quote inside
    // quotes stands for one, a quote later in a bare field is plain text, and a missing closing
    // quote is tolerated. A comma at the end adds an empty field, and the line end belongs to no
    // field.
    const struct {
        const char *line;
        const char *joined;
        int count;
    } rows[] = {
        {"", "", 0},
        {" ", "", 0},
        {" one", "one", 1},
        {"one ", "one", 1},
        {"one,two", "one.two", 2},
        {"one, two", "one.two", 2},
        {",", ".", 2},
        {" ,", ".", 2},
        {", ", ".", 2},
        {"^one^", "one", 1},
        {"^ one^", " one", 1},
        {"^one ^", "one ", 1},
        {"^one", "one", 1},
        {"one^", "one^", 1},
        {"^embe^^dded^", "embe^dded", 1},
        {"^^^one^", "^one", 1},
        {"^one^^^", "one^", 1},
        {"^one^,^two^", "one.two", 2},
        {"^one,^,^two^", "one,.two", 2},
        {"one\r\n", "one", 1},
        {"^one^\r\n", "one", 1},
        {"a,", "a.", 2},
        {"a,^^", "a.", 2},
        {"^a^,", "a.", 2},
        {"^^", "", 1},
        {"a,,b", "a..b", 3},
        {"^a^ ,b", "a..b", 3},
    };
    for (const auto &row : rows)
        QTest::newRow(row.line) << quotes(row.line) << quotes(row.joined) << row.count;
}

void TestCsvLine::split()
{
    QFETCH(QString, line);
    QFETCH(QString, joined);
    QFETCH(int, count);
    const QStringList fields = splitCsvLine(line);
    QCOMPARE(fields.join(QLatin1Char('.')), joined);
    QCOMPARE(fields.size(), count);
}

void TestCsvLine::join_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("line");
    QTest::newRow("none") << QStringList() << QString();
    // An empty field is written as a pair of quotes. A comma or a quote makes the field quoted,
    // with inner quotes doubled: say "hi" ends in three quotes, two for the inner one and one that
    // closes.
    QTest::newRow("empty, comma, quote")
        << QStringList({QString(), quotes("a,b"), quotes("say ^hi^")})
        << quotes("^^,^a,b^,^say ^^hi^^^");
    // Being unquoted, these spaces are lost when the line is split again, as the trimmed round
    // trip shows.
    QTest::newRow("spaces stay unquoted") << QStringList({quotes(" x "), quotes("y")}) << quotes(" x ,y");
}

void TestCsvLine::join()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, line);
    QCOMPARE(joinCsvLine(fields), line);
}

void TestCsvLine::roundTrip_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("plain") << QStringList({"Smith", "Anna", "Year 7"}) << QStringList({"Smith", "Anna", "Year 7"});
    QTest::newRow("awkward") << QStringList({"", quotes("a ^b^, c"), quotes("^^"), "ü"})
                             << QStringList({"", quotes("a ^b^, c"), quotes("^^"), "ü"});
    QTest::newRow("trimmed") << QStringList({"  padded  ", "x"}) << QStringList({"padded", "x"});
    // Written bare, the line is nothing but spaces, which splits into no fields at all. With a
    // second field, as in the next row, the comma keeps the first one as an empty field.
    QTest::newRow("spaces only, alone") << QStringList({"   "}) << QStringList();
    QTest::newRow("spaces only") << QStringList({"   ", "x"}) << QStringList({"", "x"});
}

void TestCsvLine::spreadsheetCells_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << "Anna" << "Anna";
    // A leading equals, plus, minus or at sign gets an apostrophe in front, so that the cell is
    // read as text.
    QTest::newRow("formula") << "=HYPERLINK(\"x\")" << "'=HYPERLINK(\"x\")";
    QTest::newRow("plus") << "+1" << "'+1";
    QTest::newRow("minus") << "-2+3" << "'-2+3";
    QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)";
    QTest::newRow("sign inside") << "Ann-Marie" << "Ann-Marie";
    QTest::newRow("apostrophe") << "'t Hooft" << "'t Hooft";
    // One more apostrophe is added here. Without it, reading the cell back would strip the value's
    // own and give =x.
    QTest::newRow("apostrophe before a sign") << "'=x" << "''=x";
    QTest::newRow("apostrophe alone") << "'" << "'";
    QTest::newRow("empty") << "" << "";
}

void TestCsvLine::spreadsheetCells()
{
    QFETCH(QString, value);
    QFETCH(QString, cell);
    QCOMPARE(spreadsheetCell(value), cell);
    // The way back must remove exactly what was added, and leave 't Hooft whole.
    QCOMPARE(valueOfSpreadsheetCell(cell), value);
}

void TestCsvLine::roundTrip()
{
    QFETCH(QStringList, fields);
    QFETCH(QStringList, expected);
    QCOMPARE(splitCsvLine(joinCsvLine(fields)), expected);
}

KORVEL_TEST_GUILESS_MAIN(TestCsvLine)
#include "tst_csvline.moc"
