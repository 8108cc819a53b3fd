/*
 * Builds a dialog from a designer form that holds eight selectors and checks it twice: once
 * through getters and once on screen. ChoiceSelectorHost sets up the form in its constructor, and
 * fill() then loads values into seven of the selectors, leaving the percentage one as the form
 * made it. The first test reads form properties before fill() and stored values after it. The
 * second shows the filled dialog, lets it grow to fit wrapped text, and only then looks for
 * widgets that are cut off.
 */
#include "data/courses/reportpercentage.h"
#include "data/levels/levelcontrollers.h"
#include "data/levels/levelharmony.h"
#include "data/session/daterange.h"
#include "editors/selectors/selectallsingle.h"
#include "editors/selectors/selectavailable.h"
#include "editors/selectors/selectchordsymbols.h"
#include "editors/selectors/selectchordterm.h"
#include "editors/selectors/selectcontrollers.h"
#include "editors/selectors/selectcourseattempts.h"
#include "editors/selectors/selectdaterange.h"
#include "editors/selectors/selectresultspercentage.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "widgets/listwidget.h"
#include "widgets/tablewidget.h"

#include "ui_choiceselectorhost.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTest>

namespace {

// A dialog that places the list, chord-naming, controller and report
// selectors from a designer form, as editors and report pages do.
struct ChoiceSelectorHost
{
    ChoiceSelectorHost() { ui.setupUi(&dialog); }

    void fill()
    {
        const QStringList chords{"Major", "Minor", "Diminished", "Augmented", "Dominant 7th",
                                 "Major 7th", "Minor 7th", "Half diminished 7th"};
        // The values are the positions plus one: 1 is Major, 2 Minor, 5 Dominant 7th and 8 Half
        // diminished 7th. The false puts each chord in the available list.
        for (int i = 0; i < chords.size(); ++i)
            ui.available->addItem(i + 1, chords.at(i), false);
        ui.available->selectAvailableRow(0);
        // The order given here is neither numeric nor alphabetical, so that reading the values
        // back shows which order the selector keeps.
        ui.available->setSelectedValues({2, 5, 1});
        TLevelHarmony harmony;
        harmony.csRoman = 2;
        harmony.csFiguredBass = false;
        ui.chordSymbols->load(harmony);
        const bool terms[TSelectChordTerm::termCount] = {true, false, true};
        ui.chordTerm->load(terms, false);
        TLevelControllers controllers;
        controllers.enabled = {true, false, true, false};
        controllers.defaultController = TLevelControllers::Solfege;
        ui.controllers->load(controllers);
        // The second argument is the value that becomes chosen. The list is filled, not the combo
        // box, because the form turns list boxes on.
        ui.allSingle->listWidget1()->setItems(
            {TIntText(15, "Default syllabus"), TIntText(1000001, "Grade 5 theory")}, 1000001, -1);
        // selectedValue() follows the checked radio button, so without this line the item chosen
        // in the list would not be reported.
        ui.allSingle->setRadioChecked(TSelectAllSingle::SingleChoice, true);
        // The last day of March is a hard case for the prior month, since February has no day 31.
        ui.dateRange->showPresets(QDate(2024, 3, 31));
        ui.dateRange->setPreset(TDateRange::PriorMonth);
        ui.courseAttempts->setAttemptCount(3, 2);
        ui.courseAttempts->setAttemptType(TSelectCourseAttempts::AttemptSingle);
    }

    // The dialog owns the widgets as its children, while ui holds plain pointers to them that are
    // valid only as long as the dialog lives.
    QDialog dialog;
    Ui::ChoiceSelectorHost ui;
};

// The result borrows the host's widgets, so it must not outlive the host.
QList<const QWidget *> selectors(const ChoiceSelectorHost &host)
{
    return {host.ui.available,  host.ui.chordSymbols, host.ui.chordTerm,
            host.ui.controllers, host.ui.allSingle,   host.ui.dateRange,
            host.ui.courseAttempts, host.ui.percentage};
}

} // namespace

// The list, chord-naming, controller and report selectors placed by a
// designer form in one dialog: their designer properties take effect, and
// the dialog shows each one whole.
class TestChoiceSelectorHost : public QObject
{
    Q_OBJECT

private slots:
    void placedFromADesignerForm();
    void pictureOnScreen();
};

void TestChoiceSelectorHost::placedFromADesignerForm()
{
    ChoiceSelectorHost host;
    // The form's names replace the selectors' own.
    QCOMPARE(host.dialog.findChild<TSelectDateRange *>("dateRange"), host.ui.dateRange);
    // These are read before fill(), so they come from the form or the selectors' constructors and
    // not from loaded data.
    QCOMPARE(host.ui.available->availableTitle(), QStringLiteral("Chords"));
    QCOMPARE(host.ui.available->availableList()->maximumWidth(), 180);
    QVERIFY(!host.ui.controllers->showMidiIn());
    QVERIFY(host.ui.allSingle->useListBoxes());
    QCOMPARE(host.ui.allSingle->titleRadio2(), QStringLiteral("Single class"));
    QCOMPARE(host.ui.dateRange->title(), QStringLiteral("Date Range"));
    QVERIFY(!host.ui.courseAttempts->attemptCombinedVisible());

    host.fill();
    // Values come back in text order: Dominant 7th (5), Major (1), Minor (2).
    QCOMPARE(host.ui.available->selectedValues(), (QList<int>{5, 1, 2}));
    // A new record receives the stored values, so the 2 cannot be left over from the one that
    // fill() loaded.
    TLevelHarmony harmony;
    host.ui.chordSymbols->store(harmony);
    QCOMPARE(harmony.csRoman, 2);
    TLevelControllers controllers;
    host.ui.controllers->store(controllers);
    QCOMPARE(controllers.defaultController, int(TLevelControllers::Solfege));
    QCOMPARE(host.ui.allSingle->selectedValue(), 1000001);
    // The month before 31 March 2024 runs from the 1st to the 29th, as 2024 is a leap year.
    QCOMPARE(host.ui.dateRange->startDate(), QDate(2024, 2, 1));
    QCOMPARE(host.ui.dateRange->finishDate(), QDate(2024, 2, 29));
    QCOMPARE(host.ui.courseAttempts->attemptNumber(), 2);
    TReportPercentage percentage;
    host.ui.percentage->storeReportParams(percentage);
    // fill() does not touch this selector, so 0 is what it stores when nothing has been entered.
    QCOMPARE(percentage.percentage, 0);
}

void TestChoiceSelectorHost::pictureOnScreen()
{
    // Declared before the host, so it is destroyed after the dialog.
    const StyleSheetInForce styleSheet;
    ChoiceSelectorHost host;
    host.fill();
    host.dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.dialog));
    // A window's least size leaves out the height that wrapped texts need
    // at the width they get; the host grows to it, as a dialog of wrapped
    // texts does.
    const int wrappedHeight = host.dialog.heightForWidth(host.dialog.width());
    // heightForWidth() gives -1 when the layout has no height that depends on width, and then the
    // dialog keeps its size.
    if (wrappedHeight > host.dialog.height()) {
        host.dialog.resize(host.dialog.width(), wrappedHeight);
        // The window system may apply a resize later, so the check is repeated while events are
        // processed.
        QTRY_VERIFY(host.dialog.height() >= wrappedHeight);
    }
    // Scrolling comes after the resize, when the table has its final height.
    host.ui.dateRange->scrollToPreset();
    const WidgetPicture picture(&host.dialog, QStringLiteral("choiceselectorhost"));
    const QString cut = widgetNotShownWhole(selectors(host));
    // The returned text is empty when nothing is cut off, and otherwise serves as the failure
    // message.
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // The move buttons show their pictures, and the current preset its row.
    for (const char *name : {"btnInclude", "btnExclude"}) {
        const auto *button = host.ui.available->findChild<QAbstractButton *>(name);
        QVERIFY2(!button->icon().isNull(), name);
    }
    const TTableWidget *presets = host.ui.dateRange->findChild<TTableWidget *>("presetRange");
    // Both rectangles are in viewport coordinates. A row scrolled out of view lies outside the
    // viewport's rectangle, while a partly visible row is enough to pass.
    QVERIFY(presets->viewport()->rect().intersects(
        presets->visualItemRect(presets->item(presets->currentRow(), 0))));
}

KORVEL_TEST_MAIN(TestChoiceSelectorHost)
#include "tst_choiceselectorhost.moc"
