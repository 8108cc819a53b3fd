/*
 * Takes a tapping question from its setup through the matching of taps to the final score. Setup
 * turns a time signature, an accuracy and note lengths into tick values, or returns an error text.
 * analyse merges the expected and recorded taps into one time-ordered list, pairs them and fills
 * the tally; assess hands back the counts and a message. The time signatures have to be loaded
 * before setup is called, which is done once ahead of the tests. The table rows work the rules
 * through in ticks, 1024 to a whole note.
 */
#include "core/base/taskresult.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/tappingquestion.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"

#include <QTest>

class TestTappingQuestion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newQuestion();
    void setupFillsTheOptions_data();
    void setupFillsTheOptions();
    void setupErrors_data();
    void setupErrors();
    void drumChangeEmptiesItsSound();
    void analyse_data();
    void analyse();
    void assess_data();
    void assess();
};

namespace {

using TapList = QList<TTapItem>;
using ResultList = QList<int>;
using DrawList = QList<QPoint>;

constexpr auto L = TTapEnums::tkLeft;
constexpr auto R = TTapEnums::tkRight;

// The question flag keeps its default for expected and recorded taps alike, so analyse has to tell
// them apart by the list they arrive in.
TTapItem tapAt(int time, TTapEnums::TTapKey key = TTapEnums::tkLeft, int barIndex = 0,
               int barOffset = 0)
{
    TTapItem item;
    item.time = time;
    item.key = key;
    item.drawBarIndex = barIndex;
    item.drawBarOffset = barOffset;
    return item;
}

// Expected taps carry their draw positions, so matched taps show them.
TapList expectedAt(const QList<int> &times, TTapEnums::TTapKey key = TTapEnums::tkLeft)
{
    TapList taps;
    // The index starts at 1, which keeps a copied position apart from the 0 of a recorded tap. The
    // offset is the time within a 1024-tick bar: {0, 256} gives the positions (1, 0) and (2, 256),
    // and a tap at 1300 would get offset 276.
    for (int i = 0; i < times.size(); ++i)
        taps.append(tapAt(times.at(i), key, i + 1, times.at(i) % 1024));
    return taps;
}

// Draw positions stay 0 here, so a nonzero one in the analysed list must have come from a matched
// expected tap.
TapList recordedAt(const QList<int> &times, TTapEnums::TTapKey key = TTapEnums::tkLeft)
{
    TapList taps;
    for (int time : times)
        taps.append(tapAt(time, key));
    return taps;
}

// Fills the fields directly and bypasses setup, so a row can choose its tolerance, such as 32
// ticks, without an accuracy or a metre behind it.
TTappingQuestion questionOf(const TapList &expected, const TapList &recorded, int tolerance,
                            bool bothHands)
{
    TTappingQuestion question;
    question.expectedTaps = expected;
    question.recordedTaps = recorded;
    question.allowedErrorTicks = tolerance;
    question.bothHands = bothHands;
    return question;
}

} // namespace

// The seed database lives only as long as this function, while the catalogue keeps what it read.
// Without the load, the 3/4 and 6/8 rows would be worked out with the built-in 4/4.
void TestTappingQuestion::initTestCase()
{
    // The metres come from the reference tables, as after the data load.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestTappingQuestion::newQuestion()
{
    const QMetaObject &meta = TTappingQuestion::staticMetaObject;
    QCOMPARE(meta.className(), "TTappingQuestion");
    // No properties of its own: those of the options, in their order.
    QCOMPARE(meta.propertyOffset(), meta.propertyCount());
    const QMetaObject &options = TTappingOptions::staticMetaObject;
    QStringList names;
    for (int i = options.propertyOffset(); i < options.propertyCount(); ++i)
        names.append(QString::fromLatin1(options.property(i).name()));
    QCOMPARE(names, (QStringList{"usingMetronome", "bothHands", "tempo", "allowedErrorTicks",
                                 "anacrusisTicks", "firstTapTicksAdjust", "firstTapTicksFactor",
                                 "ticksPerBar", "ticksPerPulse", "shortestNoteTicks",
                                 "stopDelayTicks", "expectedTicks", "drumNumberLeft",
                                 "drumNumberRight"}));

    const TTappingQuestion question;
    QStringList values;
    // readOnGadget takes an untyped pointer, so reading the base class's properties from a
    // question works only while the TTappingOptions part sits at the start of the object.
    for (int i = options.propertyOffset(); i < options.propertyCount(); ++i)
        values.append(options.property(i).readOnGadget(&question).toString());
    QCOMPARE(values, (QStringList{"true", "false", "90", "0", "0", "0", "0", "0", "0", "0", "0",
                                  "0", "0", "0"}));
    QVERIFY(question.expectedTaps.isEmpty() && question.recordedTaps.isEmpty()
            && question.analysedTaps.isEmpty());
    QCOMPARE(question.tally.errorCount(), 0);
    QVERIFY(question.leftTapSound.isEmpty() && question.rightTapSound.isEmpty());
}

void TestTappingQuestion::setupFillsTheOptions_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<bool>("alignToBar");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("longest");
    QTest::addColumn<int>("firstTap");
    // allowedErrorTicks, ticksPerBar, ticksPerPulse, firstTapTicksFactor,
    // firstTapTicksAdjust, stopDelayTicks
    QTest::addColumn<QList<int>>("options");

    // The bar grid makes the first-tap factor the whole bar of 1024 ticks. With a longest note of
    // 256 the stop delay is one bar as well.
    QTest::newRow("demi, bar grid")
        << int(TTimeSigClass::ts44) << true << int(TTapEnums::TRhyTap_Demi) << 128 << 256 << 0
        << QList<int>{32, 1024, 256, 1024, 0, 1024};
    // The beat grid lowers the first-tap factor from the bar, 1024, to one beat, 256.
    QTest::newRow("dotted demi, beat grid")
        << int(TTimeSigClass::ts44) << false << int(TTapEnums::TRhyTap_DottedDemi) << 128 << 256
        << 0 << QList<int>{48, 1024, 256, 256, 0, 1024};
    // With a longest note of 768 ticks the stop delay becomes 1280, which is 768 + 512, and no
    // longer equals the 768-tick bar.
    QTest::newRow("semi, a long note sets the stop delay")
        << int(TTimeSigClass::ts34) << true << int(TTapEnums::TRhyTap_Semi) << 128 << 768 << 0
        << QList<int>{64, 768, 256, 768, 0, 1280};
    // The pulse is 3 * 128 = 384 ticks, but the beat grid still counts single beats, so the factor
    // is 128 and not 384.
    QTest::newRow("dotted semi, compound metre pulses in three beat units")
        << int(TTimeSigClass::ts68) << false << int(TTapEnums::TRhyTap_DottedSemi) << 128 << 256
        << 0 << QList<int>{96, 768, 384, 128, 0, 768};
    // The first tap at 2048 lies two whole bars in, and both bars become the adjustment.
    QTest::newRow("quaver, two bars of count-in")
        << int(TTimeSigClass::ts44) << true << int(TTapEnums::TRhyTap_Quaver) << 128 << 256 << 2048
        << QList<int>{128, 1024, 256, 1024, 2048, 1024};
    // Half of 65 is cut to 32 by the integer division. The tap at 1300 is 276 ticks into the
    // second bar, so the adjustment is the one whole bar before it, 1024.
    QTest::newRow("half the shortest, first tap inside the second bar")
        << int(TTimeSigClass::ts44) << true << int(TTapEnums::TRhyTap_HalfSmallest) << 65 << 256
        << 1300 << QList<int>{32, 1024, 256, 1024, 1024, 1024};
    // Exactly one bar is not enough to adjust: a first tap at 1024 leaves 0, while 1300 gives 1024
    // and 2048 gives 2048.
    QTest::newRow("first tap on the first bar line keeps the adjustment")
        << int(TTimeSigClass::ts44) << true << int(TTapEnums::TRhyTap_Semi) << 128 << 256 << 1024
        << QList<int>{64, 1024, 256, 1024, 0, 1024};
}

void TestTappingQuestion::setupFillsTheOptions()
{
    QFETCH(int, timeSig);
    QFETCH(bool, alignToBar);
    QFETCH(int, accuracy);
    QFETCH(int, shortest);
    QFETCH(int, longest);
    QFETCH(int, firstTap);
    QFETCH(QList<int>, options);

    TTappingQuestion question;
    question.expectedTaps = expectedAt({firstTap, firstTap + 256});
    // A right drum of 0 is accepted as long as one hand plays; with both hands the same value is
    // an error.
    QCOMPARE(question.setup(timeSig, alignToBar, accuracy, shortest, longest, 3072, 35, false, 128,
                            0),
             QString());
    QCOMPARE((QList<int>{question.allowedErrorTicks, question.ticksPerBar, question.ticksPerPulse,
                         question.firstTapTicksFactor, question.firstTapTicksAdjust,
                         question.stopDelayTicks}),
             options);
    QCOMPARE(question.shortestNoteTicks, shortest);
    QCOMPARE(question.expectedTicks, 3072);
    QCOMPARE(question.anacrusisTicks, 128);
    QCOMPARE(question.drumNumberLeft, 35);
    // One hand: the right drum is left alone.
    QCOMPARE(question.drumNumberRight, 0);
}

void TestTappingQuestion::setupErrors_data()
{
    QTest::addColumn<bool>("withTaps");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<int>("shortest");
    QTest::addColumn<int>("rightDrum");
    QTest::addColumn<QString>("error");

    QTest::newRow("no expected tap")
        << false << int(TTapEnums::TRhyTap_Semi) << 128 << 38
        << "The generated rhythm to tap is empty or only has rests.";
    // 1 / 2 is 0 in integers, and a tolerance of 0 ticks is reported as an unknown accuracy.
    QTest::newRow("half of a one-tick shortest note")
        << true << int(TTapEnums::TRhyTap_HalfSmallest) << 1 << 38 << "Unknown tapping accuracy.";
    // The number of accuracies is the first value past the last valid one, so it tests the upper
    // bound.
    QTest::newRow("accuracy outside the table")
        << true << int(TTapEnums::NUM_RHYTAP_ACCURACY) << 128 << 38
        << "Unknown tapping accuracy.";
    // The left drum is valid here but has to stay 0 as well, so neither number may be stored
    // before both have been checked.
    QTest::newRow("both hands without a right drum")
        << true << int(TTapEnums::TRhyTap_Semi) << 128 << 0
        << "Right hand drum number not set in the drill.";
}

void TestTappingQuestion::setupErrors()
{
    QFETCH(bool, withTaps);
    QFETCH(int, accuracy);
    QFETCH(int, shortest);
    QFETCH(int, rightDrum);
    QFETCH(QString, error);

    TTappingQuestion question;
    if (withTaps)
        question.expectedTaps = expectedAt({0, 256});
    QCOMPARE(question.setup(TTimeSigClass::ts44, true, accuracy, shortest, 256, 1024, 35, true, 0,
                            rightDrum),
             error);
    // bothHands is stored ahead of the checks, so it is set even when setup returns an error.
    QVERIFY(question.bothHands);
    // No drum number changes on a rejected question.
    QCOMPARE(question.drumNumberLeft, 0);
    QCOMPARE(question.drumNumberRight, 0);
    if (!withTaps) {
        // Nothing but bothHands changed.
        TTappingQuestion fresh;
        fresh.bothHands = true;
        const QMetaObject &meta = TTappingOptions::staticMetaObject;
        // Going through the meta-object means that an option added later is compared too, without
        // a change here.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
            QCOMPARE(meta.property(i).readOnGadget(&question),
                     meta.property(i).readOnGadget(&fresh));
    }
}

// A stored sound belongs to its drum number, so a changed number must empty it. Setup runs four
// times on the same question, and each call builds on the state left by the one before; the order
// of the calls matters.
void TestTappingQuestion::drumChangeEmptiesItsSound()
{
    TTappingQuestion question;
    question.expectedTaps = expectedAt({0});
    QCOMPARE(question.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 128, 256, 1024, 35,
                            true, 0, 38),
             QString());
    question.leftTapSound = "left";
    question.rightTapSound = "right";

    // Unchanged drums keep their sounds.
    QCOMPARE(question.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 128, 256, 1024, 35,
                            true, 0, 38),
             QString());
    QCOMPARE(question.leftTapSound, QByteArray("left"));
    QCOMPARE(question.rightTapSound, QByteArray("right"));

    // One hand leaves the right drum and its sound alone.
    QCOMPARE(question.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 128, 256, 1024, 36,
                            false, 0, 39),
             QString());
    QCOMPARE(question.drumNumberLeft, 36);
    QVERIFY(question.leftTapSound.isEmpty());
    QCOMPARE(question.drumNumberRight, 38);
    QCOMPARE(question.rightTapSound, QByteArray("right"));

    // The 39 passed with one hand was ignored, so this is the call that sees the right drum go
    // from 38 to 39 and drops its sound.
    QCOMPARE(question.setup(TTimeSigClass::ts44, true, TTapEnums::TRhyTap_Semi, 128, 256, 1024, 36,
                            true, 0, 39),
             QString());
    QCOMPARE(question.drumNumberRight, 39);
    QVERIFY(question.rightTapSound.isEmpty());
}

void TestTappingQuestion::analyse_data()
{
    QTest::addColumn<TapList>("expected");
    QTest::addColumn<TapList>("recorded");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<bool>("bothHands");
    // The results in tap order (expected before recorded at one time).
    QTest::addColumn<ResultList>("results");
    // The draw positions (bar index, offset) of the recorded taps in tap order.
    QTest::addColumn<DrawList>("recordedDraw");

    const int onTime = TTapEnums::Tap_OnTime;
    const int wrongSide = TTapEnums::Tap_WrongSide;
    const int early = TTapEnums::Tap_Early;
    const int late = TTapEnums::Tap_Late;
    const int missed = TTapEnums::Tap_Missed;
    const int extra = TTapEnums::Tap_Extra;

    // In time order the taps are 0, 10, 250 and 256, with the pairs 10 and 6 ticks apart. Both
    // taps of a pair get the same result, so it appears twice.
    QTest::newRow("both in the window take the draw positions")
        << expectedAt({0, 256}) << recordedAt({10, 250}) << 32 << false
        << ResultList{onTime, onTime, onTime, onTime} << DrawList{{1, 0}, {2, 256}};
    // 224 is 256 - 32 and 544 is 512 + 32, so each tap is off by exactly the tolerance.
    QTest::newRow("window edges are inclusive")
        << expectedAt({256, 512}) << recordedAt({224, 544}) << 32 << false
        << ResultList{onTime, onTime, onTime, onTime} << DrawList{{1, 256}, {2, 512}};
    // Both recorded taps are 56 ticks away from 256. The earlier one takes it as early, and as an
    // expected tap is paired only once, 312 is left over as extra. An early or late pair does not
    // copy the draw position.
    QTest::newRow("outside the window: early, then extra")
        << expectedAt({256}) << recordedAt({200, 312}) << 32 << false
        << ResultList{early, early, extra} << DrawList{{0, 0}, {0, 0}};
    QTest::newRow("a late tap")
        << expectedAt({256}) << recordedAt({300}) << 32 << false << ResultList{late, late}
        << DrawList{{0, 0}};
    // 240 and 272 are both 16 ticks from 256. Either would be on time alone, but the one left
    // without a partner is extra.
    QTest::newRow("equal distances go to the earlier tap")
        << expectedAt({256}) << recordedAt({240, 272}) << 32 << false
        << ResultList{onTime, onTime, extra} << DrawList{{1, 256}, {0, 0}};
    // The tap at 10 is equally far from 0 and 20. The first expected tap takes it, and nothing is
    // left for the second.
    QTest::newRow("an expected tap after a matched pair is missed")
        << expectedAt({0, 20}) << recordedAt({10}) << 32 << false
        << ResultList{onTime, onTime, missed} << DrawList{{1, 0}};
    // Distance alone does not prevent a pairing: 400 is 200 ticks before 600 and still counts as
    // early, instead of as one missed and one extra tap.
    QTest::newRow("a recorded tap before an unmatched expected one is early")
        << expectedAt({0, 600}) << TapList{tapAt(0), tapAt(400)} << 32 << false
        << ResultList{onTime, onTime, early, early} << DrawList{{1, 0}, {0, 0}};
    // 300 is 44 ticks after 256 and 212 before 512, so it is late for the first and leaves the
    // second missed.
    QTest::newRow("the nearer expected tap takes a tap outside the window")
        << expectedAt({256, 512}) << recordedAt({300}) << 32 << false
        << ResultList{late, late, missed} << DrawList{{0, 0}};
    QTest::newRow("a missed tap between two on time")
        << expectedAt({0, 256, 512}) << recordedAt({0, 512}) << 32 << false
        << ResultList{onTime, onTime, missed, onTime, onTime} << DrawList{{1, 0}, {3, 512}};
    QTest::newRow("no taps: every expected tap missed")
        << expectedAt({0, 256}) << TapList{} << 32 << false << ResultList{missed, missed}
        << DrawList{};
    QTest::newRow("one hand: the other key is on time")
        << expectedAt({0}, L) << recordedAt({5}, R) << 32 << false << ResultList{onTime, onTime}
        << DrawList{{1, 0}};
    // A wrong-side pair inside the window still copies the draw position, unlike an early or late
    // one.
    QTest::newRow("both hands: the other key is the wrong side")
        << expectedAt({0}, L) << recordedAt({5}, R) << 32 << true
        << ResultList{wrongSide, wrongSide} << DrawList{{1, 0}};
    // The right-hand tap is only 2 ticks off and the left-hand one 20, but the left one has the
    // expected key and 20 is within the 32 allowed.
    QTest::newRow("both hands: the same hand wins over a nearer other hand")
        << expectedAt({100}, L) << TapList{tapAt(98, R), tapAt(120, L)} << 32 << true
        << ResultList{extra, onTime, onTime} << DrawList{{0, 0}, {1, 100}};
    // Sorted: left, right, then the taps at 2 (left) and 3 (right). Only
    // direct neighbours are looked at, so the left expected tap, whose
    // neighbour is the right one, finds nothing.
    QTest::newRow("both hands at one time, left before right")
        << TapList{tapAt(0, R, 2, 0), tapAt(0, L, 1, 0)} << TapList{tapAt(3, R), tapAt(2, L)} << 32
        << true << ResultList{missed, wrongSide, wrongSide, extra} << DrawList{{2, 0}, {0, 0}};
}

void TestTappingQuestion::analyse()
{
    QFETCH(TapList, expected);
    QFETCH(TapList, recorded);
    QFETCH(int, tolerance);
    QFETCH(bool, bothHands);
    QFETCH(ResultList, results);
    QFETCH(DrawList, recordedDraw);

    TTappingQuestion question = questionOf(expected, recorded, tolerance, bothHands);
    question.analyse();

    ResultList got;
    DrawList draw;
    int lastTime = INT_MIN;
    for (const TTapItem &item : qAsConst(question.analysedTaps)) {
        // Times may repeat but must not fall. Starting from INT_MIN lets the first tap pass
        // whatever its time is.
        QVERIFY(item.time >= lastTime);
        lastTime = item.time;
        got.append(item.result);
        if (!item.question)
            draw.append(QPoint(item.drawBarIndex, item.drawBarOffset));
    }
    QCOMPARE(got, results);
    QCOMPARE(draw, recordedDraw);

    // The tally counts the recorded taps by result and the missed expected ones.
    TTapTally tally;
    // A matched pair is in the list twice, so it is counted from the recorded side only. The
    // results early, early, extra thus give one early and one extra. A missed tap has no recorded
    // partner and is counted from the expected side.
    for (const TTapItem &item : qAsConst(question.analysedTaps)) {
        if (!item.question || item.result == TTapEnums::Tap_Missed)
            ++tally.counts[item.result];
    }
    QCOMPARE(question.tally.counts, tally.counts);

    // A second analysis starts over.
    question.analyse();
    // Appending to the earlier list instead of clearing it would double this size.
    QCOMPARE(question.analysedTaps.size(), expected.size() + recorded.size());
    QCOMPARE(question.tally.counts, tally.counts);
}

void TestTappingQuestion::assess_data()
{
    QTest::addColumn<TapList>("expected");
    QTest::addColumn<TapList>("recorded");
    QTest::addColumn<QString>("text");
    // expected, errors, onTime
    QTest::addColumn<QList<int>>("counts");
    QTest::addColumn<bool>("perfect");

    // The three expected taps all count as errors. Only this row has a message; the others return
    // an empty text even where there are errors.
    QTest::newRow("no taps were recorded")
        << expectedAt({0, 256, 512}) << TapList{} << "No taps were recorded."
        << QList<int>{3, 3, 0} << false;
    QTest::newRow("every tap on time") << expectedAt({0, 256}) << recordedAt({2, 250}) << QString()
                                       << QList<int>{2, 0, 2} << true;
    // 700 finds no expected tap that is still free. Both expected taps are on time, but the extra
    // one is an error, so the result is not perfect.
    QTest::newRow("every tap on time and an extra one")
        << expectedAt({0, 256}) << recordedAt({2, 250, 700}) << QString() << QList<int>{2, 1, 2}
        << false;
    // 300 pairs with 256 and is 44 ticks late, and 512 is missed: two errors and one tap on time
    // out of three.
    QTest::newRow("late and missed") << expectedAt({0, 256, 512}) << recordedAt({0, 300})
                                     << QString() << QList<int>{3, 2, 1} << false;
}

void TestTappingQuestion::assess()
{
    QFETCH(TapList, expected);
    QFETCH(TapList, recorded);
    QFETCH(QString, text);
    QFETCH(QList<int>, counts);
    QFETCH(bool, perfect);

    TTappingQuestion question = questionOf(expected, recorded, 32, false);
    // The starting values have to be overwritten for the test to pass: -1 is no valid count, and
    // isPerfect begins as the opposite of what the row expects.
    int expectedCount = -1;
    int errors = -1;
    int onTime = -1;
    bool isPerfect = !perfect;
    // analyse is not called beforehand, so assess has to bring about the matching by itself.
    QCOMPARE(question.assess(expectedCount, errors, onTime, isPerfect), text);
    QCOMPARE((QList<int>{expectedCount, errors, onTime}), counts);
    QCOMPARE(isPerfect, perfect);
}

KORVEL_TEST_GUILESS_MAIN(TestTappingQuestion)
#include "tst_tappingquestion.moc"
