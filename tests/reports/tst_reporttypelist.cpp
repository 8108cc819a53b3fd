/*
 * Checks that the report catalogue is read from the database in the right order and language, and
 * that a type returns the right definition text for an index. The database tests open a seed of
 * their own, change its tables where the case needs it, load a list and compare it with what the
 * tables hold. One test loads the shared list instead, because it also lets requests build their
 * statements, and clears it afterwards. The remaining tests work on values in memory and need no
 * database.
 */
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"
#include "data/topics/syllabuslist.h"
#include "reports/reportdata.h"
#include "reports/reportparams.h"
#include "reports/reporttypelist.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"

#include <QScopeGuard>
#include <QSqlError>
#include <QTest>

#include <algorithm>

// Several tests rewrite, empty or drop tables, so each one that needs a database opens its own
// SeedDatabase and relies on no rows written by another test.
class TestReportTypeList : public QObject
{
    Q_OBJECT

private slots:
    void seedTypesLoadInCatalogueOrder();
    void typesOfferingDatesFilterByThem();
    void definitionsOfOtherLanguagesAreLeftOut();
    void storedDefinitionEndsAtItsFirstZeroByte();
    void nullDefinitionIsPassedOver();
    void definitionXmlTakesTheFirstWithText_data();
    void definitionXmlTakesTheFirstWithText();
    void retranslateShowsTitlesInTheCurrentLanguage();
    void emptyTablesLoadAnEmptyCatalogue();
    void failedStatementLeavesTheCatalogueEmpty();
    void groupNames_data();
    void groupNames();
};

namespace {

// Sets only the index and the text, the two values the lookup tests vary.
TReportXml definition(int index, const QString &xml)
{
    TReportXml item;
    item.index = index;
    item.xml = xml;
    return item;
}

// Each context is named after the table and column the text comes from, and the English text in
// the column is the key. A changed title or description in the seed would no longer find its
// translation here.
const QByteArray germanTitles = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>g_report_type.report_title</name>
    <message>
        <source>Class List</source>
        <translation>Klassenliste</translation>
    </message>
</context>
<context>
    <name>g_report_type.report_desc</name>
    <message>
        <source>The users of each class with their access level.</source>
        <translation>Die Benutzer jeder Klasse.</translation>
    </message>
</context>
</TS>
)";

} // namespace

// Qt Test stores the cells of a data table by meta type, so the vector has to be declared as one
// before addColumn and QFETCH use it. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(QVector<TReportXml>)

void TestReportTypeList::seedTypesLoadInCatalogueOrder()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportTypeList types;
    TTaskResult result;
    QVERIFY2(types.load(result, seed.database()), qPrintable(result.fullText()));
    QVERIFY(types.count() >= 10);

    // One type per number, and the catalogue sorted by sort key, then title.
    QSqlQuery query(seed.database());
    // The database does the sorting here, independently of the list. The title is compared in
    // upper case, and the number settles ties so that the expected order is definite.
    QVERIFY(query.exec("SELECT REPORT_TYPE_NUM FROM G_REPORT_TYPE ORDER BY SORT_KEY, "
                       "UPPER(REPORT_TITLE), REPORT_TYPE_NUM"));
    QList<int> expected;
    while (query.next())
        expected.append(query.value(0).toInt());
    QList<int> numbers;
    for (const TReportType *type : types)
        numbers.append(type->number);
    QCOMPARE(numbers, expected);

    const TReportType *overall = types.find(13);
    QVERIFY(overall != nullptr);
    QCOMPARE(overall->title, QStringLiteral("Test Results Overall"));
    // With no translation installed the shown title and the stored one are the same; they part in
    // the retranslate test.
    QCOMPARE(overall->sourceTitle, overall->title);
    QCOMPARE(overall->definitions.size(), 2);
    QCOMPARE(overall->definitions.at(0).index, 0);
    QCOMPARE(overall->definitions.at(1).index, 1);
    QCOMPARE(overall->definitions.at(1).languageCode, QStringLiteral("en_US"));
    QCOMPARE(overall->definitions.at(1).reportTypeNum, 13);
    // The single-test layout is a block per student.
    QVERIFY(overall->definitionXml(1).contains(QStringLiteral("<group id=\"Student\"")));
    QVERIFY(overall->definitionXml(0).contains(QStringLiteral("<group id=\"Test\"")));
    QVERIFY(overall->selectTests);
    QVERIFY(!overall->selectCourses);

    const TReportType *classList = types.find(1);
    QVERIFY(classList != nullptr);
    QVERIFY(classList->selectClasses);
    QVERIFY(!classList->selectDates);
    // An unknown number gives null and not an empty type, so callers have to test the result of
    // find.
    QVERIFY(types.find(99) == nullptr);
}

// The page shows the date range only for the reports whose statement
// takes it: a range the report passed over would look applied.
void TestReportTypeList::typesOfferingDatesFilterByThem()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(reportTypeList().load(result, seed.database()), qPrintable(result.fullText()));
    // Clears the shared list on every way out, including a failed check in the loop.
    const auto forget = qScopeGuard([] { reportTypeList().clear(); });
    TReportParams request(QSharedPointer<TSyllabusList>::create(), QStringLiteral("US"));
    QStringList ignored;
    QList<int> offering;
    for (int i = 0; i < reportTypeList().count(); ++i) {
        const TReportType *type = reportTypeList().at(i);
        if (!type->selectDates)
            continue;
        offering << type->number;
        QStringList statements;
        // Each type is asked for its statement twice, once without dates and once for 1 to 31
        // December 2026 (1 December plus 30 days). If both texts are equal, the report takes no
        // notice of the range.
        for (const QDate &from : {QDate(), QDate(2026, 12, 1)}) {
            // Starts each round from a clean request, so the range of one round cannot carry over
            // into the next. Type and class therefore have to be set again after it.
            request.reset();
            request.reportType = type->number;
            // The activity reports are of a class or a student.
            request.classNum = 1000001;
            request.dateFrom = from;
            request.dateTo = from.isValid() ? from.addDays(30) : QDate();
            QVERIFY2(request.prepareReport(result), qPrintable(result.fullText()));
            statements << request.sqlText;
        }
        if (statements.first() == statements.last())
            ignored << QString::number(type->number);
    }
    QVERIFY2(ignored.isEmpty(), qPrintable(ignored.join(QStringLiteral(", "))));
    // The numbers were gathered in catalogue order, which follows the sort keys, so they are
    // sorted before the comparison with an ascending list.
    std::sort(offering.begin(), offering.end());
    QCOMPARE(offering, (QList<int>{7, 8, 9, 10, 11, 12, 13, 20, 23, 24}));
}

void TestReportTypeList::definitionsOfOtherLanguagesAreLeftOut()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    // All definitions of type 7 become German, which leaves the type with none in the current
    // language.
    QCOMPARE(seed.exec("UPDATE G_REPORT_XML SET LANGUAGE_CODE = 'de_DE' WHERE REPORT_TYPE_NUM = 7"),
             QString());
    // Type 1 gets a German definition beside the one it has, at the same index, so only the
    // language can tell them apart.
    QCOMPARE(seed.exec("INSERT INTO G_REPORT_XML (REPORT_TYPE_NUM, REPORT_TYPE_INDEX, LANGUAGE_CODE, "
                       "REPORT_XML) VALUES (1, 0, 'de_DE', '<report name=\"Klassenliste\"/>')"),
             QString());
    TReportTypeList types;
    TTaskResult result;
    QVERIFY(types.load(result, seed.database()));
    // A type without a usable definition is dropped from the catalogue as a whole, while type 8,
    // which was not touched, stays.
    QVERIFY(types.find(7) == nullptr);
    QVERIFY(types.find(8) != nullptr);
    QCOMPARE(types.find(1)->definitions.size(), 1);
    QVERIFY(!types.find(1)->definitionXml(0).contains(QStringLiteral("Klassenliste")));
}

void TestReportTypeList::storedDefinitionEndsAtItsFirstZeroByte()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QSqlDatabase db = seed.database();
    db.transaction();
    QSqlQuery update(db);
    QVERIFY(update.prepare("UPDATE G_REPORT_XML SET REPORT_XML = :xml WHERE REPORT_TYPE_NUM = 2"));
    // The length is given because a QByteArray made from the literal alone would stop at the zero
    // byte, and nothing would follow it in the column. The bytes c3 9f are one character in UTF-8,
    // so the test covers the decoding as well.
    update.bindValue(":xml", QByteArray("<report name=\"Kla\xc3\x9f\"/>\0trailing", 30));
    QVERIFY2(update.exec(), qPrintable(update.lastError().text()));
    QVERIFY(db.commit());

    TReportTypeList types;
    TTaskResult result;
    QVERIFY(types.load(result, db));
    QCOMPARE(types.find(2)->definitionXml(0), QStringLiteral("<report name=\"Kla\u00df\"/>"));
}

void TestReportTypeList::nullDefinitionIsPassedOver()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.exec("UPDATE G_REPORT_XML SET REPORT_XML = NULL WHERE REPORT_TYPE_NUM = 13 "
                       "AND REPORT_TYPE_INDEX = 1"),
             QString());
    TReportTypeList types;
    TTaskResult result;
    QVERIFY(types.load(result, seed.database()));
    const TReportType *overall = types.find(13);
    // The row with the null text still counts as a definition, but its index gives an empty
    // string. There is no fallback to the text at index 0.
    QCOMPARE(overall->definitions.size(), 2);
    QVERIFY(overall->definitions.at(1).xml.isEmpty());
    QCOMPARE(overall->definitionXml(1), QString());
    QVERIFY(!overall->definitionXml(0).isEmpty());
}

void TestReportTypeList::definitionXmlTakesTheFirstWithText_data()
{
    QTest::addColumn<QVector<TReportXml>>("definitions");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expected");

    // For index 1 the first entry matches but is empty, the second has another index, and the
    // third gives the result.
    QTest::newRow("first match empty, second has text")
        << QVector<TReportXml>{definition(1, QString()), definition(0, "<a/>"), definition(1, "<b/>")}
        << 1 << "<b/>";
    // With two texts at one index the order in the vector decides.
    QTest::newRow("first match wins") << QVector<TReportXml>{definition(0, "<a/>"), definition(0, "<b/>")}
                                      << 0 << "<a/>";
    QTest::newRow("no such index") << QVector<TReportXml>{definition(0, "<a/>")} << 2 << QString();
    QTest::newRow("no definitions") << QVector<TReportXml>{} << 0 << QString();
}

void TestReportTypeList::definitionXmlTakesTheFirstWithText()
{
    QFETCH(QVector<TReportXml>, definitions);
    QFETCH(int, index);
    QFETCH(QString, expected);
    TReportType type;
    type.definitions = definitions;
    QCOMPARE(type.definitionXml(index), expected);
}

void TestReportTypeList::retranslateShowsTitlesInTheCurrentLanguage()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportTypeList types;
    TTaskResult result;
    QVERIFY(types.load(result, seed.database()));
    // The pointer is kept across retranslate on purpose: the titles change inside the existing
    // entries.
    const TReportType *classList = types.find(1);
    QCOMPARE(classList->title, QStringLiteral("Class List"));
    {
        // The translation is in force only inside this block, so the call after it finds the
        // stored English texts again.
        InstalledTranslation german(germanTitles);
        QVERIFY2(german.errorText().isEmpty(), qPrintable(german.errorText()));
        types.retranslate();
        QCOMPARE(classList->title, QStringLiteral("Klassenliste"));
        QCOMPARE(classList->description, QStringLiteral("Die Benutzer jeder Klasse."));
        // The stored title stays as it was. It is the key for the next translation, and without it
        // the way back to English would be lost.
        QCOMPARE(classList->sourceTitle, QStringLiteral("Class List"));
        // A load in that language shows the translation at once.
        QVERIFY(types.load(result, seed.database()));
        // Looked up afresh, because the load in between has filled the list again and the earlier
        // pointer is not used past that point.
        QCOMPARE(types.find(1)->title, QStringLiteral("Klassenliste"));
    }
    types.retranslate();
    QCOMPARE(types.find(1)->title, QStringLiteral("Class List"));
}

void TestReportTypeList::emptyTablesLoadAnEmptyCatalogue()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportTypeList types;
    TTaskResult result;
    QVERIFY(types.load(result, seed.database()));
    // Shows that the list held types before, so the empty list further down is the work of the
    // second load.
    QVERIFY(!types.isEmpty());
    // The definitions go first, since they refer to the types by number.
    QCOMPARE(seed.exec("DELETE FROM G_REPORT_XML"), QString());
    QCOMPARE(seed.exec("DELETE FROM G_REPORT_TYPE"), QString());
    QVERIFY2(types.load(result, seed.database()), qPrintable(result.fullText()));
    QVERIFY(types.isEmpty());
    // Empty tables are a valid state and not an error; only a statement that fails makes load
    // return false.
    QVERIFY(result.isOk());
}

void TestReportTypeList::failedStatementLeavesTheCatalogueEmpty()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TReportTypeList types;
    TTaskResult result;
    QVERIFY(types.load(result, seed.database()));
    // Only the table of definitions goes, and the one with the types can still be read. The list
    // must be empty all the same, without the types of the first load and without a half-read
    // catalogue.
    QCOMPARE(seed.exec("DROP TABLE G_REPORT_XML"), QString());
    QVERIFY(!types.load(result, seed.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(types.isEmpty());
}

void TestReportTypeList::groupNames_data()
{
    QTest::addColumn<int>("group");
    QTest::addColumn<QString>("name");
    QTest::newRow("first") << 0 << "Student Information";
    // The noun, as the reports of the group spell it.
    QTest::newRow("practice results") << 1 << "Practice Results";
    QTest::newRow("practice settings") << 7 << "Practice Settings";
    QTest::newRow("last") << 8 << "Miscellaneous";
    // Groups run from 0 to 8. One step past either end, 9 and -1, gives an empty name, so callers
    // need no range check of their own.
    QTest::newRow("after the last") << 9 << "";
    QTest::newRow("negative") << -1 << "";
}

void TestReportTypeList::groupNames()
{
    QFETCH(int, group);
    // QTEST compares with the name column of the current row directly, which is why only the group
    // is fetched.
    QTEST(TReportData::groupName(group), "name");
}

// The tests here create no widgets or windows, unlike those of the report run.
KORVEL_TEST_GUILESS_MAIN(TestReportTypeList)

#include "tst_reporttypelist.moc"
