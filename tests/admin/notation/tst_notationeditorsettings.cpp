// The score settings dialog with real clicks and keys: its part list and
// buttons, the part controls and their rules, the time signature's
// groupings and pick-ups, and the close that applies everything.

#include "admin/notation/notationeditorsettings.h"
#include "core/base/taskresult.h"
#include "data/db/resourcesearchpaths.h"
#include "data/settings/programsettings.h"
#include "editors/selectors/beamgroupingwidget.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/timesigdata.h"
#include "drill/instruments/tempoinput.h"
#include "widgets/combobox.h"
#include "widgets/listwidget.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

namespace {

// Both lengths are in the unit that the Anacrusis combo uses for its values and that
// anacrusisLength stores. 7200 is three times 2400, so it fills a whole 3/4 bar: it can be a
// pick-up in 4/4 but not in 3/4.
constexpr int quarterPickup = 2400;
constexpr int dottedHalfPickup = 7200;

// The dialog over a notation widget on a page, loaded and shown.
struct Dialog
{
    // The build function runs before the dialog exists, so loadFromScore() already sees the
    // prepared score. With no function given the score reaches the dialog without parts, which the
    // first test relies on.
    explicit Dialog(const std::function<void(TNotation &)> &build = {})
    {
        notation = new TNotation(&page);
        if (build)
            build(*notation);
        dialog = std::make_unique<TNotationEditorSettings>(notation, &page);
        dialog->loadFromScore();
        dialog->show();
    }

    template <class T>
    T *child(const char *name) const
    {
        // The lookup goes by object name and by type, so renaming a widget in the dialog or
        // changing its class breaks the tests here. The warning gives the name, which a null
        // pointer alone would not.
        T *found = dialog->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("No child %s", name);
        return found;
    }
    TListWidget *parts() const { return child<TListWidget>("Parts"); }
    TComboBox *combo(const char *name) const { return child<TComboBox>(name); }
    // isEnabled() is the effective state, so it is also false when a parent of the widget is
    // disabled.
    bool enabled(const char *name) const { return child<QWidget>(name)->isEnabled(); }
    void click(const char *name) const
    {
        QTest::mouseClick(child<QToolButton>(name), Qt::LeftButton);
    }
    // Reads the texts of the list widget, not of the score, so that a test can compare the two.
    QStringList rows() const
    {
        QStringList texts;
        for (int row = 0; row < parts()->count(); ++row)
            texts << parts()->item(row)->text();
        return texts;
    }

    // The page is the Qt parent of both the notation and the dialog. Members are destroyed in
    // reverse order, so the dialog goes first and takes itself off the page, and the page then
    // deletes the notation. Declaring the page after the dialog would have both owners delete the
    // dialog.
    QWidget page;
    TNotation *notation = nullptr;
    std::unique_ptr<TNotationEditorSettings> dialog;
};

// n parts named P1, P2 ... on channels 1, 2, ... (10 left out) over two bars.
std::function<void(TNotation &)> namedParts(int n)
{
    // n is captured by value because the returned function runs after namedParts() has ended.
    return [n](TNotation &score) {
        int channel = 1;
        for (int i = 0; i < n; ++i) {
            TNotationPart *part = score.addPart(-1);
            part->partName = QStringLiteral("P%1").arg(i + 1);
            // Channel 10 is the one the dialog gives to unpitched parts. With n = 14 the first
            // nine parts get 1 to 9, the tenth finds 10 and takes 11, and the fourteenth gets 15.
            if (channel == 10)
                ++channel;
            part->playChannel = channel++;
            // An explicit volume keeps the dialog from filling in the program's MIDI volume
            // setting, which it does for a part whose volume is -1.
            part->channelVolume = 100;
        }
        score.applyBarSettings(2, 0);
    };
}

// A pitched key range whose instrument uses a grand staff, or one whose
// instrument does not.
int keyRangeWithGrandStaff(bool grand)
{
    // Returns the first match in the loaded catalogue, so it needs initTestCase() to have run.
    // Ranges without an owner are passed over, and 0 means that no range fits.
    for (const TInstrumentKeyRange *range : instrumentData().keyRangesByNumber) {
        if (range->owner && !range->owner->UNPITCHED && range->owner->USES_GRAND_STAFF == grand)
            return range->INSTRUMENT_KEY_RANGE_NUM;
    }
    return 0;
}

} // namespace

// Qt Test runs the private slots in the order of declaration. A slot ending in _data is not a test
// but supplies the rows for the slot it is named after. Each test builds its own Dialog, so only
// the catalogues and the program settings are shared between them.
class TestNotationEditorSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void scoreWithoutPartsGetsOneUnnamedPart();
    void partButtonsFollowTheCountAndRow_data();
    void partButtonsFollowTheCountAndRow();
    void deleteAndMoveKeepListAndScoreInStep();
    void partNameIsStoredAndShownAgain_data();
    void partNameIsStoredAndShownAgain();
    void switchingToUnpitchedAndBack();
    void addedPartTakesAFreeChannelCopiedPartKeepsItsOwn();
    void braceToNextPartOnlyWhereItCanJoin_data();
    void braceToNextPartOnlyWhereItCanJoin();
    void partWithoutVolumeTakesTheMidiVolumeSetting();
    void timeSignatureReplacesGroupingsBeamingAndPickups();
    void escapeClosesAndAppliesEverything();
    void pictureOnScreen();
};

void TestNotationEditorSettings::initTestCase()
{
    initResourceSearchPaths();
    // The database is needed only while loading. The later tests read the shared catalogues filled
    // here. If this function fails, Qt Test runs none of the tests.
    const SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    // The chain stops at the first load that fails, so the message printed is the one that load
    // left in result.
    QVERIFY2(loadMidiInstruments(midiInstruments(), result, seed.database())
                 && loadMidiDrums(midiDrums(), result, seed.database())
                 && instrumentData().load(result, seed.database())
                 && TTimeSigData::load(result, seed.database()),
             qPrintable(result.fullText()));
}

void TestNotationEditorSettings::scoreWithoutPartsGetsOneUnnamedPart()
{
    Dialog d;
    QCOMPARE(d.notation->partCount(), 1);
    // The list shows a placeholder for an empty name, while the score keeps the name empty.
    QCOMPARE(d.rows(), QStringList{"<no name>"});
    QVERIFY(d.notation->part(0)->partName.isEmpty());
    QVERIFY(!d.child<QCheckBox>("PartNameDraw")->isChecked());

    // A later part takes the current part's "Display part name" state.
    clickIndicator(d.child<QCheckBox>("PartNameDraw"));
    d.click("btnAddPart");
    QCOMPARE(d.rows(), (QStringList{"<no name>", "Piano"}));
    QCOMPARE(d.parts()->currentRow(), 1);
    QCOMPARE(d.notation->part(1)->partName, QStringLiteral("Piano"));
    // The box was ticked on the first part before the add button was clicked, and the new part is
    // expected to carry that state.
    QVERIFY(d.notation->part(1)->editable);
    // The dialog's focusWidget() names the child that has focus within the window, so this holds
    // even when the window itself is not active.
    QCOMPARE(d.dialog->focusWidget(), d.combo("PartInstrument"));
}

void TestNotationEditorSettings::partButtonsFollowTheCountAndRow_data()
{
    QTest::addColumn<int>("parts");
    QTest::addColumn<int>("row");
    // The flags stand in the same order as the buttons read in the test. Add and Copy go off at
    // sixteen parts, Delete needs at least two parts, Up needs a row above and Down a row below.
    QTest::addColumn<QList<bool>>("addCopyDeleteUpDown");
    QTest::newRow("one part") << 1 << 0 << QList<bool>{true, true, false, false, false};
    QTest::newRow("first of three") << 3 << 0 << QList<bool>{true, true, true, false, true};
    QTest::newRow("middle of three") << 3 << 1 << QList<bool>{true, true, true, true, true};
    QTest::newRow("last of three") << 3 << 2 << QList<bool>{true, true, true, true, false};
    QTest::newRow("fifteen") << 15 << 14 << QList<bool>{true, true, true, true, false};
    QTest::newRow("sixteen") << 16 << 15 << QList<bool>{false, false, true, true, false};
}

void TestNotationEditorSettings::partButtonsFollowTheCountAndRow()
{
    QFETCH(int, parts);
    QFETCH(int, row);
    QFETCH(QList<bool>, addCopyDeleteUpDown);
    Dialog d(namedParts(parts));
    clickListRow(d.parts(), row);
    const QList<bool> shown{d.enabled("btnAddPart"), d.enabled("btnCopyPart"),
                            d.enabled("btnDeletePart"), d.enabled("btnUpPart"),
                            d.enabled("btnDownPart")};
    // Comparing whole lists makes a failure report the index of the first flag that differs, which
    // tells the button.
    QCOMPARE(shown, addCopyDeleteUpDown);
    if (parts == 15) {
        // Copying the fifteenth part fills the score.
        d.click("btnCopyPart");
        // The copy makes 15 + 1 = 16 parts, the count at which the "sixteen" row expects both
        // buttons to be off.
        QCOMPARE(d.notation->partCount(), TNotationEditorSettings::maxParts);
        QCOMPARE(d.rows().last(), QStringLiteral("P15 Copied"));
        QVERIFY(!d.enabled("btnAddPart"));
        QVERIFY(!d.enabled("btnCopyPart"));
    }
}

void TestNotationEditorSettings::deleteAndMoveKeepListAndScoreInStep()
{
    Dialog d(namedParts(4));
    // Read from the score on each call, so comparing it with rows() shows that a button changed
    // both sides and not just the list.
    const auto scoreNames = [&d] { return d.notation->partNames(); };

    clickListRow(d.parts(), 0);
    d.click("btnDownPart");
    QCOMPARE(d.rows(), (QStringList{"P2", "P1", "P3", "P4"}));
    QCOMPARE(scoreNames(), d.rows());
    // The selection moves along with the part: P1 went from row 0 to row 1. That is why the Up
    // button can bring it back without another click in the list.
    QCOMPARE(d.parts()->currentRow(), 1);
    d.click("btnUpPart");
    QCOMPARE(d.rows(), (QStringList{"P1", "P2", "P3", "P4"}));
    QCOMPARE(d.parts()->currentRow(), 0);

    clickListRow(d.parts(), 1);
    d.click("btnDeletePart");
    QCOMPARE(d.rows(), (QStringList{"P1", "P3", "P4"}));
    QCOMPARE(scoreNames(), d.rows());
    // The row number stays and P3 has moved up into it, so the name field must be loaded anew.
    QCOMPARE(d.parts()->currentRow(), 1);
    QCOMPARE(d.child<QLineEdit>("PartName")->text(), QStringLiteral("P3"));

    // Deleting the last row goes to the new last one.
    clickListRow(d.parts(), 2);
    d.click("btnDeletePart");
    QCOMPARE(d.rows(), (QStringList{"P1", "P3"}));
    QCOMPARE(d.parts()->currentRow(), 1);
    QCOMPARE(d.child<QLineEdit>("PartName")->text(), QStringLiteral("P3"));
}

void TestNotationEditorSettings::partNameIsStoredAndShownAgain_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shownAgain");
    // The typed text holds a backslash and an n, two characters. The score stores a real line
    // break, and the one-line field shows it as the two characters again.
    QTest::newRow("line break") << "Two\\nWords" << "Two\nWords" << "Two\\nWords";
    QTest::newRow("blanks around") << "  Flute  " << "Flute" << "Flute";
    // The placeholder typed as a name counts as no name, so the field comes back empty.
    QTest::newRow("the no-name text") << "<no name>" << "" << "";
}

void TestNotationEditorSettings::partNameIsStoredAndShownAgain()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    QFETCH(QString, shownAgain);
    Dialog d(namedParts(2));
    typeIntoLineEdit(d.child<QLineEdit>("PartName"), typed);
    // The name reaches the score and the list while it is typed.
    QCOMPARE(d.notation->part(0)->partName, typed);
    QCOMPARE(d.rows().first(), typed);

    // Leaving the row is what turns the raw text into the stored form: blanks trimmed, the line
    // break converted, the placeholder emptied.
    clickListRow(d.parts(), 1);
    QCOMPARE(d.notation->part(0)->partName, stored);
    clickListRow(d.parts(), 0);
    QCOMPARE(d.child<QLineEdit>("PartName")->text(), shownAgain);
}

void TestNotationEditorSettings::switchingToUnpitchedAndBack()
{
    Dialog d(namedParts(1));
    clickIndicator(d.child<QRadioButton>("Unpitched"));
    QCOMPARE(d.combo("PartInstrument")->currentValue(-1), 59);
    QCOMPARE(d.combo("PartClefType")->currentValue(-1), int(TClefTypeClass::ctPercussion));
    QVERIFY(!d.enabled("PartClefType"));
    QCOMPARE(d.combo("PartMidiInstrument")->currentValue(-1), 38);
    // Channel 10 is the percussion channel of General MIDI. It is fixed while the part is
    // unpitched, so its combo is disabled just like the clef's.
    QCOMPARE(d.combo("PartMidiChannel")->currentValue(-1), 10);
    QVERIFY(!d.enabled("PartMidiChannel"));
    QVERIFY(!d.enabled("PartHasBraceToNext"));

    clickIndicator(d.child<QRadioButton>("Pitched"));
    QCOMPARE(d.combo("PartInstrument")->currentValue(-1), 35);
    QCOMPARE(d.combo("PartClefType")->currentValue(-1), int(TClefTypeClass::ctTreble));
    QVERIFY(d.enabled("PartClefType"));
    QCOMPARE(d.combo("PartMidiInstrument")->currentValue(-1), 1);
    QCOMPARE(d.combo("PartMidiChannel")->currentValue(-1), 1);

    // Stored unpitched, the part becomes a one-line percussion staff.
    clickIndicator(d.child<QRadioButton>("Unpitched"));
    // Closing writes the controls to the score, so the checks below read the part and not the
    // widgets.
    d.dialog->close();
    const TNotationPart *part = d.notation->part(0);
    QVERIFY(part->isSingleLine());
    QCOMPARE(part->playChannel, 10);
    QCOMPARE(part->instrumentNumber, 59);
    // An unpitched part is identified by its instrument number alone and has no key range.
    QCOMPARE(part->instrumentKeyRange, 0);
    QCOMPARE(part->playProgram, 38);
}

void TestNotationEditorSettings::addedPartTakesAFreeChannelCopiedPartKeepsItsOwn()
{
    // Channels 1 to 9 and 11 to 15 are taken.
    Dialog d(namedParts(14));
    // The expected channel is read from a new part in a score of its own, so the test follows the
    // model's default and does not repeat the number.
    TNotationScore fresh;
    const int defaultChannel = fresh.addPart(-1)->playChannel;
    d.click("btnAddPart");
    QCOMPARE(d.notation->partCount(), 15);
    QCOMPARE(d.notation->part(14)->playChannel, defaultChannel);

    clickListRow(d.parts(), 3);
    d.click("btnCopyPart");
    QCOMPARE(d.notation->partCount(), 16);
    // Row 3 has channel 4, and the copy shares it. The copy goes to the end of the list, not next
    // to its original.
    QCOMPARE(d.notation->part(15)->playChannel, 4);
    QCOMPARE(d.notation->part(15)->partName, QStringLiteral("P4 Copied"));
    QCOMPARE(d.parts()->currentRow(), 15);

    // With a channel free, the added part takes it.
    Dialog two(namedParts(2));
    two.click("btnAddPart");
    QCOMPARE(two.notation->part(2)->playChannel, 3);
}

void TestNotationEditorSettings::braceToNextPartOnlyWhereItCanJoin_data()
{
    QTest::addColumn<bool>("grand");
    QTest::addColumn<bool>("bracedFromAbove");
    QTest::addColumn<int>("row");
    // A brace is allowed only when the instrument uses a grand staff, a part follows, and the part
    // is not already joined to the one above.
    QTest::addColumn<bool>("allowed");
    QTest::newRow("grand staff, first") << true << false << 0 << true;
    QTest::newRow("grand staff, last part") << true << false << 2 << false;
    QTest::newRow("braced from above") << true << true << 1 << false;
    QTest::newRow("no grand staff") << false << false << 0 << false;
}

void TestNotationEditorSettings::braceToNextPartOnlyWhereItCanJoin()
{
    QFETCH(bool, grand);
    QFETCH(bool, bracedFromAbove);
    QFETCH(int, row);
    QFETCH(bool, allowed);
    const int range = keyRangeWithGrandStaff(grand);
    // 0 would mean no matching range in the catalogue, and the rows would then test nothing.
    QVERIFY(range > 0);
    Dialog d([&](TNotation &score) {
        namedParts(3)(score);
        for (int i = 0; i < 3; ++i)
            score.part(i)->instrumentKeyRange = range;
        // The brace is set even where it is not allowed, so the checks show that the dialog clears
        // it. The part above exists whenever bracedFromAbove is true, as that row of data uses
        // part 1.
        score.part(row)->hasBrace = true;
        if (bracedFromAbove)
            score.part(row - 1)->hasBrace = true;
    });
    clickListRow(d.parts(), row);
    QCOMPARE(d.enabled("PartHasBraceToNext"), allowed);
    QCOMPARE(d.child<QCheckBox>("PartHasBraceToNext")->isChecked(), allowed);
    QCOMPARE(d.enabled("PartNameDraw"), !bracedFromAbove);
    // A disabled box stores no brace.
    clickListRow(d.parts(), row == 0 ? 1 : 0);
    // The other row was clicked because a part's controls are stored when its row is left.
    QCOMPARE(d.notation->part(row)->hasBrace, allowed);
}

void TestNotationEditorSettings::partWithoutVolumeTakesTheMidiVolumeSetting()
{
    // 90 differs from the 100 that namedParts() sets, so a volume of 90 can only come from this
    // setting.
    TProgramSettings::instance()->midi_volume = 90;
    Dialog d([](TNotation &score) {
        namedParts(2)(score);
        score.part(1)->channelVolume = -1;
    });
    clickListRow(d.parts(), 1);
    QCOMPARE(d.child<QSlider>("PartMidiVolume")->value(), 90);
    // Selecting the row is enough to write the volume to the score; the dialog is still open here.
    QCOMPARE(d.notation->part(1)->channelVolume, 90);
    // The settings object is shared by the whole run, so 90 must not stay for the tests that
    // follow.
    TProgramSettings::instance()->midi_volume = 100;
}

void TestNotationEditorSettings::timeSignatureReplacesGroupingsBeamingAndPickups()
{
    Dialog d(namedParts(1));
    TComboBox *timeSig = d.combo("TimeSig");
    TComboBox *grouping = d.combo("BeatGrouping");
    TComboBox *anacrusis = d.combo("Anacrusis");
    auto *beaming = d.child<TBeamGroupingWidget>("BeamGrouping");
    QCOMPARE(timeSig->currentValue(-1), int(TTimeSigClass::ts44));
    QCOMPARE(anacrusis->currentValue(-1), 0);

    // One step up to 3/4: a quarter pick-up stays, a dotted half no longer fits.
    for (const int pickup : {quarterPickup, dottedHalfPickup}) {
        // Each pass goes back to 4/4 first, because the second would otherwise start in 3/4, where
        // a dotted half cannot be chosen.
        QVERIFY(chooseComboValue(timeSig, TTimeSigClass::ts44));
        QVERIFY(chooseComboValue(anacrusis, pickup));
        QVERIFY(chooseComboValue(timeSig, TTimeSigClass::ts34));
        // 2400 is shorter than the 3/4 bar of 7200 and stays. 7200 would fill the bar, so the
        // combo falls back to 0, no pick-up.
        QCOMPARE(anacrusis->currentValue(-1), pickup == quarterPickup ? quarterPickup : 0);
    }

    // 6/8 brings its groupings and its own beaming over an edited one.
    beaming->setTimeSig(TTimeSigClass::ts34, QStringLiteral("6"));
    QVERIFY(chooseComboValue(timeSig, TTimeSigClass::ts68));
    const TTimeSigItem &item = TTimeSigData::timeSigItem(TTimeSigClass::ts68);
    QStringList shown;
    for (int i = 0; i < grouping->count(); ++i)
        shown << grouping->itemText(i);
    QCOMPARE(shown, item.groupingTexts());
    // A list with a single grouping leaves nothing to choose, so the combo is disabled.
    QCOMPARE(grouping->isEnabled(), shown.count() >= 2);
    // A second widget is given the default beaming, so both sides of the comparison have passed
    // through the same conversion.
    TBeamGroupingWidget expected;
    expected.setTimeSig(TTimeSigClass::ts68, item.defaultBeaming());
    QCOMPARE(beaming->grouping(), expected.grouping());
}

void TestNotationEditorSettings::escapeClosesAndAppliesEverything()
{
    Dialog d(namedParts(2));
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog.get()));
    // The time signature comes before the pick-up, because changing it can reset a pick-up that no
    // longer fits.
    QVERIFY(chooseComboValue(d.combo("TimeSig"), TTimeSigClass::ts34));
    QVERIFY(chooseComboValue(d.combo("Anacrusis"), quarterPickup));
    clickIndicator(d.child<QCheckBox>("AnacrusisCompensating"));
    QVERIFY(chooseComboValue(d.combo("NumBars"), 6));
    QVERIFY(chooseComboValue(d.combo("KeySig"), -3));
    QVERIFY(chooseComboValue(d.child<TTempoInput>("tempo")->tempoList(), 120));
    // The part controls act on the current row, so the second part is selected before its name and
    // clef are changed.
    clickListRow(d.parts(), 1);
    typeIntoLineEdit(d.child<QLineEdit>("PartName"), QStringLiteral("Cello"));
    QVERIFY(chooseComboValue(d.combo("PartClefType"), TClefTypeClass::ctBass));

    // Nothing is applied while the dialog is open; Escape closes it as its
    // window's close button does, which applies everything.
    QCOMPARE(d.notation->defaultTimeSignature, int(TTimeSigClass::ts44));
    // These are values of the whole score, which wait for the close. A part's name, in contrast,
    // reaches the score while it is typed.
    QCOMPARE(d.notation->barCount(), 2);
    QTest::keyClick(d.dialog.get(), Qt::Key_Escape);
    QVERIFY(!d.dialog->isVisible());
    // QDialog rejects on Escape by default. This dialog has to end as accepted, because closing it
    // applies the settings.
    QCOMPARE(d.dialog->result(), int(QDialog::Accepted));
    const TNotation &score = *d.notation;
    QCOMPARE(score.defaultTimeSignature, int(TTimeSigClass::ts34));
    QVERIFY(score.timeSigDraw);
    QCOMPARE(score.anacrusisLength, quarterPickup);
    QVERIFY(score.anacrusisCompensating);
    QCOMPARE(score.barCountWithoutPickup(), 6);
    // The pick-up adds a bar of its own: 6 full bars + 1 = 7.
    QCOMPARE(score.barCount(), 7);
    QCOMPARE(score.keySignatureValue(), -3);
    QCOMPARE(score.playTempo, 120);
    QCOMPARE(score.part(1)->partName, QStringLiteral("Cello"));
    // Row 1 was never left after the clef was chosen, so this shows that closing also stores the
    // controls of the current part.
    QCOMPARE(score.part(1)->clefType, TClefTypeClass::ctBass);
}

void TestNotationEditorSettings::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Created before the dialog and destroyed after it, so the style sheet is in force for as long
    // as the dialog exists.
    const StyleSheetInForce style;
    Dialog d(namedParts(3));
    QVERIFY(QTest::qWaitForWindowExposed(d.dialog.get()));
    // The middle one of three parts is the row where all five part buttons are enabled.
    clickListRow(d.parts(), 1);
    // An empty string means that no text widget is cut off.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(d.dialog.get())), QString());
    QVERIFY(saveScreenshot(d.dialog.get(), QStringLiteral("notationeditorsettings")));
}

KORVEL_TEST_MAIN(TestNotationEditorSettings)
#include "tst_notationeditorsettings.moc"
