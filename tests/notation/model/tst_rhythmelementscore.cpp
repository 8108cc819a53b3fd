/*
 * Checks the layout of each rhythm element by building its score and walking the single voice
 * inside. The data function yields one row per element number, and the test builds a score from
 * that number, confirms that it has a size and one measure, then compares neighbouring events in
 * pairs. The time signature catalogue is loaded before any row runs.
 */
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationvoice.h"
#include "notation/model/rhythmelementscore.h"
#include "support/notationelement.h"
#include "support/testregistry.h"
#include "theory/catalogues/rhythmelementcodes.h"
#include "theory/musicconstants.h"

#include <QTest>

// The pictures of the rhythm elements are drawn from these scores: a
// student reads each element as one beat, so the notes that a beam can
// join are joined, across the whole crotchet or dotted crotchet.
class TestRhythmElementScore : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyElementIsOneBeamedBeat_data();
    void everyElementIsOneBeamedBeat();
};

namespace {

// Strictly shorter than a crotchet: an event of exactly NotationTicksPerQuarter fails the
// comparison, as does a rest of any length.
bool isBeamable(const TNotationEvent *item)
{
    return !item->isEmptyOrRest() && item->ticks(false) < Music::NotationTicksPerQuarter;
}

} // namespace

void TestRhythmElementScore::initTestCase()
{
    const QString error = loadTimeSigCatalogue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestRhythmElementScore::everyElementIsOneBeamedBeat_data()
{
    QTest::addColumn<int>("element");
    for (int element = 0; element < RhythmElementCount; ++element)
        QTest::addRow("%d %s", element, qPrintable(rhythmElementCode(element))) << element;
}

void TestRhythmElementScore::everyElementIsOneBeamedBeat()
{
    QFETCH(int, element);
    const TRhythmElementScore laid(element);
    QVERIFY(laid.width() > 0 && laid.height() > 0);
    QCOMPARE(laid.score().part(0)->measureCount(), 1);
    const TNotationVoice *voice = laid.score().part(0)->measureAt(0)->voiceAt(0);
    // A voice with a single event has no neighbouring pair, so the beam check below would pass
    // without testing anything.
    QVERIFY(voice->eventCount() > 1);
    for (int i = 0; i < voice->eventCount(); ++i) {
        const TNotationEvent *item = voice->event(i);
        QVERIFY2(item->beamGroupNumber == 1, qPrintable(QString::number(i)));
        // The last event has no right neighbour, so the bound is tested before event(i + 1) is
        // read. Neighbours are compared as pointers, so the beam must lead to that very event.
        if (i + 1 < voice->eventCount() && isBeamable(item) && isBeamable(voice->event(i + 1)))
            QVERIFY2(item->beams[TNotationEvent::RightSide][0].neighbour == voice->event(i + 1),
                     qPrintable(QStringLiteral("no beam after note %1").arg(i)));
    }
}

KORVEL_TEST_MAIN(TestRhythmElementScore)
#include "tst_rhythmelementscore.moc"
