/*
 * Fixes the numeric values and names of the enumerations that the theory code shares, and checks
 * the small helpers for clefs and directions. A table of names per enumeration is turned into data
 * rows, each looked up from value to name and back through QMetaEnum. Separate checks cover
 * counts, limits and second names for one value. Inserting an enumerator anywhere but at the end
 * shifts the values after it and fails these rows.
 */
#include "support/testregistry.h"
#include "theory/cleftype.h"
#include "theory/direction.h"
#include "theory/duration.h"
#include "theory/tapenums.h"
#include "theory/timesig.h"
#include "theory/tonality.h"

#include <QMetaEnum>
#include <QSet>
#include <QTest>

// QMetaEnum is used as a column type, and addColumn() and QFETCH can carry only types known to the
// meta-type system.
Q_DECLARE_METATYPE(QMetaEnum)

// The enumerations are stored and compared as ints; their names must be
// found by value through the meta-object system.
class TestEnumerations : public QObject
{
    Q_OBJECT

private slots:
    void namesByValue_data();
    void namesByValue();
    void counts();
    void clefChoices();
    void directionNames();
};

void TestEnumerations::namesByValue_data()
{
    QTest::addColumn<QMetaEnum>("enumeration");
    QTest::addColumn<int>("value");
    QTest::addColumn<QByteArray>("name");

    // The position of a name is its expected value, so each list must start at 0 and have no gaps.
    // The NUM_ entries at the end of some lists therefore equal the number of names before them.
    auto add = [](const QMetaEnum &enumeration, const QList<QByteArray> &names) {
        for (int value = 0; value < names.size(); ++value) {
            QTest::addRow("%s %s", enumeration.name(), names.at(value).constData())
                << enumeration << value << names.at(value);
        }
    };
    add(QMetaEnum::fromType<TClefTypeClass::Type>(),
        {"ctTreble", "ctBass", "ctAlto", "ctTenor", "ctNone", "ctPercussion"});
    add(QMetaEnum::fromType<TTapEnums::TTapKey>(), {"tkLeft", "tkRight", "NUM_TAP_KEY"});
    add(QMetaEnum::fromType<TTapEnums::TTapResult>(),
        {"Tap_Unknown", "Tap_OnTime", "Tap_WrongSide", "Tap_Early", "Tap_Late", "Tap_Missed",
         "Tap_Extra", "NUM_TAP_RESULT"});
    add(QMetaEnum::fromType<TTapEnums::TTapDrillType>(),
        {"tapDrillNoPlay", "tapDrillDuringPlay", "tapDrillAfterPlay", "NUM_TAP_DRILL_TYPES"});
    add(QMetaEnum::fromType<TTapEnums::TTapMetronomeType>(),
        {"tapMetronomeNone", "tapMetronomeBeat", "tapMetronomeBar"});
    add(QMetaEnum::fromType<TTapEnums::TRhyTap_Accuracy>(),
        {"TRhyTap_Demi", "TRhyTap_DottedDemi", "TRhyTap_Semi", "TRhyTap_DottedSemi",
         "TRhyTap_Quaver", "TRhyTap_HalfSmallest", "NUM_RHYTAP_ACCURACY"});
    add(QMetaEnum::fromType<TDirectionClass::Type>(),
        {"dirUp", "dirDown", "dirStationary", "NUM_DIRECTIONS"});
    add(QMetaEnum::fromType<TTonalityClass::Type>(),
        {"tonNone", "tonMajor", "tonHarmonicMinor", "tonMelodicMinor", "tonMinorPentatonic",
         "tonMajorPentatonic", "tonDorian", "tonPhrygian", "tonLydian", "tonMixolydian",
         "tonLocrian"});
    add(QMetaEnum::fromType<TDuration::NotationPosition>(),
        {"None", "Only", "Start", "Middle", "End"});
    // The time signatures are sampled at single values instead of being listed in full.
    QTest::newRow("ts44") << QMetaEnum::fromType<TTimeSigClass::Type>() << 8 << QByteArray("ts44");
    QTest::newRow("ts68") << QMetaEnum::fromType<TTimeSigClass::Type>() << 20 << QByteArray("ts68");
    QTest::newRow("tsC") << QMetaEnum::fromType<TTimeSigClass::Type>() << 33 << QByteArray("tsC");
    QTest::newRow("tsNone") << QMetaEnum::fromType<TTimeSigClass::Type>() << 35 << QByteArray("tsNone");
    QTest::newRow("tsMixed") << QMetaEnum::fromType<TTimeSigClass::Type>() << 36 << QByteArray("tsMixed");
}

void TestEnumerations::namesByValue()
{
    QFETCH(QMetaEnum, enumeration);
    QFETCH(int, value);
    QFETCH(QByteArray, name);
    QCOMPARE(QByteArray(enumeration.valueToKey(value)), name);
    // The way back matters too: two enumerators could share a value, and then only one of the
    // names would come out of valueToKey().
    QCOMPARE(enumeration.keyToValue(name.constData()), value);
}

// Some names share a value with another one: dirUpDown with dirStationary, tonAtonal with tonNone
// and tonMinor with tonHarmonicMinor. The maxima are the last valid value, so KeyTonalityMax is
// tonMajorPentatonic, whereas NUM_TONALITIES is one past tonLocrian.
void TestEnumerations::counts()
{
    QCOMPARE(TClefTypeClass::ClefTypeMax, 5);
    QCOMPARE(int(TDirectionClass::dirUpDown), 2);
    QCOMPARE(int(TTonalityClass::tonAtonal), 0);
    QCOMPARE(int(TTonalityClass::tonMinor), 2);
    QCOMPARE(TTonalityClass::NUM_TONALITIES, 11);
    QCOMPARE(TTonalityClass::KeyTonalityMax, 5);
    QCOMPARE(int(TTimeSigClass::NUM_TIME_SIGS_ALL), 37);
    // This equals the value of tsNone, so a loop that stays below it visits neither tsNone nor
    // tsMixed.
    QCOMPARE(int(TTimeSigClass::NUM_TIME_SIGS_EXCL_NONE_MIXED), 35);
    QCOMPARE(int(TTimeSigClass::ts1216), 32);
}

// The clefs a level allows, and one of them drawn for a question.
void TestEnumerations::clefChoices()
{
    using C = TClefTypeClass;
    QCOMPARE(clefTypeList(true, false, false, true), QList<C::Type>({C::ctTreble, C::ctBass}));
    // The result follows the order of the arguments and not that of the enumeration, where ctBass
    // comes directly after ctTreble.
    QCOMPARE(clefTypeList(true, true, true, true),
             QList<C::Type>({C::ctTreble, C::ctAlto, C::ctTenor, C::ctBass}));
    QVERIFY(clefTypeList(false, false, false, false).isEmpty());

    // With nothing to draw from, the result is ctNone.
    QCOMPARE(randomClefType({}), C::ctNone);
    const QList<C::Type> allowed{C::ctAlto, C::ctBass};
    QSet<C::Type> drawn;
    // With even odds, 100 draws miss one of the two clefs with a chance of 2 in 2 to the power of
    // 100, so the test is stable in practice. Comparing the whole set also catches a clef that was
    // not allowed.
    for (int i = 0; i < 100; ++i)
        drawn.insert(randomClefType(allowed));
    QCOMPARE(drawn, QSet<C::Type>({C::ctAlto, C::ctBass}));
}

void TestEnumerations::directionNames()
{
    QCOMPARE(directionName(TDirectionClass::dirUp), QStringLiteral("Up"));
    QCOMPARE(directionName(TDirectionClass::dirDown), QStringLiteral("Down"));
    QCOMPARE(directionName(TDirectionClass::dirStationary), QStringLiteral("Stationary"));
}

KORVEL_TEST_GUILESS_MAIN(TestEnumerations)
#include "tst_enumerations.moc"
