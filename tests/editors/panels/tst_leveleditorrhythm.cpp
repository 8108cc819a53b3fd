/*
 * Checks the rhythm panel of a level editor: which time signatures, note values, rests, bar
 * counts, tempos and fragments it offers, and what it writes back. Seeded levels pass through
 * RhythmHostEditor, which configures the panel per topic from hostSettings(), and
 * expectedAfterStore() works out from the same settings what should come back. The remaining tests
 * build small parts with entryOf() and mostly drive them through ShownPanel, which clicks real
 * widgets. initTestCase() must load the time signature data and the catalogues before a level or
 * panel is used. LANG_RHYTHM is shared program state, so init() resets it before each data row.
 */
#include "core/base/taskresult.h"
#include "data/levels/levelrhythm.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "editors/leveleditor.h"
#include "editors/panels/leveleditorrhythm.h"
#include "editors/selectors/selectdurations.h"
#include "widgets/tablewidget.h"
#include "student/leveleditrhythmfragments.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/panellevel.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/topicfixture.h"
#include "support/widgetpicture.h"
#include "theory/beatpositions.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/timesigdata.h"
#include "widgets/checkboxlist.h"
#include "widgets/checkboxwrap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <functional>

// Needed for the test column of type QList<TDuration>: Qt handles the list by itself once the
// element type is declared. The macro has to stand outside any namespace and before the first use.
Q_DECLARE_METATYPE(TDuration)

namespace {

using T = TTimeSigClass;

// The same five numbers are repeated in the query filter of storesWhatItLoads_data(), and
// initTestCase() lists the constants again to install the factories.
constexpr int dictationTopicNum = 221;
constexpr int imitationTopicNum = 222;
constexpr int metreTopicNum = 223;
constexpr int pulseTopicNum = 243;
constexpr int comparisonTopicNum = 246;
constexpr int pulseBars = 8;
// A lower bound for the picture test, applied to width and height separately: a size hint of 900
// by 600 would give 1000 by 600.
const QSize hostTabSize(1000, 520);

TTestGlobal<SampleTopic> dictationTopic(__FILE__, dictationTopicNum, "V_RHYDIC");
TTestGlobal<SampleTopic> imitationTopic(__FILE__, imitationTopicNum, "V_RHYIMI");
TTestGlobal<SampleTopic> metreTopic(__FILE__, metreTopicNum, "V_METREC");
TTestGlobal<SampleTopic> pulseTopic(__FILE__, pulseTopicNum, "V_PULTAP");
TTestGlobal<SampleTopic> comparisonTopic(__FILE__, comparisonTopicNum, "V_RHYCOM");

// An unlisted number silently yields the dictation topic, so a new topic needs a case here as well
// as in hostSettings().
SampleTopic &topicOf(int topicNum)
{
    switch (topicNum) {
    case imitationTopicNum:
        return imitationTopic;
    case metreTopicNum:
        return metreTopic;
    case pulseTopicNum:
        return pulseTopic;
    case comparisonTopicNum:
        return comparisonTopic;
    default:
        return dictationTopic;
    }
}

// How each rhythm topic's level editor sets up the panel.
struct HostSettings
{
    // The defaults describe the imitation topic, for which hostSettings() changes nothing.
    bool syncopation = true;
    bool accuracy = true;
    // Zero means that the bar counts are left to the user; a positive number is forced on the
    // entries.
    int fixedBars = 0;
    TLevelEditorRhythm::TRestsVisible rests = TLevelEditorRhythm::showIfMelodic;
    // Empty: the part's own list.
    QList<int> selectable;
};

// Gives the differences from the defaults. Metre offers twelve time signatures and no accuracy;
// pulse fixes 8 bars and hides rests and syncopation; comparison and dictation only drop the
// accuracy.
HostSettings hostSettings(int topicNum)
{
    HostSettings settings;
    switch (topicNum) {
    case metreTopicNum:
        settings.accuracy = false;
        settings.selectable = {T::ts24, T::ts34, T::ts44, T::ts54, T::ts64, T::ts74,
                               T::ts38, T::ts58, T::ts68, T::ts78, T::ts98, T::ts128};
        break;
    case pulseTopicNum:
        settings.fixedBars = pulseBars;
        settings.rests = TLevelEditorRhythm::hideRests;
        settings.syncopation = false;
        settings.selectable = {T::ts24, T::ts34, T::ts44, T::ts68, T::ts98, T::ts128};
        break;
    case comparisonTopicNum:
    case dictationTopicNum:
        settings.accuracy = false;
        break;
    default:
        break;
    }
    return settings;
}

// A rhythm topic's level editor: the panel on its one tab, set up as that
// topic's own editor sets it up. Every one of them hides the anacrusis.
class RhythmHostEditor : public TLevelEditor
{
public:
    // The settings member is declared before the panel, so it is ready when the constructor body
    // passes its values on.
    RhythmHostEditor(QWidget *parent, int topicNum)
        : TLevelEditor(parent), settings(hostSettings(topicNum)),
          panel(new TLevelEditorRhythm(this))
    {
        panel->setObjectName(QStringLiteral("levelEditorRhythm"));
        panel->setShowAccuracy(settings.accuracy);
        panel->setShowSyncopation(settings.syncopation);
        panel->setRestsVisible(settings.rests);
        addTab(panel, QStringLiteral("Rhythm"));
    }

    void retranslate() override {}
    // The order matters. The offered time signatures go into the level first, as the panel fills
    // its list from there, and the bar count is fixed before load() so that loading can force it
    // on the entries. The level's own list stays replaced afterwards.
    void loadLevel() override
    {
        // A static cast keeps a null pointer null, so the check below covers an editor without a
        // level. The cast relies on the topics creating PanelLevel objects, which initTestCase()
        // arranges.
        auto *edited = static_cast<PanelLevel *>(level());
        if (!edited)
            return;
        if (!settings.selectable.isEmpty())
            edited->rhythm.selectable = settings.selectable;
        panel->setShowAnacrusis(false);
        panel->setFixedNumBars(settings.fixedBars);
        panel->load(edited->rhythm);
    }
    void storeLevel() override
    {
        if (auto *edited = static_cast<PanelLevel *>(level()))
            panel->store(edited->rhythm);
    }

    // Public so that the round trip test can derive its expectation from the very settings this
    // host applied.
    const HostSettings settings;
    TLevelEditorRhythm *const panel;
};

// What a host stores of a part it loaded without a change by the teacher:
// the entries in the order of the offered time signatures, without those
// not offered, with the fixed bar count, and for the entry on show (the
// first) what hidden controls and the offered note values leave of it.
TLevelRhythm expectedAfterStore(const TLevelRhythm &read, const HostSettings &host)
{
    TLevelRhythm expected;
    expected.selectable = host.selectable.isEmpty() ? read.selectable : host.selectable;
    // Walking the offered list, not the entries, gives the stored order. Entries read as 4/4, 2/4
    // come out as 2/4, 4/4 when 2/4 is offered first, and an entry that is not offered is never
    // reached.
    for (const int timeSig : qAsConst(expected.selectable)) {
        const int index = read.indexOfTimeSig(timeSig);
        if (index < 0)
            continue;
        TLevelRhythmTimeSig entry = read.items.at(index);
        // Fixed bars apply to each kept entry, unlike the changes below, which concern the first
        // one alone.
        if (host.fixedBars > 0) {
            entry.barsMin = host.fixedBars;
            entry.barsMax = host.fixedBars;
        }
        // An empty result means this is the first kept entry, the one on show after loading. Only
        // its values pass through the controls, so a hidden syncopation or accuracy control resets
        // it here while later entries keep theirs.
        if (expected.items.isEmpty()) {
            entry.anacrusis = false;
            entry.syncopated = entry.syncopated && host.syncopation;
            if (!host.accuracy)
                entry.accuracy = 0;
            // With showIfMelodic, rests count as offered only if the entry is played melodically.
            // A percussive entry on show therefore loses its rests.
            const bool rests = host.rests == TLevelEditorRhythm::showRests
                || (host.rests == TLevelEditorRhythm::showIfMelodic && entry.playMelodic);
            QList<TDuration> offered;
            timeSigDurations(offered, entry.timeSig, rests, true, 2);
            // Filters the entry's own note values and keeps their order. Values outside the
            // offered set have no cell to be ticked in, so they do not come back.
            QList<TDuration> kept;
            for (const TDuration &value : qAsConst(entry.noteValues)) {
                if (offered.contains(value))
                    kept.append(value);
            }
            entry.noteValues = kept;
        }
        expected.items.append(entry);
    }
    return expected;
}

// Takes its list by value, so the caller's list keeps its order while the copy is sorted.
QList<TDuration> sorted(QList<TDuration> values)
{
    TDuration::sortByLength(values);
    return values;
}

// Sizes are compared first, because a failed QCOMPARE leaves this function and so keeps the loop
// from indexing past the shorter list. Note values are sorted on both sides since their order
// carries no meaning here; fragment lists must match in order too.
void compareParts(const TLevelRhythm &stored, const TLevelRhythm &expected)
{
    QCOMPARE(stored.items.size(), expected.items.size());
    for (int k = 0; k < stored.items.size(); ++k) {
        const TLevelRhythmTimeSig &got = stored.items.at(k);
        const TLevelRhythmTimeSig &want = expected.items.at(k);
        QCOMPARE(got.timeSig, want.timeSig);
        QCOMPARE(sorted(got.noteValues), sorted(want.noteValues));
        QCOMPARE(got.anacrusis, want.anacrusis);
        QCOMPARE(got.syncopated, want.syncopated);
        QCOMPARE(got.barsMin, want.barsMin);
        QCOMPARE(got.barsMax, want.barsMax);
        QCOMPARE(got.playPercussive, want.playPercussive);
        QCOMPARE(got.playMelodic, want.playMelodic);
        QCOMPARE(got.tempoMin, want.tempoMin);
        QCOMPARE(got.tempoMax, want.tempoMax);
        QCOMPARE(got.accuracy, want.accuracy);
        QCOMPARE(got.useSpecificFragments, want.useSpecificFragments);
        QCOMPARE(got.fragments, want.fragments);
        QCOMPARE(got.tupletFragments, want.tupletFragments);
    }
}

const TDuration quarter(4, 0, false);
const TDuration eighth(8, 0, false);
const TDuration sixteenth(16, 0, false);
const TDuration quarterRest(4, 0, true);

// A minimal entry: percussive only and one bar long. As it is not melodic, rests are not offered
// under showIfMelodic until a test ticks the melodic box.
TLevelRhythmTimeSig entryOf(T::Type timeSig, const QList<TDuration> &notes)
{
    TLevelRhythmTimeSig entry;
    entry.timeSig = timeSig;
    entry.noteValues = notes;
    entry.playPercussive = true;
    entry.playMelodic = false;
    entry.barsMin = 1;
    entry.barsMax = 1;
    return entry;
}

// A panel shown on its own, as the hosts show it.
struct ShownPanel
{
    // The configuration runs before load(), so settings such as the rest mode already apply when
    // the part is read. The part is copied, and tests store into and inspect that copy.
    explicit ShownPanel(const TLevelRhythm &part,
                        const std::function<void(TLevelEditorRhythm &)> &configure = {})
        : level(part)
    {
        if (configure)
            configure(panel);
        panel.show();
        panel.load(level);
    }

    // A missing child ends the run with its name in the message, so callers can use the result
    // without a null check.
    template <class W>
    W *child(const char *name) const
    {
        W *found = panel.findChild<W *>(QLatin1String(name));
        if (!found)
            qFatal("No child %s", name);
        return found;
    }
    TCheckBoxList *timesigs() const { return child<TCheckBoxList>("timesigs"); }
    // Scrolls first, because the item's rectangle is in viewport coordinates and a click outside
    // the visible area would miss it.
    void clickRow(int row) const
    {
        TCheckBoxList *list = timesigs();
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    // The named widget is a wrapper, so the click has to go to the check box inside. Half the
    // height from the left edge lands on the indicator, whereas the centre of a wide box could lie
    // beyond its text, where a click has no effect.
    void clickBox(const char *name) const
    {
        QCheckBox *box = child<TCheckBoxWrap>(name)->checkBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }
    void clickButton(const char *name) const
    {
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    }
    // A duration counts as offered when the grid has a cell for it and that cell can be ticked; a
    // cell that is present but not checkable does not count.
    bool offered(const TDuration &duration) const
    {
        const QTableWidgetItem *cell = child<TSelectDurations>("durations")->cellOf(duration);
        return cell && (cell->flags() & Qt::ItemIsUserCheckable);
    }

    // Declared before the panel, so it is destroyed after it. Loading works on this object itself
    // and may change it, as the fixed bar test shows.
    TLevelRhythm level;
    TLevelEditorRhythm panel;
};

// Clicks a row of the fragment dialog's table as the teacher does.
void clickFragmentRow(QTableWidget *table, int row)
{
    QTableWidgetItem *item = table->item(row, 0);
    table->scrollToItem(item);
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, table->visualItemRect(item).center());
}

// The fragment's number is kept as user data in the first column. The result is -1 when no row has
// it, which is not a row that clickFragmentRow() can use.
int rowOfFragment(const QTableWidget *table, int rhythmNum)
{
    for (int row = 0; row < table->rowCount(); ++row) {
        if (table->item(row, 0)->data(Qt::UserRole).toInt() == rhythmNum)
            return row;
    }
    return -1;
}

} // namespace

class TestLevelEditorRhythm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void storesWhatItLoads_data();
    void storesWhatItLoads();
    void pictureOnScreen();
    void emptyLevelShowsTheFirstRowDisabled();
    void uncheckingATimeSignatureDropsIt();
    void entriesOutsideTheListAreDropped();
    void onePlayBoxStaysChecked();
    void restsFollowMelodicPlaying_data();
    void restsFollowMelodicPlaying();
    void fixedBarsForceEveryEntry();
    void defaultTempos_data();
    void defaultTempos();
    void noMatchingFragmentsWarns();
    void fragmentChoiceMustGenerate();
    void tupletChoiceFilters();
    void rhythmTextsFollowTheSetting_data();
    void rhythmTextsFollowTheSetting();

private:

    // Opened along with the test object, so initTestCase() has only to check that this succeeded.
    SeedDatabase m_seed;
};

// Time signature data and catalogues are loaded before the factories are installed, so levels and
// panels made later find them in place. Each failure carries its own text into the report.
void TestLevelEditorRhythm::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    const QString catalogues = PanelLevel::loadCatalogues(m_seed.database());
    QVERIFY2(catalogues.isEmpty(), qPrintable(catalogues));
    for (const int topicNum : {dictationTopicNum, imitationTopicNum, metreTopicNum,
                               pulseTopicNum, comparisonTopicNum}) {
        SampleTopic &topic = topicOf(topicNum);
        topic.makeLevel = [] { return new PanelLevel; };
        // The number is captured by value because the factory is called long after this loop
        // variable has gone.
        topic.makeEditor = [topicNum](QWidget *parent) {
            return new RhythmHostEditor(parent, topicNum);
        };
    }
}

// The rows supply levelDefNum and topic. A filter that matched nothing would fail here rather than
// pass with no level tested.
void TestLevelEditorRhythm::storesWhatItLoads_data()
{
    QVERIFY(addSyllabusLevelRows(m_seed.database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (221, 222, 223, 243, 246)"))
            > 0);
}

// Loads and stores without touching a control. The outcome is not always equal to the input, since
// hidden controls and limited choices change the entry on show, so it is compared with
// expectedAfterStore().
void TestLevelEditorRhythm::storesWhatItLoads()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);

    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(seeded);
    TDrill *drill = seeded->drill.get();
    auto *level = static_cast<PanelLevel *>(drill->currentTopicLevel());
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    QVERIFY(!level->rhythm.items.isEmpty());
    // Must be copied before loading: the host replaces the offered list in this same level, and
    // fixed bar counts are written into its entries.
    const TLevelRhythm read = level->rhythm;

    std::unique_ptr<TLevelEditor> editor(topicOf(topic).createLevelEditor(nullptr));
    // A dynamic cast is used since RhythmHostEditor has no Q_OBJECT macro, which qobject_cast
    // would require.
    auto *host = dynamic_cast<RhythmHostEditor *>(editor.get());
    QVERIFY(host);
    editor->setTopic(drill);
    editor->loadLevel();
    editor->storeLevel();
    compareParts(level->rhythm, expectedAfterStore(read, host->settings));
}

// Looks at the dictation editor as a whole, then opens the fragment dialog from it and checks that
// this is fully visible as well.
void TestLevelEditorRhythm::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    const std::unique_ptr<TopicFixture> seeded = TopicFixture::onSeededLevel(dictationTopicNum, 0);
    QVERIFY(seeded);
    TDrill *drill = seeded->drill.get();
    QVERIFY(!drill->topicLevels.isEmpty());
    // Selects the first of the topic's levels, which is why the list was checked for being empty
    // just before.
    drill->currentLevel = 0;
    std::unique_ptr<TLevelEditor> editor(dictationTopic->createLevelEditor(nullptr));
    editor->setTopic(drill);
    editor->loadLevel();
    // The size of the tab in the rhythm topics' level edit forms.
    editor->resize(editor->sizeHint().expandedTo(hostTabSize));
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    auto *panel = editor->findChild<TLevelEditorRhythm *>();
    const WidgetPicture picture(editor.get(), QStringLiteral("leveleditorrhythm"));
    QList<const QWidget *> controls;
    for (const char *name : {"timesigs", "durations", "choose_tuplet_fragments",
                             "use_specific_fragments", "choose_fragments", "bars_min",
                             "bars_max", "tempo_min", "tempo_max", "btnTempoDefault",
                             "syncopation", "play_percussive", "play_melodic"}) {
        const QWidget *control = panel->findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(control, name);
        controls.append(control);
    }
    const QString cut = widgetNotShownWhole(controls);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Dictation sets accuracy to false and the host always hides the anacrusis. Asking for
    // isHidden() tests that the control itself was hidden, not merely that a parent is.
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("selectRhythmAccuracy"))->isHidden());
    QVERIFY(panel->findChild<QWidget *>(QStringLiteral("anacrusis"))->isHidden());
    // Every column of the note-value grid is in view.
    QVERIFY(!panel->findChild<TSelectDurations *>()->table()->horizontalScrollBar()->isVisible());

    // The specific fragments option is needed for the button clicked below. A click toggles it, so
    // it is sent only when the box is off.
    auto *specific = panel->findChild<QCheckBox *>(QStringLiteral("use_specific_fragments"));
    if (!specific->isChecked())
        QTest::mouseClick(specific, Qt::LeftButton, {}, QPoint(5, specific->height() / 2));
    const TMessageBoxRecorder boxes;
    // Starts with a failure text. If the dialog never opens, the handler does not run and the
    // check at the end reports exactly that.
    QString dialogCut = QStringLiteral("no dialog");
    int rows = 0;
    // Registered before the click, because the click does not return while the modal dialog is
    // open. For the same reason each way out of the handler has to finish the dialog.
    onNextModal<TLevelEditRhythmFragments>([&](TLevelEditRhythmFragments *dialog) {
        if (!QTest::qWaitForWindowExposed(dialog)) {
            dialogCut = QStringLiteral("dialog not exposed");
            dialog->done(QDialog::Rejected);
            return;
        }
        const WidgetPicture dialogPicture(dialog, QStringLiteral("leveleditrhythmfragments"));
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("fragments"));
        rows = table->rowCount();
        dialogCut = widgetNotShownWhole(
            {table, dialog->findChild<QWidget *>(QStringLiteral("windowCaption"))});
        dialog->done(QDialog::Rejected);
    });
    QTest::mouseClick(panel->findChild<QPushButton *>(QStringLiteral("choose_fragments")),
                      Qt::LeftButton);
    // A warning box here would mean that the panel found no fragments to offer for this level.
    QCOMPARE(boxes.count(), 0);
    QVERIFY2(dialogCut.isEmpty(), qPrintable(dialogCut));
    QVERIFY(rows > 0);
}

// Runs before each data row, so the American setting chosen by rhythmTextsFollowTheSetting() does
// not carry over into another row.
void TestLevelEditorRhythm::init()
{
    TProgramSettings::instance()->LANG_RHYTHM = 0;
}

// With no entries nothing is ticked, yet the first row is current and its settings are disabled.
void TestLevelEditorRhythm::emptyLevelShowsTheFirstRowDisabled()
{
    ShownPanel shown{TLevelRhythm()};
    QCOMPARE(shown.timesigs()->count(), shown.level.selectable.size());
    QCOMPARE(shown.timesigs()->item(3)->text(), QStringLiteral("2/4"));
    QVERIFY(shown.timesigs()->checkedValues().isEmpty());
    QCOMPARE(shown.timesigs()->currentRow(), 0);
    QVERIFY(!shown.child<QGroupBox>("box_master")->isEnabled());
    // An entry is slipped into the level behind the panel's back. Storing has to remove it, which
    // shows that the panel's ticks decide the result and old entries are not kept.
    shown.level.items.append(entryOf(T::ts44, {quarter}));
    shown.panel.store(shown.level);
    QVERIFY(shown.level.items.isEmpty());
}

// Follows one entry through selecting, unticking and ticking again. The tempo of 66 marks it, so
// that its return can be told from a newly made entry.
void TestLevelEditorRhythm::uncheckingATimeSignatureDropsIt()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts24, {quarter, eighth}), entryOf(T::ts34, {quarter})};
    part.items[1].tempoMin = 66;
    ShownPanel shown(part);
    auto *box = shown.child<QGroupBox>("box_master");
    const int row34 = shown.timesigs()->rowOfValue(T::ts34);
    QCOMPARE(shown.timesigs()->currentRow(), shown.timesigs()->rowOfValue(T::ts24));
    QVERIFY(box->isEnabled());

    // The first click on a row that is not current selects it and leaves its tick alone; the
    // second click, now on the current row, removes the tick and disables the settings.
    shown.clickRow(row34);
    QCOMPARE(shown.timesigs()->currentRow(), row34);
    QCOMPARE(shown.child<QSpinBox>("tempo_min")->value(), 66);
    QVERIFY(box->isEnabled());
    shown.clickRow(row34);
    QVERIFY(!shown.timesigs()->isRowChecked(row34));
    QVERIFY(!box->isEnabled());

    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.size(), 1);
    QCOMPARE(shown.level.items.at(0).timeSig, T::ts24);

    // Checked again, the entry comes back with what it held.
    shown.clickRow(row34);
    QVERIFY(box->isEnabled());
    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.size(), 2);
    QCOMPARE(shown.level.items.at(1).tempoMin, 66);
}

// The 4/4 entry comes first but is not offered, so the panel opens on 3/4, which is row 1 of the
// two, and the store leaves 4/4 out.
void TestLevelEditorRhythm::entriesOutsideTheListAreDropped()
{
    TLevelRhythm part;
    part.selectable = {T::ts24, T::ts34};
    part.items = {entryOf(T::ts44, {quarter}), entryOf(T::ts34, {quarter})};
    ShownPanel shown(part);
    QCOMPARE(shown.timesigs()->count(), 2);
    QCOMPARE(shown.timesigs()->currentRow(), 1);
    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.size(), 1);
    QCOMPARE(shown.level.items.at(0).timeSig, T::ts34);
}

// Unticking the last play box brings back percussive, whichever of the two was clicked.
void TestLevelEditorRhythm::onePlayBoxStaysChecked()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts44, {quarter})};
    ShownPanel shown(part);
    auto *percussive = shown.child<TCheckBoxWrap>("play_percussive");
    auto *melodic = shown.child<TCheckBoxWrap>("play_melodic");
    QVERIFY(percussive->isChecked() && !melodic->isChecked());

    // Percussive is the sole tick, so clicking it leaves it on. Once melodic is ticked too,
    // percussive can go off; unticking melodic after that switches percussive on again.
    shown.clickBox("play_percussive");
    QVERIFY(percussive->isChecked());
    shown.clickBox("play_melodic");
    shown.clickBox("play_percussive");
    QVERIFY(!percussive->isChecked() && melodic->isChecked());
    shown.clickBox("play_melodic");
    QVERIFY(percussive->isChecked() && !melodic->isChecked());

    shown.panel.store(shown.level);
    QVERIFY(shown.level.items.at(0).playPercussive);
    QVERIFY(!shown.level.items.at(0).playMelodic);
}

// The columns give the rest mode, whether melodic playing is allowed, and whether a quarter rest
// is offered before and after melodic is ticked. Only showIfMelodic with melodic allowed makes the
// two differ.
void TestLevelEditorRhythm::restsFollowMelodicPlaying_data()
{
    QTest::addColumn<int>("restsVisible");
    QTest::addColumn<bool>("melodicAllowed");
    QTest::addColumn<bool>("restsBefore");
    QTest::addColumn<bool>("restsWhenMelodic");

    QTest::newRow("if melodic") << int(TLevelEditorRhythm::showIfMelodic) << true << false << true;
    QTest::newRow("if melodic, not allowed")
        << int(TLevelEditorRhythm::showIfMelodic) << false << false << false;
    QTest::newRow("always") << int(TLevelEditorRhythm::showRests) << true << true << true;
    QTest::newRow("never") << int(TLevelEditorRhythm::hideRests) << true << false << false;
}

void TestLevelEditorRhythm::restsFollowMelodicPlaying()
{
    QFETCH(int, restsVisible);
    QFETCH(bool, melodicAllowed);
    QFETCH(bool, restsBefore);
    QFETCH(bool, restsWhenMelodic);

    TLevelRhythm part;
    part.items = {entryOf(T::ts44, {quarter, quarterRest})};
    // Both settings go in before the part is loaded, so the first check already sees their effect.
    ShownPanel shown(part, [&](TLevelEditorRhythm &panel) {
        panel.setRestsVisible(TLevelEditorRhythm::TRestsVisible(restsVisible));
        panel.setMelodicAllowed(melodicAllowed);
    });
    QCOMPARE(shown.child<QGroupBox>("box_play")->isEnabled(), melodicAllowed);
    QVERIFY(shown.offered(quarter));
    QCOMPARE(shown.offered(quarterRest), restsBefore);

    // Where melodic playing is not allowed, the group around the box is disabled and a click would
    // do nothing.
    if (melodicAllowed) {
        shown.clickBox("play_melodic");
        QCOMPARE(shown.offered(quarterRest), restsWhenMelodic);
        shown.clickBox("play_melodic");
        QCOMPARE(shown.offered(quarterRest), restsBefore);
    }

    // By now melodic is off again. In the first row the rest was offered for a moment only, so it
    // must be absent from the stored note values.
    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.at(0).noteValues.contains(quarterRest), restsBefore);
}

// Uses a panel that is never shown, as loading, signals and storing do not depend on visibility.
void TestLevelEditorRhythm::fixedBarsForceEveryEntry()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts24, {quarter}), entryOf(T::ts34, {quarter})};
    part.items[1].barsMin = 2;
    part.items[1].barsMax = 4;
    TLevelEditorRhythm panel;
    // Connected before the first load so that its signal is counted. The first entry has one bar
    // at most, hence the value 1.
    QSignalSpy barsMax(&panel, &TLevelEditorRhythm::numBarsMaxChanged);
    panel.load(part);
    QCOMPARE(barsMax.count(), 1);
    QCOMPARE(barsMax.at(0).at(0).toInt(), 1);
    // Fixing the count and loading again must give one further signal together, now with the value
    // 8.
    panel.setFixedNumBars(8);
    panel.load(part);
    QCOMPARE(barsMax.count(), 2);
    QCOMPARE(barsMax.at(1).at(0).toInt(), 8);
    // The loaded part itself is changed: its second entry had 2 to 4 bars and now has 8 to 8.
    for (const TLevelRhythmTimeSig &entry : qAsConst(part.items))
        QVERIFY(entry.barsMin == 8 && entry.barsMax == 8);
    auto *barsMaxBox = panel.findChild<QSpinBox *>(QStringLiteral("bars_max"));
    QVERIFY(!barsMaxBox->isEnabled());
    QCOMPARE(barsMaxBox->value(), 8);

    // Starts with a 4/4 entry that the panel does not hold. It has to be replaced by the two
    // loaded entries, both with 8 bars.
    TLevelRhythm stored;
    stored.items = {entryOf(T::ts44, {quarter})};
    panel.store(stored);
    QCOMPARE(stored.items.size(), 2);
    for (const TLevelRhythmTimeSig &entry : qAsConst(stored.items))
        QVERIFY(entry.barsMin == 8 && entry.barsMax == 8);
}

// The default follows from the time signature and the note values: in 4/4, sixteenths bring it
// down from 80 to 70, and 6/8 with quarters alone gives 53.
void TestLevelEditorRhythm::defaultTempos_data()
{
    QTest::addColumn<int>("timeSig");
    QTest::addColumn<QList<TDuration>>("notes");
    QTest::addColumn<int>("tempo");

    QTest::newRow("4/4 eighths") << int(T::ts44) << QList<TDuration>{quarter, eighth} << 80;
    QTest::newRow("4/4 sixteenths") << int(T::ts44) << QList<TDuration>{quarter, sixteenth} << 70;
    QTest::newRow("6/8 longer than eighths") << int(T::ts68) << QList<TDuration>{quarter} << 53;
}

void TestLevelEditorRhythm::defaultTempos()
{
    QFETCH(int, timeSig);
    QFETCH(QList<TDuration>, notes);
    QFETCH(int, tempo);

    TLevelRhythm part;
    part.items = {entryOf(T::Type(timeSig), notes)};
    // Starting from a range of 100 to 120 makes the button's effect visible, since no row expects
    // either number. Both ends are set to the same tempo.
    part.items[0].tempoMin = 100;
    part.items[0].tempoMax = 120;
    ShownPanel shown(part);
    shown.clickButton("btnTempoDefault");
    QCOMPARE(shown.child<QSpinBox>("tempo_min")->value(), tempo);
    QCOMPARE(shown.child<QSpinBox>("tempo_max")->value(), tempo);
    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.at(0).tempoMin, tempo);
    QCOMPARE(shown.level.items.at(0).tempoMax, tempo);
}

// An entry without note values matches no fragment, so the button gives a warning in place of the
// dialog.
void TestLevelEditorRhythm::noMatchingFragmentsWarns()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts44, {})};
    part.items[0].useSpecificFragments = true;
    // A choice made earlier, which the failed attempt must leave as it was.
    part.items[0].fragments = {1};
    ShownPanel shown(part);
    TMessageBoxRecorder boxes;
    shown.clickButton("choose_fragments");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Rhythm warning"));
    QCOMPARE(boxes.last().text,
             QStringLiteral("There are no matching fragments for these options."));
    QVERIFY(shown.panel.findChildren<TLevelEditRhythmFragments *>().isEmpty());
    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.at(0).fragments, QList<int>{1});
}

// Tries to leave the fragment dialog with no choice, with one that cannot fill a bar and with one
// that can. The first two attempts must each give a warning and keep the dialog open.
void TestLevelEditorRhythm::fragmentChoiceMustGenerate()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts34, {quarter, eighth, TDuration(2, 0, false)})};
    part.items[0].useSpecificFragments = true;
    ShownPanel shown(part);
    QVERIFY(!shown.child<QLabel>("numFragments")->isVisible());

    // A fragment of two beats cannot fill a bar of three alone; one of a
    // beat can.
    TRhythmGenerator candidates;
    // Sets up a generator from the same entry the panel edits, so its candidates can be looked up
    // by number in the dialog's table.
    shown.level.items.at(0).setupRhythm(candidates, true);
    candidates.selectFragments(false);
    // Stays at -1 until a candidate is found. In 3/4 a fragment of length 2 gives 2 and then 4
    // beats, never 3, while one of length 1 fits three times.
    int unfitting = -1;
    int fitting = -1;
    for (int k = 0; k < candidates.fragmentCount(); ++k) {
        const TRhythmCandidate *candidate = candidates.candidate(k);
        if (candidate->length == 2 && unfitting < 0)
            unfitting = candidate->fragment->rhythmNum;
        if (candidate->length == 1 && fitting < 0)
            fitting = candidate->fragment->rhythmNum;
    }
    QVERIFY(unfitting > 0 && fitting > 0);

    TMessageBoxRecorder boxes;
    QStringList warnings;
    bool stayedOpen = true;
    // The steps run inside the open dialog: close with nothing ticked, tick the unfitting fragment
    // and close, then untick it, tick the fitting one and close for good.
    onNextModal<TLevelEditRhythmFragments>([&](TLevelEditRhythmFragments *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("fragments"));
        dialog->close();
        // Both refusals are folded into one flag, which is checked after the click has returned.
        stayedOpen = stayedOpen && dialog->isVisible();
        clickFragmentRow(table, rowOfFragment(table, unfitting));
        dialog->close();
        stayedOpen = stayedOpen && dialog->isVisible();
        clickFragmentRow(table, rowOfFragment(table, unfitting));
        clickFragmentRow(table, rowOfFragment(table, fitting));
        dialog->close();
    });
    shown.clickButton("choose_fragments");
    QVERIFY(stayedOpen);
    // Two messages for three attempts show that the last close was accepted without a warning.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.boxes().at(0).text, QStringLiteral("You must select at least one fragment!"));
    QCOMPARE(boxes.boxes().at(1).text,
             QStringLiteral("Cannot generate a rhythm with these selections!"));
    QCOMPARE(shown.child<QLabel>("numFragments")->text(), QStringLiteral("1 fragment selected."));
    QVERIFY(shown.child<QLabel>("numFragments")->isVisible());
    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.at(0).fragments, QList<int>{fitting});
}

void TestLevelEditorRhythm::tupletChoiceFilters()
{
    // Compound time offers the duplets of the catalogue and no triplets.
    TLevelRhythm part;
    part.items = {entryOf(T::ts68, {quarter, eighth})};
    ShownPanel shown(part);

    // Filled in by the handler and checked after the dialog has closed. The -1 values cannot be
    // mistaken for a real row count.
    int rows = 0;
    int duplets = 0;
    int shownWithTriplets = -1;
    int shownWithDuplets = -1;
    onNextModal<TLevelEditRhythmFragments>([&](TLevelEditRhythmFragments *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("fragments"));
        // Filtering hides rows without removing them, so the visible ones have to be counted.
        auto shownRows = [table] {
            int count = 0;
            for (int row = 0; row < table->rowCount(); ++row)
                count += table->isRowHidden(row) ? 0 : 1;
            return count;
        };
        rows = table->rowCount();
        for (int row = 0; row < rows; ++row) {
            // The second user value in the first column holds the kind of tuplet.
            if (table->item(row, 0)->data(Qt::UserRole + 1).toInt()
                == TLevelEditRhythmFragments::duplets)
                ++duplets;
        }
        // Ticked before filtering, so that it can be hidden later while still chosen.
        clickFragmentRow(table, 0);
        const QPoint inBox(5, 5);
        // Turning the filter on shows triplets at first, without a choice between the two buttons.
        // As the table has none for 6/8, no row remains visible.
        QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("tupletFilter")),
                          Qt::LeftButton, {}, inBox);
        shownWithTriplets = shownRows();
        QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("dupletsOnly")),
                          Qt::LeftButton, {}, inBox);
        shownWithDuplets = shownRows();
        // Going back to triplets hides the ticked duplet again, and the dialog is closed in that
        // state.
        QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("tripletsOnly")),
                          Qt::LeftButton, {}, inBox);
        dialog->close();
    });
    shown.clickButton("choose_tuplet_fragments");
    // With more than one row, a single stored fragment shows that the tick was kept and not that
    // the whole table was taken.
    QVERIFY(rows > 1);
    QCOMPARE(duplets, rows);
    QCOMPARE(shownWithTriplets, 0);
    QCOMPARE(shownWithDuplets, rows);
    // The duplet ticked before the filter hid it is chosen all the same.
    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.at(0).tupletFragments.size(), 1);
    QVERIFY(shown.child<QLabel>("numTuplets")->isVisible());
    QCOMPARE(shown.child<QLabel>("numTuplets")->text(), QStringLiteral("1 tuplet selected."));
}

void TestLevelEditorRhythm::rhythmTextsFollowTheSetting_data()
{
    QTest::addColumn<int>("setting");
    QTest::addColumn<QString>("finest");

    QTest::newRow("American") << 1 << QStringLiteral("32nd note");
    QTest::newRow("British") << 0 << QStringLiteral("demi semi quaver");
}

void TestLevelEditorRhythm::rhythmTextsFollowTheSetting()
{
    QFETCH(int, setting);
    QFETCH(QString, finest);

    // Replaces the 0 set by init() before the panel is built, so its accuracy texts are made under
    // the setting being tested.
    TProgramSettings::instance()->LANG_RHYTHM = setting;
    TLevelRhythm part;
    part.items = {entryOf(T::ts44, {quarter})};
    ShownPanel shown(part);
    auto *accuracy = shown.child<QComboBox>("accuracy");
    // The first entry is the finest note value. The entry's accuracy was left at its default, so
    // the current index has to equal that default.
    QCOMPARE(accuracy->itemText(0), finest);
    QCOMPARE(accuracy->currentIndex(), TLevelRhythmTimeSig::defaultAccuracy);
}

KORVEL_TEST_MAIN(TestLevelEditorRhythm)
#include "tst_leveleditorrhythm.moc"
