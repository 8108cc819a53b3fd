/*
 * Tests a measure as a model and as something laid out and drawn. XML goes through measureXml and
 * readMeasure, and music strings fill the voices. For the layout tests build runs
 * TNotationMeasureLayout, which leaves divisions, label extents and bounds in the measure itself,
 * where the tests and TNotationMeasurePainter find them. Changes to the voices or settings made
 * after build therefore need another build before the results reflect them.
 */
#include "notation/geometry/notationfonts.h"
#include "notation/layout/notationmeasurelayout.h"
#include "notation/model/notationevent.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationscore.h"
#include "notation/model/notationwriter.h"
#include "notation/paint/notationmeasurepainter.h"
#include "support/notationelement.h"
#include "support/recordingcanvas.h"
#include "support/testregistry.h"
#include "theory/catalogues/solfegesyllables.h"

#include <QTest>

namespace {

// Writes one measure element on its own. Without a score there is nothing to compare the measure's
// spacing with; defaultsWriteNothing passes one for that purpose.
QByteArray measureXml(const TNotationMeasure &measure, int index = 1,
                      const TNotationScore *score = nullptr)
{
    return writeNotationElement([&](INotationWriter *w) { measure.write(w, index, false, score); });
}

// Returns the error text, empty when the element was read.
QString readMeasure(const QByteArray &xml, TNotationMeasure &measure)
{
    return readNotationElement(xml, QStringLiteral("measure"), 2,
                               [&](INotationReader *r) { return measure.read(r, nullptr); });
}

// Runs the two layout steps in their order, since the symbols can be arranged once the divisions
// exist. The layout object is temporary and its results stay in the measure.
void build(TNotationMeasure &measure, bool beats = false, const TSolfegeSyllables *solfege = nullptr)
{
    TNotationMeasureLayout layout(measure);
    layout.buildDivisions(beats, false, true, true, false, solfege);
    layout.arrangeSymbols(nullptr, measure.measureLength());
}

} // namespace

// The measure: its element, its voices, and how it lays itself out and
// draws.
class TestNotationMeasure : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void defaultsWriteNothing();
    void ownTimeSignatureRoundTrips();
    void readFailures_data();
    void readFailures();
    void labelsGoAboveOnlyWhenSaid();
    void voicesAreCreatedUpToTheIndex();
    void measureLength_data();
    void measureLength();
    void cloneCopiesSettingsAndVoices();
    void barRestDecidedBeforeBeatDivisions_data();
    void barRestDecidedBeforeBeatDivisions();
    void minimumAbove_data();
    void minimumAbove();
    void fixedExtentOverridesChildren();
    void betweenLabelSetsExtents();
    void thirdLabelStaysUnattached();
    void triadSyllablesTopFirst();
    void drawsStaffVoicesAndBarRest();
    void sharedRestsMergeOnlyWhereTheyCoincide_data();
    void sharedRestsMergeOnlyWhereTheyCoincide();
};

void TestNotationMeasure::initTestCase()
{
    // Both loaders return an error text, empty on success. A failure here makes Qt Test skip the
    // remaining tests.
    QCOMPARE(initNotationFonts(), QString());
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestNotationMeasure::defaultsWriteNothing()
{
    TNotationScore score;
    score.measureMinimumAbove = 12;
    score.measureMinimumBelow = 14;
    TNotationMeasure measure;
    measure.timeSigType = TTimeSigClass::ts34;
    // Not yet given the score's spacing: its own minimums of 0 differ.
    QCOMPARE(measureXml(measure, 0, &score),
             QByteArray("<measure minimum-above=\"0\" minimum-below=\"0\"/>"));
    // Values equal to the score's are left out of the element, so 12 and 14 disappear although
    // they are not 0. The 3/4 is not written either, unlike the 6/8 in the next test, which clears
    // timeSigCopyBar.
    measure.minimumAbove = 12;
    measure.minimumBelow = 14;
    QCOMPARE(measureXml(measure, 0, &score), QByteArray("<measure/>"));
}

void TestNotationMeasure::ownTimeSignatureRoundTrips()
{
    TNotationMeasure measure;
    measure.timeSigCopyBar = false;
    measure.timeSigType = TTimeSigClass::ts68;
    measure.repeatLeft = true;
    // Voices count from 0 in the code and from 1 in the element, so index 1 becomes voice-2.
    measure.setVoiceStemDirection(1, int(TNotationStemDirection::Down));
    const QByteArray xml = measureXml(measure);
    QCOMPARE(xml, QByteArray("<measure repeat-left=\"yes\" voice-2-stem-dir=\"Down\" "
                             "time-sig-copy-bar=\"no\" time-sig-type=\"meter\" "
                             "meter-count=\"6\" meter-unit=\"8\"/>"));
    TNotationMeasure read;
    QCOMPARE(readMeasure(xml, read), QString());
    // The element holds the count 6 and the unit 8 instead of a type number, and reading them has
    // to find type 20 again.
    QCOMPARE(read.timeSigType, 20);
    QVERIFY(read.repeatLeft);
    QCOMPARE(read.stemDirections[1], int(TNotationStemDirection::Down));
    QCOMPARE(measureXml(read), xml);
}

void TestNotationMeasure::readFailures_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<QString>("error");

    QTest::newRow("5 over 3") << "<measure meter-count=\"5\" meter-unit=\"3\"/>"
                              << "Unrecognised measure meter values 5 and 3";
    // Announcing a meter is not enough: without count and unit no type can be found.
    QTest::newRow("meter without values") << "<measure time-sig-type=\"meter\"/>"
                                          << "Unrecognised measure time-sig-type meter";
    QTest::newRow("clef shift 3") << "<measure clef-shift=\"3\"/>" << "Unexpected measure clef-shift 3";
    QTest::newRow("six staff lines") << "<measure staff-lines=\"6\"/>"
                                     << "Unexpected measure staff-lines 6";
    // The two spaces do not make an empty entry, or the bad name would be at index 2 and not 1.
    QTest::newRow("bad event colour") << "<measure event-colors=\"red  nocolour\"/>"
                                      << "Unrecognised measure event-color nocolour at index 1";
    QTest::newRow("bad stem direction") << "<measure voice-3-stem-dir=\"Sideways\"/>"
                                        << "Unrecognised measure voice-3-stem-dir Sideways";
    // The value is matched with its case: Above is accepted in the next test, above is not.
    QTest::newRow("labels position") << "<measure><labels position=\"above\"/></measure>"
                                     << "Unrecognised measure labels position above";
    QTest::newRow("label size") << "<measure><labels><label size=\"0\">x</label></labels></measure>"
                                << "Invalid measure label size 0";
    QTest::newRow("unknown child") << "<measure><bar/></measure>"
                                   << "Unexpected measure element name bar";
}

void TestNotationMeasure::readFailures()
{
    QFETCH(QString, xml);
    QFETCH(QString, error);
    TNotationMeasure measure;
    QCOMPARE(readMeasure(xml.toUtf8(), measure), error);
}

// Labels without a position go below. The element written back leaves the position out again for
// those and names it for the ones above.
void TestNotationMeasure::labelsGoAboveOnlyWhenSaid()
{
    TNotationMeasure measure;
    QCOMPARE(readMeasure("<measure><labels><label>below</label></labels>"
                         "<labels position=\"Above\" between=\"yes\"><label bold=\"yes\" "
                         "align=\"center\">above</label></labels></measure>",
                         measure),
             QString());
    QCOMPARE(measure.labelsBelow.count(), 1);
    QCOMPARE(measure.labelsAbove.count(), 1);
    QVERIFY(measure.labelsAbove.between);
    QCOMPARE(measure.labelsAbove.at(0)->content, QStringLiteral("above"));
    QVERIFY(measure.labelsAbove.at(0)->bold);
    const QByteArray xml = measureXml(measure);
    QVERIFY(xml.contains("<labels position=\"Above\" between=\"yes\"><label bold=\"yes\" "
                         "align=\"center\">above</label></labels>"));
    QVERIFY(xml.contains("<labels><label>below</label></labels>"));
}

void TestNotationMeasure::voicesAreCreatedUpToTheIndex()
{
    TNotationMeasure measure;
    measure.stemDirections[0] = 2;
    measure.stemDirections[1] = 1;
    measure.stemDirections[2] = 2;
    measure.eventColours = {Qt::red, Qt::blue};
    // Asking for voice 2 also creates voices 0 and 1, and each takes its stem direction from the
    // array at its own index. voiceAt is used afterwards to look at them.
    measure.voice(2);
    QCOMPARE(measure.voiceCount(), 3);
    QCOMPARE(measure.voiceAt(0)->stemDirection, 2);
    QCOMPARE(measure.voiceAt(1)->stemDirection, 1);
    QCOMPARE(measure.voiceAt(2)->stemDirection, 2);
    // With two colours the list repeats: voice 3 takes 3 % 2 = 1, blue, and voice 2 takes 0, red.
    QCOMPARE(measure.voice(3)->eventColour, QColor(Qt::blue));
    QCOMPARE(measure.voiceAt(2)->eventColour, QColor(Qt::red));
    // 5 % 2 is 1, so a voice that does not exist yet gets an answer too.
    QCOMPARE(measure.eventColour(5), QColor(Qt::blue));
    // The new colour has to reach the voice that already exists, not just the list.
    measure.setEventColour(1, Qt::green);
    QCOMPARE(measure.voiceAt(1)->eventColour, QColor(Qt::green));
}

void TestNotationMeasure::measureLength_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("irregular");
    QTest::addColumn<int>("length");
    // A crotchet lasts 2400, so 4/4 gives 4 x 2400 = 9600.
    QTest::newRow("none counts as 4/4") << int(TTimeSigClass::tsNone) << 0 << 9600;
    // A length other than 0 takes the place of the one from the time signature.
    QTest::newRow("irregular wins") << int(TTimeSigClass::tsNone) << 2400 << 2400;
    // Six quavers of 1200 make 7200.
    QTest::newRow("6/8") << int(TTimeSigClass::ts68) << 0 << 7200;
}

void TestNotationMeasure::measureLength()
{
    QFETCH(int, type);
    QFETCH(int, irregular);
    QFETCH(int, length);
    TNotationMeasure measure;
    measure.timeSigType = type;
    measure.irregularLength = irregular;
    QCOMPARE(measure.measureLength(), length);
}

void TestNotationMeasure::cloneCopiesSettingsAndVoices()
{
    TNotationMeasure source;
    source.clefType = TClefTypeClass::ctBass;
    source.keyCount = 3;
    source.keyType = TNotationKeySig::Flats;
    source.repeatRight = true;
    source.spacingCopy = false;
    source.addLabel(QStringLiteral("A"), TNotationLabel::Above);
    source.voice(0)->setMusicString(QStringLiteral("O4 L4 CDEF"), 0);
    // clone hands over a plain pointer that the caller owns, so it goes straight into a
    // unique_ptr.
    std::unique_ptr<TNotationMeasure> copy(source.clone(true, true, true));
    QCOMPARE(copy->clefType, TClefTypeClass::ctBass);
    QCOMPARE(copy->keySignature().accidentals, 3);
    QVERIFY(copy->repeatRight);
    // The source has spacingCopy off, yet the copy has it on: this setting is not carried over.
    QVERIFY(copy->spacingCopy);
    QCOMPARE(copy->labelsAbove.count(), 1);
    QCOMPARE(copy->voiceMusicString(0), source.voiceMusicString(0));
    // With the first flag false the voices stay behind.
    std::unique_ptr<TNotationMeasure> bare(source.clone(false, true, true));
    QCOMPARE(bare->voiceCount(), 0);
}

void TestNotationMeasure::barRestDecidedBeforeBeatDivisions_data()
{
    QTest::addColumn<bool>("beats");
    QTest::addColumn<int>("divisions");
    QTest::newRow("without beat divisions") << false << 0;
    QTest::newRow("with beat divisions") << true << 4;
}

void TestNotationMeasure::barRestDecidedBeforeBeatDivisions()
{
    QFETCH(bool, beats);
    QFETCH(int, divisions);
    TNotationMeasure measure;
    build(measure, beats);
    QCOMPARE(measure.eventDivisions.count(), divisions);
    // The measure has no events, so the rest is drawn in both rows. Four beat divisions must not
    // make the measure look filled, which is why this is decided before they are added.
    QVERIFY(measure.barRestDrawn);
    measure.width = 100;
    measure.barRestX = 50;
    TRecordingCanvas canvas;
    TNotationMeasurePainter(measure).draw(&canvas, 0, 0);
    const QList<TRecordingCanvas::Call> fills = canvas.callsOf("fillRect");
    QCOMPARE(fills.size(), 1);
    // The rest is centred on barRestX: starting at 50 - 5 = 45 with a width of 11, it covers 45 to
    // 55. It hangs 5 units down from the line at -10.
    QCOMPARE(fills.first().ints, (QVector<int>{45, -10, 11, 5}));
}

void TestNotationMeasure::minimumAbove_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("top");
    // The minimum of 15 would cut off the top line at -20, so the line decides. With one staff
    // line nothing reaches that far and the minimum holds.
    QTest::newRow("five lines: at least the top line") << 5 << -20;
    QTest::newRow("one line") << 1 << -15;
}

void TestNotationMeasure::minimumAbove()
{
    QFETCH(int, lines);
    QFETCH(int, top);
    TNotationMeasure measure;
    measure.staffLines = lines;
    // A clef reaches beyond the staff and would hide the effect of the minimum.
    measure.drawClef = false;
    measure.minimumAbove = 15;
    build(measure);
    QCOMPARE(measure.bounds.top, top);
    measure.extraTopMargin = 7;
    measure.hasTapsBelow = true;
    TNotationMeasureLayout(measure).placeDivisionLabels(30, -30);
    // The margin is added above the extent found so far: -20 becomes -27 and -15 becomes -22.
    QCOMPARE(measure.bounds.top, top - 7);
    // Taps below add 20 under the staff, so five lines give 41 and one line gives 21.
    QCOMPARE(measure.bounds.bottom, (lines == 5 ? 21 : 1) + 20);
}

void TestNotationMeasure::fixedExtentOverridesChildren()
{
    TNotationMeasure measure;
    measure.voice(0)->setMusicString(QStringLiteral("O6 L4 CDEF"), 0);
    build(measure);
    // Makes sure the notes really reach above the staff, or the fixed extent would have nothing to
    // override.
    QVERIFY(measure.bounds.top < -30);
    TNotationMeasureLayout(measure).setFixedExtent(50, 0);
    QCOMPARE(measure.bounds.top, 0);
    QCOMPARE(measure.bounds.bottom, 50);
}

void TestNotationMeasure::betweenLabelSetsExtents()
{
    TNotationMeasure measure;
    measure.voice(0)->setMusicString(QStringLiteral("O5 L2 CD"), 0);
    TNotationLabel *label = measure.addLabel(QStringLiteral("W"), TNotationLabel::Below);
    measure.labelsBelow.between = true;
    build(measure);
    const int w = label->text.rect.width();
    QVERIFY(w > 0);
    // The label lies between the two divisions, so each makes room for a part. For a width of 15
    // the first reserves 7 on its right and the second 8 on its left.
    QCOMPARE(measure.eventDivisions.division(0)->minRightExtent, w / 2);
    QCOMPARE(measure.eventDivisions.division(1)->minLeftExtent, w - w / 2);
    // build keeps the label object that addLabel returned, and it stays attached to the first of
    // the two divisions.
    QCOMPARE(measure.eventDivisions.division(0)->labelBelow, label);

    // The same label on the last division leaves room after it.
    TNotationMeasure last;
    last.voice(0)->setMusicString(QStringLiteral("O5 L1 C"), 0);
    last.addLabel(QStringLiteral("W"), TNotationLabel::Below);
    last.labelsBelow.between = true;
    build(last);
    // No following division can share the width here, so the one division reserves all of it on
    // its right, and 6 more.
    QCOMPARE(last.eventDivisions.division(0)->minRightExtent, w + 6);
}

void TestNotationMeasure::thirdLabelStaysUnattached()
{
    TNotationMeasure measure;
    measure.voice(0)->setMusicString(QStringLiteral("O5 L2 CD"), 0);
    // Labels are handed to the divisions in order. Two minims make two divisions, so the third
    // label finds no place.
    for (const char *text : {"one", "two", "three"})
        measure.addLabel(QString::fromLatin1(text), TNotationLabel::Below);
    build(measure);
    QCOMPARE(measure.eventDivisions.count(), 2);
    QCOMPARE(measure.eventDivisions.division(0)->labelBelow, measure.labelsBelow.at(0));
    QCOMPARE(measure.eventDivisions.division(1)->labelBelow, measure.labelsBelow.at(1));
    // A label without a division is not measured either, so its rectangle stays invalid.
    QVERIFY(!measure.labelsBelow.at(2)->text.rect.isValid());
}

void TestNotationMeasure::triadSyllablesTopFirst()
{
    TSolfegeSyllables solfege;
    // The syllables have to be computed before build asks for them.
    solfege.computeNotes();
    solfege.labelsShown = true;
    TNotationMeasure measure;
    // Notes of length 0 take no time and sound with the next one, so C, E and G form one chord
    // lasting a minim. The rest is the second event.
    measure.voice(0)->setMusicString(QStringLiteral("O5 L0 CE L2 G R"), 0);
    build(measure, false, &solfege);
    QCOMPARE(measure.labelsBelow.count(), 2);
    const QString expected = solfege.syllableForNote(TNoteNameClass::nnG) + QLatin1Char('\n')
        + solfege.syllableForNote(TNoteNameClass::nnE) + QLatin1Char('\n')
        + solfege.syllableForNote(TNoteNameClass::nnC);
    // If the syllables were empty, the comparison of contents would say nothing about their order.
    QVERIFY(!solfege.syllableForNote(TNoteNameClass::nnG).isEmpty());
    QCOMPARE(measure.labelsBelow.at(0)->content, expected);
    // The rest gets an empty label, which keeps the labels in step with the divisions.
    QVERIFY(measure.labelsBelow.at(1)->content.isEmpty());

    solfege.labelsOnOneLine = true;
    solfege.labelsLowestFirst = true;
    // Building the same measure again replaces the content of its first label instead of adding to
    // it.
    build(measure, false, &solfege);
    QCOMPARE(measure.labelsBelow.at(0)->content,
             solfege.syllableForNote(TNoteNameClass::nnC) + QStringLiteral(" - ")
                 + solfege.syllableForNote(TNoteNameClass::nnE) + QStringLiteral(" - ")
                 + solfege.syllableForNote(TNoteNameClass::nnG));
}

void TestNotationMeasure::drawsStaffVoicesAndBarRest()
{
    TNotationMeasure measure;
    measure.drawTimeSig = true;
    // Four quavers and a minim fill the 4/4 measure: 4 x 1200 + 4800 = 9600.
    measure.voice(0)->setMusicString(QStringLiteral("O5 L8 CDEF L2 G"), 0);
    build(measure);
    QVERIFY(!measure.barRestDrawn);
    // The clef, the time signature and the divisions.
    QCOMPARE(measure.count(), 2 + measure.eventDivisions.count());
    measure.width = 120;
    TRecordingCanvas canvas;
    TNotationMeasurePainter(measure).draw(&canvas, 10, 50);
    QList<QVector<int>> staff;
    for (const TRecordingCanvas::Call &call : canvas.callsOf("drawLine")) {
        // Stems and other lines can arrive through the same call, so the staff lines are picked
        // out as level ones over the full width, from 10 - 1 = 9 to 9 + 120 = 129.
        if (call.ints.at(1) == call.ints.at(3) && call.ints.at(0) == 9 && call.ints.at(2) == 129)
            staff.append(call.ints);
    }
    QCOMPARE(staff.size(), 5);
    // The middle line is at 50, and the outer lines are 20 above and below it.
    QCOMPARE(staff.first().at(1), 30);
    QCOMPARE(staff.last().at(1), 70);
    // Clef, two time-signature digits, five heads and a beam's flags.
    QVERIFY(canvas.callsOf("drawGlyph").size() >= 8);
    // The bar rest is what fillRect draws in barRestDecidedBeforeBeatDivisions, so a measure with
    // notes must not call it.
    QVERIFY(canvas.callsOf("fillRect").isEmpty());
}

void TestNotationMeasure::sharedRestsMergeOnlyWhereTheyCoincide_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("merged");

    // Both rests start at 4800 and last 4800, so one sign can serve both voices.
    QTest::newRow("same place") << "L2 C R" << "L2 E R" << true;
    // The second events are both half rests, a crotchet apart.
    QTest::newRow("same index, other place") << "L4 C L2 R L4 D" << "L2 E R" << false;
    // Both start at 4800, but one lasts 4800 and the other 2400.
    QTest::newRow("other length") << "L2 C R" << "L2 E L4 R R" << false;
}

void TestNotationMeasure::sharedRestsMergeOnlyWhereTheyCoincide()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, merged);
    TNotationMeasure measure;
    measure.voice(0)->setMusicString(first, 0);
    measure.voice(1)->setMusicString(second, 0);
    QCOMPARE(measure.mergeSharedRests(), merged);
    // The first voice keeps its rest; the second shows its own only when
    // nothing was merged.
    const TNotationVoice *lower = measure.voiceAt(1);
    QVERIFY(measure.voiceAt(0)->event(1)->rest);
    QCOMPARE(lower->event(1)->rest, !merged);
    // After a merge the second voice keeps an empty event in that place, so its later events would
    // keep their index.
    QVERIFY(lower->event(1)->isEmptyOrRest());
}

KORVEL_TEST_MAIN(TestNotationMeasure)
#include "tst_notationmeasure.moc"
