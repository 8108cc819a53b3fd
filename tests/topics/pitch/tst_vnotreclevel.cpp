/*
 * Checks which level settings pass and which message refuses the others, how many semitones the
 * widest chord needs, and what is read from and written to the stored levels. The table for
 * check() is made of LevelSetting rows, which applySetting() turns into a level; the write test
 * uses the same helper on a seeded level. The two tests on seeded levels each create a
 * TopicFixture and read the levels through it before touching one.
 */
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "topics/pitch/vnotreclevel.h"
#include "topics/pitch/vnotrectopic.h"

#include <QTest>

namespace {

using L = TVNotRecLevel;

constexpr int noteRecognition = TVNotRecTopic::topicNumber;

// A level of the given flags in a custom range of MIDI numbers, or in a
// voice range when low is above high.
struct LevelSetting
{
    bool twoNotes = false;
    bool threeNotes = false;
    // The lists hold indexes of the flags to switch on, written with the enumerators of L.
    QList<int> twoNoteTargets;
    QList<int> chordTypes;
    QList<int> threeNoteTargets;
    // The defaults are a reversed pair, so a setting that names no range gets the voice range.
    int low = 0;
    int high = -1;
};

// Replaces the question types as a whole but only switches on flags in the other three arrays, so
// flags already set there stay set.
void applySetting(TVNotRecLevel &level, const LevelSetting &setting)
{
    level.questionTypes = {setting.twoNotes, setting.threeNotes};
    for (const int target : setting.twoNoteTargets)
        level.twoNoteTargets[target] = true;
    for (const int type : setting.chordTypes)
        level.chordTypes[type] = true;
    for (const int target : setting.threeNoteTargets)
        level.threeNoteTargets[target] = true;
    TPitchRange &range = level.startNoteRange.range;
    if (setting.low <= setting.high) {
        range.rangeType = TPitchRange::Custom;
        range.bottom.setFromMidi(setting.low, true);
        range.top.setFromMidi(setting.high, true);
    } else {
        range.rangeType = TPitchRange::Vocal;
        // Bounds two semitones apart hold none of the chords. A level that passes with them shows
        // that check() does not measure a voice range by these numbers.
        range.bottom.setFromMidi(60, true);
        range.top.setFromMidi(62, true);
    }
}

} // namespace

// Makes the struct known to QVariant, through which the table column and QFETCH pass it. The macro
// has to stand at global scope.
Q_DECLARE_METATYPE(LevelSetting)

// The note-recognition level: its check in its order, the widest chord
// it asks, the six seeded steps and the row it writes with its range.
class TestVNotRecLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();
    void seededLevelsAreTheSixSteps();
    void writingStoresTheRowAndTheRange();

private:
    TemporaryHome m_home;
};

void TestVNotRecLevel::initTestCase()
{
    QVERIFY(m_home.isValid());
}

// The span is in semitones: 12 whenever two-note chords are on, otherwise that of the widest
// ticked triad, and 0 when there is none. An empty expected text means that the level passes.
void TestVNotRecLevel::check_data()
{
    QTest::addColumn<LevelSetting>("setting");
    QTest::addColumn<int>("span");
    QTest::addColumn<QString>("expected");

    const QString types = QStringLiteral("You must select whether to practise 2 or 3 note "
                                         "chords! (or both)");
    const QString twoTargets =
        QStringLiteral("You must select at least one note for your 2 note chords!");
    const QString chords = QStringLiteral("You must select some 3 note chords!");
    const QString threeTargets =
        QStringLiteral("You must select at least one note for your 3 note chords!");
    const QString narrow = QStringLiteral("The range that you have selected isn't large enough "
                                          "for the chords you have selected!");
    // A triad is ticked, yet the span is 0, because triads count only while three-note chords are
    // on.
    QTest::newRow("no chord size, whatever else") << LevelSetting{false, false, {L::UpperNote},
                                                                  {L::MajorRoot}, {L::TopNote}}
                                                  << 0 << types;
    // Both the two-note targets and the triads are missing here; the message for the two-note
    // targets wins.
    QTest::newRow("two-note targets before triads")
        << LevelSetting{true, true, {}, {}, {L::TopNote}} << 12 << twoTargets;
    QTest::newRow("no triad") << LevelSetting{false, true, {}, {}, {L::TopNote}} << 0 << chords;
    QTest::newRow("no triad note") << LevelSetting{false, true, {}, {L::MinorRoot}, {}} << 7
                                   << threeTargets;
    // A major triad spans 7 semitones in root position and 8 in first inversion, such as 60, 63,
    // 68. The range 60 to 67 offers 7, one too few.
    QTest::newRow("a sixth in seven semitones")
        << LevelSetting{false, true, {}, {L::MajorRoot, L::MajorFirstInversion}, {L::TopNote},
                        60, 67}
        << 8 << narrow;
    // 68 minus 60 is exactly 8, which is enough: both ends of the range may be used.
    QTest::newRow("a sixth in eight semitones")
        << LevelSetting{false, true, {}, {L::MajorRoot, L::MajorFirstInversion}, {L::TopNote},
                        60, 68}
        << 8 << QString();
    // Both inversions span 9: 0, 5, 9 for the major second inversion and 0, 4, 9 for the minor
    // first.
    QTest::newRow("major sixths")
        << LevelSetting{false, true, {}, {L::MajorSecondInversion, L::MinorFirstInversion},
                        {L::TonicNote}, 60, 69}
        << 9 << QString();
    // The minor second inversion is 0, 5, 8, so it needs one semitone less than the major one.
    QTest::newRow("minor sixth") << LevelSetting{false, true, {}, {L::MinorSecondInversion},
                                                 {L::TonicNote}, 60, 68}
                                 << 8 << QString();
    QTest::newRow("octaves in twelve semitones")
        << LevelSetting{true, false, {L::LowerNote}, {}, {}, 60, 72} << 12 << QString();
    QTest::newRow("octaves in eleven semitones")
        << LevelSetting{true, false, {L::LowerNote}, {}, {}, 60, 71} << 12 << narrow;
    // The root triad needs 7 and the two-note chord 12; the larger one decides, and 48 to 60 just
    // holds it.
    QTest::newRow("both sizes take the octave") << LevelSetting{true, true, {L::UpperNote},
                                                                {L::MajorRoot}, {L::TopNote},
                                                                48, 60}
                                                << 12 << QString();
    // No range is given, so the voice range of 60 to 62 applies and passes in spite of the span of
    // 12.
    QTest::newRow("a narrow voice range passes")
        << LevelSetting{true, false, {L::UpperNote}, {}, {}} << 12 << QString();
}

void TestVNotRecLevel::check()
{
    QFETCH(LevelSetting, setting);
    QFETCH(int, span);
    QFETCH(QString, expected);
    TVNotRecLevel level;
    applySetting(level, setting);
    QCOMPARE(level.chordSpan(), span);
    QCOMPARE(level.check(), expected);
    // Only a custom range that passed is looked at, as the other rows make no statement about
    // these fields.
    if (level.startNoteRange.range.rangeType == TPitchRange::Custom && expected.isEmpty()) {
        // The check leaves the span set, upward only.
        QCOMPARE(level.startNoteRange.semis, span);
        QVERIFY(level.startNoteRange.up);
        QVERIFY(!level.startNoteRange.down);
    }
}

// Read in one batch as a practice reads them, in the voice range: from the
// upper of two notes to the tonic of triads in every position.
void TestVNotRecLevel::seededLevelsAreTheSixSteps()
{
    TopicFixture fixture(noteRecognition);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    QList<int> numbers;
    QStringList steps;
    for (const TLevel *row : fixture.seededLevels) {
        auto *level = qobject_cast<TVNotRecLevel *>(fixture.seededLevel(row->levelDefNum));
        QVERIFY(level);
        QVERIFY2(level->check().isEmpty(), qPrintable(level->check()));
        QCOMPARE(level->startNoteRange.range.rangeType, int(TPitchRange::Vocal));
        numbers << row->levelDefNum;
        // Writes the flags as digits in three groups: question types with two-note targets,
        // triads, three-note targets. "0100 100100 1111" is a level of three-note chords only,
        // with two kinds of triad and all four notes asked.
        QString step;
        for (const auto &flags : {level->questionTypes, level->twoNoteTargets})
            for (const bool flag : flags)
                step += flag ? QLatin1Char('1') : QLatin1Char('0');
        step += QLatin1Char(' ');
        for (const bool flag : level->chordTypes)
            step += flag ? QLatin1Char('1') : QLatin1Char('0');
        step += QLatin1Char(' ');
        for (const bool flag : level->threeNoteTargets)
            step += flag ? QLatin1Char('1') : QLatin1Char('0');
        steps << step;
    }
    // The expected order is that in which the fixture lists the levels, which is not the order of
    // their numbers.
    QCOMPARE(numbers, (QList<int>{23304, 23301, 23305, 23302, 23306, 23303}));
    QCOMPARE(steps, (QStringList{"1010 000000 0000", "1011 000000 0000", "0100 100000 1010",
                                 "0100 100000 1110", "0100 100100 1111", "0100 111111 0001"}));
}

void TestVNotRecLevel::writingStoresTheRowAndTheRange()
{
    TopicFixture fixture(noteRecognition);
    QVERIFY2(fixture.isValid(), qPrintable(fixture.errorText()));
    constexpr int levelDefNum = 23301;
    TTaskResult result;
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    auto *level = qobject_cast<TVNotRecLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    // applySetting() never switches a target or triad off, so the seeded flags are cleared first;
    // otherwise they would show up in the stored row.
    level->questionTypes.fill(false);
    level->twoNoteTargets.fill(false);
    level->chordTypes.fill(false);
    level->threeNoteTargets.fill(false);
    applySetting(*level, LevelSetting{true, true, {L::LowerNote},
                                      {L::MajorSecondInversion, L::MinorRoot},
                                      {L::MiddleNote, L::TonicNote}, 55, 72});
    // Filling the arrays directly does not mark the level as changed, so the test does it.
    level->modified = true;
    QVERIFY2(level->write(result, fixture.seed.database(), QStringLiteral("V_NOTREC")),
             qPrintable(result.fullText()));
    // After the number come two question types, two two-note targets, six triads and four
    // three-note targets: 1|1, 0|1, 0|0|1|1|0|0, 0|1|0|1. The custom range follows as C with its
    // ends, 55 as O4G and 72 as O6C.
    QCOMPARE(fixture.storedRows(levelDefNum),
             QStringList{QStringLiteral("V_NOTREC: %1|1|1|0|1|0|0|1|1|0|0|0|1|0|1|C|O4G|O6C")
                             .arg(levelDefNum)});
    QVERIFY2(fixture.readSeededLevels(result), qPrintable(result.fullText()));
    // Looked up again after the second read, so that the values compared come from the database
    // and not from the object edited above.
    level = qobject_cast<TVNotRecLevel *>(fixture.seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->startNoteRange.range.bottom.midiNumber(), 55);
    QCOMPARE(level->startNoteRange.range.top.midiNumber(), 72);
    QCOMPARE(level->chordTypes, (std::array<bool, L::ChordTypeCount>{false, false, true, true,
                                                                     false, false}));
}

KORVEL_TEST_GUILESS_MAIN(TestVNotRecLevel)
#include "tst_vnotreclevel.moc"
