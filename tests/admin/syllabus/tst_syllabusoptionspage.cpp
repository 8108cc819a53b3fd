// The syllabus option pages as the syllabus page opens them from its
// settings menu, over a seed copy: one window for the three kinds with
// their captions and help pages, a close that stores into the syllabus
// record for the page's next save to write, a beaming choice refused with
// the window kept open, an unchanged chord page that raises no change
// flag, a syllabus number the list does not hold, and a drill of the
// syllabus set up from the stored record running with the options chosen.
// Real clicks, offscreen.

#include "admin/adminformgeneric.h"
#include "admin/adminpagefactory.h"
#include "admin/syllabus/adminsyllabuspage.h"
#include "admin/syllabus/syllabusoptionspage.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "student/syllabusoptionschordwidget.h"
#include "student/syllabusoptionstimesigwidget.h"
#include "student/syllabusoptionswidget.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/seededsession.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "support/writtensyllabus.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/duration.h"
#include "theory/catalogues/mididrum.h"
#include "theory/catalogues/midiinstrument.h"
#include "theory/timesig.h"
#include "theory/timesigdata.h"
#include "widgets/checkboxlist.h"
#include "widgets/listwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <memory>

namespace {

// The page key and the standard syllabus number below are both 15 but count different things: this
// one goes to TAdminPageFactory::find(), the other to findSyllabus(). Changing one says nothing
// about the other.
constexpr int syllabusKey = 15;
constexpr int standardSyllabus = 15;
// init() writes a syllabus under this number into the seed copy. unknownSyllabusShowsTheDefaults()
// adds 1000 to it, so 2001001 has to stay absent from the list.
constexpr int ownSyllabus = 2000001;

// Finds a descendant by object name and type, or returns null. Most callers use the result without
// a check, so the names given here must match the object names in the forms.
template <class T>
T *child(QWidget &page, const char *name)
{
    return page.findChild<T *>(QLatin1String(name));
}

} // namespace

// The tests share only the program settings, which belong to the whole process. init() gives each
// test and each data row its own seed copy, session and message recorder, so a syllabus stored by
// one row does not reach the next.
class TestSyllabusOptionsPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void settingsMenuOpensOneWindow_data();
    void settingsMenuOpensOneWindow();
    void closingStoresForTheNextSave();
    void refusedBeamingKeepsTheWindowOpen();
    void unchangedChordPageRaisesNoFlag();
    void unknownSyllabusShowsTheDefaults();
    void drillOfTheSyllabusUsesTheStoredOptions();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    // Gives a shown page with the Brass syllabus selected, or null when the factory is not found,
    // the window is not exposed or the list has no row for it. The page uses m_seed's session, so
    // it has to go before cleanup() resets that.
    std::unique_ptr<TAdminSyllabusPage> makePage();
    // Opens the option window through the action; null when none came.
    TAdminFormGeneric *open(TAdminSyllabusPage &page, const char *action, bool *created = nullptr);
    // The record is looked up by number at each call and not kept, so a check reads what the
    // session's list holds at that moment.
    TSyllabus *record() const { return m_seed->session().syllabi()->findSyllabus(ownSyllabus); }

    // A copy by value, taken before init() first changes the shared instance.
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

void TestSyllabusOptionsPage::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
}

void TestSyllabusOptionsPage::cleanupTestCase()
{
    TProgramSettings::setInstance(m_savedSettings);
}

void TestSyllabusOptionsPage::init()
{
    TProgramSettings::instance()->setApplication(3);
    // QtTest calls init() again for each data row, so the three rows of
    // settingsMenuOpensOneWindow() work on three separate copies. When a check in here fails, the
    // test itself is not run.
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QSqlDatabase database = m_seed->main().database();
    TTaskResult result;
    // The pages list the catalogues' time signatures, chords and sounds.
    QVERIFY2(TTimeSigData::load(result, database), qPrintable(result.fullText()));
    QVERIFY2(TChordCatalogue::instance()->load(result, database), qPrintable(result.fullText()));
    QVERIFY2(loadMidiDrums(midiDrums(), result, database), qPrintable(result.fullText()));
    QVERIFY2(loadMidiInstruments(midiInstruments(), result, database),
             qPrintable(result.fullText()));
    // Its chord symbols and groupings are those of the default syllabus, as
    // a new syllabus of the page starts with.
    QVERIFY(m_seed->session().reloadSyllabi(false));
    // The syllabi are read twice. This first reading supplies the standard syllabus whose options
    // are copied; the second, after the write, brings number 2000001 into the list that record()
    // searches.
    const TSyllabus *standard = m_seed->session().syllabi()->findSyllabus(standardSyllabus);
    QVERIFY(standard);
    // This refers into the session's list, so it is used up by the write below, before the second
    // reload can replace the records.
    const TDrillOptions &defaults = standard->drillOptions;
    QVERIFY2(WrittenSyllabus::write(result, database, ownSyllabus, QStringLiteral("Brass"),
                                    [&defaults](TSyllabus &syllabus) {
                                        TDrillOptions &options = syllabus.drillOptions;
                                        options.chordSymbolsEnabled = defaults.chordSymbolsEnabled;
                                        options.timeSigGroupings = defaults.timeSigGroupings;
                                        // Both flags are raised on the object being written. The
                                        // tests expect them lowered on the record read back, so a
                                        // raised flag there would have to come from the option
                                        // window.
                                        options.chordSymbolsModified = true;
                                        options.groupingsModified = true;
                                    }),
             qPrintable(result.fullText()));
    QVERIFY(m_seed->session().reloadSyllabi(true));
    // Created last, so that the count starts at 0 when the test begins and the tests can compare
    // it with exact numbers.
    m_boxes = std::make_unique<TMessageBoxRecorder>();
}

void TestSyllabusOptionsPage::cleanup()
{
    // Taken down in the opposite order to init(), the recorder before the session.
    m_boxes.reset();
    m_seed.reset();
}

std::unique_ptr<TAdminSyllabusPage> TestSyllabusOptionsPage::makePage()
{
    TAdminPageFactory *factory = TAdminPageFactory::find(syllabusKey);
    if (!factory)
        return nullptr;
    std::unique_ptr<TAdminSyllabusPage> page(
        qobject_cast<TAdminSyllabusPage *>(factory->create(&m_seed->session(), nullptr)));
    page->resize(1400, 800);
    page->show();
    // The clicks that follow are real ones, so the window has to be exposed first.
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    auto *list = child<TListWidget>(*page, "syllabusList");
    const int row = list->rowOfValue(ownSyllabus);
    if (row < 0)
        return nullptr;
    // The option windows work on the selected syllabus, which is where "Brass" in their captions
    // comes from. Without this click the actions would not have the test's own record to load.
    clickListRow(list, row);
    return page;
}

// Returns the form carried by the page's signal. The caller does not own it: the same form
// survives its close and is handed out again at the next use.
TAdminFormGeneric *TestSyllabusOptionsPage::open(TAdminSyllabusPage &page, const char *action,
                                                 bool *created)
{
    // The spy is attached before the trigger and lives only for this call, so a count of 1 means
    // that this one action asked for exactly one window.
    QSignalSpy shown(&page, &TAdminPage::showAdminForm);
    child<QAction>(page, action)->trigger();
    if (shown.count() != 1)
        return nullptr;
    // The signal carries the form first and then whether it was newly created. A form of another
    // class becomes null through the cast and is not shown.
    auto *form = qobject_cast<TAdminFormGeneric *>(shown.first().at(0).value<TAdminForm *>());
    if (created)
        *created = shown.first().at(1).toBool();
    // The main window shows what the page hands it.
    if (form)
        form->show();
    return form;
}

void TestSyllabusOptionsPage::settingsMenuOpensOneWindow_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("helpPath");
    QTest::addColumn<QString>("widgetClass");
    // The class names are taken from the meta-objects, so renaming a widget class needs no change
    // in this table.
    QTest::newRow("drill options")
        << "actionDrillOptions" << "Drill Options - Brass" << "/admin/syllabus_drill.html"
        << TSyllabusOptionsWidget::staticMetaObject.className();
    QTest::newRow("chord symbols")
        << "actionChordSymbolOptions" << "Chord Symbols - Brass" << "/admin/syllabus_chord.html"
        << TSyllabusOptionsChordWidget::staticMetaObject.className();
    QTest::newRow("beaming")
        << "actionTimeSigGroupingOptions" << "Beaming - Brass" << "/admin/syllabus_beaming.html"
        << TSyllabusOptionsTimeSigWidget::staticMetaObject.className();
}

// Opens the row's kind first and a different kind second, so one run covers both the creation of
// the window and its reuse.
void TestSyllabusOptionsPage::settingsMenuOpensOneWindow()
{
    QFETCH(QString, action);
    QFETCH(QString, caption);
    QFETCH(QString, helpPath);
    QFETCH(QString, widgetClass);
    const auto page = makePage();
    QVERIFY(page);
    bool created = false;
    // The buffer behind qPrintable() lives until the end of this statement, which covers the whole
    // call.
    TAdminFormGeneric *form = open(*page, qPrintable(action), &created);
    QVERIFY(form);
    QVERIFY(created);
    QCOMPARE(form->caption(), caption);
    auto *optionsPage = qobject_cast<TSyllabusOptionsPage *>(form->page());
    QVERIFY(optionsPage);
    QCOMPARE(optionsPage->helpPath(), helpPath);
    // The stack holds the widgets of the kinds, and the current one tells which kind was loaded.
    // Comparing class names demands the exact class, where a cast would accept a derived one too.
    QCOMPARE(QString::fromLatin1(
                 optionsPage->findChild<QStackedWidget *>()->currentWidget()->metaObject()->className()),
             widgetClass);
    // close() returns true only when the window really closed, so this also checks that the page
    // did not refuse.
    QVERIFY(form->close());

    // Every later use loads the same window again.
    const char *other = action == QLatin1String("actionTimeSigGroupingOptions")
        ? "actionDrillOptions"
        : "actionTimeSigGroupingOptions";
    // The beaming row goes on to the drill options, the other two rows to beaming. The kind
    // therefore changes in each row, and the same pointer has to come back with another caption.
    QCOMPARE(open(*page, other, &created), form);
    // The value is still true from the first call and open() overwrites it only when a signal
    // came, so false here is a real answer.
    QVERIFY(!created);
    QVERIFY(form->caption() != caption);
    QVERIFY(form->close());
    QCOMPARE(m_boxes->count(), 0);
}

// Follows one option through its stages: the tick in the window, the record in memory once the
// window closes, and the database row only after the syllabus page saves.
void TestSyllabusOptionsPage::closingStoresForTheNextSave()
{
    const auto page = makePage();
    QVERIFY(page);
    TAdminFormGeneric *form = open(*page, "actionDrillOptions");
    QVERIFY(form);
    auto *optionsWidget = form->page()->findChild<TSyllabusOptionsWidget *>();
    auto *uk = optionsWidget->findChild<QCheckBox *>(QStringLiteral("cbRhythmUK"));
    // The click below toggles, so the box has to start unticked for the record to end up with the
    // UK names on.
    QVERIFY(!uk->isChecked());
    clickIndicator(uk);
    QVERIFY(form->close());
    QVERIFY(record()->drillOptions.rhythmUk);
    // The page shows the stored options again at once.
    auto *mainUk = child<TSyllabusOptionsWidget>(*page, "syllabusOptionsMain")
                       ->findChild<QCheckBox *>(QStringLiteral("cbRhythmUK"));
    QVERIFY(mainUk->isChecked());

    QVERIFY(page->saveBeforeLeaving());
    // Read after the save and checked to be above 0, so that the query below looks for a real
    // options row.
    const int optionsNum = record()->drillOptions.number;
    QVERIFY(optionsNum > 0);
    // The record already held the new value before the save, so only a query on the database shows
    // that the page wrote it.
    QCOMPARE(m_seed->value(QStringLiteral("select RHYTHM_UK from G_DRILL_OPTIONS where "
                                          "DRILL_OPTIONS_NUM = %1")
                               .arg(optionsNum))
                 .toInt(),
             1);
    QCOMPARE(m_boxes->count(), 0);
}

// Unticks the groupings of 6/8 one by one, expects the close to be refused, then restores them and
// expects the close to succeed.
void TestSyllabusOptionsPage::refusedBeamingKeepsTheWindowOpen()
{
    const auto page = makePage();
    QVERIFY(page);
    TAdminFormGeneric *form = open(*page, "actionTimeSigGroupingOptions");
    QVERIFY(form);
    auto *timeSigs = form->page()->findChild<TListWidget *>(QStringLiteral("timeSigList"));
    // Selecting the 6/8 row fills the grouping list with that time signature's groupings, so it
    // has to come before the list is read.
    clickListRow(timeSigs, timeSigs->rowOfValue(TTimeSigClass::ts68));
    auto *groupings = form->page()->findChild<TCheckBoxList *>(QStringLiteral("beamGroupList"));
    // With an empty list the loop would click nothing and the refusal would not be tested.
    QVERIFY(groupings && groupings->count() > 0);
    // Kept by value, since the second loop needs to know which rows to tick again once they are
    // all cleared.
    const QList<int> before = groupings->checkedValues();
    for (int row = 0; row < groupings->count(); ++row)
        if (groupings->isRowChecked(row))
            clickListRowCheckMark(groupings, row);
    QCOMPARE(groupings->checkedValues(), QList<int>());
    // A refused close returns false. The window stays visible and a single message names the time
    // signature.
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(m_boxes->count(), 1);
    QCOMPARE(m_boxes->last().caption, QStringLiteral("Time Signatures"));
    QCOMPARE(m_boxes->last().text,
             QStringLiteral("You must enable at least one grouping for the 6/8 time signature!"));
    // The refusal has to come before anything is stored, so the record's flag is still down.
    QVERIFY(!record()->drillOptions.groupingsModified);

    // Put back, the window closes and nothing changed.
    for (int row = 0; row < groupings->count(); ++row)
        if (before.contains(TListWidget::itemValue(groupings->item(row), -1)))
            clickListRowCheckMark(groupings, row);
    // Rows were unticked and ticked again, yet the flag has to stay down: it depends on the choice
    // at the close, not on whether there were clicks.
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());
    QVERIFY(!record()->drillOptions.groupingsModified);
}

void TestSyllabusOptionsPage::unchangedChordPageRaisesNoFlag()
{
    const auto page = makePage();
    QVERIFY(page);
    TAdminFormGeneric *form = open(*page, "actionChordSymbolOptions");
    QVERIFY(form);
    // Attached after the window opened, so only signals sent while closing are counted.
    QSignalSpy chords(&m_seed->session(), &TAppSession::chordsChanged);
    QVERIFY(form->close());
    QVERIFY(!record()->drillOptions.chordSymbolsModified);
    // The session's chord symbols are rebuilt after the chord page anyway.
    QCOMPARE(chords.count(), 1);
    QCOMPARE(m_boxes->count(), 0);
}

// Builds the options page directly, without the syllabus page or a form around it, because the
// menu can only pass on a syllabus that is in the list.
void TestSyllabusOptionsPage::unknownSyllabusShowsTheDefaults()
{
    TSyllabusOptionsPage page(syllabusKey, &m_seed->session(), nullptr);
    // The number is 2001001. With no record there is no name to add, and the caption ends right
    // after the dash and space.
    QCOMPARE(page.loadSyllabus(ownSyllabus + 1000, TSyllabusOptionsPage::DrillOptions),
             QStringLiteral("Drill Options - "));
    QVERIFY(page.saveBeforeLeaving());
    // A freshly constructed object supplies the expected value, so the test follows a change of
    // the defaults.
    const TDrillOptions defaults;
    QCOMPARE(page.findChild<QCheckBox *>(QStringLiteral("cbRhythmUS"))->isChecked(),
             defaults.rhythmUS());

    // Another kind loads nothing and asks the base for its help page.
    QCOMPARE(page.loadSyllabus(ownSyllabus, 0), QString());
    // The syllabus number is valid this time and only the kind, 0, is unknown. Leaving the page
    // must then succeed without marking the known record dirty.
    QCOMPARE(page.helpPath(), QString());
    QVERIFY(page.saveBeforeLeaving());
    QVERIFY(!record()->isDirty());
}

// Follows the option from the window through the database into a drill, which reads the syllabus
// with a topic manager and list of its own and not from the session.
void TestSyllabusOptionsPage::drillOfTheSyllabusUsesTheStoredOptions()
{
    constexpr int intervalsTopic = 201;
    const QString description = QStringLiteral("Clap each [[duration=4]] you hear.");
    TTaskResult result;
    // The level is written before the reload and before the page is made, so that both see the
    // topic in the syllabus.
    QVERIFY2(WrittenSyllabus::writeLevel(result, m_seed->main().database(), 9000001, ownSyllabus,
                                         intervalsTopic, 1, QStringLiteral("Claps"), description),
             qPrintable(result.fullText()));
    QVERIFY(m_seed->session().reloadSyllabi(true));
    const auto page = makePage();
    QVERIFY(page);
    TAdminFormGeneric *form = open(*page, "actionDrillOptions");
    QVERIFY(form);
    // Only the UK rhythm names.
    auto *us = child<QCheckBox>(*form, "cbRhythmUS");
    auto *uk = child<QCheckBox>(*form, "cbRhythmUK");
    // Each box is clicked only when it is in the wrong state, since a click toggles. UK is ticked
    // before US is cleared, so one of the two stays ticked throughout.
    if (!uk->isChecked())
        clickIndicator(uk);
    if (us->isChecked())
        clickIndicator(us);
    QVERIFY(form->close());
    // The list read below comes from the database, so closing the window alone would not be
    // enough.
    QVERIFY(page->saveBeforeLeaving());

    // A drill of the syllabus, as a practice sets one up from the stored
    // syllabus, names the durations the UK way.
    auto manager = QSharedPointer<TTopicManager>::create();
    QVERIFY2(manager->load(result, m_seed->main().database(), 1, false),
             qPrintable(result.fullText()));
    TSyllabusList stored;
    QVERIFY2(stored.read(result, m_seed->main().database(), manager, false,
                         TSyllabusList::AllSyllabi, ownSyllabus),
             qPrintable(result.fullText()));
    const TSyllabus *syllabus = stored.findSyllabus(ownSyllabus);
    // The topic is looked up again for setLevels(), so its presence is checked here first.
    QVERIFY(syllabus && syllabus->findTopic(intervalsTopic));
    std::unique_ptr<TDrill> drill(manager->createDrill(intervalsTopic, nullptr));
    QVERIFY(drill);
    drill->setSyllabus(*syllabus);
    drill->setLevels(*syllabus->findTopic(intervalsTopic));
    const QString british = expandDurationMarkup(description, TDuration::British);
    // If both namings gave the same text, the comparison below would pass whichever one the drill
    // used.
    QVERIFY(british != expandDurationMarkup(description, TDuration::American));
    QCOMPARE(drill->levelDescription(0), british);
    QCOMPARE(m_boxes->count(), 0);
}

void TestSyllabusOptionsPage::pictureOnScreen_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("name");
    QTest::newRow("drill options") << "actionDrillOptions" << "syllabusoptionspage-drill";
    QTest::newRow("chord symbols") << "actionChordSymbolOptions" << "syllabusoptionspage-chord";
    QTest::newRow("beaming") << "actionTimeSigGroupingOptions" << "syllabusoptionspage-beaming";
}

void TestSyllabusOptionsPage::pictureOnScreen()
{
    // Skipped on other platforms, such as offscreen, where text sizes would not be those of the
    // real fonts.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(QString, action);
    QFETCH(QString, name);
    // Declared before the page, so it is in force while the widgets are built and outlives them at
    // the end of the test.
    const StyleSheetInForce style;
    const auto page = makePage();
    QVERIFY(page);
    TAdminFormGeneric *form = open(*page, qPrintable(action));
    QVERIFY(form);
    QVERIFY(QTest::qWaitForWindowExposed(form));
    // Lets pending layout and paint events finish before the widgets are measured and the picture
    // is taken.
    QCoreApplication::processEvents();
    // An empty string means that no text widget is cut off; otherwise the failure message shows
    // what was returned.
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(form)), QString());
    QVERIFY(saveScreenshot(form, name));
    QVERIFY(form->close());
    QCOMPARE(m_boxes->count(), 0);
}

KORVEL_TEST_MAIN(TestSyllabusOptionsPage)
#include "tst_syllabusoptionspage.moc"
