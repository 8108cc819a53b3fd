#include "core/base/taskresult.h"
#include "support/firebirdtestdatabase.h"
#include "support/seeddatabase.h"
#include "support/translationfile.h"
#include "theory/tonalitydata.h"

#include <QtTest>

#include <memory>

// The tonality catalogue before and after reading c_tonality of the seed
// database, and from rows that lack what the program needs.
class TestTonalityData : public QObject
{
    Q_OBJECT

private slots:
    void defaultsBeforeLoading();
    void loadsTheSeedRows();
    void choicesOfferMinorOnce();
    void validDegrees_data();
    void validDegrees();
    void laterRowWithTheSameNumberWins();
    void namesFollowTheLanguage();
    void failedQueryLeavesTheCatalogueEmpty();
};

void TestTonalityData::defaultsBeforeLoading()
{
    QCOMPARE(TTonalityData::count(), 0);
    for (int number : {0, 1, 4, 11}) {
        QCOMPARE(TTonalityData::numSteps(number), 7);
        const TTonalityItem &item = TTonalityData::tonalityItem(number);
        QCOMPARE(item.number, 1);
        QCOMPARE(item.name, QStringLiteral("Major"));
        QCOMPARE(item.validDegrees, QVector<int>({1, 2, 3, 4, 5, 6, 7}));
    }
    QVERIFY(TTonalityData::tonalityChoices().isEmpty());
}

void TestTonalityData::loadsTheSeedRows()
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

void TestTonalityData::choicesOfferMinorOnce()
{
    SeedDatabase seed;
    TTaskResult result;
    QVERIFY(TTonalityData::load(result, seed.database()));
    const TIntTextList choices = TTonalityData::tonalityChoices();
    QCOMPARE(choices.numbers(), QList<int>({1, 2, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(choices.names().mid(0, 3),
             QStringList({"Major", "Minor", "Minor Pentatonic"}));
}

void TestTonalityData::validDegrees_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QVector<int>>("degrees");
    QTest::newRow("null") << QString() << QVector<int>{1, 2, 3, 4, 5};
    QTest::newRow("empty") << "" << QVector<int>{1, 2, 3, 4, 5};
    QTest::newRow("not numbers") << "none, at all" << QVector<int>{1, 2, 3, 4, 5};
    QTest::newRow("blanks and an empty part") << " 1 , 3,, 5 " << QVector<int>{1, 3, 5};
}

void TestTonalityData::validDegrees()
{
    QFETCH(QString, stored);
    QFETCH(QVector<int>, degrees);
    SeedDatabase seed;
    const QString value = stored.isNull() ? QStringLiteral("NULL") : "'" + stored + "'";
    QCOMPARE(seed.exec("UPDATE c_tonality SET valid_degrees = " + value
                       + " WHERE tonality_num = 5"),
             QString());
    TTaskResult result;
    QVERIFY(TTonalityData::load(result, seed.database()));
    QCOMPARE(TTonalityData::tonalityItem(5).validDegrees, degrees);
}

void TestTonalityData::laterRowWithTheSameNumberWins()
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
    QCOMPARE(TTonalityData::count(), 11);
    QCOMPARE(TTonalityData::tonalityItem(6).name, QStringLiteral("Dorian b2"));
    QCOMPARE(TTonalityData::tonalityChoices().numbers().count(6), 2);
}

void TestTonalityData::namesFollowTheLanguage()
{
    SeedDatabase seed;
    TTaskResult result;
    QVERIFY(TTonalityData::load(result, seed.database()));

    auto german = std::make_unique<InstalledTranslation>(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_tonality.tonality_name</name>
    <message><source>Major</source><translation>Dur</translation></message>
    <message><source>Lydian</source><translation>Lydisch</translation></message>
</context>
</TS>
)");
    QVERIFY2(german->errorText().isEmpty(), qPrintable(german->errorText()));
    TTonalityData::translate();
    QCOMPARE(TTonalityData::tonalityItem(8).name, QStringLiteral("Lydisch"));
    QCOMPARE(TTonalityData::tonalityItem(8).untranslatedName, QStringLiteral("Lydian"));
    QCOMPARE(TTonalityData::tonalityItem(1).name, QStringLiteral("Dur"));
    QCOMPARE(TTonalityData::tonalityItem(0).name, QStringLiteral("Dur"));
    QCOMPARE(TTonalityData::tonalityChoices().nameOf(8), QStringLiteral("Lydisch"));

    german.reset();
    TTonalityData::translate();
    QCOMPARE(TTonalityData::tonalityItem(8).name, QStringLiteral("Lydian"));
}

void TestTonalityData::failedQueryLeavesTheCatalogueEmpty()
{
    FirebirdTestDatabase empty;
    QVERIFY2(empty.isValid(), qPrintable(empty.errorText()));
    TTaskResult result;
    QVERIFY(!TTonalityData::load(result, empty.database()));
    QCOMPARE(result.code(), 15);
    QVERIFY(result.detail().contains(QLatin1String("c_tonality")));
    QVERIFY(TTonalityData::tonalityChoices().isEmpty());
    QCOMPARE(TTonalityData::numSteps(TTonalityClass::tonMajorPentatonic), 7);
}

QTEST_GUILESS_MAIN(TestTonalityData)
#include "tst_tonalitydata.moc"
