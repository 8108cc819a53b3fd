#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "theory/catalogues/scale.h"
#include "theory/musicconstants.h"
#include "theory/notename.h"
#include "theory/notes/musicstring.h"
#include "topics/chords/vchoimidrill.h"
#include "topics/chords/vchoimilevel.h"
#include "topics/chords/vchorecdrill.h"
#include "topics/chords/vchoreclevel.h"
#include "topics/chords/vchosindrill.h"
#include "topics/chords/vchosinlevel.h"
#include "topics/intervals/vintcomdrill.h"
#include "topics/intervals/vintcomlevel.h"
#include "topics/intervals/vintimidrill.h"
#include "topics/intervals/vintimilevel.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintsindrill.h"
#include "topics/intervals/vintsinlevel.h"
#include "topics/melody/vscadrill.h"
#include "topics/melody/vscasindrill.h"
#include "topics/pitch/vabspitdrill.h"
#include "topics/pitch/vnotrecdrill.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr int kQuestionsPerLevel = 300;

// The notes of a question spelled from one start the drill was free to
// name, and whether each note may take any name of its own (the chromatic
// and whole-tone scales) rather than keep its letter distance from the
// start.
struct SpelledGroup
{
    QList<TMidiPlayNote> notes;
    bool notesFree = false;
};

using GroupReader = std::function<QList<SpelledGroup>(const TDrill &)>;

bool randomStart(const TDrill &drill)
{
    return !drill.currentTopicLevel()->startNoteRange.hasFixedStart();
}

SpelledGroup pitchGroup(const TPitch &start, const TPitch &end)
{
    QList<TMidiPlayNote> notes;
    for (const TPitch &pitch : {start, end}) {
        TMidiPlayNote note;
        note.setPitch(pitch);
        notes << note;
    }
    return {notes, false};
}

template <class Drill, class Level>
GroupReader chordReader()
{
    return [](const TDrill &drill) -> QList<SpelledGroup> {
        const auto *level = qobject_cast<const Level *>(drill.currentTopicLevel());
        if (level->startKeys || !randomStart(drill))
            return {};
        return {{static_cast<const Drill &>(drill).questionNotes, false}};
    };
}

// Every step of the scale a semitone, or every one a whole tone.
bool evenSteps(const TScale &scale)
{
    QList<TMidiPlayNote> notes;
    parseMusicString(notes, scale.NOTES_MP, true);
    QSet<int> steps;
    for (int i = 1; i < notes.size(); ++i)
        steps.insert(notes.at(i).noteNum - notes.at(i - 1).noteNum);
    return steps == QSet<int>{1} || steps == QSet<int>{2};
}

template <class Drill>
GroupReader scaleReader()
{
    return [](const TDrill &drill) -> QList<SpelledGroup> {
        const auto &made = static_cast<const Drill &>(drill);
        const bool even = made.scale && evenSteps(*made.scale);
        if (!randomStart(drill) && !even)
            return {};
        return {{made.questionNotes, even}};
    };
}

template <class Drill, class Level>
GroupReader sungIntervalReader()
{
    return [](const TDrill &drill) -> QList<SpelledGroup> {
        const auto *level = qobject_cast<const Level *>(drill.currentTopicLevel());
        if (level->startNoteNatural || !randomStart(drill))
            return {};
        return {{static_cast<const Drill &>(drill).expectedNotes, false}};
    };
}

// The spelled groups of the question in hand, topic by topic.
const std::map<int, GroupReader> &groupReaders()
{
    static const std::map<int, GroupReader> readers{
        {201,
         [](const TDrill &drill) -> QList<SpelledGroup> {
             // The first start comes from a fixed table of names.
             const auto &made = static_cast<const TVIntComDrill &>(drill);
             if (qobject_cast<const TVIntComLevel *>(drill.currentTopicLevel())->STARTNOTE_SAME)
                 return {};
             return {pitchGroup(made.startNote2, made.endNote2)};
         }},
        {202,
         [](const TDrill &drill) -> QList<SpelledGroup> {
             const auto &made = static_cast<const TVIntRecDrill &>(drill);
             if (made.questionContext != TVIntRecDrill::Alone || !randomStart(drill))
                 return {};
             return {{made.questionNotes, false}};
         }},
        {203, sungIntervalReader<TVIntSinDrill, TVIntSinLevel>()},
        {208, sungIntervalReader<TVIntImiDrill, TVIntImiLevel>()},
        {204, scaleReader<TVScaDrill>()},
        {206, scaleReader<TVScaDrill>()},
        {205, scaleReader<TVScaSinDrill>()},
        {207, scaleReader<TVScaSinDrill>()},
        {211, chordReader<TVChoRecDrill, TVChoRecLevel>()},
        {215, chordReader<TVChoRecDrill, TVChoRecLevel>()},
        {212, chordReader<TVChoSinDrill, TVChoSinLevel>()},
        {216, chordReader<TVChoSinDrill, TVChoSinLevel>()},
        {220, chordReader<TVChoImiDrill, TVChoImiLevel>()},
        {240, chordReader<TVChoImiDrill, TVChoImiLevel>()},
        {233,
         [](const TDrill &drill) -> QList<SpelledGroup> {
             return {{static_cast<const TVNotRecDrill &>(drill).questionNotes, false}};
         }},
        {242,
         [](const TDrill &drill) -> QList<SpelledGroup> {
             return {{static_cast<const TVAbsPitDrill &>(drill).questionNotes, false}};
         }},
    };
    return readers;
}

int letterOf(TNoteName name)
{
    return name / 5;
}

// The accidental, in semitones, that spells the MIDI number on the letter;
// outside -2..2 when no name on that letter spells it.
int accidentalOn(int letter, int midi)
{
    int accidental = (midi - notePitchClass(TNoteName(letter * 5 + 2))) % Music::SemitonesPerOctave;
    if (accidental > Music::SemitonesPerOctave / 2)
        accidental -= Music::SemitonesPerOctave;
    if (accidental < -Music::SemitonesPerOctave / 2)
        accidental += Music::SemitonesPerOctave;
    return accidental;
}

int doublesIn(const QList<TMidiPlayNote> &notes)
{
    int doubles = 0;
    for (const TMidiPlayNote &note : notes)
        doubles += note.isPitched() && isDoubleAccidental(note.noteName) ? 1 : 0;
    return doubles;
}

// The fewest double accidentals the group can be written with: each note
// on the easiest name of its own when the notes are free, else every note
// moved the same number of letters as the start to another of its names.
int fewestDoubles(const QList<TMidiPlayNote> &notes, bool notesFree)
{
    if (notesFree)
        return 0;
    const auto first = std::find_if(notes.begin(), notes.end(),
                                    [](const TMidiPlayNote &note) { return note.isPitched(); });
    if (first == notes.end())
        return 0;
    int fewest = doublesIn(notes);
    for (int shift = 1; shift < Music::LettersPerOctave; ++shift) {
        if (qAbs(accidentalOn((letterOf(first->noteName) + shift) % Music::LettersPerOctave,
                              first->noteNum))
            > 2)
            continue;
        int doubles = 0;
        bool spelled = true;
        for (const TMidiPlayNote &note : notes) {
            if (!note.isPitched())
                continue;
            const int accidental =
                accidentalOn((letterOf(note.noteName) + shift) % Music::LettersPerOctave, note.noteNum);
            spelled = spelled && qAbs(accidental) <= 2;
            doubles += qAbs(accidental) == 2 ? 1 : 0;
        }
        if (spelled)
            fewest = qMin(fewest, doubles);
    }
    return fewest;
}

QString namesText(const QList<TMidiPlayNote> &notes)
{
    QStringList names;
    for (const TMidiPlayNote &note : notes) {
        if (note.isPitched())
            names << noteNameText(note.noteName, false);
    }
    return names.join(QLatin1Char(' '));
}

} // namespace

// Every seeded level of the topics that place a question on a start they
// draw spells it without a double sharp or flat wherever another name of
// the start (B sharp, C flat, E sharp and F flat among them) gives the
// question fewer: a chord, an interval or a scale keeps its letters from
// the start, the chromatic and whole-tone scales take a plain name for
// every note. Levels that set their key or a fixed start spell as set.
class TestStartSpelling : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void noAvoidableDoubleAccidental_data();
    void noAvoidableDoubleAccidental();

private:
    TopicFixture *fixture(int topic);

    std::map<int, std::unique_ptr<TopicFixture>> m_fixtures;
};

TopicFixture *TestStartSpelling::fixture(int topic)
{
    std::unique_ptr<TopicFixture> &made = m_fixtures[topic];
    if (!made)
        made = TopicFixture::onSeededLevel(topic, 0);
    return made.get();
}

void TestStartSpelling::cleanupTestCase()
{
    m_fixtures.clear();
}

void TestStartSpelling::noAvoidableDoubleAccidental_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("levelDefNum");
    for (const auto &entry : groupReaders()) {
        TopicFixture *topicFixture = fixture(entry.first);
        QVERIFY2(topicFixture, qPrintable(QString::number(entry.first)));
        for (int i = 0; i < topicFixture->seededLevels.count(); ++i) {
            const int level = topicFixture->seededLevels.at(i)->levelDefNum;
            QTest::addRow("%d", level) << entry.first << level;
        }
    }
}

void TestStartSpelling::noAvoidableDoubleAccidental()
{
    QFETCH(int, topic);
    QFETCH(int, levelDefNum);
    TDrill &drill = *fixture(topic)->drill;
    drill.setCurrentLevel(levelDefNum);
    seedRandom(quint32(levelDefNum));
    int avoidable = 0;
    QString example;
    for (int i = 0; i < kQuestionsPerLevel; ++i) {
        const QString error = drill.generateQuestion();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (const SpelledGroup &group : groupReaders().at(topic)(drill)) {
            if (doublesIn(group.notes) > fewestDoubles(group.notes, group.notesFree)) {
                ++avoidable;
                if (example.isEmpty())
                    example = namesText(group.notes);
            }
        }
    }
    QVERIFY2(avoidable == 0, qPrintable(QStringLiteral("%1 of %2 questions, such as %3")
                                            .arg(avoidable)
                                            .arg(kQuestionsPerLevel)
                                            .arg(example)));
}

KORVEL_TEST_MAIN(TestStartSpelling)
#include "tst_startspelling.moc"
