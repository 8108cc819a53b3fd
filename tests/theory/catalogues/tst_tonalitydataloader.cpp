/*
 * Loads the tonality catalogue from a throwaway database and compares what the static lookups of
 * TTonalityData then answer. The catalogue is static and so shared by the cases; each case calls
 * load itself before it looks anything up, and none relies on what an earlier one left. The cases
 * that change a row do so by SQL between building the seed database and loading, since the lookups
 * see what load read.
 */
#include "core/base/taskresult.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/tonalitydata.h"

#include <QTest>

// Loading the tonality catalogue from c_tonality of the seed database, and
// from rows or a table that lack what the program needs.
class TestTonalityDataLoader : public QObject
{
    Q_OBJECT

private slots:
    void loadsTheSeedRows();
    void validDegrees_data();
    void validDegrees();
    void laterRowWithTheSameNumberWins();
    void failedQueryLeavesTheCatalogueEmpty();
};

void TestTonalityDataLoader::loadsTheSeedRows()
{
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTonalityData::load(result, seed.database()), qPrintable(result.fullText()));
    QCOMPARE(TTonalityData::count(), TTonalityClass::NUM_TONALITIES - 1);

    const TTonalityItem &pentatonic = TTonalityData::tonalityItem(TTonalityClass::tonMinorPentatonic);
    QCOMPARE(pentatonic.number, 4);
    QCOMPARE(pentatonic.name, QStringLiteral("Minor Pentatonic"));
    QCOMPARE(pentatonic.untranslatedName, QStringLiteral("Minor Pentatonic"));
    QVERIFY(pentatonic.isMinor);
    QCOMPARE(pentatonic.numSteps, 5);
    QCOMPARE(pentatonic.validDegrees, QVector<int>({1, 2, 3, 4, 5}));
    QVERIFY(!TTonalityData::tonalityItem(TTonalityClass::tonLydian).isMinor);
    QVERIFY(TTonalityData::tonalityItem(TTonalityClass::tonDorian).isMinor);

    // Both minor forms show as minor, whatever the table calls them.
    QCOMPARE(TTonalityData::tonalityItem(3).name, QStringLiteral("Melodic Minor"));
    QCOMPARE(TTonalityData::tonalityItem(3).displayName(), QStringLiteral("Minor"));
    QCOMPARE(TTonalityData::tonalityItem(2).displayName(), QStringLiteral("Minor"));
    QCOMPARE(TTonalityData::tonalityItem(9).displayName(), QStringLiteral("Mixolydian"));

    // Atonal has no row, so it answers with the default item.
    QCOMPARE(TTonalityData::tonalityItem(TTonalityClass::tonAtonal).number, 1);
    QCOMPARE(TTonalityData::numSteps(TTonalityClass::tonAtonal), 7);
}

void TestTonalityDataLoader::validDegrees_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVector<int>>("degrees");
    // A null QString stands for SQL NULL and the next row's "" for an empty string; validDegrees
    // tells the two apart with isNull.
    QTest::newRow("null") << QString() << QVector<int>{1, 2, 3, 4, 5};
    QTest::newRow("empty") << "" << QVector<int>{1, 2, 3, 4, 5};
    QTest::newRow("not numbers") << "none, at all" << QVector<int>{1, 2, 3, 4, 5};
    // Split at the commas this gives " 1 ", " 3", "" and " 5 ": the blanks are ignored and the
    // empty part is dropped, which leaves 1, 3 and 5 without falling back to the five default
    // degrees.
    QTest::newRow("blanks and an empty part") << " 1 , 3,, 5 " << QVector<int>{1, 3, 5};
}

void TestTonalityDataLoader::validDegrees()
{
    QFETCH(QString, stored);
    QFETCH(QVector<int>, degrees);
    SeedDatabase seed;
    // The text goes between the quotes unescaped, so a data row must not hold a single quote.
    const QString value = stored.isNull() ? QStringLiteral("NULL") : "'" + stored + "'";
    // exec answers with the error text, so an empty string means that the statement went through.
    QCOMPARE(seed.exec("UPDATE c_tonality SET valid_degrees = " + value
                       + " WHERE tonality_num = 5"),
             QString());
    TTaskResult result;
    QVERIFY(TTonalityData::load(result, seed.database()));
    QCOMPARE(TTonalityData::tonalityItem(5).validDegrees, degrees);
}

void TestTonalityDataLoader::laterRowWithTheSameNumberWins()
{
    SeedDatabase seed;
    // The key is dropped so that a second row may carry number 6.
    QCOMPARE(seed.exec(QStringLiteral("ALTER TABLE c_tonality DROP CONSTRAINT PK_C_TONALITY")),
             QString());
    QCOMPARE(seed.exec(QStringLiteral(
                 "INSERT INTO c_tonality (tonality_num, tonality_name, tonality_sequence, "
                 "is_minor, num_steps, valid_degrees) VALUES (6, 'Dorian b2', 20, 1, 7, '')")),
             QString());
    TTaskResult result;
    QVERIFY(TTonalityData::load(result, seed.database()));
    // The catalogue keeps both rows with number 6, so the one inserted row raises the count of the
    // seed rows from 10 to 11.
    QCOMPARE(TTonalityData::count(), 11);
    QCOMPARE(TTonalityData::tonalityItem(6).name, QStringLiteral("Dorian b2"));
    QCOMPARE(TTonalityData::tonalityChoices().numbers().count(6), 2);
}

void TestTonalityDataLoader::failedQueryLeavesTheCatalogueEmpty()
{
    // This database is set up without the seed, so the query on c_tonality fails.
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TTaskResult result;
    QVERIFY(!TTonalityData::load(result, empty.database()));
    QCOMPARE(result.code(), int(TTaskResult::DatabaseError));
    QVERIFY(result.detail().contains(QLatin1String("c_tonality")));
    QVERIFY(TTonalityData::tonalityChoices().isEmpty());
    // With no item loaded the default item answers, with the same 7 steps as for tonAtonal above.
    QCOMPARE(TTonalityData::numSteps(TTonalityClass::tonMajorPentatonic), 7);
}

KORVEL_TEST_GUILESS_MAIN(TestTonalityDataLoader)
#include "tst_tonalitydataloader.moc"
