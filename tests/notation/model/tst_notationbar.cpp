/*
 * Writes and reads single bar elements, and checks the bar's list of chords and the link from a
 * chord to its TChordFrame. The two XML helpers run one bar through a writer or a reader, so the
 * tests compare whole elements as text and errors as messages, where an empty message means
 * success. Chords live in the bar, sorted, and belong to it until they are taken out. A chord
 * works with or without a widget, and the last two tests cover that tie and its end.
 */
#include "drill/instruments/chordframe.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationreader.h"
#include "notation/model/notationwriter.h"
#include "support/notationelement.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

// The index matters because the first bar has no predecessor to copy a time signature from.
QByteArray barXml(const TNotationBar &bar, int index, bool automaticBarLines = false)
{
    return writeNotationElement([&](INotationWriter *w) { bar.write(w, index, automaticBarLines); });
}

// Returns the error text, empty on success. The version decides whether beam groupings are
// converted, and by default they are not.
QString readBar(const QByteArray &xml, TNotationBar &bar, int version = 2)
{
    return readNotationElement(xml, QStringLiteral("bar"), version,
                               [&](INotationReader *r) { return bar.read(r); });
}

// The caller owns the new chord until insertChord passes it to a bar.
TNotationBarChord *newChord(int offset, int row, bool jazz, int number = 0)
{
    auto *chord = new TNotationBarChord;
    chord->offset = offset;
    chord->row = row;
    chord->isJazz = jazz;
    chord->chordNumber = number;
    return chord;
}

} // namespace

// The bar: its element, its chords and their widgets.
class TestNotationBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void needsWriting_data();
    void needsWriting();
    void copyPrevWritesNoTimeSignature();
    void readsElement_data();
    void readsElement();
    void chordsRoundTrip();
    void insertChordOrder();
    void clearChordSymbolsInRangeIsInclusive();
    void setTextReachesTheChordFrame();
    void copiedChordLeavesTheWidget();
};

void TestNotationBar::initTestCase() { QCOMPARE(loadTimeSigCatalogue(), QString()); }

void TestNotationBar::needsWriting_data()
{
    QTest::addColumn<int>("index");
    // Keywords that needsWriting() turns into changes on a fresh bar; some are matched by their
    // beginning or end, so one text can ask for two things.
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("needed");
    QTest::addColumn<QString>("xml");

    QTest::newRow("a new bar after the first") << 1 << "" << false << "<bar/>";
    QTest::newRow("a new first bar") << 0 << "" << false << "<bar/>";
    // For the first bar a grouping alone is enough to need writing, even with the default time
    // signature.
    QTest::newRow("first bar with a grouping") << 0 << "beat" << true << "<bar beat-grouping=\"3,2\"/>";
    QTest::newRow("first bar in 3/4") << 0 << "3/4" << true
        << "<bar time-sig-type=\"meter\" meter-count=\"3\" meter-unit=\"4\"/>";
    // The bar has 3/4 set but still copies the one before it, so its own value does not count and
    // is not written.
    QTest::newRow("later bar in 3/4 copying the previous") << 2 << "3/4" << false << "<bar/>";
    QTest::newRow("background") << 3 << "background" << true << "<bar background-color=\"#ff0000\"/>";
    QTest::newRow("double bar line") << 1 << "double" << true << "<bar bar-line-type=\"Double\"/>";
    // With automatic bar line types the line is not stored, so the double line gives neither a
    // need to write nor an attribute.
    QTest::newRow("double bar line, automatic types") << 1 << "double automatic" << false << "<bar/>";
    QTest::newRow("numbered chord") << 1 << "chord" << true
        << "<bar><chord bar-offset=\"2400\" chord-num=\"4\"/></bar>";
    // The chord has a text but the number 0, and only a numbered chord is written.
    QTest::newRow("chord without number") << 1 << "text chord" << false << "<bar/>";
    QTest::newRow("not copying the previous") << 1 << "own 3/4" << true
        << "<bar time-sig-copy-prev=\"no\" time-sig-type=\"meter\" meter-count=\"3\" meter-unit=\"4\"/>";
}

void TestNotationBar::needsWriting()
{
    QFETCH(int, index);
    QFETCH(QString, change);
    QFETCH(bool, needed);
    QFETCH(QString, xml);
    TNotationBar bar;
    if (change == QLatin1String("beat"))
        bar.beatGrouping = QStringLiteral("3,2");
    // Matches both "3/4" and "own 3/4"; the second also switches copying off just below.
    if (change.endsWith(QLatin1String("3/4")))
        bar.timeSig = TTimeSigClass::ts34;
    if (change.startsWith(QLatin1String("own")))
        bar.timeSigCopyPrev = false;
    if (change == QLatin1String("background"))
        bar.backgroundColour = Qt::red;
    if (change.startsWith(QLatin1String("double")))
        bar.barLineType = int(TNotationBarLineType::Double);
    // Matches "chord" and "text chord", but only the exact "chord" gets the number 4.
    if (change.endsWith(QLatin1String("chord"))) {
        TNotationBarChord *chord = newChord(2400, 0, false, change == QLatin1String("chord") ? 4 : 0);
        chord->setText(QStringLiteral("IV"));
        bar.insertChord(chord);
    }
    const bool automatic = change.endsWith(QLatin1String("automatic"));
    QCOMPARE(bar.needsWriting(index, automatic), needed);
    // The element is written even when it is not needed, as an empty bar. Leaving it out is up to
    // the caller, who asks needsWriting() first.
    QCOMPARE(QString::fromUtf8(barXml(bar, index, automatic)), xml);
}

void TestNotationBar::copyPrevWritesNoTimeSignature()
{
    TNotationBar bar;
    bar.timeSig = TTimeSigClass::ts68;
    bar.beamGrouping = QStringLiteral("3,3");
    bar.irregularLength = 2400;
    // A bar after the first copies its time signature by default, so 6/8 and its beam grouping are
    // left out. The irregular length belongs to this bar alone and is still written.
    QCOMPARE(QString::fromUtf8(barXml(bar, 1)), QStringLiteral("<bar irregular-bar-length=\"2400\"/>"));
}

void TestNotationBar::readsElement_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("error");
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QString>("beamGrouping");

    // The meter values win over the named type: "common" together with 6 and 8 reads as 6/8.
    QTest::newRow("6/8 from the meter over a time-sig-type")
        << "<bar time-sig-type=\"common\" meter-count=\"6\" meter-unit=\"8\"/>" << 2 << ""
        << int(TTimeSigClass::ts68) << "";
    // The only failing row that leaves tsNone behind; the other errors leave the bar at its
    // default of 4/4.
    QTest::newRow("5 over 3 fails with no time signature")
        << "<bar meter-count=\"5\" meter-unit=\"3\"/>" << 2
        << "Unrecognised bar meter values 5 and 3" << int(TTimeSigClass::tsNone) << "";
    // The type "meter" says nothing without its two numbers, so it fails like an unknown name.
    QTest::newRow("meter without values fails")
        << "<bar time-sig-type=\"meter\"/>" << 2 << "Unrecognised bar time-sig-type meter"
        << int(TTimeSigClass::ts44) << "";
    QTest::newRow("cut common") << "<bar time-sig-type=\"cut-common\"/>" << 2 << ""
                                << int(TTimeSigClass::tsCC) << "";
    // Version 1 counts groups in units of the meter, later versions in eighths, so each number is
    // multiplied by 8 / unit. In 2/2 that is 4, and 1,1 becomes 4,4. This row also uses the older
    // attribute name beam-groups.
    QTest::newRow("version 1: 2/2 groups 1,1 become 4,4")
        << "<bar beam-groups=\"1,1\" meter-count=\"2\" meter-unit=\"2\"/>" << 1 << ""
        << int(TTimeSigClass::ts22) << "4,4";
    // In 3/4 the factor is 8 / 4 = 2, so 3 becomes 6.
    QTest::newRow("version 1: 3/4 group 3 becomes 6")
        << "<bar beam-grouping=\"3\" meter-count=\"3\" meter-unit=\"4\"/>" << 1 << ""
        << int(TTimeSigClass::ts34) << "6";
    // In 6/8 the factor is 1, and the numbers stay as they are.
    QTest::newRow("version 1: 6/8 keeps its grouping")
        << "<bar beam-grouping=\"3,3\" meter-count=\"6\" meter-unit=\"8\"/>" << 1 << ""
        << int(TTimeSigClass::ts68) << "3,3";
    QTest::newRow("version 2 keeps the grouping")
        << "<bar beam-grouping=\"3\" meter-count=\"3\" meter-unit=\"4\"/>" << 2 << ""
        << int(TTimeSigClass::ts34) << "3";
    QTest::newRow("bad bar-line type") << "<bar bar-line-type=\"Triple\"/>" << 2
        << "Unrecognised bar bar-line-type Triple" << int(TTimeSigClass::ts44) << "";
    QTest::newRow("unknown attribute") << "<bar colour=\"red\"/>" << 2
        << "Unrecognised bar attribute name=colour value=red" << int(TTimeSigClass::ts44) << "";
    QTest::newRow("bad length") << "<bar irregular-bar-length=\"x\"/>" << 2
        << "Unexpected bar irregular-bar-length x" << int(TTimeSigClass::ts44) << "";
    QTest::newRow("unknown child") << "<bar><note/></bar>" << 2
        << "Unexpected bar element name note" << int(TTimeSigClass::ts44) << "";
    // Neither chord gives an offset or a row, so both default to 0 and collide. A figured and a
    // jazz chord may share a place, as chordsRoundTrip shows.
    QTest::newRow("two jazz chords at one offset and row")
        << "<bar><chord chord-num=\"1\" is-jazz=\"yes\"/><chord chord-num=\"2\" is-jazz=\"yes\"/></bar>"
        << 2 << "Multiple jazz chords at offset 0, row 0" << int(TTimeSigClass::ts44) << "";
    QTest::newRow("two figured chords at one offset and row")
        << "<bar><chord bar-offset=\"4800\" row=\"1\" chord-num=\"1\"/>"
           "<chord bar-offset=\"4800\" row=\"1\" chord-num=\"2\"/></bar>"
        << 2 << "Multiple figured chords at offset 4800, row 1" << int(TTimeSigClass::ts44) << "";
    QTest::newRow("jazz root degree out of range")
        << "<bar><chord is-jazz=\"yes\" jazz-root-degree=\"8\"/></bar>" << 2
        << "Unexpected jazz root degree 8" << int(TTimeSigClass::ts44) << "";
    QTest::newRow("jazz slash accidental out of range")
        << "<bar><chord is-jazz=\"yes\" jazz-slash-acc=\"3\"/></bar>" << 2
        << "Unexpected jazz slash acc 3" << int(TTimeSigClass::ts44) << "";
}

void TestNotationBar::readsElement()
{
    QFETCH(QString, xml);
    QFETCH(int, version);
    QFETCH(QString, error);
    QFETCH(int, timeSig);
    QFETCH(QString, beamGrouping);
    TNotationBar bar;
    QCOMPARE(readBar(xml.toUtf8(), bar, version), error);
    // Checked after failed reads too, so the rows also fix what state an error leaves the bar in.
    QCOMPARE(bar.timeSig, timeSig);
    QCOMPARE(bar.beamGrouping, beamGrouping);
}

void TestNotationBar::chordsRoundTrip()
{
    const QByteArray xml =
        "<bar><chord bar-offset=\"2400\" chord-num=\"5\"/>"
        "<chord bar-offset=\"2400\" chord-num=\"7\" is-jazz=\"yes\" jazz-root-degree=\"5\" "
        "jazz-root-acc=\"-1\" jazz-slash-degree=\"3\" jazz-slash-acc=\"1\"/></bar>";
    TNotationBar bar;
    QCOMPARE(readBar(xml, bar), QString());
    QCOMPARE(bar.chordCount(), 2);
    const TNotationBarChord *jazz = bar.findChord(2400, true, 0);
    QVERIFY(jazz);
    QCOMPARE(jazz->jazzRootAccidental, -1);
    QCOMPARE(jazz->jazzSlashDegree, 3);
    // At the same offset and row the figured chord comes before the jazz one.
    QCOMPARE(bar.indexOfChord(2400, false, 0), 0);
    // Compared byte for byte, so the order of chords and attributes has to hold, and a row of 0
    // must not be written.
    QCOMPARE(barXml(bar, 1), xml);

    TNotationBar copy;
    copy.copyFrom(bar);
    QCOMPARE(copy.numberedChordCount(), 2);
    // The copy has chords of its own; with shared ones, both bars would own the same objects.
    QVERIFY(copy.chord(0) != bar.chord(0));
}

void TestNotationBar::insertChordOrder()
{
    TNotationBar bar;
    // Inserted out of order on purpose: the bar sorts by offset, then by row, then figured before
    // jazz.
    bar.insertChord(newChord(2400, 0, true));
    bar.insertChord(newChord(0, 1, false));
    bar.insertChord(newChord(2400, 0, false));
    bar.insertChord(newChord(0, 0, true));
    bar.insertChord(newChord(4800, 0, false));
    // Each entry is offset, row and 1 for jazz. The jazz chord in row 0 comes before the figured
    // one in row 1, because the row outranks the kind.
    const QVector<QVector<int>> expected{{0, 0, 1}, {0, 1, 0}, {2400, 0, 0}, {2400, 0, 1}, {4800, 0, 0}};
    QCOMPARE(bar.chordCount(), expected.size());
    for (int i = 0; i < expected.size(); ++i) {
        const TNotationBarChord *chord = bar.chord(i);
        // The extra brackets keep the commas of the braced list from splitting the arguments of
        // the macro.
        QCOMPARE((QVector<int>{chord->offset, chord->row, chord->isJazz ? 1 : 0}), expected.at(i));
    }
    // takeChord returns the chord to the caller, who has to delete it, while removeChord leaves
    // nothing to clean up. Both chords at offset 0 are gone afterwards, so 2400 comes first.
    delete bar.takeChord(0);
    bar.removeChord(0);
    QCOMPARE(bar.chordCount(), 3);
    QCOMPARE(bar.chord(0)->offset, 2400);
}

void TestNotationBar::clearChordSymbolsInRangeIsInclusive()
{
    TNotationBar bar;
    for (const int offset : {0, 2400, 4800, 7200}) {
        for (const bool jazz : {false, true}) {
            TNotationBarChord *chord = newChord(offset, 0, jazz, 3);
            chord->setText(QStringLiteral("V"));
            bar.insertChord(chord);
        }
    }
    // Clears the jazz chords at 2400 and 4800, both ends included, and leaves the figured chords
    // at the same offsets alone.
    bar.clearChordSymbolsInRange(true, 2400, 4800);
    for (int i = 0; i < bar.chordCount(); ++i) {
        const TNotationBarChord *chord = bar.chord(i);
        const bool cleared = chord->isJazz && chord->offset >= 2400 && chord->offset <= 4800;
        QCOMPARE(chord->chordNumber, cleared ? 0 : 3);
        QCOMPARE(chord->text().isEmpty(), cleared);
    }
    bar.clearChordSymbols(false);
    // Of eight numbered chords the range took two jazz ones and this call all four figured ones,
    // which leaves the jazz chords at 0 and 7200.
    QCOMPARE(bar.numberedChordCount(), 2);
}

void TestNotationBar::setTextReachesTheChordFrame()
{
    QWidget view;
    auto *frame = new TChordFrame(&view);
    // The rule applies only while the jazz property is true. Qt does not re-evaluate such a
    // selector by itself when a property changes, so the width check below shows that the style
    // was applied afresh.
    frame->setStyleSheet(QStringLiteral("TChordFrame[jazz=\"true\"] { min-width: 77px; }"));
    // Declared after the view and so destroyed before it, while the frame still exists as the
    // view's child.
    TNotationBarChord chord;
    chord.isJazz = true;
    chord.setWidget(frame);
    chord.setText(QStringLiteral("Cmaj7"));
    // Setting the text on the chord passes both the text and the jazz flag on to the frame.
    QCOMPARE(frame->chord(), QStringLiteral("Cmaj7"));
    QVERIFY(frame->isJazz());
    QCOMPARE(frame->property("chord").toString(), QStringLiteral("Cmaj7"));
    // The style sheet that selects on the jazz property now applies.
    QVERIFY(frame->width() >= 77);
    QCOMPARE(chord.widgetWidth(), frame->width());

    chord.setSelected(true);
    QVERIFY(chord.isSelected());
    QVERIFY(frame->property("selected").toBool());
    chord.setWidgetHeight(31);
    QCOMPARE(frame->sizeHint().height(), 31);
    chord.setWidgetEnabled(false);
    QVERIFY(!chord.widgetEnabled());
    QCOMPARE(frame->frameShape(), QFrame::Box);
}

void TestNotationBar::copiedChordLeavesTheWidget()
{
    QWidget view;
    // A QPointer turns null when its object is deleted, which is how the test sees the end of the
    // frame.
    QPointer<TChordFrame> frame = new TChordFrame(&view);
    TNotationBarChord chord;
    chord.setWidget(frame);
    TNotationBarChord source;
    source.chordNumber = 9;
    chord.copyFrom(source);
    // Copying takes over the data of the source but no widget, and the chord lets go of the one it
    // had.
    QVERIFY(!chord.hasWidget());
    QVERIFY(frame);
    // The frame is hidden at once but deleted later, so events already on their way to it still
    // find it alive.
    QVERIFY(frame->isHidden());
    // No event loop runs here, so the deferred deletion has to be delivered by hand;
    // processEvents() alone would not do it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!frame);
    QCOMPARE(chord.chordNumber, 9);
    // Without a widget every widget service is quiet.
    chord.setSelected(true);
    // The selection lives in the widget: without one the call has no effect, and the chord reports
    // itself as not selected.
    QVERIFY(!chord.isSelected());
    QCOMPARE(chord.widgetWidth(), 0);
}

KORVEL_TEST_MAIN(TestNotationBar)
#include "tst_notationbar.moc"
