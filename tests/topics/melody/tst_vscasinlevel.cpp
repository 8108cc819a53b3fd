/*
 * Runs the validity check of a scale-singing level over a table of settings and compares the
 * message it returns. check_data() gives each row its directions, range and fixed-start flag
 * together with the expected text, and check() builds a fresh level from the row. An empty
 * expected text means the level is accepted. The scale list is loaded once beforehand, because the
 * rows choose their scale by catalogue number.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/scalelist.h"
#include "topics/melody/vscasinlevel.h"

#include <QTest>

#include <memory>

namespace {

using N = TNoteNameClass;

constexpr int majorScale = 1;

// These messages are compared whole with what the level returns, so the wording and even the
// double spaces matter.
const QString noDirection = QStringLiteral(
    "You haven't selected a direction for your scales!  Scales must be played either "
    "ASCENDING, DESCENDING or ASCENDING, THEN DESCENDING!");
const QString oneScale = QStringLiteral("You must select at least one scale!");
const QString rangeTooNarrow =
    QStringLiteral("The range that you have selected isn't large enough for your largest "
                   "interval!");
const QString fixedStartWontFit = QStringLiteral(
    "The fixed starting note that you have selected needs to be changed.  The spot where you "
    "have placed it won't allow the largest interval to fit within your range.");

} // namespace

// The check of a scale-singing level: a direction, one scale, and for a
// custom range room for an octave (two when an upward direction and the
// descending one are both set) or for the fixed starting note's octave;
// the singer's own range is not tested.
class TestVScaSinLevel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void check_data();
    void check();

private:
    // Kept as a member so that the database outlives initTestCase() and is there for every row.
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestVScaSinLevel::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TScaleList::instance()->load(result, m_seed->database()),
             qPrintable(result.fullText()));
}

void TestVScaSinLevel::check_data()
{
    QTest::addColumn<bool>("withScale");
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("upDown");
    QTest::addColumn<int>("rangeType");
    // The range runs from C4 up so many semitones.
    QTest::addColumn<int>("semitones");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("expected");

    const int custom = TPitchRange::Custom;
    const int vocal = TPitchRange::Vocal;
    // Twelve semitones here, but the range type is vocal, so the width plays no part in the
    // result.
    QTest::newRow("one scale is enough") << true << true << false << false << vocal << 12
                                         << false << QString();
    // This row has no scale either, yet the direction message is expected: the direction is looked
    // at first.
    QTest::newRow("no direction") << false << false << false << false << vocal << 12 << false
                                  << noDirection;
    QTest::newRow("no scale") << false << true << false << false << vocal << 12 << false
                              << oneScale;
    // One semitone short of an octave; the next row, with 12, is just wide enough.
    QTest::newRow("eleven semitones") << true << true << false << false << custom << 11 << false
                                      << rangeTooNarrow;
    QTest::newRow("an octave") << true << true << false << false << custom << 12 << false
                               << QString();
    // Up and down turns back over the same notes, so alone it needs a single octave.
    QTest::newRow("up and down in an octave")
        << true << false << false << true << custom << 12 << false << QString();
    // Ascending and descending together need 12 + 12 = 24 semitones, so 23 fails by one.
    QTest::newRow("up and descending in 23 semitones")
        << true << true << true << false << custom << 23 << false << rangeTooNarrow;
    // Up-and-down counts as an upward direction, so with descending it needs two octaves, which 24
    // semitones just give.
    QTest::newRow("up then down and descending in two octaves")
        << true << false << true << true << custom << 24 << false << QString();
    // Five semitones with both directions would fail as a custom range.
    QTest::newRow("a narrow vocal range is not tested")
        << true << true << true << false << vocal << 5 << false << QString();
    // The fixed start is C5, twelve semitones above the bottom.
    QTest::newRow("fixed start with an octave above") << true << true << false << false << custom
                                                      << 24 << true << QString();
    // The top is 20 semitones above C4 and the start 12, which leaves 8 above the start where 12
    // are needed.
    QTest::newRow("fixed start without an octave above")
        << true << true << false << false << custom << 20 << true << fixedStartWontFit;
    // The top is 11 and the start 12, so the start lies outside the range. The range is also
    // narrower than an octave, but with a fixed start the message about the start is the one
    // expected.
    QTest::newRow("fixed start above the range") << true << false << true << false << custom
                                                 << 11 << true << fixedStartWontFit;
}

void TestVScaSinLevel::check()
{
    QFETCH(bool, withScale);
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, upDown);
    QFETCH(int, rangeType);
    QFETCH(int, semitones);
    QFETCH(bool, fixed);
    QFETCH(QString, expected);
    TVScaSinLevel level;
    if (withScale)
        level.scales.scales.assignByNumbers({majorScale});
    // All three directions are written on every row, so none rests on a default of the level.
    level.scales.up = up;
    level.scales.down = down;
    level.scales.upDown = upDown;
    TStartNoteRange &start = level.startNoteRange;
    start.range.rangeType = rangeType;
    start.range.bottom = TPitch(N::nnC, 4);
    // The top is derived from the bottom's MIDI number: with middle C as C5 = 60, C4 is 48, and a
    // row of 11 semitones ends at 59.
    start.range.top.setFromMidi(start.range.bottom.midiNumber() + semitones, true);
    start.fixedStart = fixed;
    // Set on every row, but it bears on the result only where fixedStart is true.
    start.startNote = TPitch(N::nnC, 5);
    QCOMPARE(level.check(), expected);
}

KORVEL_TEST_MAIN(TestVScaSinLevel)
#include "tst_vscasinlevel.moc"
