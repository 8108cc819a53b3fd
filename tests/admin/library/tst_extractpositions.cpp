// The extract editor's position arithmetic over the beat tables of two
// scores, a 4/4 chorale with a one-beat anacrusis and a 3/4 waltz without
// one, and over the time range of an item: texts shown and typed, range
// lengths, ranges read from an extract's columns and written back, and the
// slider unit and chart width of long items.

#include "admin/library/extractpositions.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationscore.h"
#include "support/librarymedia.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/timesigdata.h"
#include "widgets/qxtspanslider.h"
#include "widgets/scaledspanslider.h"

#include <QTest>

namespace {

// In milliseconds: 83456 is one minute (60000), 23 seconds (23000) and 456, shown as 1:23.456.
constexpr int audioLength = 83456;
constexpr int tenMinutes = 600000;

// Loads the score and hands its beats, with the anacrusis flag, to the positions. loadFromData
// returns an error text; if there is one, the result has no beats, and the tests notice it by the
// missing positions.
TExtractPositions scorePositions(const QByteArray &musicXml)
{
    TNotationScore score;
    TExtractPositions positions;
    if (!TNotationDocument::loadFromData(score, musicXml).isEmpty())
        return positions;
    QVector<TNotationBeat> beats;
    score.beatList(beats);
    positions.setBeats(beats, score.hasAnacrusis());
    return positions;
}

TExtractPositions chorale()
{
    return scorePositions(librarymedia::choraleMusicXml());
}

TExtractPositions waltz()
{
    return scorePositions(librarymedia::waltzMusicXml());
}

// Positions of an item measured in time: only a length in milliseconds is set and no beat table,
// so the beat methods have nothing to work on here.
TExtractPositions timeRange(int length)
{
    TExtractPositions positions;
    positions.setItemLength(length);
    return positions;
}

} // namespace

// Covers two kinds of position that share the extract's columns. In a score, START_POS and END_POS
// are bars, with the beats in columns of their own; in a timed item they are milliseconds.
class TestExtractPositions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void beatTables();
    void formatTime_data();
    void formatTime();
    void parseTimeText_data();
    void parseTimeText();
    void parseBeatText_data();
    void parseBeatText();
    void beatLengthText_data();
    void beatLengthText();
    void notationRange_data();
    void notationRange();
    void notationRangeStoredBack_data();
    void notationRangeStoredBack();
    void timeRangeStored();
    void chartWidthAndSliderUnit_data();
    void chartWidthAndSliderUnit();
    void sliderUnitRoundsStoredPositions();
};

// The seed lives only inside this function. The later tests use the catalogue that load has filled
// and do not go back to the database.
void TestExtractPositions::initTestCase()
{
    // The waltz's 3/4 comes from the time-signature catalogue.
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, seed.database()), qPrintable(result.fullText()));
}

void TestExtractPositions::beatTables()
{
    const TExtractPositions pickup = chorale();
    QVERIFY(pickup.hasAnacrusis());
    // One pick-up beat and eight bars of four make 33 beats, with indexes 0 to 32.
    QCOMPARE(pickup.beats().size(), 1 + 8 * 4);
    // The pick-up stands in bar 0 and is numbered by its place in a full 4/4 bar, so a single beat
    // before bar 1 is beat 4, not beat 1.
    QCOMPARE(pickup.beatText(0), QStringLiteral("0:4"));
    QCOMPARE(pickup.beatText(1), QStringLiteral("1:1"));
    QCOMPARE(pickup.beatText(pickup.lastBeatIndex()), QStringLiteral("8:4"));
    // An index past the table gives no text instead of reading beyond its end.
    QCOMPARE(pickup.beatText(pickup.lastBeatIndex() + 1), QString());
    const TExtractPositions plain = waltz();
    QVERIFY(!plain.hasAnacrusis());
    // Six bars of three make 18 beats. Without a pick-up, index 0 is already 1:1.
    QCOMPARE(plain.beats().size(), 6 * 3);
    QCOMPARE(plain.beatText(0), QStringLiteral("1:1"));
    QCOMPARE(plain.beatText(plain.lastBeatIndex()), QStringLiteral("6:3"));
}

void TestExtractPositions::formatTime_data()
{
    QTest::addColumn<int>("ms");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "0:00.000";
    // Milliseconds are padded to three digits and seconds to two, so 5 reads .005 and not .5.
    QTest::newRow("5 ms") << 5 << "0:00.005";
    QTest::newRow("59999 ms") << 59999 << "0:59.999";
    QTest::newRow("83456 ms") << audioLength << "1:23.456";
    QTest::newRow("ten minutes") << tenMinutes << "10:00.000";
    // There is no hour field: 7500000 ms are 7500 seconds, which is 125 minutes.
    QTest::newRow("minutes grow without limit") << 7500000 << "125:00.000";
}

void TestExtractPositions::formatTime()
{
    QFETCH(int, ms);
    QFETCH(QString, text);
    QCOMPARE(TExtractPositions::formatTime(ms), text);
}

void TestExtractPositions::parseTimeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("ms");
    QTest::newRow("1:23.456") << "1:23.456" << true << audioLength;
    QTest::newRow("blanks around") << "  1:23.456 " << true << audioLength;
    QTest::newRow("the item length") << "1:23.456" << true << audioLength;
    // The limit includes the item's own length: 83456 is accepted and 83457 is not. The text is
    // well formed, though, so its time is still handed back, unlike in the rows that end in -1.
    QTest::newRow("a millisecond past the item") << "1:23.457" << false << audioLength + 1;
    QTest::newRow("zero") << "0:00.000" << true << 0;
    // The digits after the point are a count of milliseconds and not a decimal fraction, so
    // exactly three are required; .45 is not read as 450.
    QTest::newRow("two digits after the point") << "1:23.45" << false << -1;
    QTest::newRow("more than 999 ms") << "1:05.5000" << false << -1;
    QTest::newRow("one digit of seconds") << "1:2.456" << false << -1;
    QTest::newRow("60 seconds") << "1:60.000" << false << -1;
    QTest::newRow("no colon") << "83.456" << false << -1;
    QTest::newRow("no point") << "1:23" << false << -1;
    QTest::newRow("negative minutes") << "-1:23.456" << false << -1;
    QTest::newRow("letters") << "a:bc.def" << false << -1;
}

// Checks the verdict and the parsed time apart from each other, since a text can be well formed
// and still lie outside the item.
void TestExtractPositions::parseTimeText()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, ms);
    int parsed = -1;
    QCOMPARE(timeRange(audioLength).parseTimeText(text, parsed), valid);
    // The time is kept even when it lies past the item.
    QCOMPARE(parsed, ms);
}

void TestExtractPositions::parseBeatText_data()
{
    QTest::addColumn<bool>("withAnacrusis");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::newRow("the anacrusis") << true << "0:4" << 0;
    QTest::newRow("bar 1") << true << "1:1" << 1;
    // With the one-beat pick-up at index 0, bar b beat n of a 4/4 score has index (b - 1) * 4 + n.
    // For 3:2 that is 8 + 2 = 10, and for 8:4 it is 28 + 4 = 32.
    QTest::newRow("blanks") << true << " 3 : 2 " << 10;
    QTest::newRow("the last beat") << true << "8:4" << 32;
    QTest::newRow("3:5 in 4/4") << true << "3:5" << -1;
    // Bar 0 holds only the beats that are really there, here beat 4 alone.
    QTest::newRow("0:1 before a pick-up on beat 4") << true << "0:1" << -1;
    QTest::newRow("past the last bar") << true << "9:1" << -1;
    QTest::newRow("no colon") << true << "3" << -1;
    // Without a pick-up the index is one lower: (2 - 1) * 3 + 3 - 1 = 5.
    QTest::newRow("3/4 bar 2") << false << "2:3" << 5;
    QTest::newRow("3/4 has no beat 4") << false << "2:4" << -1;
    QTest::newRow("3/4 has no bar 0") << false << "0:3" << -1;
}

void TestExtractPositions::parseBeatText()
{
    QFETCH(bool, withAnacrusis);
    QFETCH(QString, text);
    QFETCH(int, index);
    // Starts at a value that no row expects, so a -1 afterwards proves that a failed parse sets
    // the index.
    int parsed = 99;
    QCOMPARE((withAnacrusis ? chorale() : waltz()).parseBeatText(text, parsed), index >= 0);
    QCOMPARE(parsed, index);
}

void TestExtractPositions::beatLengthText_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("length");
    // Lengths read as whole bars and remaining beats. A pick-up followed by full bars is not
    // counted: 0:4 to 2:4 spans nine beats but gives 2:0.
    QTest::newRow("0:4 to 2:4") << "0:4" << "2:4" << "2:0";
    QTest::newRow("1:3 to 2:2") << "1:3" << "2:2" << "1:0";
    QTest::newRow("3:1 to 3:2") << "3:1" << "3:2" << "0:2";
    // Only when the pick-up is the whole range does it count, and then as one bar.
    QTest::newRow("the anacrusis alone") << "0:4" << "0:4" << "1:0";
    QTest::newRow("one beat") << "5:3" << "5:3" << "0:1";
    QTest::newRow("a whole bar") << "4:1" << "4:4" << "1:0";
    // Incomplete bars at both ends are added up before whole bars are taken out. From 1:3 to 3:4
    // there are 2 + 4 + 4 = 10 beats, hence 2:2; from 1:4 to 3:2 there are 1 + 4 + 2 = 7, hence
    // 1:3.
    QTest::newRow("lead and whole bars") << "1:3" << "3:4" << "2:2";
    QTest::newRow("whole bars and a tail") << "2:1" << "4:3" << "2:3";
    QTest::newRow("lead, bars and tail") << "1:4" << "3:2" << "1:3";
    QTest::newRow("lead into the next bar only") << "1:2" << "2:1" << "1:0";
    QTest::newRow("everything") << "0:4" << "8:4" << "8:0";
}

void TestExtractPositions::beatLengthText()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, length);
    const TExtractPositions positions = chorale();
    int from = -1;
    int to = -1;
    // Both ends are checked before use, because the length is only defined for beats found in the
    // table.
    QVERIFY(positions.parseBeatText(first, from));
    QVERIFY(positions.parseBeatText(last, to));
    QCOMPARE(positions.beatLengthText(from, to), length);
}

void TestExtractPositions::notationRange_data()
{
    QTest::addColumn<bool>("withAnacrusis");
    QTest::addColumn<QList<int>>("columns"); // START_POS, START_BEAT, END_POS, END_AFTER_BEAT
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("end");
    // Zero in a beat column means the edge of the bar: its first beat at the start, its last beat
    // at the end. An END_POS of -1 means the end of the score.
    QTest::newRow("whole score") << true << QList<int>{0, 0, -1, 0} << "0:4" << "8:4";
    QTest::newRow("beat 0 and after-beat 0") << true << QList<int>{2, 0, 5, 0} << "2:1" << "5:4";
    QTest::newRow("explicit beats") << true << QList<int>{2, 3, 5, 2} << "2:3" << "5:2";
    QTest::newRow("end through the last bar") << true << QList<int>{1, 1, 8, 0} << "1:1" << "8:4";
    // A bar that the score does not have falls back to the matching end of the score, the start to
    // the first beat and the end to the last.
    QTest::newRow("unknown start and end") << true << QList<int>{12, 1, 12, 3} << "0:4" << "8:4";
    // An END_POS of 0 ends the range on the pick-up. The start at 3:1 would then lie after the
    // end, so it comes back as 0:4 too.
    QTest::newRow("the anacrusis only") << true << QList<int>{3, 1, 0, 1} << "0:4" << "0:4";
    // The same 0 has no bar to point to in the waltz, so the range runs to the last beat, 6:3.
    QTest::newRow("end 0 without an anacrusis") << false << QList<int>{2, 1, 0, 1} << "2:1" << "6:3";
    QTest::newRow("3/4 bars 2 to 4") << false << QList<int>{2, 0, 4, 0} << "2:1" << "4:3";
}

void TestExtractPositions::notationRange()
{
    QFETCH(bool, withAnacrusis);
    QFETCH(QList<int>, columns);
    QFETCH(QString, start);
    QFETCH(QString, end);
    const TExtractPositions positions = withAnacrusis ? chorale() : waltz();
    TContentExtract extract;
    extract.START_POS = columns.at(0);
    extract.START_BEAT = columns.at(1);
    extract.END_POS = columns.at(2);
    extract.END_AFTER_BEAT = columns.at(3);
    int first = -1;
    int last = -1;
    positions.notationRange(extract, first, last);
    // Compared as texts, so the rows can name bars and beats and need not know the table's
    // indexes.
    QCOMPARE(positions.beatText(first), start);
    QCOMPARE(positions.beatText(last), end);
}

void TestExtractPositions::notationRangeStoredBack_data()
{
    QTest::addColumn<QList<int>>("stored");
    QTest::addColumn<QList<int>>("written");
    QTest::addColumn<bool>("modified");
    // START_BEAT 0 comes back as the explicit first beat.
    QTest::newRow("beat 0 and after-beat 0") << QList<int>{2, 0, 5, 0} << QList<int>{2, 1, 5, 0}
                                             << true;
    QTest::newRow("as stored") << QList<int>{2, 1, 5, 0} << QList<int>{2, 1, 5, 0} << false;
    // An end on a bar's last beat has two spellings, and the written one is 0: 5:4 is stored as
    // bar 5, after-beat 0. That changes the column and marks the extract as modified although the
    // range is the same.
    QTest::newRow("a bar's last beat") << QList<int>{2, 3, 5, 4} << QList<int>{2, 3, 5, 0} << true;
    // The last beat of the score and the anacrusis keep their beat.
    QTest::newRow("the score's last beat") << QList<int>{0, 0, -1, 0} << QList<int>{0, 4, 8, 4}
                                           << true;
    QTest::newRow("the anacrusis only") << QList<int>{0, 4, 0, 4} << QList<int>{0, 4, 0, 4}
                                        << false;
    QTest::newRow("mid-bar end") << QList<int>{1, 2, 6, 3} << QList<int>{1, 2, 6, 3} << false;
}

// Reads the columns into beat indexes and writes those indexes straight back. A range survives
// this unchanged, but its spelling may not, and the modified flag must follow the columns and not
// the range.
void TestExtractPositions::notationRangeStoredBack()
{
    QFETCH(QList<int>, stored);
    QFETCH(QList<int>, written);
    QFETCH(bool, modified);
    const TExtractPositions positions = chorale();
    TContentExtract extract;
    extract.START_POS = stored.at(0);
    extract.START_BEAT = stored.at(1);
    extract.END_POS = stored.at(2);
    extract.END_AFTER_BEAT = stored.at(3);
    int first = -1;
    int last = -1;
    positions.notationRange(extract, first, last);
    positions.storeNotationStart(extract, first);
    positions.storeNotationEnd(extract, last);
    // All four columns are compared together, so a store that touches the other end of the range
    // is noticed as well.
    QCOMPARE((QList<int>{extract.START_POS, extract.START_BEAT, extract.END_POS,
                         extract.END_AFTER_BEAT}),
             written);
    QCOMPARE(extract.modified, modified);
}

void TestExtractPositions::timeRangeStored()
{
    const TExtractPositions positions = timeRange(audioLength);
    TContentExtract extract;
    extract.START_POS = 1000;
    extract.END_POS = 5000;
    // Writing the values that are already there must leave the flag alone; otherwise opening and
    // closing an editor would count as a change.
    positions.storeTimeStart(extract, 1000);
    positions.storeTimeEnd(extract, 5000);
    QVERIFY(!extract.modified);
    positions.storeTimeStart(extract, 2500);
    // An end past the item is the item's end.
    positions.storeTimeEnd(extract, audioLength + 500);
    QCOMPARE(extract.START_POS, 2500);
    QCOMPARE(extract.END_POS, audioLength);
    QVERIFY(extract.modified);
}

void TestExtractPositions::chartWidthAndSliderUnit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("unit");
    QTest::newRow("5 seconds") << 5000 << 1000 << 1;
    QTest::newRow("10 seconds") << 10000 << 1000 << 1;
    // The width is a tenth of the length, held between 1000 and 32767. 12000 ms give 1200, 5000 ms
    // would give 500 and are raised to 1000, and ten minutes would give 60000 and are cut to
    // 32767.
    QTest::newRow("12 seconds") << 12000 << 1200 << 1;
    QTest::newRow("327670 ms") << 327670 << 32767 << 6;
    QTest::newRow("10 minutes") << tenMinutes << 32767 << 10;
    // A unit is the number of milliseconds in one slider step. At 59 an hour takes about 61000
    // steps, while the short items keep steps of a single millisecond.
    QTest::newRow("an hour") << 3600000 << 32767 << 59;
}

void TestExtractPositions::chartWidthAndSliderUnit()
{
    QFETCH(int, length);
    QFETCH(int, width);
    QFETCH(int, unit);
    // The width comes first because the unit is worked out from the length and the width together.
    QCOMPARE(TExtractPositions::maxChartWidth(length), width);
    QCOMPARE(TExtractPositions::sliderUnit(length, width), unit);
}

// Follows one typed time through the scaled slider into the extract, to show where the precision
// is lost: in the stored position, not in the parsed time.
void TestExtractPositions::sliderUnitRoundsStoredPositions()
{
    const TExtractPositions positions = timeRange(tenMinutes);
    QxtSpanSlider slider;
    TScaledSpanSlider scaled;
    scaled.setSlider(&slider);
    // The scale is set before the range, the span and the position, which are all given in
    // milliseconds and turned into steps with it.
    scaled.setScale(TExtractPositions::sliderUnit(tenMinutes, TExtractPositions::maxChartWidth(tenMinutes)));
    QCOMPARE(scaled.scale(), 10);
    scaled.setRange(0, tenMinutes);
    scaled.setSpan(0, tenMinutes);
    int typed = -1;
    QVERIFY(positions.parseTimeText(QStringLiteral("0:12.345"), typed));
    QCOMPARE(typed, 12345);
    scaled.setLowerPosition(typed);
    TContentExtract extract;
    positions.storeTimeStart(extract, scaled.lowerValue());
    // With a scale of 10, 12345 becomes step 1234 and comes back as 12340. The remainder is
    // dropped; rounding to the nearest step could have given 12350.
    QCOMPARE(extract.START_POS, 12340);
    QCOMPARE(TExtractPositions::formatTime(typed), QStringLiteral("0:12.345"));
}

KORVEL_TEST_MAIN(TestExtractPositions)
#include "tst_extractpositions.moc"
