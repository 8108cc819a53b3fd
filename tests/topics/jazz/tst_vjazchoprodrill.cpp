#include "core/base/random.h"
#include "support/smfnoteons.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/chord.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/catalogues/jazzprogressionlist.h"
#include "theory/midifile/smf.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "topics/jazz/vjazchoprodrill.h"
#include "topics/jazz/vjazchoprolevel.h"
#include "topics/jazz/vjazchoprotopic.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

// The jazz chord-progression drill on a seed copy with its backings: every
// backing plays the harmony its chord rows name, the backing prepared for
// a question follows the level (bass style, instruments, key, ranges, the
// key first), seeded draws of every default level, the marking of entered
// chords and the choices of a "pick the progression" question.
class TestVJazChoProDrill : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void backingsPlayTheirChords();
    void backingFollowsTheLevel_data();
    void backingFollowsTheLevel();
    void seededLevelsAskTheirProgressions_data();
    void seededLevelsAskTheirProgressions();
    void enteredChordsAreMarked_data();
    void enteredChordsAreMarked();
    void shortProgressionIsNotOfferedToPick_data();
    void shortProgressionIsNotOfferedToPick();
    void doubleAccidentalsInEveryKeyEndTheDraw();

private:
    // A fixture whose new level is the drill's, set up by the test.
    void openCustom();
    TVJazChoProLevel *customLevel() const;
    TVJazChoProDrill *drill() const;

    std::unique_ptr<TopicFixture> m_fixture;
};

namespace {

constexpr int topicNum = TVJazChoProTopic::topicNumber;
constexpr int seededQuestions = 200;
constexpr int bassChannel = 2;
constexpr int pianoChannel = 3;
constexpr int drumChannel = 10;
// What mergeNotes gives the key-setting notes.
constexpr int contextChannel = 1;
// The catalogue's acoustic bass, as the program change carries it.
constexpr int bassProgramWire = 32;

int pitchClass(int value)
{
    return ((value % Music::SemitonesPerOctave) + Music::SemitonesPerOctave)
        % Music::SemitonesPerOctave;
}

int degreeClass(const TKey &key, const TScaDeg &degree)
{
    return pitchClass(noteMidiNumber(key.noteName(degree), 0));
}

// The ticks of a chord's duration code.
int durationTicks(int code)
{
    switch (code) {
    case 5: return 2 * Music::PlayTicksPerWhole;
    case 1: return Music::PlayTicksPerWhole;
    default: return Music::PlayTicksPerWhole / code;
    }
}

// The pitch classes the chord names in the key, its bass included.
QSet<int> chordClasses(const TJazzChord &chord, const TKey &key)
{
    const int root = degreeClass(key, chord.root);
    QSet<int> classes;
    for (const TMidiPlayNote &note : chord.chord->noteList(false, false, true))
        classes.insert(pitchClass(root + noteMidiNumber(note.noteName, note.octave)));
    if (chord.slash.isValid())
        classes.insert(degreeClass(key, chord.slash));
    return classes;
}

QList<int> sortedClasses(const QList<SmfNoteOn> &notes, int channel, int shift)
{
    QList<int> classes;
    for (const SmfNoteOn &note : notes) {
        if (note.channel == channel)
            classes << pitchClass(note.note + shift);
    }
    std::sort(classes.begin(), classes.end());
    return classes;
}

QSet<int> tracksWithNotes(const QList<SmfNoteOn> &notes, int channel)
{
    QSet<int> tracks;
    for (const SmfNoteOn &note : notes) {
        if (note.channel == channel)
            tracks.insert(note.track);
    }
    return tracks;
}

// The channel's program changes, as their data bytes.
QList<int> programs(const TSMF &file, int channel)
{
    QList<int> values;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        if (event.type == TSMFEvent::evProgramChange && event.channel() == channel)
            values << event.firstData();
    }
    return values;
}

// What a prepared backing must show for the level: the chosen style's
// tracks only, the drums as asked, every note but the drums' in the key
// from C (or A), bass and piano in their ranges, the key-setting notes
// first, as the level's starting pitch plays them.
void verifyBacking(const TVJazChoProDrill &drill, const TVJazChoProLevel &level)
{
    const TJazzProgression *catalogued = jazzProgressions.findProgression(drill.question.name);
    QVERIFY(catalogued);
    TSMF original;
    QCOMPARE(original.readBlob(catalogued->midiData), QString());
    const QList<SmfNoteOn> before = smfNoteOns(original);
    const QList<SmfNoteOn> after = smfNoteOns(drill.questionMidi);

    const QSet<int> bassTracks = tracksWithNotes(after, bassChannel);
    QCOMPARE(bassTracks.count(), 1);
    const bool twoBeat = bassTracks.contains(1);
    QVERIFY(twoBeat ? level.bassTwo : level.bassWalk && bassTracks.contains(4));
    const QSet<int> drumTracks = tracksWithNotes(after, drumChannel);
    if (level.drums)
        QCOMPARE(drumTracks, QSet<int>{twoBeat ? 2 : 5});
    else
        QVERIFY(drumTracks.isEmpty());
    QCOMPARE(tracksWithNotes(after, pianoChannel), QSet<int>{3});
    for (const int program : programs(drill.questionMidi, bassChannel))
        QCOMPARE(program == bassProgramWire, level.bass);

    const int shift = drill.question.key.semitonesFromC();
    QList<SmfNoteOn> keptBefore;
    for (const SmfNoteOn &note : before) {
        if (note.channel != bassChannel || note.track == (twoBeat ? 1 : 4))
            keptBefore << note;
    }
    QCOMPARE(sortedClasses(after, pianoChannel, 0), sortedClasses(keptBefore, pianoChannel, shift));
    QCOMPARE(sortedClasses(after, bassChannel, 0), sortedClasses(keptBefore, bassChannel, shift));

    int contextEnd = -1;
    int musicStart = INT_MAX;
    QSet<int> context;
    for (const SmfNoteOn &note : after) {
        if (note.channel == contextChannel) {
            contextEnd = qMax(contextEnd, note.tick);
            context.insert(pitchClass(note.note));
        } else {
            musicStart = qMin(musicStart, note.tick);
        }
        if (note.channel == bassChannel)
            QVERIFY2(note.note >= TVJazChoProDrill::bassLowest && note.note <= TVJazChoProDrill::bassHighest,
                     qPrintable(QString::number(note.note)));
        if (note.channel == pianoChannel)
            QVERIFY2(note.note >= TVJazChoProDrill::pianoLowest && note.note <= TVJazChoProDrill::pianoHighest,
                     qPrintable(QString::number(note.note)));
    }
    QVERIFY(contextEnd >= 0 && contextEnd < musicStart);
    const int tonic = drill.question.key.tonicPitchClass();
    QVERIFY(context.contains(pitchClass(tonic)));
    if (level.startingPitch.value == TLevelStartingPitch::TonicNote)
        QCOMPARE(context.count(), 1);
}

// Every choice but the right one differs from the question, and from the
// others, only inside its first and last chord.
void verifyChoices(const TVJazChoProDrill &drill)
{
    QCOMPARE(drill.choices.count(), TVJazChoProDrill::wrongChoices + 1);
    QVERIFY(drill.correctChoice >= 0 && drill.correctChoice < drill.choices.count());
    const TJazzProgression &question = drill.question;
    QSet<QString> texts;
    for (int i = 0; i < drill.choices.count(); ++i) {
        const TJazzProgression &choice = *drill.choices.at(i);
        const QString text = choice.symbolsText();
        texts.insert(text);
        if (i == drill.correctChoice) {
            QCOMPARE(text, question.symbolsText());
            continue;
        }
        QVERIFY(text != question.symbolsText());
        QCOMPARE(choice.chords.count(), question.chords.count());
        const int last = question.chords.count() - 1;
        for (const int k : {0, last})
            QCOMPARE(choice.chordSymbolText(choice.chords.at(k)),
                     question.chordSymbolText(question.chords.at(k)));
    }
    QCOMPARE(texts.count(), drill.choices.count());
}

} // namespace

void TestVJazChoProDrill::init()
{
    m_fixture.reset();
}

void TestVJazChoProDrill::openCustom()
{
    m_fixture = std::make_unique<TopicFixture>(topicNum);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    QVERIFY(customLevel() && drill());
}

TVJazChoProLevel *TestVJazChoProDrill::customLevel() const
{
    return qobject_cast<TVJazChoProLevel *>(m_fixture->level.get());
}

TVJazChoProDrill *TestVJazChoProDrill::drill() const
{
    return qobject_cast<TVJazChoProDrill *>(m_fixture->drill.get());
}

// Each chord row's span of the backing: the piano strikes exactly the
// chord's tones at its start, both bass lines start on its root (or its
// slash bass), and every bass and piano note in the span is a chord tone.
void TestVJazChoProDrill::backingsPlayTheirChords()
{
    openCustom();
    QVERIFY(jazzProgressions.count() >= 40);
    QSet<int> groups;
    for (const TJazzProgression *progression : jazzProgressions) {
        groups.insert(progression->JAZCHOGROUP);
        QVERIFY2(progression->chords.count() >= 4, qPrintable(progression->name));
        TSMF file;
        QCOMPARE(file.readBlob(progression->midiData), QString());
        QCOMPARE(file.timeSig(), int(TTimeSigClass::ts44));
        const QList<SmfNoteOn> notes = smfNoteOns(file);
        int start = 0;
        for (const TJazzChord *chord : progression->chords) {
            const int end = start + durationTicks(chord->DURATION);
            const QSet<int> tones = chordClasses(*chord, progression->key);
            const int bass = degreeClass(progression->key,
                                         chord->slash.isValid() ? chord->slash : chord->root);
            QSet<int> struck;
            QSet<int> firstBassTracks;
            for (const SmfNoteOn &note : notes) {
                if (note.tick < start || note.tick >= end || note.channel == drumChannel)
                    continue;
                const QString where = QStringLiteral("%1 at %2: %3")
                                          .arg(progression->name)
                                          .arg(start)
                                          .arg(note.note);
                QVERIFY2(tones.contains(pitchClass(note.note)), qPrintable(where));
                if (note.tick != start)
                    continue;
                if (note.channel == pianoChannel)
                    struck.insert(pitchClass(note.note));
                if (note.channel == bassChannel) {
                    QVERIFY2(pitchClass(note.note) == bass, qPrintable(where));
                    firstBassTracks.insert(note.track);
                }
            }
            QSet<int> chordTones = tones;
            if (chord->slash.isValid())
                chordTones.remove(bass);
            chordTones.unite(struck);
            QCOMPARE(struck, chordTones);
            QCOMPARE(firstBassTracks, (QSet<int>{1, 4}));
            start = end;
        }
    }
    QCOMPARE(groups, (QSet<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestVJazChoProDrill::backingFollowsTheLevel_data()
{
    QTest::addColumn<bool>("twoBeat");
    QTest::addColumn<bool>("bass");
    QTest::addColumn<bool>("drums");
    QTest::addColumn<int>("startingPitch");
    QTest::addColumn<int>("sharps");
    QTest::addColumn<int>("flats");
    QTest::newRow("two-beat, all, C") << true << true << true << 0 << 0 << 0;
    QTest::newRow("walking, all, E") << false << true << true << 1 << 4 << 0;
    QTest::newRow("two-beat, no drums, A flat") << true << true << false << 2 << 0 << 4;
    QTest::newRow("walking, no bass, G flat") << false << false << true << 0 << 0 << 6;
    QTest::newRow("walking, piano alone, B") << false << false << false << 1 << 5 << 0;
}

// Every catalogue progression prepared in the key of the level, in its
// style and with its instruments.
void TestVJazChoProDrill::backingFollowsTheLevel()
{
    QFETCH(bool, twoBeat);
    QFETCH(bool, bass);
    QFETCH(bool, drums);
    QFETCH(int, startingPitch);
    QFETCH(int, sharps);
    QFETCH(int, flats);
    openCustom();
    TVJazChoProLevel &level = *customLevel();
    level.major = level.minor = true;
    level.bassTwo = twoBeat;
    level.bassWalk = !twoBeat;
    level.bass = bass;
    level.drums = drums;
    level.startingPitch.value = startingPitch;
    level.keySignatures.sharps.fill(false);
    level.keySignatures.flats.fill(false);
    level.keySignatures.sharps[std::size_t(sharps)] = sharps > 0 || flats == 0;
    level.keySignatures.flats[std::size_t(flats)] = flats > 0;
    seedRandom(quint32(sharps * 8 + flats));
    for (const TJazzProgression *progression : jazzProgressions) {
        level.progressions = QStringList{progression->name};
        const QString error = drill()->generateQuestion();
        if (error.startsWith(QStringLiteral("We couldn't select")))
            continue; // the progression needs double accidentals in this key
        QCOMPARE(error, QString());
        const TKeySignature signature = drill()->question.key.getKeySignature();
        QCOMPARE(signature.accidentals, qMax(sharps, flats));
        QCOMPARE(drill()->question.key.getKeyTonality(), progression->key.getKeyTonality());
        verifyBacking(*drill(), level);
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(progression->name));
    }
}

void TestVJazChoProDrill::seededLevelsAskTheirProgressions_data()
{
    QTest::addColumn<int>("levelDefNum");
    for (const int level : {21701, 21705, 21702, 21706, 21703, 21707, 21704, 21708})
        QTest::newRow(qPrintable(QString::number(level))) << level;
}

// 200 questions of each default level: a progression of its list in one
// of its key signatures, no double accidentals, the backing as the level
// asks, five choices to pick from, and the right answer marked right.
void TestVJazChoProDrill::seededLevelsAskTheirProgressions()
{
    QFETCH(int, levelDefNum);
    m_fixture = TopicFixture::onSeededLevel(topicNum, levelDefNum);
    QVERIFY(m_fixture);
    auto *level = qobject_cast<TVJazChoProLevel *>(m_fixture->seededLevel(levelDefNum));
    QVERIFY(level);
    QCOMPARE(level->check(), QString());
    seedRandom(quint32(levelDefNum));
    QSet<int> types;
    for (int question = 0; question < seededQuestions; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        const TJazzProgression &asked = drill()->question;
        QVERIFY(level->progressions.contains(asked.name));
        const TKeySignature signature = asked.key.getKeySignature();
        const auto &side = signature.sharps ? level->keySignatures.sharps : level->keySignatures.flats;
        QVERIFY(side[std::size_t(signature.accidentals)]
                || (signature.accidentals == 0 && level->keySignatures.flats[0]));
        QVERIFY(!asked.symbolsText().contains(QStringLiteral("##")));
        QVERIFY(!asked.symbolsText().contains(QStringLiteral("bb")));
        // A note to a chord, two tied semibreves to a chord of a breve: no
        // breve is drawn in a bar of 4/4.
        int started = 0;
        for (const TMidiPlayNote &note : drill()->rhythm) {
            QVERIFY(note.duration != Music::Breve);
            if (!note.tied)
                ++started;
        }
        QCOMPARE(started, asked.chords.count());
        verifyBacking(*drill(), *level);
        types.insert(drill()->questionType);
        if (drill()->questionType == TVJazChoProDrill::ChooseProgression) {
            QVERIFY(level->chooseProgression);
            verifyChoices(*drill());
        } else {
            QVERIFY(level->enterChords);
        }
        if (QTest::currentTestFailed())
            return;
        QVERIFY(m_fixture->answerRightly());
        QCOMPARE(drill()->isAnswerCorrect(), QString());
    }
    QCOMPARE(types.count(), (level->enterChords ? 1 : 0) + (level->chooseProgression ? 1 : 0));
}

void TestVJazChoProDrill::enteredChordsAreMarked_data()
{
    QTest::addColumn<QString>("progression");
    QTest::addColumn<bool>("showFirst");
    // The chord changed, and how: its root to that degree and alteration,
    // its chord to that catalogue chord, its slash bass; -1 for unchanged.
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("rootDegree");
    QTest::addColumn<int>("rootAccidental");
    QTest::addColumn<int>("chordNum");
    QTest::addColumn<int>("slashDegree");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("incorrect");
    // Dm7 G7 Cmaj7 C6 in E flat: Fm7 Bb7 Ebmaj7 Eb6.
    QTest::newRow("all right") << "jazz_251_major_1.mid" << false << -1 << 0 << 0 << 0 << 0
                               << true << 20 << 0;
    // Fmaj7 Fm7 Bb7 Cmaj7 in E flat: Abm7 spelled G#m7, the third degree
    // raised.
    QTest::newRow("enharmonic root") << "jazz_251_backdoor_2.mid" << false << 1 << 3 << 1 << 14
                                     << 0 << true << 20 << 0;
    QTest::newRow("wrong root") << "jazz_251_major_1.mid" << false << 1 << 4 << 0 << 11 << 0
                                << false << 20 << 2;
    QTest::newRow("wrong quality") << "jazz_251_major_1.mid" << false << 1 << 5 << 0 << 14 << 0
                                   << false << 20 << 2;
    QTest::newRow("wrong extension") << "jazz_251_major_1.mid" << false << 2 << 1 << 0 << 10 << 0
                                     << false << 20 << 1;
    // The given first chord is not marked: a wrong one costs nothing.
    QTest::newRow("given first chord") << "jazz_251_major_1.mid" << true << 0 << 4 << 0 << 26 << 0
                                       << true << 15 << 0;
    // Cmaj7 G7/B Am7 Am7/G Fmaj7 G7 Cmaj7: each slash bass is worth two
    // points more.
    QTest::newRow("slash chord right") << "jazz_extract_bassline.mid" << false << -1 << 0 << 0 << 0
                                       << 0 << true << 39 << 0;
    QTest::newRow("slash bass missing") << "jazz_extract_bassline.mid" << false << 3 << 6 << 0 << 14
                                        << 0 << false << 39 << 2;
    QTest::newRow("slash bass wrong") << "jazz_extract_bassline.mid" << false << 3 << 6 << 0 << 14
                                      << 4 << false << 39 << 2;
}

// An answer copied from the question with one chord changed, in E flat.
void TestVJazChoProDrill::enteredChordsAreMarked()
{
    QFETCH(QString, progression);
    QFETCH(bool, showFirst);
    QFETCH(int, position);
    QFETCH(int, rootDegree);
    QFETCH(int, rootAccidental);
    QFETCH(int, chordNum);
    QFETCH(int, slashDegree);
    QFETCH(bool, correct);
    QFETCH(int, expected);
    QFETCH(int, incorrect);
    openCustom();
    TVJazChoProLevel &level = *customLevel();
    level.major = level.minor = true;
    level.showFirst = showFirst;
    level.progressions = QStringList{progression};
    level.keySignatures.sharps.fill(false);
    level.keySignatures.flats.fill(false);
    level.keySignatures.flats[3] = true;
    QCOMPARE(drill()->generateQuestion(), QString());
    QCOMPARE(drill()->question.key.tonicPitchClass(), 3);
    TJazzProgression &answer = drill()->answer;
    if (showFirst)
        QVERIFY(answer.chords.first()->chord);
    QVERIFY(!answer.isComplete());
    answer.copyFrom(drill()->question, false, false);
    if (position >= 0) {
        TJazzChord *chord = answer.chords.at(position);
        chord->root = TScaDeg(rootDegree, rootAccidental);
        chord->chord = TChordCatalogue::instance()->chords.findChord(chordNum);
        QVERIFY(chord->chord);
        chord->slash = TScaDeg(slashDegree, 0);
    }
    QCOMPARE(drill()->isAnswerCorrect().isEmpty(), correct);
    QCOMPARE(drill()->questionComplexScore.expected, expected);
    QCOMPARE(drill()->questionComplexScore.incorrect, incorrect);
    QCOMPARE(drill()->questionComplexScore.correct, expected - incorrect);
    if (position >= 0 && !(showFirst && position == 0))
        QCOMPARE(answer.chords.at(position)->wrong, !correct);
}

void TestVJazChoProDrill::shortProgressionIsNotOfferedToPick_data()
{
    QTest::addColumn<bool>("enterToo");
    QTest::newRow("picking only") << false;
    QTest::newRow("entering too") << true;
}

// A "pick the progression" question needs three chords; a progression of
// two is asked to be entered when that is on, and never offered to pick.
void TestVJazChoProDrill::shortProgressionIsNotOfferedToPick()
{
    QFETCH(bool, enterToo);
    openCustom();
    // Dm7 G7 of the first II - V - I, added to the catalogue for the test.
    const TJazzProgression *four = jazzProgressions.findProgression(QStringLiteral("jazz_251_major_1.mid"));
    QVERIFY(four);
    auto *two = new TJazzProgression;
    two->copyFrom(*four, false, true);
    two->name = QStringLiteral("two chords.mid");
    two->chords.removeAt(3);
    two->chords.removeAt(2);
    jazzProgressions.append(two);
    TVJazChoProLevel &level = *customLevel();
    level.enterChords = enterToo;
    level.chooseProgression = true;
    level.progressions = QStringList{two->name, QStringLiteral("jazz_251_major_2.mid")};
    for (int question = 0; question < 50; ++question) {
        QCOMPARE(drill()->generateQuestion(), QString());
        if (drill()->question.name == two->name) {
            QVERIFY(enterToo);
            QCOMPARE(drill()->questionType, int(TVJazChoProDrill::EnterChords));
        } else if (drill()->questionType == TVJazChoProDrill::ChooseProgression) {
            QVERIFY(drill()->correctChoice >= 0);
        }
    }
    level.progressions = QStringList{two->name};
    const QString error = drill()->generateQuestion();
    QCOMPARE(error.isEmpty(), enterToo);
    if (!enterToo)
        QVERIFY(error.startsWith(QStringLiteral("We couldn't select an appropriate key")));
    jazzProgressions.removeAt(jazzProgressions.indexOf(two));
}

// Coltrane changes need a double flat in G flat: a level of that key and
// progression alone ends its draw with the reason.
void TestVJazChoProDrill::doubleAccidentalsInEveryKeyEndTheDraw()
{
    openCustom();
    TVJazChoProLevel &level = *customLevel();
    level.progressions = QStringList{QStringLiteral("jazz_coltrane_1.mid")};
    level.keySignatures.sharps.fill(false);
    level.keySignatures.flats.fill(false);
    level.keySignatures.flats[6] = true;
    QVERIFY(drill()->generateQuestion().startsWith(
        QStringLiteral("We couldn't select an appropriate key for any of the progressions that "
                       "you have chosen for this level.")));
    level.keySignatures.flats[1] = true;
    QCOMPARE(drill()->generateQuestion(), QString());
    QCOMPARE(drill()->question.key.tonicPitchClass(), 5);
}

KORVEL_TEST_MAIN(TestVJazChoProDrill)
#include "tst_vjazchoprodrill.moc"
