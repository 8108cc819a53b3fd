/*
 * Builds chord progressions from short rhythm strings and checks how their bars and slots can be
 * walked, filled and counted. The append helper turns a rhythm into a phrase, stores it in the
 * fixture and hands it to the progression, which records a phrase instance and returns it. The
 * tests then address slots by bar and chord position and compare them with counts worked out from
 * the rhythm. Progression, instances and phrases are shared by the test functions, so init empties
 * them before each function and each data row.
 */
#include "support/testregistry.h"
#include "theory/generators/harmony/hardbphrase.h"
#include "theory/generators/harmony/harprogression.h"

#include <QTest>

// Lets positions travel through QVariant, which addColumn and QFETCH need for the columns of this
// type.
Q_DECLARE_METATYPE(THar_Position)

namespace {

// The chord counts of the bars.
QList<int> barSizes(const THar_Progression &progression)
{
    QList<int> sizes;
    // Bars are indexed from 0 here, while the bar number in a THar_Position counts from 1.
    for (int i = 0; i < progression.barCount(); ++i)
        sizes.append(progression.bar(i)->count());
    return sizes;
}

} // namespace

// The progression's bars and slots: walking by position, appending phrase
// rhythms, clearing chords and counting the missing ones.
class TestHarProgression : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyProgression();
    void appendingPhrases_data();
    void appendingPhrases();
    void walking_data();
    void walking();
    void nearSlots();
    void clearNonCadenceChords();
    void distancesAndMissingChords();

private:
    THar_PhraseInstance *append(const QString &rhythm);

    // The phrases are declared before the instances that point to them, and the progression comes
    // last. Members are destroyed in reverse order, so nothing outlives what it refers to.
    THar_DBPhraseList m_phrases{true};
    THar_PhraseInstanceList m_instances{true};
    THar_Progression m_progression;
};

// Qt Test calls this before every test function and every data row. The order goes from user to
// used: the progression first, then the instances, then the phrases the instances point to.
void TestHarProgression::init()
{
    m_progression.deleteProgression();
    m_instances.clear();
    m_phrases.clear();
}

THar_PhraseInstance *TestHarProgression::append(const QString &rhythm)
{
    auto *phrase = new THar_DBPhrase;
    // Numbered before the phrase joins the list, so the first phrase after init gets 1 and the
    // newest number equals the list's count.
    phrase->phraseNum = m_phrases.count() + 1;
    phrase->rhythm = rhythm;
    // Only the aural flag is set, so endsWithCadence must answer differently for its two
    // arguments.
    phrase->endPhraseAural = true;
    m_phrases.append(phrase);
    return m_progression.appendPhraseToProgression(*phrase, m_instances);
}

void TestHarProgression::emptyProgression()
{
    QVERIFY(m_progression.firstPosition().isNone());
    QCOMPARE(m_progression.slotAt(THar_Position(1, 1)), nullptr);
    QVERIFY(m_progression.nextPosition(THar_Position::none()).isNone());
    QVERIFY(m_progression.previousPosition(THar_Position::none()).isNone());
    for (THar_ChordSlot *slot : m_progression.previousSlots(THar_Position(1, 1)))
        QCOMPARE(slot, nullptr);
}

void TestHarProgression::appendingPhrases_data()
{
    QTest::addColumn<QStringList>("rhythms");
    QTest::addColumn<QList<int>>("bars");
    QTest::addColumn<THar_Position>("start");
    QTest::addColumn<THar_Position>("end");
    QTest::newRow("two closed bars") << QStringList{"|MM|MCC|"} << QList<int>{2, 3}
                                     << THar_Position(1, 1) << THar_Position(2, 3);
    // The first rhythm leaves bar 1 open with three chords, so the C that begins the second
    // becomes chord 4 of bar 1, and W opens bar 2.
    QTest::newRow("continuing an open bar")
        << QStringList{"|MCC", "C|W"} << QList<int>{4, 1} << THar_Position(1, 4)
        << THar_Position(2, 1);
    // A closing bar line followed by a leading one in the next phrase makes a single boundary: the
    // bars are 1 and 2 chords long, with no empty bar between.
    QTest::newRow("a new bar after a closed one")
        << QStringList{"|W|", "|MM|"} << QList<int>{1, 2} << THar_Position(2, 1)
        << THar_Position(2, 2);
    QTest::newRow("no leading bar line on an empty progression")
        << QStringList{"MM|W"} << QList<int>{2, 1} << THar_Position(1, 1) << THar_Position(2, 1);
    QTest::newRow("a doubled bar line leaves an empty bar")
        << QStringList{"|M||M|"} << QList<int>{1, 0, 1} << THar_Position(1, 1)
        << THar_Position(3, 1);
}

void TestHarProgression::appendingPhrases()
{
    QFETCH(QStringList, rhythms);
    QFETCH(QList<int>, bars);
    QFETCH(THar_Position, start);
    QFETCH(THar_Position, end);
    THar_PhraseInstance *last = nullptr;
    for (const QString &rhythm : rhythms)
        last = append(rhythm);
    QCOMPARE(barSizes(m_progression), bars);
    QCOMPARE(m_instances.count(), rhythms.count());
    QCOMPARE(m_instances.last(), last);
    QCOMPARE(last->startPosition(), start);
    QCOMPARE(last->endPosition(), end);
    QCOMPARE(last->rhythm, rhythms.last());
    // Holds because init restarts the numbering: after two rhythms the last phrase is number 2.
    QCOMPARE(last->phraseNum, rhythms.count());
    QCOMPARE(last->phrase, m_phrases.last());
    QVERIFY(last->endsWithCadence(true));
    QVERIFY(!last->endsWithCadence(false));
    QCOMPARE(m_progression.slotAt(end)->duration.duration > 0, true);
}

void TestHarProgression::walking_data()
{
    QTest::addColumn<THar_Position>("from");
    QTest::addColumn<THar_Position>("next");
    QTest::addColumn<THar_Position>("previous");
    // Bars of 2, 3 and 1 chords.
    QTest::newRow("first chord") << THar_Position(1, 1) << THar_Position(1, 2)
                                 << THar_Position::none();
    QTest::newRow("last chord of a bar")
        << THar_Position(1, 2) << THar_Position(2, 1) << THar_Position(1, 1);
    QTest::newRow("first chord of bar 3")
        << THar_Position(3, 1) << THar_Position::none() << THar_Position(2, 3);
    QTest::newRow("no position") << THar_Position::none() << THar_Position::none()
                                 << THar_Position::none();
}

void TestHarProgression::walking()
{
    QFETCH(THar_Position, from);
    QFETCH(THar_Position, next);
    QFETCH(THar_Position, previous);
    append(QStringLiteral("|MM|CCM|W|"));
    QCOMPARE(m_progression.firstPosition(), THar_Position(1, 1));
    QCOMPARE(m_progression.nextPosition(from), next);
    QCOMPARE(m_progression.previousPosition(from), previous);
    QCOMPARE(m_progression.nextSlot(from), m_progression.slotAt(next));
    // A value no row expects, so the comparison below fails unless previousSlot writes the chord
    // number, even when there is no previous slot.
    int chord = 99;
    QCOMPARE(m_progression.previousSlot(from, chord), m_progression.slotAt(previous));
    QCOMPARE(chord, previous.chord);
    // Just outside the bars 2, 3 and 1 chords long: a fourth bar, a third chord in bar 1, and
    // chord 0, since chords count from 1.
    QCOMPARE(m_progression.slotAt(THar_Position(4, 1)), nullptr);
    QCOMPARE(m_progression.slotAt(THar_Position(1, 3)), nullptr);
    QCOMPARE(m_progression.slotAt(THar_Position(1, 0)), nullptr);
}

// Index 0 is the nearest slot in either direction and the indexes move outward across bar lines.
// Position (2, 2) is the fourth of six slots, so three lie before it and two after; the entries
// beyond them are null.
void TestHarProgression::nearSlots()
{
    append(QStringLiteral("|MM|CCM|W|"));
    const THar_Position fourth(2, 2);
    const THar_NearSlots before = m_progression.previousSlots(fourth);
    QCOMPARE(before[0], m_progression.slotAt(THar_Position(2, 1)));
    QCOMPARE(before[1], m_progression.slotAt(THar_Position(1, 2)));
    QCOMPARE(before[2], m_progression.slotAt(THar_Position(1, 1)));
    QCOMPARE(before[3], nullptr);
    QCOMPARE(before[4], nullptr);
    const THar_NearSlots after = m_progression.followingSlots(fourth);
    QCOMPARE(after[0], m_progression.slotAt(THar_Position(2, 3)));
    QCOMPARE(after[1], m_progression.slotAt(THar_Position(3, 1)));
    QCOMPARE(after[2], nullptr);
    for (THar_ChordSlot *slot : m_progression.previousSlots(THar_Position(1, 1)))
        QCOMPARE(slot, nullptr);
}

void TestHarProgression::clearNonCadenceChords()
{
    THar_DBChord chord;
    const THar_PhraseInstance *first = append(QStringLiteral("|MM|"));
    const THar_PhraseInstance *second = append(QStringLiteral("|MCC|"));
    // Every slot gets the same chord, so a null found later can only come from clearing. The walk
    // ends when nextPosition returns none after the last slot.
    for (THar_Position p = m_progression.firstPosition(); !p.isNone();
         p = m_progression.nextPosition(p))
        m_progression.slotAt(p)->chord = &chord;
    m_progression.slotAt(THar_Position(2, 2))->cadence = true;
    m_progression.slotAt(THar_Position(2, 3))->cadence = true;
    // Clearing is limited to the slots of the given instance and skips those marked as cadence:
    // (2, 1) loses its chord, (2, 2) and (2, 3) keep theirs, and bar 1 stays untouched.
    m_progression.clearNonCadenceChords(*second);
    QCOMPARE(m_progression.slotAt(THar_Position(2, 1))->chord, nullptr);
    QCOMPARE(m_progression.slotAt(THar_Position(2, 2))->chord, &chord);
    QCOMPARE(m_progression.slotAt(THar_Position(2, 3))->chord, &chord);
    QCOMPARE(m_progression.slotAt(THar_Position(1, 2))->chord, &chord);
    m_progression.clearNonCadenceChords(*first);
    QCOMPARE(m_progression.slotAt(THar_Position(1, 1))->chord, nullptr);
    QCOMPARE(m_progression.slotAt(THar_Position(1, 2))->chord, nullptr);
}

void TestHarProgression::distancesAndMissingChords()
{
    THar_DBChord chord;
    append(QStringLiteral("|MM|CCM|W|"));
    const THar_Position first(1, 1);
    const THar_Position last(3, 1);
    QCOMPARE(m_progression.positionDistance(first, first), 0);
    // Distance counts steps, not slots: six slots from (1, 1) to (3, 1) are five steps apart.
    QCOMPARE(m_progression.positionDistance(first, last), 5);
    // Both ends are left out of the count: all six slots are empty, but only the four between
    // first and last are missing. Neighbours, or a position with itself, therefore give 0.
    QCOMPARE(m_progression.countMissingChords(first, last), 4);
    QCOMPARE(m_progression.countMissingChords(first, THar_Position(1, 2)), 0);
    QCOMPARE(m_progression.countMissingChords(last, last), 0);
    m_progression.slotAt(THar_Position(2, 1))->chord = &chord;
    QCOMPARE(m_progression.countMissingChords(first, last), 3);
    // Nothing follows the last position.
    QCOMPARE(m_progression.countMissingChords(last, first), 0);
}

KORVEL_TEST_GUILESS_MAIN(TestHarProgression)
#include "tst_harprogression.moc"
