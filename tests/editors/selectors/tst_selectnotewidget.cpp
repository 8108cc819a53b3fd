/*
 * Exercises the note picker, a small staff with a starting note, through its setters, its buttons
 * and clicks on the staff. Most tests give it a range, a starting note and a clef, then read back
 * the note, clef, colour or accidental button that follows from them. Helpers turn the staff's
 * notes into short texts, so that whole chords compare as string lists. Tests that click show the
 * picker and wait for its window first. A new picker has automatic colour off, so tests of the
 * range check turn it on themselves.
 */
#include "editors/selectors/selectnotewidget.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationprompt.h"
#include "notation/view/notation.h"
#include "support/notepicking.h"
#include "support/testregistry.h"
#include "theory/notes/midiplaynote.h"

#include <QAbstractButton>
#include <QLayout>
#include <QSignalSpy>
#include <QTest>

using N = TNoteNameClass;
using C = TClefTypeClass;

namespace {

TStartNoteRange rangeOf(const TPitch &bottom, const TPitch &top, const TPitch &start)
{
    TStartNoteRange range;
    range.range.bottom = bottom;
    range.range.top = top;
    range.startNote = start;
    return range;
}

// The object name of the checked accidental button, empty when none is.
QString checkedAccidental(const TSelectNoteWidget &picker)
{
    // Codes 2, 0 and 4 are the flat, natural and sharp buttons. Double accidentals have no button
    // of their own, so they give an empty name.
    for (int code : {2, 0, 4}) {
        if (picker.accidentalButton(code)->isChecked())
            return picker.accidentalButton(code)->objectName();
    }
    return QString();
}

// The staff's notes as "name octave duration" texts.
QStringList notesOf(const TSelectNoteWidget &picker)
{
    QList<TMidiPlayNote> notes;
    // A chord comes out as separate entries. In the two-note chords tested below the first has
    // duration 0 and the last has 1.
    picker.selectedNotes(notes);
    QStringList out;
    for (const TMidiPlayNote &note : notes)
        out << QStringLiteral("%1 %2 %3")
                   .arg(int(note.noteName))
                   .arg(note.octave)
                   .arg(note.duration);
    return out;
}

QString noteText(TNoteName name, int octave, int duration)
{
    // Must keep the format used in notesOf(), since the two texts are compared whole.
    return QStringLiteral("%1 %2 %3").arg(int(name)).arg(octave).arg(duration);
}

// Octave 5 is the one that starts at middle C, so c4 to c6 reaches from an octave below it to an
// octave above, a range in which either clef can be chosen.
const TPitch c4(N::nnC, 4);
const TPitch c6(N::nnC, 6);

} // namespace

// The note picker: the starting note it shows with its accidental button,
// the clef it chooses and switches, its colour by the range check, notes
// and chords entered by clicks on the staff, and its designer properties.
class TestSelectNoteWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void newPicker();
    void showsTheStartingNote_data();
    void showsTheStartingNote();
    void automaticClef_data();
    void automaticClef();
    void switchClef_data();
    void switchClef();
    void autoColourFollowsTheRange();
    void clefButtonFollowsTheRangeWithAutoColour();
    void unchangedEndDoesNotRecolour();
    void clickOnTheStaffEntersTheNote();
    void chordsTakeSeveralNotes();
    void addAndClearNotes();
    void properties();
};

void TestSelectNoteWidget::initTestCase()
{
    // QSignalSpy can record an argument only if its type is registered. Qt Test runs this slot
    // before the tests, so the type is known when the click test makes its spy on noteClicked.
    qRegisterMetaType<TNoteName>("TNoteName");
}

void TestSelectNoteWidget::newPicker()
{
    TSelectNoteWidget picker;
    QCOMPARE(picker.title(), QStringLiteral("Note"));
    QCOMPARE(picker.clef(), C::ctTreble);
    // No accidental button is checked until a range is set. Setting even an empty starting note
    // checks natural, as the first row of the next test shows.
    QCOMPARE(checkedAccidental(picker), QString());
    QVERIFY(picker.clefButton()->isEnabled());
    QVERIFY(!picker.clefButton()->isHidden());
    QCOMPARE(picker.clefButton()->text(), QStringLiteral("Switch Clef"));
    QVERIFY(!picker.allowChords());
    QVERIFY(!picker.autoColor());
    TNotation *notation = picker.notation();
    QCOMPARE(notation->mouseMode, TNotationMouseMode::EditingNotes);
    // The whole value is compared, so any further option switched on by default would fail here.
    QCOMPARE(notation->editOptions, int(TNotationScore::eoCheckBarLength));
    QVERIFY(!notation->barRestsDraw);
    QVERIFY(!notation->timeSigDraw);
    QCOMPARE(notation->justified, TNotationJustification::SingleMiddle);
    QCOMPARE(notation->prompt()->duration, 1);
    QCOMPARE(notation->partCount(), 1);
    QVERIFY(notation->part(0)->editable);
    QCOMPARE(notation->part(0)->measureCount(), 1);
    QCOMPARE(picker.selectedNote(), TPitch());
    // A picker never given a note returns an empty list, unlike a cleared one, which returns one
    // entry without a note.
    QCOMPARE(notesOf(picker), QStringList());
}

void TestSelectNoteWidget::showsTheStartingNote_data()
{
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<QString>("accidental");
    QTest::addColumn<int>("code");
    QTest::newRow("no note") << TPitch() << "btnNatural" << 0;
    QTest::newRow("middle C") << TPitch(N::nnC, 5) << "btnNatural" << 0;
    QTest::newRow("sharp") << TPitch(N::nnFsh, 3) << "btnSharp" << 4;
    QTest::newRow("flat") << TPitch(N::nnBfl, 7) << "btnFlat" << 2;
    // Double accidentals reach the prompt as codes 5 and 1, but no button may be checked for them.
    QTest::newRow("double sharp") << TPitch(N::nnFshsh, 3) << "" << 5;
    QTest::newRow("double flat") << TPitch(N::nnEflfl, 5) << "" << 1;
}

void TestSelectNoteWidget::showsTheStartingNote()
{
    QFETCH(TPitch, start);
    QFETCH(QString, accidental);
    QFETCH(int, code);
    TSelectNoteWidget picker;
    // A flat is shown first, so its button is checked and has to be released in each row that
    // expects another button or none.
    picker.setStartNoteRange(rangeOf(c4, c6, TPitch(N::nnAfl, 5)), C::ctNone);
    picker.setStartNoteRange(rangeOf(c4, c6, start), C::ctNone);
    QCOMPARE(picker.selectedNote(), start);
    QCOMPARE(picker.range().startNote, start);
    QCOMPARE(checkedAccidental(picker), accidental);
    QCOMPARE(picker.notation()->prompt()->insertAccidental, code);
    QCOMPARE(notesOf(picker), start.isNone() ? QStringList()
                                             : QStringList{noteText(start.noteName, start.octave, 1)});
}

void TestSelectNoteWidget::automaticClef_data()
{
    QTest::addColumn<TPitch>("bottom");
    QTest::addColumn<TPitch>("top");
    QTest::addColumn<TPitch>("start");
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("expected");
    QTest::newRow("both clefs, start above middle C")
        << c4 << c6 << TPitch(N::nnE, 5) << int(C::ctNone) << int(C::ctTreble);
    // A4 lies just below middle C, which is C5, so in a range open to both clefs the start decides
    // for bass. E5 in the row above decides for treble.
    QTest::newRow("both clefs, start below middle C")
        << c4 << c6 << TPitch(N::nnA, 4) << int(C::ctNone) << int(C::ctBass);
    // The top B4 is below C5, so bass is chosen even without a starting note. In the wide range
    // further down, a missing start gives treble.
    QTest::newRow("top below middle C")
        << TPitch(N::nnC, 3) << TPitch(N::nnB, 4) << TPitch() << int(C::ctNone) << int(C::ctBass);
    QTest::newRow("bottom at middle C")
        << TPitch(N::nnC, 5) << c6 << TPitch(N::nnA, 5) << int(C::ctNone) << int(C::ctTreble);
    QTest::newRow("no start in a wide range") << c4 << c6 << TPitch() << int(C::ctNone)
                                              << int(C::ctTreble);
    // Any clef but ctNone is taken as given, even bass for a range that begins at middle C.
    QTest::newRow("clef given") << TPitch(N::nnC, 5) << c6 << TPitch(N::nnA, 5) << int(C::ctBass)
                                << int(C::ctBass);
    QTest::newRow("alto given") << c4 << c6 << TPitch(N::nnA, 4) << int(C::ctAlto)
                                << int(C::ctAlto);
}

void TestSelectNoteWidget::automaticClef()
{
    QFETCH(TPitch, bottom);
    QFETCH(TPitch, top);
    QFETCH(TPitch, start);
    QFETCH(int, clef);
    QFETCH(int, expected);
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(bottom, top, start), C::Type(clef));
    QCOMPARE(int(picker.clef()), expected);
}

void TestSelectNoteWidget::switchClef_data()
{
    QTest::addColumn<int>("clef");
    QTest::addColumn<int>("switched");
    QTest::newRow("treble") << int(C::ctTreble) << int(C::ctBass);
    QTest::newRow("bass") << int(C::ctBass) << int(C::ctTreble);
    // Alto and tenor switch to bass as treble does. From there the next switch leads to treble, so
    // the button does not bring them back.
    QTest::newRow("alto") << int(C::ctAlto) << int(C::ctBass);
    QTest::newRow("tenor") << int(C::ctTenor) << int(C::ctBass);
}

void TestSelectNoteWidget::switchClef()
{
    QFETCH(int, clef);
    QFETCH(int, switched);
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(c4, c6, TPitch(N::nnG, 4)), C::Type(clef));
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QTest::mouseClick(picker.clefButton(), Qt::LeftButton);
    QCOMPARE(int(picker.clef()), switched);
    // The note stays what it was.
    QCOMPARE(picker.selectedNote(), TPitch(N::nnG, 4));
}

void TestSelectNoteWidget::autoColourFollowsTheRange()
{
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(c4, c6, TPitch(N::nnD, 6)), C::ctNone);
    QCOMPARE(picker.noteColour(), QColor(Qt::black));
    // D6 lies above the top C6. Turning automatic colour on checks the note already on the staff
    // at once, so it turns red without another edit.
    picker.setAutoColor(true);
    QCOMPARE(picker.noteColour(), QColor(Qt::red));
    QVERIFY(picker.checkSelected().startsWith("Your starting note is too HIGH - it's out of range."));
    // Raising the top to E6 brings D6 into range, which recolours the note and empties the
    // message.
    picker.setRangeTop(TPitch(N::nnE, 6));
    QCOMPARE(picker.noteColour(), QColor(Qt::black));
    QVERIFY(picker.checkSelected().isEmpty());
    // An empty staff has no colour to give.
    picker.setStartNoteRange(rangeOf(c4, c6, TPitch()), C::ctNone);
    QCOMPARE(picker.noteColour(), QColor(Qt::black));
    // A missing note gives a message of its own, so an empty text means that there is a note and
    // it is in range.
    QCOMPARE(picker.checkSelected(), QStringLiteral("You must select a starting note!"));
}

void TestSelectNoteWidget::clefButtonFollowsTheRangeWithAutoColour()
{
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(TPitch(N::nnC, 5), c6, TPitch(N::nnD, 5)), C::ctNone);
    // The range starts at middle C and leaves no use for the bass clef, but without automatic
    // colour the button is not yet adjusted to it.
    QVERIFY(picker.clefButton()->isEnabled());
    picker.setAutoColor(true);
    QVERIFY(!picker.clefButton()->isEnabled());
    picker.setAutoColor(false);
    // Turning automatic colour off does not enable the button again; it keeps the state of the
    // last check.
    QVERIFY(!picker.clefButton()->isEnabled());
    picker.setAutoColor(true);
    // B4 is just below middle C, so both clefs fit and the button comes back. Once the top drops
    // to A4 nothing reaches middle C any more, and the button is disabled again.
    picker.setRangeBottom(TPitch(N::nnB, 4));
    QVERIFY(picker.clefButton()->isEnabled());
    picker.setRangeTop(TPitch(N::nnA, 4));
    QVERIFY(!picker.clefButton()->isEnabled());
}

void TestSelectNoteWidget::unchangedEndDoesNotRecolour()
{
    TSelectNoteWidget picker;
    picker.setStartNoteRange(rangeOf(c4, c6, TPitch(N::nnD, 6)), C::ctNone);
    picker.setAutoColor(true);
    // D6 is out of range, so any recolouring would turn the note from blue to red. Setting both
    // ends to the values they already have must not start one.
    picker.setNoteColour(Qt::blue);
    picker.setRangeTop(c6);
    picker.setRangeBottom(c4);
    QCOMPARE(picker.noteColour(), QColor(Qt::blue));
}

void TestSelectNoteWidget::clickOnTheStaffEntersTheNote()
{
    TSelectNoteWidget picker;
    picker.resize(200, 260);
    picker.setStartNoteRange(rangeOf(c4, c6, TPitch(N::nnC, 5)), C::ctTreble);
    picker.setAutoColor(true);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QSignalSpy clicked(&picker, &TSelectNoteWidget::noteClicked);

    pickNoteOnStaff(&picker, N::nnFsh, 5);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.last().at(0).value<TNoteName>(), N::nnFsh);
    QCOMPARE(clicked.last().at(1).toInt(), 5);
    QCOMPARE(checkedAccidental(picker), QStringLiteral("btnSharp"));
    QCOMPARE(picker.selectedNote(), TPitch(N::nnFsh, 5));
    // F sharp 5 lies between C4 and C6, so automatic colour leaves it black.
    QCOMPARE(picker.noteColour(), QColor(Qt::black));

    // A note entered where one stands replaces it; out of range, red.
    pickNoteOnStaff(&picker, N::nnE, 6);
    QCOMPARE(clicked.count(), 2);
    QCOMPARE(notesOf(picker), QStringList{noteText(N::nnE, 6, 1)});
    QCOMPARE(picker.noteColour(), QColor(Qt::red));
    pickNoteOnStaff(&picker, N::nnBfl, 4);
    QCOMPARE(clicked.last().at(0).value<TNoteName>(), N::nnBfl);
    QCOMPARE(picker.selectedNote(), TPitch(N::nnBfl, 4));
    // Clicks also move the starting note kept in the range, so range() gives the new B flat and
    // not the C5 set at the beginning.
    QCOMPARE(picker.range().startNote, TPitch(N::nnBfl, 4));
}

void TestSelectNoteWidget::chordsTakeSeveralNotes()
{
    TSelectNoteWidget picker;
    picker.resize(200, 260);
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    // setProperty() returns true only for a property the class declares, so this covers the
    // declaration as well as the setter behind it.
    QVERIFY(picker.setProperty("allowChords", true));
    QVERIFY(picker.allowChords());
    QCOMPARE(picker.notation()->mouseMode, TNotationMouseMode::EditingChords);
    QVERIFY(picker.notation()->editOption(TNotationScore::eoAllowDelete));
    QVERIFY(picker.notation()->editOption(TNotationScore::eoChordBaseNotes));
    pickNoteOnStaff(&picker, N::nnC, 5);
    pickNoteOnStaff(&picker, N::nnG, 5);
    QStringList chord = notesOf(picker);
    // Sorting makes the comparison independent of the order in which the staff lists the notes.
    chord.sort();
    QCOMPARE(chord, (QStringList{noteText(N::nnC, 5, 0), noteText(N::nnG, 5, 1)}));
    // Leaving chord mode must also take back the two edit options, or they would stay in force
    // while single notes are edited.
    picker.setAllowChords(false);
    QCOMPARE(picker.notation()->mouseMode, TNotationMouseMode::EditingNotes);
    QVERIFY(!picker.notation()->editOption(TNotationScore::eoAllowDelete));
    QVERIFY(!picker.notation()->editOption(TNotationScore::eoChordBaseNotes));
}

void TestSelectNoteWidget::addAndClearNotes()
{
    TSelectNoteWidget picker;
    // addNote() builds up one chord even though allowChords is off. The second E is already there
    // and is not added again, so three calls give two entries.
    picker.addNote(N::nnE, 5);
    picker.addNote(N::nnG, 5);
    picker.addNote(N::nnE, 5);
    QCOMPARE(notesOf(picker), (QStringList{noteText(N::nnE, 5, 0), noteText(N::nnG, 5, 1)}));
    // With several notes on the staff, selectedNote() gives the first one listed, here E and not
    // G.
    QCOMPARE(picker.selectedNote(), TPitch(N::nnE, 5));
    picker.clearNotes();
    // An event without notes reads as one entry without a note.
    QCOMPARE(notesOf(picker), QStringList{noteText(N::nnNone, 5, 1)});
    QCOMPARE(picker.selectedNote(), TPitch());
}

void TestSelectNoteWidget::properties()
{
    TSelectNoteWidget picker;
    // For a name that is not declared, setProperty() would only add a dynamic property and return
    // false, so each of these checks also proves that the property exists.
    QVERIFY(picker.setProperty("title", QStringLiteral("Bottom")));
    QCOMPARE(picker.title(), QStringLiteral("Bottom"));
    QVERIFY(picker.setProperty("allowClefChange", false));
    QVERIFY(picker.clefButton()->isHidden());
    QVERIFY(!picker.allowClefChange());
    picker.setAllowClefChange(true);
    QVERIFY(!picker.clefButton()->isHidden());
    QVERIFY(picker.setProperty("mobileStyle", true));
    // The style is kept as a dynamic property of the button. Switching it off has to remove the
    // property, not just empty it, as the isValid() check below requires.
    QCOMPARE(picker.clefButton()->property("style").toString(), QStringLiteral("btn"));
    QCOMPARE(picker.layout()->contentsMargins(), QMargins());
    picker.setMobileStyle(false);
    QVERIFY(!picker.clefButton()->property("style").isValid());
    // One spacing value sets the least room both above and below the measure.
    picker.setStaffSpacing(12);
    QCOMPARE(picker.notation()->measureMinimumAbove, 12);
    QCOMPARE(picker.notation()->measureMinimumBelow, 12);
}

KORVEL_TEST_MAIN(TestSelectNoteWidget)
#include "tst_selectnotewidget.moc"
