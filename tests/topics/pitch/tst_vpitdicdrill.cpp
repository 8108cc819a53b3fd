/*
 * Tests the pitch dictation drill from the generated question to the result page. One fixture with
 * the seeded levels serves the tests of generated questions: each makes a level current, fixes the
 * random seed, generates and then reads the drill's state. Sound is judged from the MIDI events of
 * questionSMF, grouped by tick so that chords, single notes and rests can be told apart. Marking
 * and the melody that cannot be made use a drill of their own. Because the fixture is shared, a
 * test that alters a seeded level puts the settings back right after generating.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/topics/level.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationlabel.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/smfevent.h"
#include "theory/musicconstants.h"
#include "theory/notes/musicstring.h"
#include "theory/timesig.h"
#include "topics/pitch/vpitdicdrill.h"
#include "topics/pitch/vpitdiclevel.h"
#include "topics/pitch/vpitdictopic.h"

#include <QLabel>
#include <QMap>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int dictation = TVPitDicTopic::topicNumber;
constexpr int questionsPerLevel = 200;
constexpr int wholeTicks = Music::PlayTicksPerWhole;
// Do, re, mi in C major, notated, after the tonic chord.
constexpr int firstLevel = 24401;
// The major scale in keys to two accidentals, both question types.
constexpr int bothTypesLevel = 24403;

// The note-ons of a file, grouped by tick: the MIDI numbers sounding
// together at each.
QMap<int, QList<int>> noteOnsByTick(const TSMF &smf)
{
    // A QMap is sorted by key, so walking it goes through the question in time order.
    QMap<int, QList<int>> chords;
    for (int i = 0; i < smf.eventCount(); ++i) {
        const TSMFEvent event = smf.event(i);
        // A note-on with velocity 0 means note-off in MIDI and is left out. The velocity sits in
        // the third byte and the note number in the second: 0x643C90 gives velocity 100 and note
        // 60.
        if (event.type == TSMFEvent::evNoteOn && ((event.message >> 16) & 0x7F) > 0)
            chords[event.tick] << int((event.message >> 8) & 0x7F);
    }
    return chords;
}

// The chords a key context sounds from the key's tonic pitch class: the
// tonic, the tonic triad, or the dominant then the tonic triad.
QList<QList<int>> contextPitchClasses(int kind, const TKey &key)
{
    const int tonic = key.tonicPitchClass();
    // Harmonic minor gets the minor third, 3 semitones; any other tonality gets the major third,
    // 4.
    const int third = key.keyTonality == TTonalityClass::tonHarmonicMinor ? 3 : 4;
    // Gives sorted pitch classes without doubles, the same form as pitchClassesOf(), so that the
    // two can be compared directly.
    const auto classes = [](const QList<int> &steps, int from) {
        QList<int> out;
        for (int step : steps)
            out << (from + step + 12) % 12;
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    };
    switch (kind) {
    case TLevelStartingPitch::TonicNote:
        return {classes({0}, tonic)};
    case TLevelStartingPitch::PerfectCadence:
        // The dominant is a major triad in minor keys too. With tonic 9, A minor, the first chord
        // is 4, 8, 11 (E, G sharp, B) and the second 0, 4, 9.
        return {classes({0, 4, 7}, tonic + 7), classes({0, third, 7}, tonic)};
    default:
        return {classes({0, third, 7}, tonic)};
    }
}

// Octave, doubling and inversion drop out: 48, 60, 64 and 67 become 0, 4, 7.
QList<int> pitchClassesOf(const QList<int> &notes)
{
    QList<int> classes;
    for (int note : notes)
        classes << note % 12;
    std::sort(classes.begin(), classes.end());
    classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
    return classes;
}

QList<TMidiPlayNote> wholeNotes(const QString &music)
{
    QList<TMidiPlayNote> notes;
    // The L1 in front makes whole notes of the music that follows, so the data rows need to give
    // only pitches.
    parseMusicString(notes, QStringLiteral("L1") + music, true);
    return notes;
}

void fillPart(TNotationPart &part, const QString &music)
{
    part.clear();
    // In 4/4 a whole note fills a bar, so "O5CEA-G" becomes four bars of one note each. The
    // marking tests count on that.
    part.setVoiceFromMusicEventsInTime(wholeNotes(music), TTimeSigClass::ts44, 0,
                                       int(TNotationStemDirection::Either), true);
}

// Returns the first item with this tonality, or null when the level has none. The pointer goes
// into the level's own list and lasts no longer than that.
const TLevelMelodyTonality *itemOf(const TVPitDicLevel &level, int tonality)
{
    for (const TLevelMelodyTonality &item : level.melodyRhythm.melody.items) {
        if (item.tonality == tonality)
            return &item;
    }
    return nullptr;
}

} // namespace

// The pitch-dictation drill: the questions of every seeded level, the key
// context played first, the marking of notated and degree answers with
// their counts, the instructions per question type and controllers, and
// the result page.
class TestVPitDicDrill : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void seededLevelsAskTheirPitchesAfterTheContext();
    void contextIsPlayedFirst_data();
    void contextIsPlayedFirst();
    void answersAreMarkedBarByBar_data();
    void answersAreMarkedBarByBar();
    void instructionsFollowTheQuestionAndControllers_data();
    void instructionsFollowTheQuestionAndControllers();
    void melodyThatCannotBeMadeIsReported();
    void resultPageShowsTheAnswerOnlyWhenWrong_data();
    void resultPageShowsTheAnswerOnlyWhenWrong();

private:
    TVPitDicLevel *seededLevel(int levelDefNum);
    // The cast is not checked; it holds because the fixture is built for the dictation topic.
    TVPitDicDrill &drill() const { return static_cast<TVPitDicDrill &>(*m_fixture->drill); }

    // Declared before the fixture, so it is made first and destroyed last.
    TemporaryHome m_home;
    std::unique_ptr<TopicFixture> m_fixture;
};

void TestVPitDicDrill::initTestCase()
{
    QVERIFY(m_home.isValid());
    m_fixture = std::make_unique<TopicFixture>(dictation);
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    // The levels are read once here; seededLevel() later only selects among them.
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
}

void TestVPitDicDrill::cleanupTestCase()
{
    m_fixture.reset();
}

// Makes the level the drill's current one, so the next generateQuestion() works from it. The
// object returned is the shared one, and changes to it stay for later tests unless they are
// undone. Null means that the current level is of another type.
TVPitDicLevel *TestVPitDicDrill::seededLevel(int levelDefNum)
{
    m_fixture->drill->setCurrentLevel(levelDefNum);
    return qobject_cast<TVPitDicLevel *>(m_fixture->drill->currentTopicLevel());
}

// 200 questions of each level: numPitches whole-note bars of the level's
// keys, clefs and degrees, played after the level's context and a bar's
// rest; both question types where the level asks both.
void TestVPitDicDrill::seededLevelsAskTheirPitchesAfterTheContext()
{
    for (const TLevel *row : m_fixture->seededLevels) {
        TVPitDicLevel *level = seededLevel(row->levelDefNum);
        QVERIFY(level);
        const TLevelMelodyRhythm &part = level->melodyRhythm;
        // Seeded once per level with the level's own number, so a failing question comes up again
        // at the same place in a repeated run.
        seedRandom(quint32(row->levelDefNum));
        int types[TVPitDicLevel::QuestionTypeCount] = {0, 0};
        for (int question = 0; question < questionsPerLevel; ++question) {
            const QString where = QStringLiteral("level %1, question %2").arg(row->levelDefNum)
                                      .arg(question + 1);
            const QString failure = drill().generateQuestion();
            QVERIFY2(failure.isEmpty(), qPrintable(where + QStringLiteral(": ") + failure));
            // The drill may ask only a type that the level has switched on.
            QVERIFY2(level->questionTypes[drill().questionType], qPrintable(where));
            ++types[drill().questionType];
            QCOMPARE(drill().numPitches, level->numPitches);
            QCOMPARE(drill().timeSig, TTimeSigClass::ts44);

            // The key: a selected signature in one of the level's tonalities.
            const TKey &key = drill().key;
            // Null when the key has a tonality that the level does not list.
            const TLevelMelodyTonality *item = itemOf(*level, key.keyTonality);
            QVERIFY2(item, qPrintable(where));
            const TLevelKeySignatures::Selection &side =
                key.keySignature.sharps ? part.keySignatures.sharps : part.keySignatures.flats;
            // The index is the number of accidentals: a key of two sharps looks at sharps[2], a
            // key of two flats at flats[2].
            QVERIFY2(side[size_t(key.keySignature.accidentals)], qPrintable(where));
            const bool clefAllowed = (drill().clef == TClefTypeClass::ctTreble && part.clefs.treble)
                                     || (drill().clef == TClefTypeClass::ctBass && part.clefs.bass);
            QVERIFY2(clefAllowed, qPrintable(where));

            // numPitches whole notes of the level's degrees, one a bar.
            QCOMPARE(drill().questionNotes.size(), level->numPitches);
            QCOMPARE(drill().questionDegrees.size(), level->numPitches);
            QCOMPARE(drill().questionPart.measureCount(), level->numPitches);
            for (int n = 0; n < level->numPitches; ++n) {
                const TMidiPlayNote &note = drill().questionNotes.at(n);
                QVERIFY2(note.isPitched() && note.duration == Music::WholeNote
                             && note.dotted == 0,
                         qPrintable(where));
                QVERIFY2(item->scaleDegrees.contains(drill().questionDegrees.at(n)),
                         qPrintable(where));
                // Compares the spelling and not only the sound: the note must carry the name that
                // the key gives to its degree.
                QCOMPARE(key.degreeNoteName(drill().questionDegrees.at(n)), note.noteName);
                const TNotationVoice *voice = drill().questionPart.measureAt(n)->voiceAt(0);
                QVERIFY2(voice && voice->eventCount() == 1, qPrintable(where));
            }

            // The context, a whole rest, then the pitches a whole note apart.
            const QMap<int, QList<int>> played = noteOnsByTick(drill().questionSMF);
            const QList<QList<int>> context =
                contextPitchClasses(part.startingPitch.value, key);
            // The rest has no note-on and adds no entry. The count is checked first because the
            // iterator below walks exactly that many entries without testing for the end.
            QCOMPARE(played.size(), context.size() + level->numPitches);
            // One iterator serves both loops; the second goes on where the first stopped, at the
            // first pitch.
            auto chord = played.cbegin();
            for (int c = 0; c < context.size(); ++c, ++chord) {
                QCOMPARE(chord.key(), c * wholeTicks);
                QCOMPARE(pitchClassesOf(chord.value()), context.at(c));
            }
            // The extra bar is the rest. After a cadence the chords stand in bars 0 and 1, the
            // rest in bar 2, and the pitches start at tick 3 * wholeTicks.
            const int start = (context.size() + 1) * wholeTicks;
            for (int n = 0; n < level->numPitches; ++n, ++chord) {
                QCOMPARE(chord.key(), start + n * wholeTicks);
                QCOMPARE(chord.value(), QList<int>{drill().questionNotes.at(n).noteNum});
            }
        }
        // With 200 questions each type must come up more than 50 times. That leaves wide room
        // around an even split and still catches a type that is hardly asked.
        if (level->questionTypes[0] && level->questionTypes[1])
            QVERIFY2(types[0] > questionsPerLevel / 4 && types[1] > questionsPerLevel / 4,
                     qPrintable(QStringLiteral("%1 / %2").arg(types[0]).arg(types[1])));
    }
}

void TestVPitDicDrill::contextIsPlayedFirst_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<int>("chords");
    QTest::newRow("tonic note") << int(TLevelStartingPitch::TonicNote) << 1;
    QTest::newRow("tonic chord") << int(TLevelStartingPitch::TonicChord) << 1;
    QTest::newRow("perfect cadence") << int(TLevelStartingPitch::PerfectCadence) << 2;
}

void TestVPitDicDrill::contextIsPlayedFirst()
{
    QFETCH(int, context);
    QFETCH(int, chords);
    TVPitDicLevel *level = seededLevel(firstLevel);
    QVERIFY(level);
    // The level is shared, so its context is restored right after generating, before any check can
    // leave the function.
    const int saved = level->melodyRhythm.startingPitch.value;
    level->melodyRhythm.startingPitch.value = context;
    seedRandom(3);
    const QString failure = drill().generateQuestion();
    level->melodyRhythm.startingPitch.value = saved;
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    const QMap<int, QList<int>> played = noteOnsByTick(drill().questionSMF);
    // This level asks three pitches, so the entries are the context chords plus 3.
    QCOMPARE(played.size(), chords + 3);
    // C major: C alone, the C major triad, or G major then C major.
    const QList<QList<int>> expected = contextPitchClasses(context, TKey::cMajor());
    QCOMPARE(pitchClassesOf(played.first()), expected.first());
    QCOMPARE(played.firstKey(), 0);
    // The entry after the chords is the first pitch. For the cadence that is entry 2, at three
    // whole notes: two chords and the rest come before it.
    QCOMPARE((played.cbegin() + chords).key(), (chords + 1) * wholeTicks);
}

void TestVPitDicDrill::answersAreMarkedBarByBar_data()
{
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("keySigShown");
    QTest::addColumn<bool>("firstGiven");
    QTest::addColumn<bool>("right");
    // The number of bars that are marked. A given first note is not counted, so five bars then
    // expect 4; without it they expect 5.
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("incorrect");
    // Enharmonic spellings count as the same pitch only while the key
    // signature is hidden; the octave always counts.
    QTest::newRow("G sharp for A flat, signature hidden")
        << "O5CEA-G" << "O5CEG#G" << false << false << true << 4 << 0;
    QTest::newRow("G sharp for A flat, signature shown")
        << "O5CEA-G" << "O5CEG#G" << true << false << false << 4 << 1;
    // The fourth note is changed by its octave alone, and that one bar is wrong with or without
    // the signature.
    QTest::newRow("wrong octave, signature hidden")
        << "O5CEA-G" << "O5CEA->G" << false << false << false << 4 << 1;
    QTest::newRow("wrong octave, signature shown")
        << "O5CEA-G" << "O5CEA->G" << true << false << false << 4 << 1;
    QTest::newRow("five right, first given") << "O5CDEFG" << "O5CDEFG" << true << true << true
                                             << 4 << 0;
    QTest::newRow("one wrong, first given") << "O5CDEFG" << "O5CDEAG" << true << true << false
                                            << 4 << 1;
    QTest::newRow("five right, none given") << "O5CDEFG" << "O5CDEFG" << true << false << true
                                            << 5 << 0;
    // Two notes answer three bars. The empty bar counts as one wrong answer, which leaves 2
    // correct out of 3.
    QTest::newRow("a bar left empty") << "O5CDE" << "O5CD" << false << false << false << 3 << 1;
}

void TestVPitDicDrill::answersAreMarkedBarByBar()
{
    QFETCH(QString, question);
    QFETCH(QString, answer);
    QFETCH(bool, keySigShown);
    QFETCH(bool, firstGiven);
    QFETCH(bool, right);
    QFETCH(int, expected);
    QFETCH(int, incorrect);
    // A separate drill without a level: question, answer and the two display settings are put in
    // by hand, and assessAnswer() works from them.
    TVPitDicDrill marker(&TVPitDicTopic::instance(), nullptr);
    fillPart(marker.questionPart, question);
    // A text with fewer notes gives fewer bars: "O5CD" makes two, and the loop below adds the
    // third.
    fillPart(marker.answerPart, answer);
    // An empty last bar, as the staff of the form leaves it.
    while (marker.answerPart.measureCount() < marker.questionPart.measureCount())
        marker.answerPart.insertMeasure(-1);
    marker.questionShowKeySig = keySigShown;
    marker.questionShowFirstNote = firstGiven;
    marker.assessAnswer();
    QCOMPARE(marker.answerCorrect, right);
    // Despite its name this returns a text, empty for a right answer.
    QCOMPARE(marker.isAnswerCorrect(), right ? QString() : QStringLiteral("Incorrect."));
    QCOMPARE(marker.questionComplexScore.expected, expected);
    QCOMPARE(marker.questionComplexScore.incorrect, incorrect);
    // Right and wrong bars must add up to the expected number.
    QCOMPARE(marker.questionComplexScore.correct, expected - incorrect);
}

void TestVPitDicDrill::instructionsFollowTheQuestionAndControllers_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("disableOther");
    QTest::addColumn<QString>("instruction");
    QTest::addColumn<QString>("hint");
    const QString played = QStringLiteral("A tonic note, chord or perfect cadence will be played "
                                          "first.");
    QTest::newRow("notate, other entry disabled")
        << int(TVPitDicLevel::PlaceOnStaff) << true
        << "Notate the pitches using the keyboard or guitar."
        << played + "  If you make a mistake, reposition the current bar by clicking on the "
                    "staff.";
    QTest::newRow("notate, other entry allowed")
        << int(TVPitDicLevel::PlaceOnStaff) << false << "Notate the pitches." << played;
    QTest::newRow("scale degrees") << int(TVPitDicLevel::ScaleDegree) << true
                                   << "Select the scale degrees for each of the pitches."
                                   << played;
}

void TestVPitDicDrill::instructionsFollowTheQuestionAndControllers()
{
    QFETCH(int, type);
    QFETCH(bool, disableOther);
    QFETCH(QString, instruction);
    QFETCH(QString, hint);
    TVPitDicLevel *level = seededLevel(firstLevel);
    QVERIFY(level);
    // Used only to hold a copy of the controllers while the shared level is changed.
    TVPitDicLevel saved;
    saved.controllers = level->controllers;
    // Exactly one type is left on, so the drill has no choice and the row decides what is asked.
    level->questionTypes[TVPitDicLevel::PlaceOnStaff] = type == TVPitDicLevel::PlaceOnStaff;
    level->questionTypes[TVPitDicLevel::ScaleDegree] = type == TVPitDicLevel::ScaleDegree;
    // The first two controllers are on, and the first row's instruction names two, the keyboard
    // and the guitar.
    level->controllers.enabled = {{true, true, false, false}};
    level->controllers.disableOtherEntry = disableOther;
    seedRandom(7);
    const QString failure = drill().generateQuestion();
    // Everything is put back before the first check that could leave the function. The question
    // types return to fixed values, notation on and degrees off, so these lines must follow the
    // seeded settings of firstLevel.
    level->controllers = saved.controllers;
    level->questionTypes[TVPitDicLevel::PlaceOnStaff] = true;
    level->questionTypes[TVPitDicLevel::ScaleDegree] = false;
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(drill().instruction, instruction);
    QCOMPARE(drill().hint, hint);
    const bool notated = type == TVPitDicLevel::PlaceOnStaff;
    // The instruments are offered and play into the answer for notation only.
    QCOMPARE(drill().controllers.showControllers, notated);
    QCOMPARE(drill().controllers.inputEnabled, notated);
}

// A tonality whose note set the generator does not know makes no melody:
// the reason is given and nothing is played.
void TestVPitDicDrill::melodyThatCannotBeMadeIsReported()
{
    // Declared before the drill that is given its address, so it is destroyed after it.
    TVPitDicLevel level;
    TLevelMelodyTonality item;
    item.scaleDegrees = {1, 2, 3};
    item.noteSets = {987654};
    level.melodyRhythm.melody.items = {item};
    TVPitDicDrill own(&TVPitDicTopic::instance(), nullptr);
    own.setTopicLevel(&level, {});
    const QString failure = own.generateQuestion();
    QVERIFY2(failure.startsWith(QStringLiteral("Sorry - unable to generate melody!\n\n")),
             qPrintable(failure));
    // The text must be longer than its heading, which means that a reason follows it.
    QVERIFY(failure.size() > QStringLiteral("Sorry - unable to generate melody!\n\n").size());
    QCOMPARE(own.questionSMF.eventCount(), 0);
}

void TestVPitDicDrill::resultPageShowsTheAnswerOnlyWhenWrong_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

void TestVPitDicDrill::resultPageShowsTheAnswerOnlyWhenWrong()
{
    QFETCH(bool, right);
    TVPitDicLevel *level = seededLevel(bothTypesLevel);
    QVERIFY(level);
    seedRandom(13);
    // A scale-degree question, whose bars carry their degrees.
    do {
        // Questions are drawn until the type fits. The loop ends because this level asks both
        // types; a failed question leaves the test at once.
        QVERIFY(drill().generateQuestion().isEmpty());
    } while (drill().questionType != TVPitDicLevel::ScaleDegree);
    QList<TMidiPlayNote> answer = drill().questionNotes;
    drill().answerDegrees = drill().questionDegrees;
    if (!right) {
        // Raises the third note by an octave. Its name and degree stay the same, so bar 2 is wrong
        // by pitch alone. The level must ask at least three pitches for this.
        answer[2].setPitch(answer[2].noteName, answer[2].octave + 1);
        drill().answerDegrees[2] = drill().questionDegrees.at(2);
    }
    drill().answerPart.clear();
    drill().answerPart.setVoiceFromMusicEventsInTime(answer, TTimeSigClass::ts44, 0,
                                                     int(TNotationStemDirection::Either), true);
    // The events are taken from the finished part, so the answer exists as notation and as a list
    // before it is marked.
    drill().answerPart.voiceMusicEvents(drill().answerEvents, 0);
    drill().assessAnswer();
    QCOMPARE(drill().answerCorrect, right);
    auto *page = qobject_cast<TResultForm *>(drill().createResultWidget(nullptr));
    QVERIFY(page);
    TNotation *top = page->scoreTwoTop();
    TNotation *bottom = page->scoreTwoBottom();
    QCOMPARE(top->partCount(), 1);
    QCOMPARE(top->part(0)->measureCount(), drill().numPitches);
    // isHidden() and not isVisible(): the page is not shown in this test, so isVisible() would be
    // false for all its children, while isHidden() tells whether the widget itself was hidden.
    QCOMPARE(bottom->isHidden(), right);
    // For a right answer the lower staff is not only hidden but has no part.
    QCOMPARE(bottom->partCount(), right ? 0 : 1);
    // The degrees stand under the question's bars.
    for (int bar = 0; bar < drill().numPitches; ++bar) {
        const TNotationMeasure *measure = top->part(0)->measureAt(bar);
        QCOMPARE(measure->labelsBelow.count(), 1);
        QCOMPARE(measure->labelsBelow.at(0)->content,
                 QString::number(drill().questionDegrees.at(bar)));
        QVERIFY(measure->labelsBelow.at(0)->bold);
    }
    QStringList captions;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        // Other labels on the page are passed over, and a caption counts only if it has not been
        // hidden.
        if (!label->isHidden() && (label->text() == QLatin1String("Question")
                                   || label->text() == QLatin1String("Your answer")))
            captions << label->text();
    }
    // The order in which findChildren() returns labels says nothing about the layout, so the
    // captions are sorted before they are compared.
    captions.sort();
    QCOMPARE(captions, right ? QStringList({"Question"}) : QStringList({"Question", "Your answer"}));
    if (!right) {
        // The wrong bar is marked, and so is its degree.
        const TNotationMeasure *wrong = bottom->part(0)->measureAt(2);
        QVERIFY(wrong->voiceAt(0)->event(0)->highlighted);
        QCOMPARE(wrong->labelsBelow.at(0)->colour, bottom->highlightColour);
        // Bar 1 was answered correctly and serves as the contrast: no highlight, and a black
        // degree.
        QVERIFY(!bottom->part(0)->measureAt(1)->voiceAt(0)->event(0)->highlighted);
        QCOMPARE(bottom->part(0)->measureAt(1)->labelsBelow.at(0)->colour, QColor(Qt::black));
    }
}

KORVEL_TEST_MAIN(TestVPitDicDrill)
#include "tst_vpitdicdrill.moc"
