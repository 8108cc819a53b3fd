/*
 * Tests the static catalogue that turns a time-signature code into tick values, groupings, beat
 * strengths, a meter name and lists of choices. The built-in 4/4 is checked first, while nothing
 * is loaded; each later test reloads the catalogue from one shared seed database, so it starts
 * from fresh data and can also run alone. Further tests cover the arithmetic of groupings, the
 * translated names and the rule that a time signature needs an enabled grouping. Lengths are in
 * ticks, 1024 to a whole note, so a crotchet is 256 and a quaver 128.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "support/translationfile.h"
#include "theory/groupingpair.h"
#include "theory/timesigdata.h"
#include "theory/timesigoptions.h"

#include <QMetaProperty>
#include <QTest>

#include <memory>

// The time-signature catalogue: its built-in 4/4 before loading, and the
// time signatures, groupings and meters of the seed database.
class TestTimeSigData : public QObject
{
    Q_OBJECT

private slots:
    // Needs the catalogue in its unloaded state, so it has to stay ahead of the tests that call
    // loadSeed.
    void builtInDefaultsBeforeLoading();
    // Qt Test calls this before the first test wherever it is declared. It may therefore open the
    // seed database but not load the catalogue, which would spoil the check of the built-in
    // defaults.
    void initTestCase();
    void cleanupTestCase();

    void derivedFields_data();
    void derivedFields();
    void beatStrengths_data();
    void beatStrengths();
    void groupingsOfFourFour();
    void groupTicksAndFits();
    void acceptedLengths_data();
    void acceptedLengths();
    void groupingPairs();
    void mixedItemAndLookUps();
    void choices();
    void namesFollowTheLanguage();
    void optionsNeedAGroupingPerTimeSignature();

private:
    // Loads the static catalogue anew from m_seed. On failure it logs the task's text and returns
    // false; the callers wrap it in QVERIFY, which ends the test at that point.
    bool loadSeed();

    std::unique_ptr<SeedDatabase> m_seed;
};

namespace {

using T = TTimeSigClass;

QList<int> strengthsOf(const TTimeSigItem &item, int grouping)
{
    return item.groupings.at(grouping).beatStrengths.toList();
}

} // namespace

void TestTimeSigData::builtInDefaultsBeforeLoading()
{
    // Real, mixed and unknown codes alike get the built-in item, so a caller has a usable
    // reference even for a code such as 99.
    for (int code : {int(T::ts44), int(T::ts68), int(T::tsMixed), 99}) {
        const TTimeSigItem &item = TTimeSigData::timeSigItem(code);
        QCOMPARE(item.code, int(T::ts44));
        QCOMPARE(item.timeSigNum, 8);
        QCOMPARE(item.meterTypeNum, 4);
        QCOMPARE(item.text, QStringLiteral("4/4"));
        QCOMPARE(item.groupings.size(), 1);
        const TTimeSigGrouping &grouping = item.groupings.first();
        QCOMPARE(grouping.groupingNum, -1);
        QVERIFY(grouping.isDefault && !grouping.allThrees);
        // Beaming is counted in quavers and grouping in beats: 4 * 128 and 2 * 256 are both the
        // 512 ticks of a group.
        QCOMPARE(grouping.beaming, QStringLiteral("4,4"));
        QCOMPARE(grouping.grouping, QStringLiteral("2,2"));
        QCOMPARE(grouping.beatStrengthsText, QStringLiteral("1323"));
        // The digits rank the beats from the strongest down: 1 becomes 5, 2 becomes 4 and 3 stays
        // 3, so 1323 reads 5, 3, 4, 3.
        QCOMPARE(grouping.beatStrengths, QVector<int>({5, 3, 4, 3}));
        QCOMPARE(grouping.groupTicks, QList<int>({512, 512}));
    }
    QCOMPARE(TTimeSigData::meterName(T::ts68), QStringLiteral("Simple Quadruple"));
    // A search does not fall back the way a code does. Number 8 is not found although the built-in
    // item carries it, and of the two beat searches below only 4/4 succeeds.
    QCOMPARE(TTimeSigData::timeSigOfNum(8), int(T::tsNone));
    QCOMPARE(TTimeSigData::timeSigFromBeats(4, 4), int(T::ts44));
    QCOMPARE(TTimeSigData::timeSigFromBeats(6, 8), int(T::tsNone));
    // The code asks for 6/8, but tick 256 is judged as the second beat of the built-in 4/4, which
    // has strength 3.
    QCOMPARE(TTimeSigData::beatStrength(T::ts68, 256), 3);
    QCOMPARE(TTimeSigData::timeSigChoices().nameOf(T::ts68), QStringLiteral("4/4"));
    QVERIFY(TTimeSigData::tempoRanges().isEmpty());
}

void TestTimeSigData::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
}

void TestTimeSigData::cleanupTestCase()
{
    m_seed.reset();
}

bool TestTimeSigData::loadSeed()
{
    TTaskResult result;
    const bool loaded = TTimeSigData::load(result, m_seed->database());
    if (!loaded)
        qWarning() << result.fullText();
    return loaded;
}

void TestTimeSigData::derivedFields_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("compound");
    QTest::addColumn<bool>("irregular");
    QTest::addColumn<int>("pulseCount");
    QTest::addColumn<int>("pulseDuration");
    QTest::addColumn<int>("pulseTicks");
    QTest::addColumn<int>("beatTicks");
    QTest::addColumn<int>("barTicks");
    QTest::addColumn<int>("beamUnitsPerBeat");
    // Three quaver beats make one pulse, 3 * 128 = 384 ticks, and two pulses fill the bar of 768.
    // The pulse duration is that of the plain note, 4, without its dot.
    QTest::newRow("6/8") << int(T::ts68) << "6/8" << true << false << 2 << 4 << 384 << 128
                         << 768 << 1;
    // Three beats do not make a metre compound: here each beat is a pulse of its own.
    QTest::newRow("3/8") << int(T::ts38) << "3/8" << false << false << 3 << 8 << 128 << 128
                         << 384 << 1;
    QTest::newRow("5/4") << int(T::ts54) << "5/4" << false << true << 5 << 4 << 256 << 256
                         << 1280 << 2;
    QTest::newRow("8/4") << int(T::ts84) << "8/4" << false << false << 8 << 4 << 256 << 256
                         << 2048 << 2;
    // The pulse is a dotted minim, 3 * 256 = 768 ticks, so its duration is given as 2.
    QTest::newRow("6/4") << int(T::ts64) << "6/4" << true << false << 2 << 2 << 768 << 256
                         << 1536 << 2;
    // A beat has 64 ticks, half a quaver, but the beam units per beat do not drop below 1.
    // Elsewhere they are the beat in quavers: 1 for 128 ticks, 2 for 256 and 4 for 512.
    QTest::newRow("12/16") << int(T::ts1216) << "12/16" << true << false << 4 << 8 << 192 << 64
                           << 768 << 1;
    QTest::newRow("3/2") << int(T::ts32) << "3/2" << false << false << 3 << 2 << 512 << 512
                         << 1536 << 4;
    // C has the tick values of four crotchet beats but keeps a code and a text of its own.
    QTest::newRow("C") << int(T::tsC) << "C" << false << false << 4 << 4 << 256 << 256 << 1024
                       << 2;
    QTest::newRow("CC") << int(T::tsCC) << "CC" << false << false << 2 << 2 << 512 << 512
                        << 1024 << 4;
}

void TestTimeSigData::derivedFields()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QFETCH(bool, compound);
    QFETCH(bool, irregular);
    QFETCH(int, pulseCount);
    QFETCH(int, pulseDuration);
    QFETCH(int, pulseTicks);
    QFETCH(int, beatTicks);
    QFETCH(int, barTicks);
    QFETCH(int, beamUnitsPerBeat);
    QVERIFY(loadSeed());
    const TTimeSigItem &item = TTimeSigData::timeSigItem(code);
    QCOMPARE(item.code, code);
    QCOMPARE(item.timeSigNum, code);
    QCOMPARE(item.text, text);
    QCOMPARE(TTimeSigData::timeSigText(code), text);
    QCOMPARE(item.compound, compound);
    QCOMPARE(item.compoundPulse, compound);
    QCOMPARE(item.irregular, irregular);
    QCOMPARE(item.pulseCount, pulseCount);
    QCOMPARE(item.pulseDuration, pulseDuration);
    QCOMPARE(item.pulseTicks, pulseTicks);
    QCOMPARE(item.beatTicks, beatTicks);
    QCOMPARE(item.barTicks, barTicks);
    QCOMPARE(item.beamUnitsPerBeat, beamUnitsPerBeat);
    // For 6/8 this is 1 * 6 = 6 units, for 3/2 it is 4 * 3 = 12.
    QCOMPARE(item.beamUnitsPerBar, beamUnitsPerBeat * item.beats);
}

void TestTimeSigData::beatStrengths_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("strength");
    QTest::newRow("4/4 downbeat") << int(T::ts44) << 0 << 5;
    QTest::newRow("4/4 beat 2") << int(T::ts44) << 256 << 3;
    QTest::newRow("4/4 beat 3") << int(T::ts44) << 512 << 4;
    QTest::newRow("4/4 beat 4") << int(T::ts44) << 768 << 3;
    // Only a tick exactly on a beat has a strength, and 100 lies between 0 and 256.
    QTest::newRow("4/4 between beats") << int(T::ts44) << 100 << 0;
    // Ticks are not wrapped into the bar: 1024 and -256 give 0, where the matching places inside
    // the bar, 0 and 768, give 5 and 3. A caller has to reduce the tick first.
    QTest::newRow("4/4 next bar") << int(T::ts44) << 1024 << 0;
    QTest::newRow("4/4 before the bar") << int(T::ts44) << -256 << 0;
    // A quaver inside a pulse is weaker than the start of a pulse: 128 gives 2 and 384 gives 3.
    QTest::newRow("6/8 second quaver") << int(T::ts68) << 128 << 2;
    QTest::newRow("6/8 second pulse") << int(T::ts68) << 384 << 3;
    QTest::newRow("12/8 third pulse") << int(T::ts128) << 768 << 4;
    // Tick 0 has the full strength even for a code that is not in the catalogue.
    QTest::newRow("downbeat of anything") << 99 << 0 << 5;
}

void TestTimeSigData::beatStrengths()
{
    QFETCH(int, code);
    QFETCH(int, tick);
    QFETCH(int, strength);
    QVERIFY(loadSeed());
    QCOMPARE(TTimeSigData::beatStrength(code, tick), strength);
}

void TestTimeSigData::groupingsOfFourFour()
{
    QVERIFY(loadSeed());
    const TTimeSigItem &item = TTimeSigData::timeSigItem(T::ts44);
    QCOMPARE(item.groupingTexts(), QStringList({"2,2", "1,1,1,1"}));
    QCOMPARE(item.defaultGrouping(), QStringLiteral("2,2"));
    QCOMPARE(item.defaultBeaming(), QStringLiteral("4,4"));
    QCOMPARE(item.defaultGroupingIndex(), 0);
    QCOMPARE(item.defaultGroupingNum(), 1);
    // Grouping numbers and indexes differ by one here: number 2 sits at index 1, and -1 reports an
    // unknown number.
    QCOMPARE(item.indexOfGroupingNum(2), 1);
    QCOMPARE(item.indexOfGroupingNum(3), -1);
    QCOMPARE(strengthsOf(item, 0), QList<int>({5, 3, 4, 3}));
    // The first argument is an index, not a grouping number. 1 is the second grouping, and 2 is
    // past the end and gives 0.
    QCOMPARE(item.beatStrengthAt(1, 2), 4);
    QCOMPARE(item.beatStrengthAt(2, 0), 0);
    QCOMPARE(item.groupings.at(1).groupTicks, QList<int>({256, 256, 256, 256}));
    QVERIFY(!item.isAllThreesAt(0));
    QVERIFY(TTimeSigData::timeSigItem(T::ts128).isAllThreesAt(0));
    QVERIFY(!TTimeSigData::timeSigItem(T::ts128).isAllThreesAt(1));

    // S and an empty text both stand for the default grouping.
    QCOMPARE(item.indexOfGrouping(QStringLiteral("S")), 0);
    QCOMPARE(item.indexOfGrouping(QString()), 0);
    QCOMPARE(item.indexOfGrouping(QStringLiteral("1,1,1,1")), 1);
    // 3,1 would fill the bar, but it is not one of the listed groupings, so a search for it fails
    // while groupingLengths can still work it out.
    QCOMPARE(item.indexOfGrouping(QStringLiteral("3,1")), -1);

    const TIntTextList choices = item.groupingChoices(true);
    // The values are grouping numbers, but the names are the beaming texts in quavers, so the
    // grouping 2,2 is shown as 4,4.
    QCOMPARE(choices.numbers(), QList<int>({1, 2}));
    QCOMPARE(choices.names(), QStringList({"4,4 (default)", "2,2,2,2"}));
    QCOMPARE(item.groupingChoices(false).names(), QStringList({"4,4", "2,2,2,2"}));
}

void TestTimeSigData::groupTicksAndFits()
{
    QVERIFY(loadSeed());
    const TTimeSigItem &fourFour = TTimeSigData::timeSigItem(T::ts44);
    QList<int> ticks;
    QVERIFY(fourFour.groupingLengths(QStringLiteral("S"), ticks));
    QCOMPARE(ticks, QList<int>({512, 512}));
    // A grouping need not be in the catalogue to be turned into ticks: 3 * 256 + 1 * 256 fills the
    // 1024-tick bar. The 5 tried next would need 1280 and is refused.
    QVERIFY(fourFour.groupingLengths(QStringLiteral("3,1"), ticks));
    QCOMPARE(ticks, QList<int>({768, 256}));
    QVERIFY(!fourFour.groupingLengths(QStringLiteral("5"), ticks));

    // A dotted minim crosses the middle of a 4/4 bar but fits a 6/8 bar
    // once counted as its dotted pulse.
    QVERIFY(!fourFour.fitsGrouping(768, {512, 512}));
    QVERIFY(fourFour.fitsGrouping(256, {512, 512}));
    // The two checks answer different questions and cannot replace each other: 768 fails the 2,2
    // grouping of 4/4 but passes here, while 512 fits 3,3 in 6/8 and fails this one.
    QVERIFY(fourFour.anyGroupingHolds(768));
    const TTimeSigItem &sixEight = TTimeSigData::timeSigItem(T::ts68);
    QVERIFY(sixEight.fitsGrouping(512, {384, 384}));
    QVERIFY(!sixEight.anyGroupingHolds(512));

    TTimeSigGrouping record;
    QVERIFY(sixEight.setGrouping(record, QStringLiteral("3,3")));
    QVERIFY(record.allThrees);
    QCOMPARE(record.groupTicks, QList<int>({384, 384}));
    // The record still holds 3,3 from before, so a successful call has to overwrite its allThrees
    // flag as well as the text.
    QVERIFY(fourFour.setGrouping(record, QStringLiteral("3,1")));
    QCOMPARE(record.grouping, QStringLiteral("3,1"));
    QVERIFY(!record.allThrees);
    // 2 + 3 makes five beats in a bar of four. The refusal must leave the record as it was, at
    // 3,1.
    QVERIFY(!fourFour.setGrouping(record, QStringLiteral("2,3")));
    QCOMPARE(record.grouping, QStringLiteral("3,1"));
}

void TestTimeSigData::acceptedLengths_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("grouping");
    QTest::addColumn<QList<int>>("lengths");
    QTest::addColumn<QList<int>>("accepted");
    QTest::addColumn<QList<int>>("refused");

    // Lengths at 1024 ticks to the whole note.
    QTest::newRow("4/4 in crotchets") << int(T::ts44) << "1,1,1,1"
                                      << QList<int>({256, 256, 256, 256}) << QList<int>({256})
                                      << QList<int>({128, 512, 384, 170});
    QTest::newRow("4/4 default in halves") << int(T::ts44) << "S" << QList<int>({512, 512})
                                           << QList<int>({512}) << QList<int>({256, 1024});
    // Each group length is accepted by itself. 512 would fit inside the first group but equals
    // neither 768 nor 256.
    QTest::newRow("4/4 as 3+1") << int(T::ts44) << "3,1" << QList<int>({768, 256})
                                << QList<int>({768, 256}) << QList<int>({512});
    // A compound beat also takes the plain value two thirds of it.
    QTest::newRow("6/8 compound") << int(T::ts68) << "3,3" << QList<int>({384, 384})
                                  << QList<int>({384, 256}) << QList<int>({128, 512, 192});
    QTest::newRow("12/8 compound") << int(T::ts128) << "3,3,3,3"
                                   << QList<int>({384, 384, 384, 384}) << QList<int>({256})
                                   << QList<int>({128});
    // 512 is two thirds of 768, but that allowance is for compound metres, so 3/4 refuses it.
    QTest::newRow("3/4 is not compound") << int(T::ts34) << "3" << QList<int>({768})
                                         << QList<int>({768}) << QList<int>({512});
    // Five beats exceed the bar, so no lengths are found, and against an empty list each length is
    // refused.
    QTest::newRow("grouping beyond the bar") << int(T::ts44) << "5" << QList<int>()
                                             << QList<int>() << QList<int>({256, 1024});
}

void TestTimeSigData::acceptedLengths()
{
    QFETCH(int, timeSig);
    QFETCH(QString, grouping);
    QFETCH(QList<int>, lengths);
    QFETCH(QList<int>, accepted);
    QFETCH(QList<int>, refused);
    QVERIFY(loadSeed());
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    // Beginning with an entry in the list shows that the lengths found replace its old content and
    // are not appended to it.
    QList<int> read{1};
    QCOMPARE(item.groupingLengths(grouping, read), !lengths.isEmpty());
    if (!lengths.isEmpty())
        QCOMPARE(read, lengths);
    // The lengths of the row are passed on, not those in read, so the failing row tests an empty
    // list whatever the call left behind.
    for (int ticks : accepted)
        QVERIFY2(item.acceptsLength(ticks, lengths), qPrintable(QString::number(ticks)));
    for (int ticks : refused)
        QVERIFY2(!item.acceptsLength(ticks, lengths), qPrintable(QString::number(ticks)));
}

void TestTimeSigData::groupingPairs()
{
    QVERIFY(loadSeed());
    const TTimeSigItem &sevenEight = TTimeSigData::timeSigItem(T::ts78);
    // Grouping number 3 of 7/8 is 2,3,2. The two texts are equal because a beat here is one
    // quaver, the unit of beaming; the default of 4/4 has 4,4 and 2,2.
    const TGroupingPair pair(sevenEight, 3);
    QCOMPARE(pair.beam, QStringLiteral("2,3,2"));
    QCOMPARE(pair.beat, QStringLiteral("2,3,2"));
    // A number that 7/8 does not have gives two empty texts instead of the default grouping.
    const TGroupingPair none(sevenEight, 4);
    QVERIFY(none.beam.isEmpty() && none.beat.isEmpty());

    // Drills read and write the pair through the meta-object.
    const QMetaObject &meta = TGroupingPair::staticMetaObject;
    // The sequence of the two properties is checked along with their names: beam first, then beat.
    QCOMPARE(meta.property(meta.propertyOffset()).name(), "beam");
    QCOMPARE(meta.property(meta.propertyOffset() + 1).name(), "beat");
    TGroupingPair written;
    QVERIFY(meta.property(meta.indexOfProperty("beat")).writeOnGadget(&written, "3,3"));
    QCOMPARE(written.beat, QStringLiteral("3,3"));
    QCOMPARE(meta.property(meta.indexOfProperty("beam")).readOnGadget(&pair).toString(),
             QStringLiteral("2,3,2"));
}

void TestTimeSigData::mixedItemAndLookUps()
{
    QVERIFY(loadSeed());
    const TTimeSigItem &mixed = TTimeSigData::timeSigItem(T::tsMixed);
    QCOMPARE(mixed.code, int(T::tsMixed));
    QCOMPARE(mixed.timeSigNum, int(T::tsMixed));
    QCOMPARE(mixed.text, QStringLiteral("Mixed"));
    QVERIFY(mixed.irregular);
    QCOMPARE(mixed.meterTypeNum, 0);
    // The mixed item has the beats and groupings of 4/4, so they are filled in although it stands
    // for no single metre.
    QCOMPARE(mixed.beats, 4);
    QCOMPARE(mixed.groupingTexts(), TTimeSigData::timeSigItem(T::ts44).groupingTexts());
    QCOMPARE(TTimeSigData::timeSigOfNum(T::tsMixed), int(T::tsMixed));
    QCOMPARE(TTimeSigData::timeSigOfNum(20), int(T::ts68));
    QCOMPARE(TTimeSigData::timeSigOfNum(99), int(T::tsNone));

    // 4 and 4 find ts44, not tsC, and 2 and 2 below find ts22, not tsCC, although the bars are
    // equally long.
    QCOMPARE(TTimeSigData::timeSigFromBeats(4, 4), int(T::ts44));
    QCOMPARE(TTimeSigData::timeSigFromBeats(2, 2), int(T::ts22));
    QCOMPARE(TTimeSigData::timeSigFromBeats(5, 16), int(T::ts516));
    QCOMPARE(TTimeSigData::timeSigFromBeats(12, 8), int(T::ts128));
    QCOMPARE(TTimeSigData::timeSigFromBeats(11, 8), int(T::tsNone));

    QCOMPARE(TTimeSigData::meterName(T::ts68), QStringLiteral("Compound Duple"));
    QCOMPARE(TTimeSigData::meterName(T::ts78), QStringLiteral("Irregular Triple"));
    QCOMPARE(TTimeSigData::meterName(T::ts34), QStringLiteral("Simple Triple"));
    // The mixed item has no meter, so it names the built-in one.
    QCOMPARE(TTimeSigData::meterName(T::tsMixed), QStringLiteral("Simple Quadruple"));

    QList<TTimeSigItem> items;
    for (int code : {int(T::ts128), int(T::ts34), int(T::ts22), int(T::ts24), int(T::ts316)})
        items << TTimeSigData::timeSigItem(code);
    // The beat unit counts first and then the number of beats: 2/4 comes before 3/4, and 12/8
    // before 3/16 although it has more beats.
    std::sort(items.begin(), items.end(), timeSigLessThan);
    QStringList texts;
    for (const TTimeSigItem &item : qAsConst(items))
        texts << item.text;
    QCOMPARE(texts, QStringList({"2/2", "2/4", "3/4", "12/8", "3/16"}));
}

void TestTimeSigData::choices()
{
    QVERIFY(loadSeed());
    const TIntTextList choices = TTimeSigData::timeSigChoices();
    QCOMPARE(choices.size(), 35);
    // Position and code are the same throughout the list, so a row number can be used as a code
    // and the other way round.
    for (int code = 0; code < choices.size(); ++code)
        QCOMPARE(choices.at(code).value, code);
    QCOMPARE(choices.nameOf(T::ts22), QStringLiteral("2/2"));
    QCOMPARE(choices.nameOf(T::ts1016), QStringLiteral("10/16"));
    // The list spells the name out, where the item's own text is just C.
    QCOMPARE(choices.nameOf(T::tsC), QStringLiteral("Common"));
    QCOMPARE(choices.nameOf(T::tsCC), QStringLiteral("Cut common"));
    const TIntTextList withMixed = TTimeSigData::timeSigChoicesWithMixed();
    // Mixed is added at the end, which leaves the positions of the 35 others as they are.
    QCOMPARE(withMixed.size(), 36);
    QCOMPARE(withMixed.last(), TIntText(T::tsMixed, QStringLiteral("Mixed")));
}

void TestTimeSigData::namesFollowTheLanguage()
{
    QVERIFY(loadSeed());
    // An XML declaration has to be the very first thing in its file, so the raw string starts
    // right after the bracket. For texts from the database the context is the table and column,
    // and the source is the untranslated name.
    auto german = std::make_unique<InstalledTranslation>(R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>c_meter_type.meter_type_name</name>
    <message><source>Compound Duple</source><translation>Zusammengesetzter Zweiertakt</translation></message>
    <message><source>Simple Quadruple</source><translation>Einfacher Vierertakt</translation></message>
</context>
<context>
    <name>c_tempo_range.tempo_range_name</name>
    <message><source>Moderato</source><translation>Mäßig</translation></message>
</context>
<context>
    <name>TTimeSigData</name>
    <message><source>Mixed</source><translation>Gemischt</translation></message>
</context>
</TS>
)");
    QVERIFY2(german->errorText().isEmpty(), qPrintable(german->errorText()));
    // Called after each change of translation; it brings the names up to date without loading the
    // database again.
    TTimeSigData::retranslate();
    QCOMPARE(TTimeSigData::meterName(T::ts68), QStringLiteral("Zusammengesetzter Zweiertakt"));
    // With no meter of its own, the mixed item takes the built-in name, so that one has to be
    // translated too.
    QCOMPARE(TTimeSigData::meterName(T::tsMixed), QStringLiteral("Einfacher Vierertakt"));
    QCOMPARE(TTimeSigData::timeSigText(T::tsMixed), QStringLiteral("Gemischt"));
    QCOMPARE(TTimeSigData::tempoRangeName(11), QStringLiteral("Mäßig"));
    QCOMPARE(TTimeSigData::builtInTempoRange().text(), QStringLiteral("Mäßig 86-97"));

    // Destroying the object takes the translation away again. The source names must then come back
    // without a new load, so the German texts may not have replaced them for good.
    german.reset();
    TTimeSigData::retranslate();
    QCOMPARE(TTimeSigData::meterName(T::ts68), QStringLiteral("Compound Duple"));
    QCOMPARE(TTimeSigData::timeSigText(T::tsMixed), QStringLiteral("Mixed"));
}

void TestTimeSigData::optionsNeedAGroupingPerTimeSignature()
{
    QVERIFY(loadSeed());
    // Maps the code of a time signature to the numbers of its enabled groupings.
    QMap<int, QList<int>> options;
    // tsNone needs no grouping, so it passes even with an empty map.
    QCOMPARE(TTimeSigOptions::checkTimeSig(options, T::tsNone), QString());
    QCOMPARE(TTimeSigOptions::checkAll(options),
             QStringLiteral("You must enable at least one grouping for the 2/2 time signature!"));
    for (int code = 0; code < T::NUM_TIME_SIGS_EXCL_NONE_MIXED; ++code)
        options.insert(code, {TTimeSigData::timeSigItem(code).defaultGroupingNum()});
    QCOMPARE(TTimeSigOptions::checkAll(options), QString());
    // A list with no entries is an error just like a missing key.
    options[T::tsC].clear();
    QCOMPARE(TTimeSigOptions::checkTimeSig(options, T::tsC),
             QStringLiteral("You must enable at least one grouping for the C time signature!"));
    // C is still without a grouping here, but the message names 6/8 only: checkAll reports one
    // error, and 6/8 is reached before C.
    options.remove(T::ts68);
    QCOMPARE(TTimeSigOptions::checkAll(options),
             QStringLiteral("You must enable at least one grouping for the 6/8 time signature!"));
}

KORVEL_TEST_GUILESS_MAIN(TestTimeSigData)
#include "tst_timesigdata.moc"
