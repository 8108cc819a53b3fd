/*
 * Builds a designer-form dialog holding ten selector widgets and checks them from two sides.
 * SelectorHost sets the form up, and its fill() gives each selector a known choice through that
 * selector's own loading call. One test reads choices back through the selectors' getters and
 * store calls, so its expected counts depend directly on the values in fill(). The other shows the
 * filled dialog under a style sheet and looks for widgets that are cut off. The time signature
 * catalogue is loaded before either test runs.
 */
#include "data/levels/levelintervalgroup.h"
#include "editors/selectors/beamgroupingwidget.h"
#include "editors/selectors/selectdurations.h"
#include "editors/selectors/selectintervals.h"
#include "editors/selectors/selectintervalscomp.h"
#include "editors/selectors/selectintervalsgrid.h"
#include "editors/selectors/selectnotes.h"
#include "editors/selectors/selectnotesgrid.h"
#include "editors/selectors/selectrhythmaccuracy.h"
#include "editors/selectors/selectrhythmelements.h"
#include "editors/selectors/selectrhythmelementsbtn.h"
#include "support/notationelement.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/timesig.h"

#include "ui_selectorhost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QTest>

namespace {

// A dialog that places the selectors from a designer form, as the level
// editors and settings pages do.
struct SelectorHost
{
    // The created widgets are children of the dialog, and ui holds plain pointers to them. They
    // are valid only while the dialog lives, so keep both in one object.
    SelectorHost() { ui.setupUi(&dialog); }

    // Changing a value here means changing the numbers expected in placedFromADesignerForm(),
    // which reads several of these choices back.
    void fill()
    {
        // Seven codes with three variants each give 21 offered durations.
        QList<TDuration> offered;
        for (const int code : {5, 1, 2, 4, 8, 16, 32}) {
            offered << TDuration(code, 0, false) << TDuration(code, 1, false)
                    << TDuration(code, 0, true);
        }
        // The second list holds the chosen durations. Each of the four is also in the offered
        // list, and store() is later expected to return four.
        ui.durations->load(offered, {TDuration(4, 0, false), TDuration(8, 0, false),
                                     TDuration(4, 1, false), TDuration(8, 0, true)});
        TLevelIntervalGroup intervals;
        intervals.offeredIntervals = {TIntervalNameClass::intUnison, TIntervalNameClass::intMin2,
                                      TIntervalNameClass::intMaj2, TIntervalNameClass::intMin3,
                                      TIntervalNameClass::intMaj3, TIntervalNameClass::intPer4,
                                      TIntervalNameClass::intPer5, TIntervalNameClass::intPer8};
        intervals.offeredGroups = {TLevelIntervalGroup::Ascending,
                                   TLevelIntervalGroup::Descending,
                                   TLevelIntervalGroup::Harmonic};
        // Three entries, each using an interval that is also in offeredIntervals; the test expects
        // all three back from store().
        intervals.entries = {TLevelIntervalItem(1, TIntervalNameClass::intMaj3),
                             TLevelIntervalItem(2, TIntervalNameClass::intPer5),
                             TLevelIntervalItem(3, TIntervalNameClass::intPer8)};
        ui.intervals->load(intervals);
        // True at indexes 0, 2, 4, 5, 7, 9 and 11, so seven notes are chosen.
        const bool notes[TSelectNotes::noteCount] = {true, false, true, false, true, true,
                                                     false, true, false, true, false, true};
        ui.notes->load(notes);
        // The empty braces set every element to false, so only the three indexes set next are
        // chosen.
        bool sizes[TSelectIntervalsComp::intervalCount] = {};
        sizes[6] = sizes[11] = sizes[18] = true;
        ui.intervalsComp->load(sizes);
        // All four of these elements count as simple, which is why simpleCheckedCount() must
        // return 4 after filling.
        for (int element : {0, 3, 7, 26})
            ui.elements->setChecked(element, true);
        ui.accuracy->setAccuracy(4);
        // Elements without an initializer become false, so only indexes 2 and 3 are chosen.
        const bool simple[TSelectIntervals::intervalCount] = {false, false, true, true};
        ui.intervalsSimple->load(simple);
        ui.notesGrid->load({TNoteNameClass::nnC, TNoteNameClass::nnFsh, TNoteNameClass::nnBfl});
        ui.elementPad->setChecked(7);
        ui.beamGrouping->setTimeSig(TTimeSigClass::ts44, QStringLiteral("3,3,2"));
    }

    QDialog dialog;
    Ui::SelectorHost ui;
};

} // namespace

// The selectors and the rhythm element pad placed by a designer form in
// one dialog: their designer
// properties take effect, and the dialog shows each one whole.
class TestSelectorHost : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placedFromADesignerForm();
    void pictureOnScreen();
};

void TestSelectorHost::initTestCase()
{
    // Qt Test runs this before the test functions and skips them if it fails, so a catalogue that
    // cannot be loaded is reported once, with its error text.
    const QString error = loadTimeSigCatalogue();
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestSelectorHost::placedFromADesignerForm()
{
    SelectorHost host;
    // Finding the widget by object name and type shows that the form created the real selector
    // class under the name the form gives it.
    QCOMPARE(host.dialog.findChild<TSelectDurations *>("durations"), host.ui.durations);
    // Nothing in this test sets these two values or the title, so they must already hold once the
    // form is set up.
    QVERIFY(host.ui.durations->showRests());
    QVERIFY(!host.ui.intervalsComp->showUnison());
    QCOMPARE(host.ui.intervals->title(), QStringLiteral("Intervals"));
    host.fill();
    QList<TDuration> durations;
    // The list starts empty, so the four entries counted next come from the selector.
    host.ui.durations->store(durations);
    QCOMPARE(durations.size(), 4);
    TLevelIntervalGroup intervals;
    host.ui.intervals->store(intervals);
    QCOMPARE(intervals.entries.size(), 3);
    QCOMPARE(host.ui.accuracy->accuracy(), 4);
    QCOMPARE(host.ui.beamGrouping->grouping(), QStringLiteral("3,3,2"));
    QCOMPARE(host.ui.elements->simpleCheckedCount(), 4);
    QList<TNoteName> notes;
    host.ui.notesGrid->store(notes);
    QCOMPARE(notes.size(), 3);
    // The pad was given element 7 in fill(), and that button must now be the checked one.
    QVERIFY(host.ui.elementPad->elementButton(7)->isChecked());
}

void TestSelectorHost::pictureOnScreen()
{
    // Created before the host and so destroyed after it: the style sheet stays in force for the
    // dialog's whole life.
    const StyleSheetInForce styleSheet;
    SelectorHost host;
    // Filled before it is shown, so the layout is checked with choices in place.
    host.fill();
    host.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.dialog));
    const WidgetPicture picture(&host.dialog, QStringLiteral("selectorhost"));
    // Gets every selector of the form. An empty result means each is shown whole; otherwise the
    // text becomes the failure message. A selector added to the form has to be added to this list
    // to be checked.
    const QString cut = widgetNotShownWhole(
        {host.ui.durations, host.ui.intervals, host.ui.notes, host.ui.intervalsComp,
         host.ui.elements, host.ui.accuracy, host.ui.beamGrouping, host.ui.intervalsSimple,
         host.ui.notesGrid, host.ui.elementPad});
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The rhythm elements show their pictures.
    QVERIFY(!host.ui.elements->elementLabel(7)->pixmap(Qt::ReturnByValue).isNull());
}

KORVEL_TEST_MAIN(TestSelectorHost)
#include "tst_selectorhost.moc"
