/*
 * Reads selections texts into records, writes records back as text, and checks the texts derived
 * from them for playback, answers, merging and display. A text is a run of items parted by
 * semicolons: switches that hide something, lists of parts, and ranges of three or four numbers.
 * Items may come in mixed order but are written in a fixed one, so the checks compare the record
 * as well as its text. An item that can't be read ends the reading and is reported.
 */
#include "notation/model/notationselections.h"
#include "support/testregistry.h"

#include <QTest>

// QtTest columns hold their values as meta types, so the record is declared as one before the
// tables below use it.
Q_DECLARE_METATYPE(TNotationSelections)

// The selections text of library questions: reading, writing and the
// record both give.
class TestNotationSelections : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void builtRecordWritesItsText();
    void writtenTextReadsBack_data();
    void writtenTextReadsBack();
    void derivedTexts_data();
    void derivedTexts();
};

namespace {

// The flag is set even for an empty list, because an empty play list differs from none at all and
// is written as "Play ;".
TNotationSelections withPlay(const QVector<int> &parts)
{
    TNotationSelections record;
    record.hasPlayParts = true;
    record.playParts = parts;
    return record;
}

// Readable when a comparison fails.
QByteArray describe(const TNotationSelections &record)
{
    // The text alone can hide a difference, since an empty percussion list isn't written; the
    // flags, printed as 0 or 1, bring it out.
    QString text = record.toString();
    text += QStringLiteral(" | has play %1 view %2 edit %3 percussion %4")
                .arg(record.hasPlayParts)
                .arg(record.hasViewParts)
                .arg(record.hasEditParts)
                .arg(record.hasPercussionParts);
    return text.toUtf8();
}

} // namespace

void TestNotationSelections::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<TNotationSelections>("record");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("written");

    QTest::newRow("empty text shows everything") << "" << TNotationSelections() << ""
                                                 << "";
    QTest::newRow("empty items are skipped") << ";;;" << TNotationSelections() << "" << "";

    TNotationSelections twoSwitches;
    twoSwitches.showKeySignatures = false;
    twoSwitches.showJazzChords = false;
    QTest::newRow("switches written in their order") << "XKSG;XJaz;" << twoSwitches << ""
                                                     << "XJaz;XKSG;";

    TNotationSelections allHidden;
    allHidden.showFiguredChords = false;
    allHidden.showJazzChords = false;
    allHidden.showSystemLine = false;
    allHidden.showBarLines = false;
    allHidden.showClefs = false;
    allHidden.showKeySignatures = false;
    allHidden.showPartNames = false;
    allHidden.showStaffLines = false;
    allHidden.showTimeSignatures = false;
    // The switches come in the reverse of the written order, and the last one shows that the
    // closing semicolon may be left out.
    QTest::newRow("every switch") << "XTSG;XSLN;XPNM;XKSG;XCLF;XBLN;XBLF;XFig;XJaz" << allHidden
                                  << "" << "XJaz;XFig;XBLF;XBLN;XCLF;XKSG;XPNM;XSLN;XTSG;";

    TNotationSelections timeSig;
    timeSig.showTimeSignatures = false;
    QTest::newRow("switch followed by other letters") << "XTSGnature;" << timeSig << ""
                                                      << "XTSG;";

    TNotationSelections edit;
    edit.hasEditParts = true;
    edit.editParts = {2};
    QTest::newRow("a later list replaces the earlier") << "Edit 1;Edit 2;" << edit << ""
                                                       << "Edit 2;";

    QTest::newRow("pieces that are no numbers are dropped") << "Play 1, x ,2" << withPlay({1, 2})
                                                            << "" << "Play 1,2;";
    QTest::newRow("empty play list is written") << "Play ;" << withPlay({}) << "" << "Play ;";

    TNotationSelections percussion;
    percussion.hasPercussionParts = true;
    // The record keeps its flag although the text is empty, so unlike "Play ;" this state is lost
    // once the text is read again.
    QTest::newRow("empty percussion list is not written") << "Percussion ;" << percussion << ""
                                                          << "";
    TNotationSelections drums;
    drums.hasPercussionParts = true;
    drums.percussionParts = {3};
    QTest::newRow("percussion list") << "Percussion 3" << drums << "" << "Percussion 3;";

    TNotationSelections wholeBars;
    wholeBars.addWholeBars(0, 3, 7);
    QTest::newRow("three numbers are whole bars") << "0,3,7;" << wholeBars << "" << "0,3,7;";

    TNotationSelections events;
    events.addRange(0, 3, 1200, 2400);
    QTest::newRow("four numbers are events of one bar") << "0,3,1200,2400" << events << ""
                                                        << "0,3,1200,2400;";

    TNotationSelections negativeStart;
    negativeStart.addWholeBars(0, 2, 4);
    // The -5 is dropped and the 4 becomes the last bar, so four numbers are written as three. A
    // start of 0 is still a tick, as 1,0,0,4800 in the last row shows.
    QTest::newRow("a negative start tick is whole bars") << "0,2,-5,4;" << negativeStart << ""
                                                         << "0,2,4;";

    // The bad item itself becomes the error text. What was read before it stays in the record,
    // while XKSG and Edit 1 after it have no effect.
    QTest::newRow("two numbers stop the reading") << "Play 0;0,1;XKSG;Edit 1;" << withPlay({0})
                                                  << "0,1" << "Play 0;";
    QTest::newRow("five numbers stop the reading") << "1,2,3,4,5;XKSG" << TNotationSelections()
                                                   << "1,2,3,4,5" << "";
    QTest::newRow("prefixes are case-sensitive") << "play 0;" << TNotationSelections()
                                                 << "play 0" << "";
    QTest::newRow("a prefix needs its space") << "View1;" << TNotationSelections() << "View1"
                                              << "";

    TNotationSelections example = withPlay({0, 1});
    example.hasViewParts = true;
    example.viewParts = {0, 1, 2};
    example.addWholeBars(0, 2, 5);
    example.addRange(1, 0, 0, 4800);
    // Ranges keep the order they were read in, and the lists move ahead of them, play before view.
    QTest::newRow("lists and ranges in order") << "0,2,5;View 0,1,2;1,0,0,4800;Play 0,1"
                                               << example << ""
                                               << "Play 0,1;View 0,1,2;0,2,5;1,0,0,4800;";
}

void TestNotationSelections::parse()
{
    QFETCH(QString, text);
    QFETCH(TNotationSelections, record);
    QFETCH(QString, error);
    QFETCH(QString, written);

    // Starts with other text so that a successful read has to clear it: rows without an error
    // expect an empty string.
    QString reported = QStringLiteral("stale");
    const TNotationSelections read(text, reported);
    QCOMPARE(reported, error);
    QVERIFY2(read == record, describe(read).constData());
    QCOMPARE(read.toString(), written);
}

void TestNotationSelections::builtRecordWritesItsText()
{
    TNotationSelections record = withPlay({0, 1});
    record.hasViewParts = true;
    record.viewParts = {0, 1, 2};
    record.addWholeBars(0, 2, 5);
    QCOMPARE(record.toString(), QStringLiteral("Play 0,1;View 0,1,2;0,2,5;"));
    QVERIFY(record.ranges.constFirst().isWholeBars());
    // For whole bars toTick holds the last bar, not a tick, so it has to be read together with
    // isWholeBars.
    QCOMPARE(record.ranges.constFirst().toTick, 5);
    QVERIFY(TNotationSelections().toString().isEmpty());
}

void TestNotationSelections::writtenTextReadsBack_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("switches and lists") << "Edit 0;XFig;View 2,0;Percussion 1;XSLN;Play ;";
    // The first range is written as 1,4,6, so the text changes while the record doesn't. That is
    // why the check compares two records and their texts, not the input.
    QTest::newRow("ranges") << "1,4,-1,6;0,0,0,0;2,1,-300,-2;0,0,9600,0";
    QTest::newRow("signed and spaced numbers") << "Play +3, -1 ,007;View ,,;";
}

void TestNotationSelections::writtenTextReadsBack()
{
    QFETCH(QString, text);
    QString error;
    const TNotationSelections first(text, error);
    // Without this check a text that stops halfway would still pass, because the part read before
    // the stop would match itself.
    QCOMPARE(error, QString());
    const TNotationSelections second(first.toString(), error);
    QCOMPARE(error, QString());
    QVERIFY2(second == first, describe(second).constData());
    QCOMPARE(second.toString(), first.toString());
}

void TestNotationSelections::derivedTexts_data()
{
    QTest::addColumn<QString>("derivation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");
    const QString question = QStringLiteral("Play 0,1;View 1;Edit 1;Percussion 2;XKSG;0,2,5;");
    // The viewed part 1 replaces the play list 0,1. The view, edit and percussion lists and the
    // range go, and the switch stays.
    QTest::newRow("playback plays the viewed parts")
        << "playback" << question << QString() << "Play 1;XKSG;";
    QTest::newRow("playback of nothing") << "playback" << QString() << QString() << QString();
    QTest::newRow("answer plays and highlights nothing")
        << "answer" << question << QString() << "View 1;Edit 1;XKSG;";
    // Played part 0 joins the viewed part 1, so both are shown, and the edit list comes from the
    // base.
    QTest::newRow("merged views the played parts, edits the base's")
        << "merged" << "Play 0,1;View 1;" << "Edit 1;" << "Play 0,1;View 0,1;Edit 1;";
    // The base edits part 1, which isn't viewed, so the edit list is written empty. In the next
    // row the base has no edit list at all, and the viewed parts are edited instead.
    QTest::newRow("merged edits none when the base edits an unviewed part")
        << "merged" << "Play 0;View 0;" << "Edit 1;" << "Play 0;View 0;Edit ;";
    QTest::newRow("merged edits the viewed parts without a base list")
        << "merged" << "View 0,2;" << QString() << "View 0,2;Edit 0,2;";
    QTest::newRow("merged keeps an empty text") << "merged" << QString() << "Edit 1;" << QString();
    QTest::newRow("chord symbols shown")
        << "chords" << "View 0;XFig;XJaz;" << QString() << "View 0;";
    QTest::newRow("chord symbols already shown")
        << "chords" << "View 0;XKSG;" << QString() << "View 0;XKSG;";
    QTest::newRow("highlights dropped")
        << "highlights" << "View 0;0,2,5;0,3,0,2400;" << QString() << "View 0;";
}

void TestNotationSelections::derivedTexts()
{
    QFETCH(QString, derivation);
    QFETCH(QString, text);
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QString derived;
    // Only merged uses the base. A name not tested here falls through to withoutHighlights, so a
    // new derivation needs its own branch.
    if (derivation == QLatin1String("playback"))
        derived = TNotationSelections::playbackOptions(text);
    else if (derivation == QLatin1String("answer"))
        derived = TNotationSelections::answerOptions(text);
    else if (derivation == QLatin1String("merged"))
        derived = TNotationSelections::merged(text, base);
    else if (derivation == QLatin1String("chords"))
        derived = TNotationSelections::withChordSymbolSwitches(text);
    else
        derived = TNotationSelections::withoutHighlights(text);
    QCOMPARE(derived, expected);
}


KORVEL_TEST_APPLESS_MAIN(TestNotationSelections)
#include "tst_notationselections.moc"
