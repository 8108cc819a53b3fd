/*
 * Tests the rhythmic-dictation drill and its assessor without the entry form: questions are
 * generated, an answer is put in, and the notes, MIDI files and scores that come out are checked.
 * One group of tests runs over seeded levels read through a topic fixture kept for the whole run;
 * the others use a small drill and level rebuilt before each test, with entries written by hand.
 * Most hand-made cases start from a question of eight crotchets, which is where the expected
 * counts of 8 come from. Answers are derived from the question's own notes by one named change and
 * then marked, either by the drill or by the assessor. Random numbers are seeded so that a failing
 * case can be repeated.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "data/topics/drillfeedback.h"
#include "data/topics/drillquestion.h"
#include "data/topics/drilluseranswer.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationvoice.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "support/smfsummary.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/midifile/smfevent.h"
#include "theory/notes/musicstring.h"
#include "theory/notes/notelist.h"
#include "theory/timesigdata.h"
#include "topics/rhythm/vrhydicassessor.h"
#include "topics/rhythm/vrhydicdrill.h"
#include "topics/rhythm/vrhydiclevel.h"
#include "topics/rhythm/vrhydictopic.h"

#include <QCheckBox>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

using T = TTimeSigClass;

constexpr int dictation = TVRhyDicTopic::topicNumber;
constexpr int questionsPerLevel = 200;
// These two tracks keep the count-in apart from the clicks under the music, so a test can count
// either without filtering by tick.
constexpr int countInTrack = 11;
constexpr int clickTrack = 10;
constexpr int percussionChannel = 10;
constexpr int drumNote = 38;
// Lengths of whole notes in note-list ticks.
constexpr double ticksPerWhole = 1024.0;

// Length of one bar in note-list ticks: 4/4 gives 1024 * 4 / 4 = 1024, 3/4 gives 768 and 6/8 also
// gives 768. The product starts from a double, so the division doesn't truncate.
double barLength(int timeSig)
{
    const TTimeSigItem &item = TTimeSigData::timeSigItem(timeSig);
    return ticksPerWhole * item.beats / item.beatType;
}

// The note-ons of a track of the file, in order.
QList<TSMFEvent> noteOns(const TSMF &file, int track)
{
    QList<TSMFEvent> ons;
    for (int i = 0; i < file.eventCount(); ++i) {
        const TSMFEvent event = file.event(i);
        // A MIDI note-on with velocity 0 means note-off, so it is left out; otherwise notes ended
        // that way would be counted twice.
        if (event.type == TSMFEvent::evNoteOn && event.track == track && event.secondData() > 0)
            ons << event;
    }
    return ons;
}

// The entries of the list as note values, rests kept, tuplet notes left out.
bool isPlain(const TMidiPlayNote &note)
{
    return !note.callBack && !note.isTupletNote();
}

// How the test changes the right answer before marking it.
enum class Change { None, OtherPitches, LastNoteSilent, Empty, FirstNoteSplit, MinimRests };

// The question's notes changed as the row asks.
QList<TMidiPlayNote> changedAnswer(const QList<TMidiPlayNote> &question, Change change)
{
    // The list is a copy, so the changes below leave the drill's question as it was for the later
    // comparison.
    QList<TMidiPlayNote> notes = question;
    switch (change) {
    case Change::None:
        break;
    case Change::OtherPitches:
        for (int i = 0; i < notes.size(); ++i) {
            // Keeps the rhythm and moves each note to somewhere in 48 to 71: index 1 becomes 53,
            // index 5 becomes 48 + 25 % 24 = 49. Rests are passed over because they have no pitch
            // to change.
            if (notes.at(i).isPitched())
                notes[i].setNoteNumber(48 + (i * 5) % 24, true);
        }
        break;
    case Change::LastNoteSilent:
        // Searches from the end so that trailing rests are skipped, and stops at the first
        // sounding note. Exactly one note turns into a rest of the same length, so the bar stays
        // full.
        for (int i = notes.size() - 1; i >= 0; --i) {
            if (notes.at(i).isPitched()) {
                notes[i].rest = true;
                break;
            }
        }
        break;
    case Change::Empty:
        notes.clear();
        break;
    case Change::MinimRests:
        // Each bar of 4/4 silent in two minim rests.
        notes.clear();
        // Four minim rests last 4 * 512 = 2048 ticks, the two bars of 4/4 that askCrotchets asks
        // for. The question's own notes play no part here.
        for (int i = 0; i < 4; ++i)
            notes << TMidiPlayNote(TDuration(2, 0, true));
        break;
    case Change::FirstNoteSplit: {
        // A crotchet becomes two quavers.
        TMidiPlayNote half = notes.first();
        // The duration is the denominator of the note value, so doubling it halves the length: 4
        // becomes 8. Replacing the first note and then inserting the same quaver before it keeps
        // the total length and makes the list one entry longer. The list must not be empty, since
        // first() is called on it.
        half.duration *= 2;
        notes.replace(0, half);
        notes.insert(0, half);
        break;
    }
    }
    return notes;
}

} // namespace

// Lets Change values be stored in the QVariant-based columns of the test tables. The macro has to
// stand at global scope, outside the unnamed namespace, and before the first addColumn<Change> or
// QFETCH that uses the type.
Q_DECLARE_METATYPE(Change)

class TestVRhyDicDrill : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these slots by name: initTestCase once at the start, init before each test
    // function and again before each row of its table, and a slot ending in _data to fill the
    // table of the test it is named after.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void seededQuestions_data();
    void seededQuestions();
    void noTimeSignatureFails();
    void drumAndMelodyComeWithEqualChances();
    void marking_data();
    void marking();
    void emptyAnswerShowsBarRestsAndPlaysOnlyClicks();
    void questionAsData();
    void assessor_data();
    void assessor();
    void malformedAnswerIsRefused_data();
    void malformedAnswerIsRefused();

private:
    // A question of the custom level: two bars of 4/4 crotchets, on the drum
    // unless melodic.
    void askCrotchets(bool melodic);

    // Shared by the whole run because it holds the seeded levels; the drill and level below are
    // replaced in init, so entries set by one test don't reach the next.
    std::unique_ptr<TopicFixture> m_fixture;
    std::unique_ptr<TVRhyDicDrill> m_drill;
    std::unique_ptr<TVRhyDicLevel> m_level;
};

void TestVRhyDicDrill::initTestCase()
{
    m_fixture = std::make_unique<TopicFixture>(dictation);
    // A failed check here ends initTestCase, and Qt Test then runs none of the test functions, so
    // they can rely on the fixture and its levels being there.
    QVERIFY2(m_fixture->isValid(), qPrintable(m_fixture->errorText()));
    TTaskResult result;
    QVERIFY2(m_fixture->readSeededLevels(result), qPrintable(result.fullText()));
    // The seeded drill needs the same drum note as the one built in init, because seededQuestions
    // compares the notes in the file with it.
    m_fixture->drill->options.drum = drumNote;
}

void TestVRhyDicDrill::cleanupTestCase()
{
    // The drill goes before the level because it was handed a plain pointer to it.
    m_drill.reset();
    m_level.reset();
    m_fixture.reset();
}

void TestVRhyDicDrill::init()
{
    m_level = std::make_unique<TVRhyDicLevel>();
    m_level->setTopic(&TVRhyDicTopic::instance());
    m_drill = std::make_unique<TVRhyDicDrill>(&TVRhyDicTopic::instance(), nullptr);
    m_drill->setTopicLevel(m_level.get(), {});
    m_drill->options.drum = drumNote;
    // The seed is the first letter of the running test's name, so rows of one test start from the
    // same random sequence whatever ran before them. Functions whose names share a first letter
    // share the sequence too.
    seedRandom(quint32(QTest::currentTestFunction()[0]));
}

// Exactly one of the two ways of playing is allowed, so the kind of question isn't left to chance.
// With a single note value and no rests, the rhythm is fixed as well. The bar and tempo ranges
// stay at the defaults of the entry. A failing QCOMPARE returns from this helper only; the calling
// test goes on.
void TestVRhyDicDrill::askCrotchets(bool melodic)
{
    TLevelRhythmTimeSig item;
    item.timeSig = T::ts44;
    item.noteValues = {TDuration(4)};
    item.playMelodic = melodic;
    item.playPercussive = !melodic;
    m_level->rhythm.items = {item};
    QCOMPARE(m_drill->generateQuestion(), QString());
}

void TestVRhyDicDrill::seededQuestions_data()
{
    QTest::addColumn<int>("levelDefNum");
    // The row carries only the level number; the test selects the level by it on the fixture's
    // drill.
    for (const TLevel *level : m_fixture->seededLevels)
        QTest::newRow(qPrintable(QString::number(level->levelDefNum))) << level->levelDefNum;
}

// Every syllabus level, 200 questions: the rhythm fills its bars exactly in
// the drawn time signature with the entry's values and tuplets; a drum
// question sits on one line, on the drum note and percussion channel, a
// melody on five lines; the file counts in one bar on track 11, clicks
// through every bar on track 10 and accents bar starts fully and other
// group starts by 91/115; the tempo takes every whole value of its range.
void TestVRhyDicDrill::seededQuestions()
{
    QFETCH(int, levelDefNum);
    auto *drill = qobject_cast<TVRhyDicDrill *>(m_fixture->drill.get());
    drill->setCurrentLevel(levelDefNum);
    auto *level = qobject_cast<TVRhyDicLevel *>(drill->currentTopicLevel());
    QVERIFY(level && level->levelDefNum == levelDefNum);
    const int accentRhythm = TProgramSettings::instance()->midi_emph_rhy;
    const int accentMelody = TProgramSettings::instance()->midi_emph_mel;
    QSet<int> tempos;
    QSet<int> timeSigs;
    // Seeding with the level number makes a row give the same questions when it is run alone or in
    // another order.
    seedRandom(quint32(levelDefNum));
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(drill->generateQuestion(), QString());
        const int index = level->rhythm.indexOfTimeSig(drill->timeSig);
        QVERIFY(index >= 0);
        const TLevelRhythmTimeSig &item = level->rhythm.items.at(index);
        timeSigs << drill->timeSig;
        tempos << drill->tempo;
        QVERIFY(drill->tempo >= item.tempoMin && drill->tempo <= item.tempoMax);
        QVERIFY(drill->melodic ? item.playMelodic : item.playPercussive);
        QVERIFY(drill->barCount >= item.barsMin && drill->barCount <= item.barsMax);

        // Whole bars after the pickup, no note across a bar line.
        const double bar = barLength(drill->timeSig);
        // Counting starts below zero by the length of the pickup, so the first full bar begins at
        // 0. With a crotchet pickup in 4/4 the position starts at -256 and the first note brings
        // it to 0.
        double position = -drill->pickupTicks;
        QVERIFY(drill->pickupTicks >= 0 && drill->pickupTicks < bar);
        QVERIFY(item.anacrusis || drill->pickupTicks == 0);
        for (const TMidiPlayNote &note : qAsConst(drill->questionNotes)) {
            if (note.callBack)
                continue;
            // Compares the bar in which a note starts with the bar in which it ends. The half tick
            // absorbs rounding in tuplet lengths and keeps a note that ends on the bar line in its
            // own bar. In 4/4 a crotchet at 768 ends at 1024, and floor(1023.5 / 1024) is still 0;
            // a minim there ends at 1280, gives 1 and fails.
            const double before = std::floor((position + 0.5) / bar);
            position += note.exactTicks();
            QVERIFY2(std::floor((position - 0.5) / bar) <= before,
                     qPrintable(notesToMusicString(drill->questionNotes, true)));
            if (isPlain(note)) {
                // The whole value has to be listed in the entry, dots and rest flag included: a
                // crotchet rest is not covered by a plain crotchet.
                QVERIFY2(item.noteValues.contains(TDuration(note.duration, note.dotted, note.rest)),
                         qPrintable(notesToMusicString(drill->questionNotes, true)));
                QVERIFY(!note.rest || drill->melodic);
            } else {
                // For a tuplet note the check is only that the entry offers some tuplet fragment,
                // not which one it came from.
                QVERIFY(!item.tupletFragments.isEmpty());
            }
            if (!drill->melodic && note.isPitched())
                QCOMPARE(note.pitch().midiNumber(), TVRhyDicDrill::drumDisplayPitch);
        }
        // The pickup lies before 0, so it comes on top of barCount: two bars of 4/4 must end at
        // 2048 with or without one.
        QVERIFY2(std::fabs(position - drill->barCount * bar) < 0.5,
                 qPrintable(notesToMusicString(drill->questionNotes, true)));

        const TNotationPart &part = drill->questionPart;
        QCOMPARE(part.staffLines, drill->melodic ? 5 : 1);
        QCOMPARE(part.clefType, drill->melodic ? TClefTypeClass::ctTreble
                                               : TClefTypeClass::ctPercussion);
        // The student answers on the one-line percussion staff even when the question is a melody.
        QCOMPARE(drill->answerPart.clefType, TClefTypeClass::ctPercussion);
        QCOMPARE(drill->answerPart.staffLines, 1);

        // The file: notes, count-in and clicks.
        const TSMF &file = drill->questionSmf;
        QCOMPARE(file.tempo(), drill->tempo);
        const QList<TSMFEvent> notes = noteOns(file, TVRhyDicDrill::notesTrack);
        QVERIFY(!notes.isEmpty());
        for (const TSMFEvent &event : notes) {
            // Compares two truth values, so it fails both for a drum question off the percussion
            // channel and for a melody on it.
            QCOMPARE(event.channel() == percussionChannel, !drill->melodic);
            if (!drill->melodic)
                QCOMPARE(event.firstData(), drumNote);
        }
        const TTimeSigItem &sig = TTimeSigData::timeSigItem(drill->timeSig);
        const QList<TSMFEvent> countIn = noteOns(file, countInTrack);
        QVERIFY(!countIn.isEmpty());
        for (const TSMFEvent &event : countIn)
            QVERIFY(event.tick < file.musicStartTick());
        const QList<TSMFEvent> clicks = noteOns(file, clickTrack);
        QVERIFY(!clicks.isEmpty());
        QVERIFY(clicks.first().tick <= file.musicStartTick());
        // The last click may come anywhere from the start of the final bar onwards. This is
        // measured in the file's ticks through barTicks, not in the note-list ticks of barLength.
        QVERIFY(clicks.last().tick >= file.musicStartTick() + (drill->barCount - 1) * sig.barTicks);

        // Accents: one base velocity plus the full accent at a bar start,
        // 91/115 of it at another group start, nothing elsewhere or in the
        // pickup.
        QList<int> groups;
        QVERIFY(sig.groupingLengths(drill->beatGrouping, groups));
        // Group starts are running sums of the group lengths, beginning at 0: lengths of 100, 100
        // and 50 would give 0, 100, 200 and 250.
        QSet<int> groupStarts{0};
        int start = 0;
        for (const int length : qAsConst(groups))
            groupStarts << (start += length);
        const int accent = drill->melodic ? accentMelody : accentRhythm;
        const int music = file.musicStartTick();
        // Expected rise in velocity at a tick of the file. Ticks before the music must return
        // early, because in C++ a negative multiple of the bar length also has remainder 0 and
        // would pass for a bar start. The share for other groups is cut to a whole number: an
        // accent of 20 gives int(15.83) = 15.
        auto raiseAt = [&](int tick) {
            const int offset = tick - music;
            if (offset < 0)
                return 0;
            if (offset % sig.barTicks == 0)
                return accent;
            return groupStarts.contains(offset % sig.barTicks) ? int(accent * 91 / 115.0) : 0;
        };
        // The base velocity is worked out from the first note by taking off its own accent. If
        // that note has 100 on a bar start and the accent is 20, the base is 80, and a later group
        // start must have 95. Sums above 127, the highest MIDI velocity, are capped.
        const int base = notes.first().secondData() - raiseAt(notes.first().tick);
        for (const TSMFEvent &event : notes)
            QCOMPARE(event.secondData(), qMin(127, base + raiseAt(event.tick)));
    }
    // Holds only if every entry was drawn at least once in the 200 questions and no two entries
    // share a time signature.
    QCOMPARE(timeSigs.count(), level->rhythm.items.count());
    for (const TLevelRhythmTimeSig &item : level->rhythm.items) {
        // Tempos are pooled over all entries, so a value counts as seen whichever time signature
        // it was drawn with.
        for (int tempo = item.tempoMin; tempo <= item.tempoMax; ++tempo)
            QVERIFY2(tempos.contains(tempo), qPrintable(QString::number(tempo)));
    }
}

void TestVRhyDicDrill::noTimeSignatureFails()
{
    // The level made in init has had no entries added, so generation stops before any rhythm is
    // tried.
    QCOMPARE(m_drill->generateQuestion(),
             QStringLiteral("TVRhyDicTopic.generateQuestion: No time sigs to choose from."));
    TLevelRhythmTimeSig item;
    item.playPercussive = true;
    item.playMelodic = false;
    m_level->rhythm.items = {item};
    // The entry is there but its note values were left at their defaults, so the failure comes
    // later, while building the rhythm. Only the start of the message is compared.
    QVERIFY(m_drill->generateQuestion().startsWith(
        QStringLiteral("TVRhyDicTopic.generateQuestion: Unable to generate rhythm. ")));
}

// An entry played both ways gives either kind about as often; a tempo
// range of one value always gives that value.
void TestVRhyDicDrill::drumAndMelodyComeWithEqualChances()
{
    TLevelRhythmTimeSig item;
    item.timeSig = T::ts34;
    // The crotchet rest is offered on purpose: melodies may use it, while the loop below demands
    // that drum questions contain no rest.
    item.noteValues = {TDuration(4), TDuration(2), TDuration(4, 0, true)};
    item.playMelodic = true;
    item.playPercussive = true;
    item.tempoMin = 60;
    item.tempoMax = 60;
    m_level->rhythm.items = {item};
    int melodic = 0;
    for (int question = 0; question < questionsPerLevel; ++question) {
        QCOMPARE(m_drill->generateQuestion(), QString());
        QCOMPARE(m_drill->tempo, 60);
        melodic += m_drill->melodic ? 1 : 0;
        if (!m_drill->melodic) {
            for (const TMidiPlayNote &note : qAsConst(m_drill->questionNotes))
                QVERIFY(!note.rest);
        }
    }
    // Accepts 67 to 132 melodies out of 200. A fair choice gives about 100 with a standard
    // deviation near 7, so the limits leave ample room for chance and still catch a clear bias.
    QVERIFY2(melodic > questionsPerLevel / 3 && melodic < questionsPerLevel * 2 / 3,
             qPrintable(QString::number(melodic)));
}

void TestVRhyDicDrill::marking_data()
{
    QTest::addColumn<bool>("melodic");
    QTest::addColumn<Change>("change");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("incorrect");

    // An empty expected text means the answer is right. The last column counts wrong events: one
    // silenced note gives 1, and two bars with nothing right give 2 * 4 = 8.
    QTest::newRow("drum, right") << false << Change::None << QString() << 0;
    QTest::newRow("melody, right rhythm on the drum line") << true << Change::None << QString() << 0;
    QTest::newRow("melody, right rhythm on other pitches")
        << true << Change::OtherPitches << QString() << 0;
    QTest::newRow("last note left silent") << false << Change::LastNoteSilent << "Incorrect." << 1;
    QTest::newRow("first note split") << false << Change::FirstNoteSplit << "Incorrect." << 2;
    QTest::newRow("nothing written") << true << Change::Empty << "Incorrect." << 8;
    // Two rests in a row are compared as one event: still no more wrong
    // events than compared.
    QTest::newRow("bars of minim rests") << false << Change::MinimRests << "Incorrect." << 8;
}

// Two bars of crotchets marked by rhythm alone: pitches never count, every
// wrong or missing event does.
void TestVRhyDicDrill::marking()
{
    QFETCH(bool, melodic);
    QFETCH(Change, change);
    QFETCH(QString, expected);
    QFETCH(int, incorrect);
    askCrotchets(melodic);
    QList<TMidiPlayNote> answer = changedAnswer(m_drill->questionNotes, change);
    // Moves a melody's notes to the pitch of the drum line, as they would be if written on the
    // one-line answer staff.
    if (change == Change::None && melodic)
        setAllNotesMidiNumber(answer, TVRhyDicDrill::drumDisplayPitch, true);
    m_drill->answerPart.setVoiceFromMusicEventsInTime(answer, T::ts44, 0, 0, true);
    if (change == Change::Empty) {
        // Two empty bars, as the form stores an untouched staff.
        QList<TMidiPlayNote> rests{TMidiPlayNote(TDuration(1, 0, true)),
                                   TMidiPlayNote(TDuration(1, 0, true))};
        m_drill->answerPart.setVoiceFromMusicEventsInTime(rests, T::ts44, 0, 0, true);
    }
    // The verdict is text, empty when the answer is right; the score is read after this call.
    QCOMPARE(m_drill->isAnswerCorrect(), expected);
    QCOMPARE(m_drill->questionComplexScore.incorrect, incorrect);
    QCOMPARE(m_drill->questionComplexScore.expected - m_drill->questionComplexScore.incorrect,
             m_drill->questionComplexScore.correct);
    // Not an exact 8, because the answer can hold more events than the question: splitting a
    // crotchet makes nine notes out of eight.
    QVERIFY(m_drill->questionComplexScore.expected >= 8);
    QVERIFY(m_drill->answerText().isEmpty());
}

// An empty answer: "Your answer" shows a bar rest in each bar; its file
// plays the count-in and the clicks and no note; the metronome box shows,
// ticked.
void TestVRhyDicDrill::emptyAnswerShowsBarRestsAndPlaysOnlyClicks()
{
    askCrotchets(false);
    const QList<TMidiPlayNote> rests{TMidiPlayNote(TDuration(1, 0, true)),
                                     TMidiPlayNote(TDuration(1, 0, true))};
    m_drill->answerPart.setVoiceFromMusicEventsInTime(rests, T::ts44, 0, 0, true);
    QCOMPARE(m_drill->isAnswerCorrect(), QStringLiteral("Incorrect."));
    std::unique_ptr<QWidget> host(new QWidget);
    auto *page = qobject_cast<TResultForm *>(m_drill->createResultWidget(host.get()));
    QVERIFY(page);
    TNotation *score = page->scoreOne();
    QCOMPARE(score->partCount(), 2);
    QCOMPARE(score->part(0)->partName, QStringLiteral("Correct answer"));
    QCOMPARE(score->part(1)->partName, QStringLiteral("Your answer"));
    const TNotationPart *answer = score->part(1);
    QCOMPARE(answer->measureCount(), 2);
    for (int bar = 0; bar < 2; ++bar) {
        const TNotationVoice *voice = answer->measureAt(bar)->voiceAt(0);
        // A single rest must fill the bar; several shorter rests would also be silent but fail
        // here.
        QCOMPARE(voice->eventCount(), 1);
        QVERIFY(voice->event(0)->rest);
    }
    QVERIFY(noteOns(m_drill->answerSmf, TVRhyDicDrill::notesTrack).isEmpty());
    QVERIFY(!noteOns(m_drill->answerSmf, countInTrack).isEmpty());
    // Four beats in each of two bars. The count-in is on its own track and isn't part of this
    // number.
    QCOMPARE(noteOns(m_drill->answerSmf, clickTrack).count(), 8);
    auto *metronome = page->findChild<QCheckBox *>(QStringLiteral("playMetronome"));
    QVERIFY(metronome);
    // The host widget is never shown, so isVisible() would be false for any child. isHidden()
    // tells whether the box itself was hidden.
    QVERIFY(!metronome->isHidden() && metronome->isChecked());
}

// The question as data: an entry score of the question's bars with one
// editable one-line part, the question's file, and an assessor with the
// correct rhythm and the drum and metronome notes.
void TestVRhyDicDrill::questionAsData()
{
    // A melodic question is used so that the checks below show the entry part has one line even
    // when the question doesn't.
    askCrotchets(true);
    TDrill::Question question;
    TVRhyDicAssessor assessor;
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    QCOMPARE(question.instructions, QStringLiteral("Notate the played rhythm."));
    QVERIFY(question.submitEnabled && question.replayEnabled);
    QVERIFY(question.notation);
    QCOMPARE(question.notation->barCount(), m_drill->barCount);
    QCOMPARE(question.notation->partCount(), 1);
    QVERIFY(question.notation->part(0)->editable);
    QCOMPARE(question.notation->part(0)->staffLines, 1);
    QCOMPARE(question.notation->defaultTimeSignature, int(T::ts44));
    QCOMPARE(question.notation->playTempo, m_drill->tempo);
    QVERIFY(!question.notation->playFileTempo);
    QVERIFY(question.playSMF);
    // The question carries its own file object, so its content is compared with the drill's
    // through a summary; the next check then asks for the very same object in question and
    // assessor.
    QCOMPARE(smfSummary(*question.playSMF), smfSummary(m_drill->questionSmf));
    QCOMPARE(assessor.questionSMF, question.playSMF);
    QCOMPARE(assessor.drumNumber, drumNote);
    QCOMPARE(assessor.metroStart, m_drill->options.metronomeStart);
    QCOMPARE(assessor.metroBeat, m_drill->options.metronomeBeat);
    QCOMPARE(assessor.beatGrouping, m_drill->beatGrouping);
    QVERIFY(assessor.notation);
    QList<TMidiPlayNote> correct;
    assessor.notation->part(0)->voiceMusicEvents(correct, 0);
    // Reads the notes back out of the assessor's score and compares them as music text, so a loss
    // on the way into the notation would show.
    QCOMPARE(notesToMusicString(correct, true), notesToMusicString(m_drill->questionNotes, true));
    // Without an assessor of this topic only the question is filled.
    TDrill::Question plain;
    QVERIFY(m_drill->fillQuestion(plain, nullptr));
    QVERIFY(plain.notation && plain.playSMF);
}

void TestVRhyDicDrill::assessor_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("correct");
    QTest::addColumn<int>("incorrect");
    QTest::newRow("right rhythm, other pitches") << Change::OtherPitches << true << 0;
    QTest::newRow("last note silent") << Change::LastNoteSilent << false << 1;
    QTest::newRow("nothing written") << Change::Empty << false << 8;
}

// Marked without the form: a right answer leaves no answer score, a wrong
// one gets a score and a file on the drum after a count-in bar.
void TestVRhyDicDrill::assessor()
{
    QFETCH(Change, change);
    QFETCH(bool, correct);
    QFETCH(int, incorrect);
    askCrotchets(true);
    TDrill::Question question;
    TVRhyDicAssessor assessor;
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    TDrill::UserAnswer answer;
    // Answer and question share one score through the pointer, so the notes written into
    // question.notation next are what the assessor reads as the answer.
    answer.notation = question.notation;
    question.notation->part(0)->setVoiceFromMusicEvents(
        changedAnswer(m_drill->questionNotes, change), question.notation.data(), 0, 0, true);
    TDrill::Feedback feedback;
    TTaskResult result;
    // The return value says whether the answer could be marked at all. A wrong answer still
    // returns true; the verdict is in feedback.correct.
    QVERIFY(assessor.assess(answer, feedback, result));
    QCOMPARE(feedback.correct, correct);
    QCOMPARE(feedback.complexIncorrect, incorrect);
    QCOMPARE(feedback.complexExpected - incorrect, feedback.complexCorrect);
    QCOMPARE(feedback.questionNotation, assessor.notation);
    QCOMPARE(feedback.questionSMF, assessor.questionSMF);
    QCOMPARE(bool(feedback.answerNotation), !correct);
    QCOMPARE(bool(feedback.answerSMF), !correct);
    // A right answer has no answer score or file, so the checks below would dereference null
    // pointers.
    if (correct)
        return;
    QCOMPARE(feedback.answerNotation->barCount(), 2);
    const QList<TSMFEvent> drum = noteOns(*feedback.answerSMF, TVRhyDicDrill::notesTrack);
    // Only the answer with nothing written may lack drum notes; the one with a silent last note
    // still has the others to play.
    QCOMPARE(drum.isEmpty(), change == Change::Empty);
    for (const TSMFEvent &event : drum) {
        // The question was a melody, yet the answer is played as drum notes.
        QCOMPARE(event.channel(), percussionChannel);
        QCOMPARE(event.firstData(), drumNote);
    }
    QVERIFY(!noteOns(*feedback.answerSMF, countInTrack).isEmpty());
    QCOMPARE(noteOns(*feedback.answerSMF, clickTrack).count(), 8);
}

void TestVRhyDicDrill::malformedAnswerIsRefused_data()
{
    QTest::addColumn<int>("parts");
    // With -1 the test leaves the notation pointer null; 0 and 2 create a score with that many
    // parts. An answer with exactly one part is the accepted shape, as used in the assessor test.
    QTest::newRow("no score") << -1;
    QTest::newRow("no part") << 0;
    QTest::newRow("two parts") << 2;
}

void TestVRhyDicDrill::malformedAnswerIsRefused()
{
    QFETCH(int, parts);
    askCrotchets(false);
    TDrill::Question question;
    TVRhyDicAssessor assessor;
    QVERIFY(m_drill->fillQuestion(question, &assessor));
    TDrill::UserAnswer answer;
    if (parts >= 0) {
        answer.notation = QSharedPointer<TNotationScore>::create(nullptr);
        for (int i = 0; i < parts; ++i)
            answer.notation->addPart(-1);
    }
    TDrill::Feedback feedback;
    TTaskResult result;
    QVERIFY(!assessor.assess(answer, feedback, result));
    QCOMPARE(result.code(), int(TTaskResult::InvalidAnswerData));
    QCOMPARE(result.message(), QStringLiteral("Invalid user answer notation"));
    // Refusal must leave the feedback without scores or an answer file, so a caller can't show
    // half a result.
    QVERIFY(!feedback.questionNotation && !feedback.answerNotation && !feedback.answerSMF);
}

// The moc output is included after this because the class with Q_OBJECT is defined in this source
// file and not in a header.
KORVEL_TEST_MAIN(TestVRhyDicDrill)
#include "tst_vrhydicdrill.moc"
