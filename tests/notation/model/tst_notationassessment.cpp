/*
 * Builds pairs of events, an answered and an expected one, and checks what comparing them returns,
 * counts and marks. The compare object works both ways: a test sets its options before the call
 * and reads its totals afterwards. Marks appear on the answer, as a highlight and a colour on the
 * event or on a single note. The return value tells whether the two agree, and it stays false for
 * a difference that the options keep out of the totals.
 */
#include "core/skincolours.h"
#include "core/tapcolours.h"
#include "notation/model/notationassessment.h"
#include "notation/model/notationcompare.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationhighlightcompare.h"
#include "support/testregistry.h"

#include <QTest>

#include <memory>

using N = TNoteNameClass;
using Notes = QList<QPair<TNoteName, int>>;

namespace {

// An event without notes becomes a rest, so a test asks for a rest by passing an empty list.
std::unique_ptr<TNotationEvent> makeEvent(int duration, int dots, const Notes &notes)
{
    auto event = std::make_unique<TNotationEvent>();
    event->duration = duration;
    event->dotCount = dots;
    for (const auto &note : notes)
        event->addNote(note.first, note.second);
    event->rest = notes.isEmpty();
    return event;
}

} // namespace

// Comparing an answered event with the expected one.
class TestNotationAssessment : public QObject
{
    Q_OBJECT

private slots:
    void tapColoursComeFromTheSkin();
    void compareWith_data();
    void compareWith();
    void chordNoteMissingInPerNoteMode();
    void wrongAnsweredNoteIsMarked();
    void compareHighlights_data();
    void compareHighlights();
    void perNoteHighlights();
};

void TestNotationAssessment::tapColoursComeFromTheSkin()
{
    QCOMPARE(tapResultColour(0), skinColour(QStringLiteral("Tap_FaintLine")));
    QCOMPARE(tapResultColour(3), skinColour(QStringLiteral("Tap_Early")));
    QCOMPARE(tapResultColour(6), skinColour(QStringLiteral("Tap_Extra")));
    // 7 and -1 lie just outside the results and give an invalid colour, which a caller can test
    // for.
    QVERIFY(!tapResultColour(7).isValid());
    QVERIFY(!tapResultColour(-1).isValid());
}

void TestNotationAssessment::compareWith_data()
{
    QTest::addColumn<int>("answerDots");
    QTest::addColumn<Notes>("answerNotes");
    QTest::addColumn<bool>("noCount");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rhythmErrors");
    QTest::addColumn<int>("wrongNotes");
    QTest::addColumn<bool>("marked");
    const Notes c{{N::nnC, 5}};
    QTest::newRow("equal") << 0 << c << false << true << 0 << 0 << false;
    QTest::newRow("a dotted quarter for a quarter")
        << 1 << c << false << false << 1 << 0 << true;
    // The same dotted answer as above, with counting off. The totals stay at 0, but the result is
    // still false and the event is still marked.
    QTest::newRow("not counted, still false") << 1 << c << true << false << 0 << 0 << true;
    QTest::newRow("a wrong pitch") << 0 << Notes{{N::nnD, 5}} << false << false << 0 << 1
                                   << true;
    // A rest in place of a note counts as a rhythm error, not as a wrong note.
    QTest::newRow("a rest for a note") << 0 << Notes{} << false << false << 1 << 0 << true;
}

void TestNotationAssessment::compareWith()
{
    QFETCH(int, answerDots);
    QFETCH(Notes, answerNotes);
    QFETCH(bool, noCount);
    QFETCH(bool, result);
    QFETCH(int, rhythmErrors);
    QFETCH(int, wrongNotes);
    QFETCH(bool, marked);
    auto answer = makeEvent(4, answerDots, answerNotes);
    auto expected = makeEvent(4, 0, {{N::nnC, 5}});
    TNotationCompare compare;
    compare.noCount = noCount;
    QCOMPARE(TNotationAssessment::compareEvents(*answer, *expected, compare), result);
    QCOMPARE(compare.rhythmErrors, rhythmErrors);
    QCOMPARE(compare.wrongNotes, wrongNotes);
    QCOMPARE(answer->highlighted, marked);
    // The test sets no wrong colour, so red is the default of the compare object.
    if (marked)
        QCOMPARE(answer->currentColour, QColor(Qt::red));
    // The expected event is only read; a mark on it would show up in the reference.
    QVERIFY(!expected->highlighted);
}

void TestNotationAssessment::chordNoteMissingInPerNoteMode()
{
    auto answer = makeEvent(4, 0, {{N::nnC, 5}});
    auto expected = makeEvent(4, 0, {{N::nnC, 5}, {N::nnE, 5}});
    TNotationCompare compare;
    compare.matchEditableNotes = true;
    compare.countNotes = true;
    QVERIFY(!TNotationAssessment::compareEvents(*answer, *expected, compare));
    // The total comes from the expected chord: C and E make 2. The C is found, the E is not, so
    // one note is wrong.
    QCOMPARE(compare.noteTotal, 2);
    QCOMPARE(compare.wrongNotes, 1);
    // The missing E has no answered note that could carry the mark, and in this mode the event as
    // a whole is not marked in its place.
    QVERIFY(!answer->highlighted);
    QVERIFY(!answer->note(0)->highlighted);
}

void TestNotationAssessment::wrongAnsweredNoteIsMarked()
{
    auto answer = makeEvent(4, 0, {{N::nnC, 5}, {N::nnF, 5}});
    auto expected = makeEvent(4, 0, {{N::nnC, 5}, {N::nnE, 5}});
    // The C is fixed on both sides, so it drops out of the comparison. Only one note is left to
    // count, hence a total of 1 below.
    answer->note(0)->editable = false;
    expected->note(0)->editable = false;
    TNotationCompare compare;
    compare.matchEditableNotes = true;
    compare.countNotes = true;
    compare.wrongColour = Qt::magenta;
    QVERIFY(!TNotationAssessment::compareEvents(*answer, *expected, compare));
    QCOMPARE(compare.noteTotal, 1);
    QCOMPARE(compare.wrongNotes, 1);
    QVERIFY(!answer->note(0)->highlighted);
    // The F stands where E was expected. Only that note takes the mark, in the colour set above,
    // and the matching C stays plain.
    QVERIFY(answer->note(1)->highlighted);
    QCOMPARE(answer->note(1)->currentColour, QColor(Qt::magenta));
}

void TestNotationAssessment::compareHighlights_data()
{
    QTest::addColumn<bool>("answered");
    QTest::addColumn<bool>("expected");
    QTest::addColumn<bool>("count");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("missed");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("tapIndex");
    // An index of -1 means that no colour is checked, since equal events have no difference to
    // mark.
    QTest::newRow("both highlighted") << true << true << true << true << 0 << 0 << -1;
    QTest::newRow("an extra highlight") << true << false << true << false << 0 << 1 << 6;
    QTest::newRow("a missed highlight") << false << true << true << false << 1 << 0 << 3;
    // An extra highlight that is not counted still gives false and is still coloured; only the
    // totals stay at 0.
    QTest::newRow("not counted") << true << false << false << false << 0 << 0 << 6;
}

void TestNotationAssessment::compareHighlights()
{
    QFETCH(bool, answered);
    QFETCH(bool, expected);
    QFETCH(bool, count);
    QFETCH(bool, result);
    QFETCH(int, missed);
    QFETCH(int, extra);
    QFETCH(int, tapIndex);
    auto answer = makeEvent(4, 0, {{N::nnC, 5}});
    auto reference = makeEvent(4, 0, {{N::nnC, 5}});
    // Here the highlight is the answer itself, set by hand before the call, and not a mark left by
    // a comparison.
    answer->highlighted = answered;
    reference->highlighted = expected;
    TNotationHighlightCompare compare;
    // Asks for the colours that the tapIndex column checks.
    compare.markDifferences = true;
    QCOMPARE(TNotationAssessment::compareEventHighlights(*answer, *reference, compare, count), result);
    QCOMPARE(compare.missed, missed);
    QCOMPARE(compare.extra, extra);
    // The expected total grows only for a highlighted reference with counting on, so the row with
    // an extra highlight leaves it at 0.
    QCOMPARE(compare.expected, count && expected ? 1 : 0);
    if (tapIndex >= 0)
        QCOMPARE(answer->currentColour, tapResultColour(tapIndex));
}

void TestNotationAssessment::perNoteHighlights()
{
    auto answer = makeEvent(4, 0, {{N::nnC, 5}, {N::nnE, 5}});
    auto reference = makeEvent(4, 0, {{N::nnC, 5}, {N::nnE, 5}});
    // The answer highlights only the E while the reference highlights both notes: two expected,
    // one missed, none extra.
    answer->note(1)->highlighted = true;
    reference->note(0)->highlighted = true;
    reference->note(1)->highlighted = true;
    TNotationHighlightCompare compare;
    compare.compareNotes = true;
    // The last argument is false, yet the totals below are kept: it governs the comparison of
    // whole events, not this one note by note.
    QVERIFY(!TNotationAssessment::compareEventHighlights(*answer, *reference, compare, false));
    QCOMPARE(compare.expected, 2);
    QCOMPARE(compare.missed, 1);
    QCOMPARE(compare.extra, 0);
    auto single = makeEvent(4, 0, {{N::nnC, 5}});
    // One note cannot be paired with two, so the call fails and reports the mismatch in a flag of
    // its own.
    QVERIFY(!TNotationAssessment::compareEventHighlights(*single, *reference, compare, false));
    QVERIFY(compare.structureMismatch);
}

KORVEL_TEST_MAIN(TestNotationAssessment)
#include "tst_notationassessment.moc"
