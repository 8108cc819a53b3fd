#include "core/base/taskresult.h"
#include "data/levels/levelrhythm.h"
#include "data/settings/programsettings.h"
#include "editors/panels/leveleditorrhythm.h"
#include "editors/selectors/selectdurations.h"
#include "student/leveleditrhythmfragments.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/generators/rhythm/rhythmfragment.h"
#include "theory/generators/rhythm/rhythmfragmentloader.h"
#include "theory/generators/rhythm/rhythmgenerator.h"
#include "theory/timesigdata.h"
#include "widgets/checkboxlist.h"
#include "widgets/checkboxwrap.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

#include <functional>

Q_DECLARE_METATYPE(TDuration)

namespace {

using T = TTimeSigClass;

const TDuration quarter(4, 0, false);
const TDuration eighth(8, 0, false);
const TDuration sixteenth(16, 0, false);
const TDuration quarterRest(4, 0, true);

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
    explicit ShownPanel(const TLevelRhythm &part,
                        const std::function<void(TLevelEditorRhythm &)> &configure = {})
        : level(part)
    {
        if (configure)
            configure(panel);
        panel.show();
        panel.load(level);
    }

    template <class W>
    W *child(const char *name) const
    {
        W *found = panel.findChild<W *>(QLatin1String(name));
        if (!found)
            qFatal("No child %s", name);
        return found;
    }
    TCheckBoxList *timesigs() const { return child<TCheckBoxList>("timesigs"); }
    void clickRow(int row) const
    {
        TCheckBoxList *list = timesigs();
        QListWidgetItem *item = list->item(row);
        list->scrollToItem(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    void clickBox(const char *name) const
    {
        QCheckBox *box = child<TCheckBoxWrap>(name)->checkBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
    }
    void clickButton(const char *name) const
    {
        QTest::mouseClick(child<QPushButton>(name), Qt::LeftButton);
    }
    bool offered(const TDuration &duration) const
    {
        const QTableWidgetItem *cell = child<TSelectDurations>("durations")->cellOf(duration);
        return cell && (cell->flags() & Qt::ItemIsUserCheckable);
    }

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
    SeedDatabase m_seed;
};

void TestLevelEditorRhythm::initTestCase()
{
    QVERIFY2(m_seed.isValid(), qPrintable(m_seed.errorText()));
    TTaskResult result;
    QVERIFY2(TTimeSigData::load(result, m_seed.database()), qPrintable(result.fullText()));
    QVERIFY2(loadRhythmFragments(rhythmFragments(), result, m_seed.database()),
             qPrintable(result.fullText()));
}

void TestLevelEditorRhythm::init()
{
    TProgramSettings::instance()->LANG_RHYTHM = 0;
}

void TestLevelEditorRhythm::emptyLevelShowsTheFirstRowDisabled()
{
    ShownPanel shown{TLevelRhythm()};
    QCOMPARE(shown.timesigs()->count(), shown.level.selectable.size());
    QCOMPARE(shown.timesigs()->item(3)->text(), QStringLiteral("2/4"));
    QVERIFY(shown.timesigs()->checkedValues().isEmpty());
    QCOMPARE(shown.timesigs()->currentRow(), 0);
    QVERIFY(!shown.child<QGroupBox>("box_master")->isEnabled());
    shown.level.items.append(entryOf(T::ts44, {quarter}));
    shown.panel.store(shown.level);
    QVERIFY(shown.level.items.isEmpty());
}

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

void TestLevelEditorRhythm::onePlayBoxStaysChecked()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts44, {quarter})};
    ShownPanel shown(part);
    auto *percussive = shown.child<TCheckBoxWrap>("play_percussive");
    auto *melodic = shown.child<TCheckBoxWrap>("play_melodic");
    QVERIFY(percussive->isChecked() && !melodic->isChecked());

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
    ShownPanel shown(part, [&](TLevelEditorRhythm &panel) {
        panel.setRestsVisible(TLevelEditorRhythm::TRestsVisible(restsVisible));
        panel.setMelodicAllowed(melodicAllowed);
    });
    QCOMPARE(shown.child<QGroupBox>("box_play")->isEnabled(), melodicAllowed);
    QVERIFY(shown.offered(quarter));
    QCOMPARE(shown.offered(quarterRest), restsBefore);

    if (melodicAllowed) {
        shown.clickBox("play_melodic");
        QCOMPARE(shown.offered(quarterRest), restsWhenMelodic);
        shown.clickBox("play_melodic");
        QCOMPARE(shown.offered(quarterRest), restsBefore);
    }

    shown.panel.store(shown.level);
    QCOMPARE(shown.level.items.at(0).noteValues.contains(quarterRest), restsBefore);
}

void TestLevelEditorRhythm::fixedBarsForceEveryEntry()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts24, {quarter}), entryOf(T::ts34, {quarter})};
    part.items[1].barsMin = 2;
    part.items[1].barsMax = 4;
    TLevelEditorRhythm panel;
    QSignalSpy barsMax(&panel, &TLevelEditorRhythm::numBarsMaxChanged);
    panel.load(part);
    QCOMPARE(barsMax.count(), 1);
    QCOMPARE(barsMax.at(0).at(0).toInt(), 1);
    panel.setFixedNumBars(8);
    panel.load(part);
    QCOMPARE(barsMax.count(), 2);
    QCOMPARE(barsMax.at(1).at(0).toInt(), 8);
    for (const TLevelRhythmTimeSig &entry : qAsConst(part.items))
        QVERIFY(entry.barsMin == 8 && entry.barsMax == 8);
    auto *barsMaxBox = panel.findChild<QSpinBox *>(QStringLiteral("bars_max"));
    QVERIFY(!barsMaxBox->isEnabled());
    QCOMPARE(barsMaxBox->value(), 8);

    TLevelRhythm stored;
    stored.items = {entryOf(T::ts44, {quarter})};
    panel.store(stored);
    QCOMPARE(stored.items.size(), 2);
    for (const TLevelRhythmTimeSig &entry : qAsConst(stored.items))
        QVERIFY(entry.barsMin == 8 && entry.barsMax == 8);
}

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

void TestLevelEditorRhythm::noMatchingFragmentsWarns()
{
    TLevelRhythm part;
    part.items = {entryOf(T::ts44, {})};
    part.items[0].useSpecificFragments = true;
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
    shown.level.items.at(0).setupRhythm(candidates, true);
    candidates.selectFragments(false);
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
    onNextModal<TLevelEditRhythmFragments>([&](TLevelEditRhythmFragments *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("fragments"));
        dialog->close();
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

    int rows = 0;
    int duplets = 0;
    int shownWithTriplets = -1;
    int shownWithDuplets = -1;
    onNextModal<TLevelEditRhythmFragments>([&](TLevelEditRhythmFragments *dialog) {
        auto *table = dialog->findChild<QTableWidget *>(QStringLiteral("fragments"));
        auto shownRows = [table] {
            int count = 0;
            for (int row = 0; row < table->rowCount(); ++row)
                count += table->isRowHidden(row) ? 0 : 1;
            return count;
        };
        rows = table->rowCount();
        for (int row = 0; row < rows; ++row) {
            if (table->item(row, 0)->data(Qt::UserRole + 1).toInt()
                == TLevelEditRhythmFragments::duplets)
                ++duplets;
        }
        clickFragmentRow(table, 0);
        const QPoint inBox(5, 5);
        QTest::mouseClick(dialog->findChild<QCheckBox *>(QStringLiteral("tupletFilter")),
                          Qt::LeftButton, {}, inBox);
        shownWithTriplets = shownRows();
        QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("dupletsOnly")),
                          Qt::LeftButton, {}, inBox);
        shownWithDuplets = shownRows();
        QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("tripletsOnly")),
                          Qt::LeftButton, {}, inBox);
        dialog->close();
    });
    shown.clickButton("choose_tuplet_fragments");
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

    TProgramSettings::instance()->LANG_RHYTHM = setting;
    TLevelRhythm part;
    part.items = {entryOf(T::ts44, {quarter})};
    ShownPanel shown(part);
    auto *accuracy = shown.child<QComboBox>("accuracy");
    QCOMPARE(accuracy->itemText(0), finest);
    QCOMPARE(accuracy->currentIndex(), TLevelRhythmTimeSig::defaultAccuracy);
}

KORVEL_TEST_MAIN(TestLevelEditorRhythm)
#include "tst_leveleditorrhythm.moc"
