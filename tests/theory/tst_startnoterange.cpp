#include "support/testregistry.h"
#include "theory/startnoterange.h"

#include <QTest>

Q_DECLARE_METATYPE(TStartNoteRange)

// The checks of a level's range and starting note: their texts and the
// colours of the three note controls.
class TestStartNoteRange : public QObject
{
    Q_OBJECT

private slots:
    void defaultsValidate();
    void validate_data();
    void validate();
    void startNoteBySpellingOrBySound();
    void startNoteSpan_data();
    void startNoteSpan();
    void texts();
};

namespace {

using N = TNoteNameClass;

const QString suffix = QStringLiteral("\nPlease select a different starting note.");
const QColor red(Qt::red);
const QColor black(Qt::black);

TStartNoteRange custom(const TPitch &bottom, const TPitch &top)
{
    TStartNoteRange range;
    range.range.bottom = bottom;
    range.range.top = top;
    range.range.rangeType = TPitchRange::Custom;
    return range;
}

} // namespace

void TestStartNoteRange::defaultsValidate()
{
    TStartNoteRange range;
    QCOMPARE(range.startNote, TPitch(N::nnC, 5));
    QCOMPARE(range.range.bottom, TPitch(N::nnC, 4));
    QCOMPARE(range.range.top, TPitch(N::nnC, 6));
    QVERIFY(range.enh && !range.fixedStart && !range.usesIntervals());
    // A vocal range accepts any ends.
    range.range.bottom = TPitch(N::nnC, 7);
    range.startColour = red;
    QCOMPARE(range.validate(), QString());
    QCOMPARE(range.startColour, black);
}

void TestStartNoteRange::validate_data()
{
    QTest::addColumn<TStartNoteRange>("range");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<bool>("startRed");
    QTest::addColumn<bool>("bottomRed");
    QTest::addColumn<bool>("topRed");

    TStartNoteRange high = custom(TPitch(N::nnC, 4), TPitch(N::nnC, 6));
    high.fixedStart = true;
    high.startNote = TPitch(N::nnC, 7);
    QTest::newRow("start too high") << high
                                    << "Your starting note is too HIGH - it's out of range."
                                           + suffix
                                    << true << false << false;

    TStartNoteRange narrow = custom(TPitch(N::nnC, 5), TPitch(N::nnE, 5));
    narrow.up = narrow.down = true;
    narrow.semis = 3;
    QTest::newRow("too narrow both ways")
        << narrow
        << "Your range is not wide enough for the content that you have already selected!\nYou "
           "will need to enlarge your range, or select Vocal Range."
        << false << true << true;
    narrow.down = false;
    QTest::newRow("wide enough one way") << narrow << "" << false << false << false;

    QTest::newRow("same ends") << custom(TPitch(N::nnE, 5), TPitch(N::nnE, 5))
                               << "Your bottom note is the same as your top note!" << false
                               << true << false;
    QTest::newRow("ends swapped") << custom(TPitch(N::nnD, 5), TPitch(N::nnB, 4))
                                  << "Your bottom note is higher than your top note!" << false
                                  << true << false;
    // Ends are ordered by spelling: B#4 lies below C5.
    QTest::newRow("same sound, different spelling")
        << custom(TPitch(N::nnBsh, 4), TPitch(N::nnC, 5)) << "" << false << false << false;

    TStartNoteRange intervals = custom(TPitch(N::nnC, 5), TPitch(N::nnB, 5));
    intervals.intUp = 12;
    QTest::newRow("interval wider than the range")
        << intervals << "The range is not wide enough to hold the required content." << true
        << true << true;
    intervals.fixedStart = true;
    intervals.startNote = TPitch(N::nnC, 5);
    intervals.intUp = 5;
    intervals.intDown = 2;
    QTest::newRow("interval below the fixed start")
        << intervals << "The starting note is too close to the bottom of the range." << true
        << true << true;
    intervals.intDown = 0;
    intervals.startNote = TPitch(N::nnG, 5);
    QTest::newRow("interval above the fixed start")
        << intervals << "The starting note is too close to the top of the range." << true << true
        << true;
    intervals.startNote = TPitch(N::nnC, 6);
    QTest::newRow("fixed start outside") << intervals
                                         << "The starting note must be between top and bottom "
                                            "notes."
                                         << true << true << true;
    intervals.startNote = TPitch(N::nnF, 5);
    QTest::newRow("intervals fit") << intervals << "" << false << false << false;
    std::swap(intervals.range.bottom, intervals.range.top);
    QTest::newRow("interval range upside down")
        << intervals << "Bottom note cannot be higher than top note of range." << true << true
        << true;
}

void TestStartNoteRange::validate()
{
    QFETCH(TStartNoteRange, range);
    QFETCH(QString, warning);
    QFETCH(bool, startRed);
    QFETCH(bool, bottomRed);
    QFETCH(bool, topRed);
    range.startColour = range.bottomColour = range.topColour = red;
    QCOMPARE(range.validate(), warning);
    QCOMPARE(range.startColour, startRed ? red : black);
    QCOMPARE(range.bottomColour, bottomRed ? red : black);
    QCOMPARE(range.topColour, topRed ? red : black);
}

void TestStartNoteRange::startNoteBySpellingOrBySound()
{
    TStartNoteRange range = custom(TPitch(N::nnC, 5), TPitch(N::nnC, 6));
    range.fixedStart = true;
    range.startNote = TPitch(N::nnBsh, 4);
    range.enh = false;
    QCOMPARE(range.checkStartNote(), "Your starting note is too LOW - it's out of range." + suffix);
    QCOMPARE(range.startColour, red);
    range.enh = true;
    QCOMPARE(range.checkStartNote(), QString());
    QCOMPARE(range.startColour, black);

    range.startNote = TPitch();
    QCOMPARE(range.checkStartNote(), QStringLiteral("You must select a starting note!"));
    range.enh = false;
    QCOMPARE(range.checkStartNote(), QStringLiteral("You must select a starting note!"));
}

void TestStartNoteRange::startNoteSpan_data()
{
    QTest::addColumn<bool>("up");
    QTest::addColumn<bool>("down");
    QTest::addColumn<bool>("enh");
    QTest::addColumn<QString>("warning");
    const QString high = "Your starting note is too HIGH - the questions that you've selected "
                         "won't fit." + suffix;
    const QString low = "Your starting note is too LOW - the questions that you've selected "
                        "won't fit." + suffix;
    QTest::newRow("up") << true << false << true << high;
    QTest::newRow("down") << false << true << true << low;
    QTest::newRow("up by spelling is not checked") << true << false << false << "";
}

// Range C5-C6 with a start on A5 and questions that need a fifth.
void TestStartNoteRange::startNoteSpan()
{
    QFETCH(bool, up);
    QFETCH(bool, down);
    QFETCH(bool, enh);
    QFETCH(QString, warning);
    TStartNoteRange range = custom(TPitch(N::nnC, 5), TPitch(N::nnC, 6));
    range.fixedStart = true;
    range.startNote = down ? TPitch(N::nnD, 5) : TPitch(N::nnA, 5);
    range.semis = 7;
    range.up = up;
    range.down = down;
    range.enh = enh;
    QCOMPARE(range.validate(), warning);
}

void TestStartNoteRange::texts()
{
    TStartNoteRange range;
    QCOMPARE(range.rangeText(), QStringLiteral("Range: Voice"));
    QCOMPARE(range.startText(), QStringLiteral("Start: Random"));
    QCOMPARE(range.debugText(), QStringLiteral("Vocal range C4 - C6;  start random; enh"));

    range.range.rangeType = TPitchRange::Custom;
    range.fixedStart = true;
    range.startNote = TPitch(N::nnFsh, 5);
    range.enh = false;
    range.semis = 4;
    range.up = range.down = true;
    range.intDown = 3;
    range.intUp = 5;
    QCOMPARE(range.rangeText(), QStringLiteral("Range: C4 to C6"));
    QCOMPARE(range.startText(), QStringLiteral("Start: %1").arg(range.startNote.displayText()));
    QCOMPARE(range.debugText(),
             QStringLiteral("Custom range C4 - C6;  start %1; semis 4; up; down; intDown 3; "
                            "intUp 5")
                 .arg(range.startNote.displayText()));
}

KORVEL_TEST_GUILESS_MAIN(TestStartNoteRange)
#include "tst_startnoterange.moc"
