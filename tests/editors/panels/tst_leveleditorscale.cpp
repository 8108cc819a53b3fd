/*
 * Drives TLevelEditorScale both on its own and inside a host editor registered for topics 204 to
 * 207. The setup step opens the seed database, loads the catalogues and gives the four topics
 * their level and editor factories, which the syllabus round trip needs because it creates its
 * editor through the topic. Scales travel from a level's list into the panel by load and back by
 * store, and the tests compare catalogue numbers before and after. The catalogue instance is
 * shared by the tests, so one that alters an entry has to put it back.
 */
#include "editors/leveleditor.h"
#include "editors/panels/leveleditorscale.h"
#include "support/panelhosteditor.h"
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
#include "theory/catalogues/scalelist.h"
#include "widgets/listwidget.h"

#include <QDialog>
#include <QLabel>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace {

// The scale topics, whose editors place the panel.
TTestGlobal<SampleTopic> scaleRecognition(__FILE__, 204, "V_SCA");
TTestGlobal<SampleTopic> scaleSinging(__FILE__, 205, "V_SCASIN");
TTestGlobal<SampleTopic> jazzScaleRecognition(__FILE__, 206, "V_JAZSCA");
TTestGlobal<SampleTopic> jazzScaleSinging(__FILE__, 207, "V_JAZSCASIN");

// A scale topic's level editor reduced to the panel on its one tab.
using ScaleHostEditor = PanelHostEditor<TLevelEditorScale>;

// Both lambdas work on the same level.scale.scales, so a store overwrites what the load read.
// Called with a null parent, the result has to be deleted by the caller.
ScaleHostEditor *scaleEditor(QWidget *parent)
{
    return new ScaleHostEditor(
        parent, QStringLiteral("Scales"),
        [](TLevelEditorScale &panel, PanelLevel &level) { panel.load(level.scale.scales); },
        [](TLevelEditorScale &panel, PanelLevel &level) { panel.store(level.scale.scales); });
}

// Gives null for a number outside the four topics. The setup loop dereferences the result
// unchecked, so its range must stay within 204 to 207.
SampleTopic *scaleTopic(int number)
{
    for (SampleTopic *topic :
         {&*scaleRecognition, &*scaleSinging, &*jazzScaleRecognition, &*jazzScaleSinging})
        if (topic->topicNum == number)
            return topic;
    return nullptr;
}

// Numbers ordered as the panel's lists order their rows: by shown name.
QList<int> inNameOrder(const QList<int> &numbers)
{
    QList<int> sorted = numbers;
    // Each number must be in the catalogue, because findScale's result is dereferenced unchecked.
    // Scales with equal shown names keep the order they came in, and the comparison follows the
    // current locale.
    std::stable_sort(sorted.begin(), sorted.end(), [](int left, int right) {
        return TScaleList::instance()->findScale(left)->displayName().localeAwareCompare(
                   TScaleList::instance()->findScale(right)->displayName())
            < 0;
    });
    return sorted;
}

QStringList texts(const TListWidget *list)
{
    QStringList shown;
    for (int row = 0; row < list->count(); ++row)
        shown << list->item(row)->text();
    return shown;
}

} // namespace

// The scale panel over the seed's scale catalogue: every scale offered
// under its shown name, and every scale level of the default syllabus
// loaded and stored back through a scale topic's editor, the scales then
// in the order of their names.
class TestLevelEditorScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void offersTheWholeCatalogue();
    void storesTheSyllabusLevelsBack_data();
    void storesTheSyllabusLevelsBack();
    void emptyLevelLeavesEveryScaleAvailable();
    void storeDropsUnknownScalesAndFollowsNames();
    void pictureOnScreen();

private:
    // The topic's drill holding every default-syllabus level of the topic,
    // read as a practice reads them, at the level given.

    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelEditorScale::initTestCase()
{
    // Kept in a member because later tests query the same database after this function returns.
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    const QString error = PanelLevel::loadCatalogues(m_seed->database());
    QVERIFY2(error.isEmpty(), qPrintable(error));
    for (int topic = 204; topic <= 207; ++topic) {
        scaleTopic(topic)->makeLevel = [] { return new PanelLevel; };
        scaleTopic(topic)->makeEditor = [](QWidget *parent) { return scaleEditor(parent); };
    }
}

void TestLevelEditorScale::offersTheWholeCatalogue()
{
    // A scale the school renamed is offered under its own name.
    TScale *renamed = TScaleList::instance()->findScale(1);
    QVERIFY(renamed);
    // The entry belongs to the shared catalogue, so its name is saved here and restored as soon as
    // the panel is built. No check stands between the change and the restore, since a failing one
    // would return early and leave the new name for later tests.
    const QString userName = renamed->userName;
    renamed->userName = QStringLiteral("Do mode");
    TLevelEditorScale panel;
    renamed->userName = userName;

    QStringList names;
    for (const TScale *scale : *TScaleList::instance())
        names << (scale->SCALE_NUM == 1 ? QStringLiteral("Do mode") : scale->displayName());
    QStringList shown = texts(panel.availableList());
    // Sorting both sides compares the contents only; the row order is covered by the tests that
    // store.
    names.sort();
    shown.sort();
    QCOMPARE(shown, names);
    QCOMPARE(panel.includedList()->count(), 0);
    QCOMPARE(panel.availableList()->currentRow(), 0);
    QCOMPARE(panel.availableTitle(), QStringLiteral("Available Scales"));
    QCOMPARE(panel.selectedTitle(), QStringLiteral("Included Scales"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("includedLabel"))->text(),
             QStringLiteral("  Included Scales  "));
    // QCOMPARE compares C strings by content, not by address. Without its own Q_OBJECT the panel
    // would report its base class here.
    QCOMPARE(TLevelEditorScale::staticMetaObject.className(), "TLevelEditorScale");
}

void TestLevelEditorScale::storesTheSyllabusLevelsBack_data()
{
    // A filter that matches no level fails here instead of leaving the round trip with nothing to
    // check.
    QVERIFY(addSyllabusLevelRows(m_seed->database(), kDefaultSyllabus,
                                 QStringLiteral("TOPIC_NUM in (204, 205, 206, 207)"))
            > 0);
}

void TestLevelEditorScale::storesTheSyllabusLevelsBack()
{
    QFETCH(int, levelDefNum);
    QFETCH(int, topic);

    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(topic, levelDefNum);
    QVERIFY(fixture);
    // The null parent leaves ownership to this pointer. It is declared after the fixture, so the
    // editor is destroyed while the drill it was given still exists.
    std::unique_ptr<TLevelEditor> editor(fixture->topic->createLevelEditor(nullptr));
    QVERIFY(editor);
    editor->setTopic(fixture->drill.get());
    auto *level = dynamic_cast<PanelLevel *>(editor->level());
    QVERIFY(level);
    QCOMPARE(level->levelDefNum, levelDefNum);
    // Taken before storeLevel, which rewrites this same list.
    const QList<int> read = level->scale.scales.scaleNumbers();
    QVERIFY(!read.isEmpty());

    editor->loadLevel();
    // The static cast relies on the factory set in initTestCase, which returns a ScaleHostEditor
    // for these topics.
    auto *panel = static_cast<ScaleHostEditor *>(editor.get())->panel;
    QCOMPARE(panel->includedList()->count(), read.count());
    // An included scale leaves the available list, so the two counts add up to the catalogue: with
    // 2 included, the other list is 2 short of it.
    QCOMPARE(panel->availableList()->count() + read.count(), TScaleList::instance()->count());
    editor->storeLevel();
    QCOMPARE(level->scale.scales.scaleNumbers(), inNameOrder(read));
    QVERIFY(!level->scale.scales.owns());
    // Compares pointers: the stored entries must be the catalogue's own objects, not copies with
    // equal numbers.
    for (const TScale *scale : level->scale.scales)
        QCOMPARE(scale, TScaleList::instance()->findScale(scale->SCALE_NUM));
}

void TestLevelEditorScale::emptyLevelLeavesEveryScaleAvailable()
{
    TLevelEditorScale panel;
    TScaleList scales(false);
    scales.assignByNumbers({1, 2});
    panel.load(scales);
    QCOMPARE(panel.includedList()->count(), 2);

    // The second load must replace the first, so the two scales included above return to the
    // available list.
    scales.clear();
    panel.load(scales);
    QCOMPARE(panel.includedList()->count(), 0);
    QCOMPARE(panel.availableList()->count(), TScaleList::instance()->count());
    QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("btnExclude"))->isEnabled());
    // Filled with one scale before the store, so that an empty list afterwards proves that store
    // clears what it is given.
    scales.assignByNumbers({3});
    panel.store(scales);
    QVERIFY(scales.isEmpty());
}

void TestLevelEditorScale::storeDropsUnknownScalesAndFollowsNames()
{
    const QList<int> byName = inNameOrder(TScaleList::instance()->scaleNumbers());
    // Three scales are the fewest that make first, middle and last distinct: with 3, the indexes
    // are 0, 1 and 2.
    QVERIFY(byName.count() >= 3);
    const int first = byName.first();
    const int middle = byName.at(byName.count() / 2);
    const int last = byName.last();
    // A scale deleted from the catalogue since the level was saved.
    TScale gone;
    gone.SCALE_NUM = 999999;
    gone.name = QStringLiteral("Gone scale");

    // The list and the panel are declared after the scale whose address they receive, so that
    // scale outlives both.
    TScaleList scales(false);
    scales.assignByNumbers({last, middle});
    scales.append(&gone);
    scales.append(TScaleList::instance()->findScale(first));
    TLevelEditorScale panel;
    panel.load(scales);
    // Four scales went in, and the one with number 999999 has no row, so it is already dropped at
    // load.
    QCOMPARE(panel.includedList()->count(), 3);
    QCOMPARE(panel.includedList()->currentRow(), 0);
    panel.store(scales);
    QCOMPARE(scales.scaleNumbers(), (QList<int>{first, middle, last}));
}

void TestLevelEditorScale::pictureOnScreen()
{
    // A named object, so that it lasts until the function ends; a temporary would be gone before
    // the dialog is shown.
    const StyleSheetInForce styleSheet;
    const QList<QPair<int, int>> levels =
        syllabusLevels(m_seed->database(), kDefaultSyllabus, QStringLiteral("TOPIC_NUM = 204"));
    QVERIFY(!levels.isEmpty());
    const std::unique_ptr<TopicFixture> fixture = TopicFixture::onSeededLevel(204, levels.last().first);
    QVERIFY(fixture);
    // The editor laid out in a dialog, as the level forms host editors.
    QDialog dialog;
    // The dialog is the parent and deletes the editor, so a plain pointer is enough here.
    auto *editor = scaleEditor(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(editor);
    editor->setTopic(fixture->drill.get());
    editor->loadLevel();
    // The list widgets ask for no size of their own: the host gives it, as
    // the level forms do.
    dialog.resize(640, 400);
    dialog.show();
    // The measurements below need the final layout, which is settled only once the window is on
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const WidgetPicture picture(&dialog, QStringLiteral("leveleditorscale"));
    QList<const QWidget *> shown{editor->panel};
    for (const char *name :
         {"availableLabel", "includedLabel", "availableList", "includedList", "btnInclude",
          "btnExclude"})
        shown << editor->panel->findChild<QWidget *>(QLatin1String(name));
    const QString cut = widgetNotShownWhole(shown);
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    // Every scale name reads whole in its list.
    QVERIFY(editor->panel->includedList()->count() > 0);
    const TLevelEditorScale *panel = editor->panel;
    for (const TListWidget *list : {panel->availableList(), panel->includedList()}) {
        for (int row = 0; row < list->count(); ++row) {
            const QString text = list->item(row)->text();
            // The row may be as wide as the viewport, but its text must be narrower: in a viewport
            // of 200 pixels a text of 200 fails.
            QVERIFY2(list->visualItemRect(list->item(row)).width() <= list->viewport()->width()
                         && list->fontMetrics().horizontalAdvance(text)
                                < list->viewport()->width(),
                     qPrintable(text));
        }
    }
}

KORVEL_TEST_MAIN(TestLevelEditorScale)
#include "tst_leveleditorscale.moc"
