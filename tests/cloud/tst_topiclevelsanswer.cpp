/*
 * Checks THttpIBase::answerTopicLevels against a real database: a request element naming levels
 * and tables goes in, and the response element, the result's code and its message are compared
 * with what is expected. Each test runs between init, which builds a fresh database with known
 * rows, and cleanup, which drops it, so a test may add tables or rows without touching the next.
 * The tests call answer(), which builds the request, and read the response back through childNames
 * and recordsOf, which flatten it into string lists, so that one comparison covers order as well
 * as content.
 */
#include "cloud/topiclevelsanswer.h"
#include "core/base/taskresult.h"
#include "support/firebirdtestdatabase.h"
#include "support/testregistry.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

// The element is made by the document but not placed in its tree, so it does not turn up among the
// response's children.
QDomElement topicLevelsRequest(QDomDocument &document, const QString &levelNumbers,
                               const QString &tables)
{
    QDomElement request = document.createElement(QStringLiteral("request"));
    // Null and empty differ here: a null string leaves the attribute out, an empty one writes it
    // with no value. The refusal rows need both cases.
    if (!levelNumbers.isNull())
        request.setAttribute(QStringLiteral("level_nums"), levelNumbers);
    if (!tables.isNull())
        request.setAttribute(QStringLiteral("topic_tables"), tables);
    return request;
}

// Direct children only, in document order, which is the order in which the tables were answered.
QStringList childNames(const QDomElement &element)
{
    QStringList names;
    for (QDomElement child = element.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        names << child.tagName();
    return names;
}

// The records of a result-set element, values joined by "|".
QStringList recordsOf(const QDomElement &table)
{
    QStringList records;
    // Asking for "record" by name skips the "fields" element that stands in the same table
    // element.
    for (QDomElement record = table.firstChildElement(QStringLiteral("record")); !record.isNull();
         record = record.nextSiblingElement(QStringLiteral("record"))) {
        QStringList values;
        // A "null" attribute decides first. Otherwise the value is attribute "v", and the
        // element's text only where "v" is absent, so an empty "v" stays empty. Level 1000002 with
        // 1 and a null column reads "1000002|1|NULL".
        for (QDomElement value = record.firstChildElement(); !value.isNull();
             value = value.nextSiblingElement())
            values << (value.hasAttribute(QStringLiteral("null"))
                           ? QStringLiteral("NULL")
                           : value.attribute(QStringLiteral("v"), value.text()));
        records << values.join(QLatin1Char('|'));
    }
    return records;
}

} // namespace

// Topic-levels requests answered from an embedded database file holding a
// level table and two detail tables.
class TestTopicLevelsAnswer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void tablesInRequestOrderSortedByLevel();
    void rowsComeInTheOrderOfTheWholeKey();
    void levelWithoutRowsGivesEmptyTable();
    void refusedRequests_data();
    void refusedRequests();
    void missingTableStopsAfterEarlierTables();
    void threeThousandLevels();

private:
    bool answer(TTaskResult &result, QDomElement &response, const QString &levelNumbers,
                const QString &tables);

    std::unique_ptr<FirebirdTestDatabase> m_fixture;
};

// Qt Test calls this before each test function and before each row of a data-driven one, so every
// refused request also starts from these same rows.
void TestTopicLevelsAnswer::init()
{
    m_fixture = std::make_unique<FirebirdTestDatabase>();
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QSqlQuery sql(m_fixture->database());
    for (const char *statement :
         {"CREATE TABLE V_INTCOM (LEVEL_DEF_NUM INTEGER NOT NULL PRIMARY KEY, "
          "STARTNOTE_SAME SMALLINT, EITHERUPDOWN SMALLINT)",
          "CREATE TABLE L_KEY (LEVEL_DEF_NUM INTEGER NOT NULL, KEY_NUM INTEGER NOT NULL, "
          "KEY_NAME VARCHAR(10), PRIMARY KEY (LEVEL_DEF_NUM, KEY_NUM))",
          "CREATE TABLE L_INTERVAL (LEVEL_DEF_NUM INTEGER NOT NULL, GROUP_NUM INTEGER NOT NULL, "
          "INTERVAL_NUM INTEGER NOT NULL, PRIMARY KEY (LEVEL_DEF_NUM, GROUP_NUM, INTERVAL_NUM))",
          // Rows stored out of order, so the answer's order comes from its sort.
          "INSERT INTO V_INTCOM VALUES (1000002, 1, NULL)",
          "INSERT INTO V_INTCOM VALUES (7, 0, 1)",
          "INSERT INTO V_INTCOM VALUES (3, 1, 0)",
          "INSERT INTO L_KEY VALUES (7, 5, 'Eb')",
          "INSERT INTO L_KEY VALUES (3, 9, NULL)",
          "INSERT INTO L_KEY VALUES (7, 1, 'C')",
          "INSERT INTO L_KEY VALUES (1000002, 2, 'G')",
          "INSERT INTO L_INTERVAL VALUES (3, 2, 4)",
          "INSERT INTO L_INTERVAL VALUES (3, 1, 7)"}) {
        // A failed check returns from init, and Qt Test then skips the test function, so no test
        // runs on a half-filled database.
        QVERIFY2(sql.exec(QLatin1String(statement)), qPrintable(sql.lastError().text()));
    }
}

void TestTopicLevelsAnswer::cleanup()
{
    // Queries made by a test are locals and gone by now, so none of them still uses the connection
    // when the database is dropped.
    m_fixture.reset();
}

// Hands the verdict back instead of checking it, since some tests expect a refusal. The response
// is replaced on each call, but the result is passed on as it is, so a caller that reuses it after
// a failure clears it first.
bool TestTopicLevelsAnswer::answer(TTaskResult &result, QDomElement &response,
                                   const QString &levelNumbers, const QString &tables)
{
    // The document ends with this call while the caller goes on reading the response. QDomElement
    // is a shared handle, so the caller's copy keeps the element and its children.
    QDomDocument document;
    response = document.createElement(QStringLiteral("response"));
    document.appendChild(response);
    const QDomElement request = topicLevelsRequest(document, levelNumbers, tables);
    return THttpIBase::answerTopicLevels(result, request, response, m_fixture->database());
}

void TestTopicLevelsAnswer::tablesInRequestOrderSortedByLevel()
{
    TTaskResult result;
    QDomElement response;
    // Table names may come in small letters and with blanks around them: "v_intcom, l_key" is
    // answered as V_INTCOM and L_KEY. Level numbers get no such leeway, as the row "blank after
    // comma" shows.
    QVERIFY2(answer(result, response, "7,3,1000002", "v_intcom, l_key,L_INTERVAL"),
             qPrintable(result.fullText()));
    QCOMPARE(childNames(response), QStringList({"V_INTCOM", "L_KEY", "L_INTERVAL"}));

    const QDomElement levels = response.firstChildElement("V_INTCOM");
    QCOMPARE(levels.attribute("fieldcount"), QString("3"));
    QCOMPARE(levels.attribute("recordcount"), QString("3"));
    // Levels sort as numbers: as text, 1000002 would come before 3. The request lists 7 first and
    // the rows were stored from 1000002 down, so neither of those orders could pass.
    QCOMPARE(recordsOf(levels), QStringList({"3|1|0", "7|0|1", "1000002|1|NULL"}));
    // Level 7 was stored with key 5 before key 1, so the second key column has to sort as well.
    QCOMPARE(recordsOf(response.firstChildElement("L_KEY")),
             QStringList({"3|9|NULL", "7|1|C", "7|5|Eb", "1000002|2|G"}));
    QCOMPARE(recordsOf(response.firstChildElement("L_INTERVAL")), QStringList({"3|1|7", "3|2|4"}));
}

// A level's rows come in the order of the table's whole primary key, also
// where the engine reads them through an index on the level alone, as a
// foreign key's, and sorts them: rows that tie on fewer columns would come
// in the order of their stored bytes. A table without a key sorts by its
// first column.
void TestTopicLevelsAnswer::rowsComeInTheOrderOfTheWholeKey()
{
    QSqlQuery sql(m_fixture->database());
    // The three rows that tie on level 3 and group 1 hold 256, -1 and 2, stored in that order. As
    // little-endian bytes they start with 00, FF and 02, which would sort as 256, 2, -1; only a
    // comparison by value gives -1, 2, 256. The block adds levels 101 to 200, one row each, which
    // a request for level 3 must leave out.
    for (const char *statement :
         {"CREATE TABLE L_NOTE (LEVEL_DEF_NUM INTEGER NOT NULL, GROUP_NUM INTEGER NOT NULL, "
          "VALUE_NUM INTEGER NOT NULL, PRIMARY KEY (LEVEL_DEF_NUM, GROUP_NUM, VALUE_NUM))",
          "CREATE TABLE D_TERM (LEVEL_DEF_NUM INTEGER NOT NULL, TERM_NUM INTEGER)",
          "INSERT INTO L_NOTE VALUES (3, 1, 256)", "INSERT INTO L_NOTE VALUES (3, 1, -1)",
          "INSERT INTO L_NOTE VALUES (3, 1, 2)", "INSERT INTO L_NOTE VALUES (3, 0, 9)",
          "EXECUTE BLOCK AS DECLARE n INTEGER = 1; BEGIN WHILE (n <= 100) DO BEGIN "
          "INSERT INTO L_NOTE VALUES (100 + :n, 1, :n); n = n + 1; END END",
          "INSERT INTO D_TERM VALUES (7, 2)", "INSERT INTO D_TERM VALUES (3, 1)"}) {
        QVERIFY2(sql.exec(QLatin1String(statement)), qPrintable(sql.lastError().text()));
    }
    // Made once the rows are in, as the seed's keys are.
    QVERIFY2(sql.exec(QStringLiteral("CREATE INDEX IX_L_NOTE_LEVEL ON L_NOTE (LEVEL_DEF_NUM)")),
             qPrintable(sql.lastError().text()));

    TTaskResult result;
    QDomElement response;
    QVERIFY2(answer(result, response, "3", "L_NOTE"), qPrintable(result.fullText()));
    // The row of group 0 was stored last of the four and comes first, so the middle key column
    // counts too.
    QCOMPARE(recordsOf(response.firstChildElement("L_NOTE")),
             QStringList({"3|0|9", "3|1|-1", "3|1|2", "3|1|256"}));
    // D_TERM has no primary key. Its rows were stored as 7, 3 and requested as 7, 3, so the
    // expected 3, 7 can only come from a sort.
    QVERIFY2(answer(result, response, "7,3", "D_TERM"), qPrintable(result.fullText()));
    QCOMPARE(recordsOf(response.firstChildElement("D_TERM")), QStringList({"3|1", "7|2"}));
}

// Level 8 is in none of the tables. That is no failure: the table element still comes, with its
// three fields described and a record count of 0, so a reader learns the columns even without
// rows.
void TestTopicLevelsAnswer::levelWithoutRowsGivesEmptyTable()
{
    TTaskResult result;
    QDomElement response;
    QVERIFY2(answer(result, response, "8", "L_INTERVAL"), qPrintable(result.fullText()));
    const QDomElement table = response.firstChildElement("L_INTERVAL");
    QCOMPARE(table.attribute("fieldcount"), QString("3"));
    QCOMPARE(table.attribute("recordcount"), QString("0"));
    QCOMPARE(table.firstChildElement("fields").elementsByTagName("field").count(), 3);
    QVERIFY(table.firstChildElement("record").isNull());
}

// The last column lists the tables already in the response when the request is refused. Level
// numbers are checked before any table is read, so their rows expect none; table names are checked
// one at a time, so the tables ahead of a bad name stay.
void TestTopicLevelsAnswer::refusedRequests_data()
{
    QTest::addColumn<QString>("levelNumbers");
    QTest::addColumn<QString>("tables");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("answered");

    const QString noLevels = QStringLiteral("No level numbers in topiclevels request");
    const QString badLevels = QStringLiteral("Invalid level numbers in topiclevels request");
    const QString emptyTable = QStringLiteral("Empty table in topiclevels request");

    QTest::newRow("level numbers absent") << QString() << "V_INTCOM" << noLevels << QStringList();
    QTest::newRow("level numbers empty") << "" << "V_INTCOM" << noLevels << QStringList();
    // Only digits parted by single commas pass. A blank, an empty item or a comma at the end
    // refuses the whole list, even where the other numbers are good.
    QTest::newRow("blank after comma") << "3, 7" << "V_INTCOM" << badLevels << QStringList();
    QTest::newRow("two commas") << "3,,7" << "V_INTCOM" << badLevels << QStringList();
    QTest::newRow("trailing comma") << "3," << "V_INTCOM" << badLevels << QStringList();
    QTest::newRow("letters") << "three" << "V_INTCOM" << badLevels << QStringList();
    QTest::newRow("decimal point") << "3.5" << "V_INTCOM" << badLevels << QStringList();
    // This text and the next would close a bracketed list of levels and carry on with SQL of their
    // own; they must fail as level numbers before a statement is built from them.
    QTest::newRow("widened condition") << "3) OR (1=1" << "V_INTCOM" << badLevels
                                       << QStringList();
    QTest::newRow("second statement") << "3); DELETE FROM L_KEY WHERE (1=1"
                                      << "V_INTCOM" << badLevels << QStringList();
    QTest::newRow("other digits") << QString::fromUtf8("\xd9\xa3") << "V_INTCOM" << badLevels
                                  << QStringList();
    QTest::newRow("tables absent") << "3" << QString() << emptyTable << QStringList();
    // The empty name after the last comma is reached third, when V_INTCOM and L_KEY have been
    // answered.
    QTest::newRow("trailing comma in tables") << "3" << "V_INTCOM,L_KEY," << emptyTable
                                              << QStringList({"V_INTCOM", "L_KEY"});
    QTest::newRow("two commas in tables") << "3" << "V_INTCOM,,L_KEY" << emptyTable
                                          << QStringList({"V_INTCOM"});
    // A name of blanks counts as empty once trimmed, so the message is the one for an empty table,
    // not for an invalid name.
    QTest::newRow("blank table") << "3" << " ,L_KEY" << emptyTable << QStringList();
    // The message quotes the name in capitals, as it stands after the change of case, and L_KEY
    // ahead of it is already answered.
    QTest::newRow("statement as table")
        << "3" << "L_KEY,v_intcom x where 1=0"
        << "Invalid table name V_INTCOM X WHERE 1=0 in topiclevels request"
        << QStringList({"L_KEY"});
    QTest::newRow("quoted table") << "3" << "\"L_KEY\""
                                  << "Invalid table name \"L_KEY\" in topiclevels request"
                                  << QStringList();
}

void TestTopicLevelsAnswer::refusedRequests()
{
    QFETCH(QString, levelNumbers);
    QFETCH(QString, tables);
    QFETCH(QString, message);
    QFETCH(QStringList, answered);

    TTaskResult result;
    QDomElement response;
    QVERIFY(!answer(result, response, levelNumbers, tables));
    QCOMPARE(result.message(), message);
    QCOMPARE(result.code(), int(TTaskResult::InvalidAnswerData));
    QCOMPARE(childNames(response), answered);

    // L_KEY must still hold the four rows from init, whatever the request's text said; one row of
    // the data spells out a DELETE on this very table.
    QSqlQuery count(m_fixture->database());
    QVERIFY(count.exec("SELECT COUNT(*) FROM L_KEY") && count.next());
    QCOMPARE(count.value(0).toInt(), 4);
}

// V_MISSING is well formed, so it passes the check of names and fails only in the database. Hence
// the code is DatabaseError here, not InvalidAnswerData, and L_INTERVAL after it is not tried.
void TestTopicLevelsAnswer::missingTableStopsAfterEarlierTables()
{
    TTaskResult result;
    QDomElement response;
    QVERIFY(!answer(result, response, "3", "L_KEY,V_MISSING,L_INTERVAL"));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY2(result.fullText().contains("V_MISSING"), qPrintable(result.fullText()));
    QCOMPARE(childNames(response), QStringList({"L_KEY"}));

    // The guard rolled the reading transaction back: the next request runs.
    result.clear();
    QVERIFY2(answer(result, response, "3", "L_INTERVAL"), qPrintable(result.fullText()));
}

// More levels than the engine takes in one IN list: every one is answered,
// in level order, once.
void TestTopicLevelsAnswer::threeThousandLevels()
{
    // Taken from the class's own limit, so the request needs more than one list. The literal
    // records expected below fit a count of 3000.
    const int levelCount = 3 * THttpIBase::levelNumbersPerList;
    QSqlQuery sql(m_fixture->database());
    QVERIFY2(sql.exec(QStringLiteral("EXECUTE BLOCK AS DECLARE n INTEGER = 1; BEGIN "
                                     "WHILE (n <= %1) DO BEGIN "
                                     "INSERT INTO L_INTERVAL VALUES (100 + :n, 1, :n); "
                                     "n = n + 1; END END")
                          .arg(levelCount)),
             qPrintable(sql.lastError().text()));
    QVERIFY(sql.exec(QStringLiteral("SELECT COUNT(*) FROM L_INTERVAL")) && sql.next());
    // The two extra rows are those init stored for level 3, which the request does not name.
    QCOMPARE(sql.value(0).toInt(), levelCount + 2);
    QStringList levels;
    // Listed from the last, with one level twice.
    for (int n = levelCount; n >= 1; --n)
        levels << QString::number(100 + n);
    // Level 101 now stands at places 3000 and 3001. Cut into groups of 1000 in this order, the two
    // would fall into different groups, so a row answered once per group would come twice.
    levels << QStringLiteral("101");

    TTaskResult result;
    QDomElement response;
    QVERIFY2(answer(result, response, levels.join(QLatin1Char(',')), "L_INTERVAL"),
             qPrintable(result.fullText()));
    const QStringList records = recordsOf(response.firstChildElement("L_INTERVAL"));
    // One record per level: a repeated 101 would make 3001, and the rows of level 3 would add two.
    QCOMPARE(records.size(), levelCount);
    QCOMPARE(records.first(), QStringLiteral("101|1|1"));
    // Index 1500 is the 1501st record, so n is 1501 and the level 100 + 1501 = 1601. A record
    // lost, doubled or out of order ahead of it would shift this one.
    QCOMPARE(records.at(1500), QStringLiteral("1601|1|1501"));
    QCOMPARE(records.last(), QStringLiteral("3100|1|3000"));
}

KORVEL_TEST_GUILESS_MAIN(TestTopicLevelsAnswer)
#include "tst_topiclevelsanswer.moc"
