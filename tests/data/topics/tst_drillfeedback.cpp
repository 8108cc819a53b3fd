/*
 * Feeds short melodies, written as music strings, to a drill's feedback and checks the scores that
 * come out. Each text becomes a list of notes, the feedback lays those notes out as a question
 * score, an answer score or both, and the tests compare clef, key, bars, layout and the number of
 * events. The time signature catalogue has to be loaded first, which happens once before the test
 * functions run. One test fills a single side from a data table, the other fills both sides and
 * then clears them.
 */
#include "data/topics/drillfeedback.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationscore.h"
#include "support/notationelement.h"
#include "support/testregistry.h"
#include "theory/notes/musicstring.h"

#include <QTest>

namespace {

QList<TMidiPlayNote> notesOf(const QString &text)
{
    QList<TMidiPlayNote> notes;
    appendMusicString(notes, text, true);
    return notes;
}

// Only the first voice of the first part is counted, and a measure without that voice adds
// nothing. The score must have at least one part.
int eventCount(const TNotationScore &score)
{
    int n = 0;
    const TNotationPart *part = score.part(0);
    for (int m = 0; m < part->measureCount(); ++m)
        n += part->measureAt(m)->voiceAt(0) ? part->measureAt(m)->voiceAt(0)->eventCount() : 0;
    return n;
}

} // namespace

// The feedback's notation operations, as the notation model installs them
// when the application starts.
class TestDrillFeedback : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fillOneNotation_data();
    void fillOneNotation();
    void fillBothAndClear();
};

// The loader returns an error text, so an empty string means success. A failure here makes Qt Test
// skip the test functions.
void TestDrillFeedback::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestDrillFeedback::fillOneNotation_data()
{
    QTest::addColumn<bool>("question");
    QTest::addColumn<QString>("music");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("expectedClef");
    QTest::addColumn<int>("staffLines");

    // With ctNone the feedback picks the clef from the pitches: octave 5 gives treble here and
    // octave 3 gives bass below.
    QTest::newRow("question, clef from high notes")
        << true << "O5 L4 C E G" << int(TClefTypeClass::ctNone) << int(TClefTypeClass::ctTreble) << 5;
    QTest::newRow("answer, clef from low notes")
        << false << "O3 L4 C E G" << int(TClefTypeClass::ctNone) << int(TClefTypeClass::ctBass) << 5;
    QTest::newRow("percussion: one line")
        << true << "O5 L4 C C C" << int(TClefTypeClass::ctPercussion)
        << int(TClefTypeClass::ctPercussion) << 1;
}

void TestDrillFeedback::fillOneNotation()
{
    QFETCH(bool, question);
    QFETCH(QString, music);
    QFETCH(int, clef);
    QFETCH(int, expectedClef);
    QFETCH(int, staffLines);
    TDrill::Feedback feedback;
    feedback.setNotationNotes(question, notesOf(music), clef, TKeySignature(3, false));
    const QSharedPointer<TNotationScore> filled =
        question ? feedback.questionNotation : feedback.answerNotation;
    QVERIFY(filled);
    // Only the requested side gets a score; the other pointer stays null.
    QVERIFY(!(question ? feedback.answerNotation : feedback.questionNotation));
    QCOMPARE(filled->partCount(), 1);
    QCOMPARE(int(filled->part(0)->clefType), expectedClef);
    QCOMPARE(filled->part(0)->staffLines, staffLines);
    // Flats count as negative: three with the flag false read back as -3, while one with the flag
    // true reads back as 1 in the other test.
    QCOMPARE(filled->part(0)->keySignatureNumber(), -3);
    QCOMPARE(eventCount(*filled), 3);
    QVERIFY(filled->laidOut);
    QVERIFY(filled->systemCount() > 0);

    // Filling again replaces the content.
    feedback.setNotationNotes(question, notesOf(QStringLiteral("O5 L2 C D")), clef,
                              TKeySignature());
    // This pointer was taken before the second call, so the two new events seen through it show
    // that the same score object was refilled.
    QCOMPARE(filled->partCount(), 1);
    QCOMPARE(eventCount(*filled), 2);
}

void TestDrillFeedback::fillBothAndClear()
{
    TDrill::Feedback feedback;
    feedback.setNotationsNotes(notesOf(QStringLiteral("O5 L4 C D E F G A")),
                               notesOf(QStringLiteral("O3 L4 C D E")), TKeySignature(1, true),
                               TTimeSigClass::ts34, int(TClefTypeClass::ctNone));
    QVERIFY(feedback.questionNotation && feedback.answerNotation);
    QCOMPARE(feedback.questionNotation->part(0)->clefType, TClefTypeClass::ctTreble);
    QCOMPARE(feedback.answerNotation->part(0)->clefType, TClefTypeClass::ctBass);
    // In 3/4 the six quarter notes need two bars and the three of the answer need one.
    QCOMPARE(feedback.questionNotation->barCount(), 2);
    QCOMPARE(feedback.answerNotation->barCount(), 1);
    for (const TNotationScore *score : {feedback.questionNotation.data(),
                                        feedback.answerNotation.data()}) {
        QCOMPARE(score->partCount(), 1);
        QCOMPARE(score->barAt(0)->timeSig, int(TTimeSigClass::ts34));
        QCOMPARE(score->part(0)->keySignatureNumber(), 1);
        QCOMPARE(score->justified, TNotationJustification::SingleMiddle);
        QVERIFY(score->laidOut);
    }
    QCOMPARE(eventCount(*feedback.questionNotation), 6);
    QCOMPARE(eventCount(*feedback.answerNotation), 3);

    // Clearing empties the scores but keeps the objects, so both pointers can still be followed
    // afterwards.
    feedback.clearNotations();
    QCOMPARE(feedback.questionNotation->partCount(), 0);
    QCOMPARE(feedback.answerNotation->partCount(), 0);
    QCOMPARE(feedback.questionNotation->barCount(), 0);
}

KORVEL_TEST_MAIN(TestDrillFeedback)
#include "tst_drillfeedback.moc"
