/*
 * Checks the tonality catalogue empty, then filled from a seed database, then renamed through an
 * installed translation. The catalogue is reached without an object, so what one test loads can
 * stay for the next. QtTest runs the slots in declaration order, which is why the empty check has
 * to come first.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/tonalitydata.h"

#include <QTest>

#include <memory>

// The tonality catalogue before loading, and its choices and names after
// reading c_tonality of the seed database.
class TestTonalityData : public QObject
{
    Q_OBJECT

private slots:
    void defaultsBeforeLoading();
    void choicesOfferMinorOnce();
    void namesFollowTheLanguage();
};

void TestTonalityData::defaultsBeforeLoading()
{
    QCOMPARE(TTonalityData::count(), 0);
    for (int number : {0, 1, 4, 11}) {
        QCOMPARE(TTonalityData::numSteps(number), 7);
        const TTonalityItem &item = TTonalityData::tonalityItem(number);
        // The fallback item keeps its own number: asking the empty catalogue for 11 still gives 1.
        QCOMPARE(item.number, 1);
        QCOMPARE(item.name, QStringLiteral("Major"));
        QCOMPARE(item.validDegrees, QVector<int>({1, 2, 3, 4, 5, 6, 7}));
    }
    QVERIFY(TTonalityData::tonalityChoices().isEmpty());
}

void TestTonalityData::choicesOfferMinorOnce()
{
    SeedDatabase seed;
    TTaskResult result;
    QVERIFY(TTonalityData::load(result, seed.database()));
    const TIntTextList choices = TTonalityData::tonalityChoices();
    // Number 3 is left out, so list positions are not tonality numbers: index 2 holds number 4,
    // Minor Pentatonic.
    QCOMPARE(choices.numbers(), QList<int>({1, 2, 4, 5, 6, 7, 8, 9, 10}));
    QCOMPARE(choices.names().mid(0, 3),
             QStringList({"Major", "Minor", "Minor Pentatonic"}));
}

void TestTonalityData::namesFollowTheLanguage()
{
    SeedDatabase seed;
    TTaskResult result;
    QVERIFY(TTonalityData::load(result, seed.database()));

    // Held by pointer so that the translation can be removed before the test ends.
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
    // Number 0 has the translated Major name too.
    QCOMPARE(TTonalityData::tonalityItem(0).name, QStringLiteral("Dur"));
    QCOMPARE(TTonalityData::tonalityChoices().nameOf(8), QStringLiteral("Lydisch"));

    // The translation must go before translate() runs again, or Lydian would be looked up in
    // German once more.
    german.reset();
    TTonalityData::translate();
    QCOMPARE(TTonalityData::tonalityItem(8).name, QStringLiteral("Lydian"));
}

KORVEL_TEST_GUILESS_MAIN(TestTonalityData)
#include "tst_tonalitydata.moc"
