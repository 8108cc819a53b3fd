#include "core/base/taskresult.h"
#include "data/topics/drill.h"
#include "editors/leveleditor.h"
#include "editors/panels/leveleditorscale.h"
#include "support/sampletopic.h"
#include "support/seeddatabase.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/syllabuslevelrows.h"
#include "support/testglobal.h"
#include "support/testregistry.h"
#include "support/widgetpicture.h"
#include "theory/catalogues/scalelist.h"
#include "widgets/listwidget.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <memory>

namespace {

// Numbers ordered as the panel's lists order their rows: by shown name.
QList<int> inNameOrder(const QList<int> &numbers)
{
    QList<int> sorted = numbers;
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
    void emptyLevelLeavesEveryScaleAvailable();
    void storeDropsUnknownScalesAndFollowsNames();

private:
    std::unique_ptr<SeedDatabase> m_seed;
};

void TestLevelEditorScale::initTestCase()
{
    m_seed = std::make_unique<SeedDatabase>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TTaskResult result;
    QVERIFY2(TScaleList::instance()->load(result, m_seed->database()), qPrintable(result.fullText()));
}


void TestLevelEditorScale::offersTheWholeCatalogue()
{
    // A scale the school renamed is offered under its own name.
    TScale *renamed = TScaleList::instance()->findScale(1);
    QVERIFY(renamed);
    const QString userName = renamed->userName;
    renamed->userName = QStringLiteral("Do mode");
    TLevelEditorScale panel;
    renamed->userName = userName;

    QStringList names;
    for (const TScale *scale : *TScaleList::instance())
        names << (scale->SCALE_NUM == 1 ? QStringLiteral("Do mode") : scale->displayName());
    QStringList shown = texts(panel.availableList());
    names.sort();
    shown.sort();
    QCOMPARE(shown, names);
    QCOMPARE(panel.includedList()->count(), 0);
    QCOMPARE(panel.availableList()->currentRow(), 0);
    QCOMPARE(panel.availableTitle(), QStringLiteral("Available Scales"));
    QCOMPARE(panel.selectedTitle(), QStringLiteral("Included Scales"));
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("includedLabel"))->text(),
             QStringLiteral("  Included Scales  "));
    QCOMPARE(TLevelEditorScale::staticMetaObject.className(), "TLevelEditorScale");
}



void TestLevelEditorScale::emptyLevelLeavesEveryScaleAvailable()
{
    TLevelEditorScale panel;
    TScaleList scales(false);
    TScaleList::instance()->scalesByNumbers(scales, {1, 2});
    panel.load(scales);
    QCOMPARE(panel.includedList()->count(), 2);

    scales.clear();
    panel.load(scales);
    QCOMPARE(panel.includedList()->count(), 0);
    QCOMPARE(panel.availableList()->count(), TScaleList::instance()->count());
    QVERIFY(!panel.findChild<QToolButton *>(QStringLiteral("btnExclude"))->isEnabled());
    TScaleList::instance()->scalesByNumbers(scales, {3});
    panel.store(scales);
    QVERIFY(scales.isEmpty());
}

void TestLevelEditorScale::storeDropsUnknownScalesAndFollowsNames()
{
    const QList<int> byName = inNameOrder(TScaleList::instance()->scaleNumbers());
    QVERIFY(byName.count() >= 3);
    const int first = byName.first();
    const int middle = byName.at(byName.count() / 2);
    const int last = byName.last();
    // A scale deleted from the catalogue since the level was saved.
    TScale gone;
    gone.SCALE_NUM = 999999;
    gone.name = QStringLiteral("Gone scale");

    TScaleList scales(false);
    TScaleList::instance()->scalesByNumbers(scales, {last, middle});
    scales.append(&gone);
    scales.append(TScaleList::instance()->findScale(first));
    TLevelEditorScale panel;
    panel.load(scales);
    QCOMPARE(panel.includedList()->count(), 3);
    QCOMPARE(panel.includedList()->currentRow(), 0);
    panel.store(scales);
    QCOMPARE(scales.scaleNumbers(), (QList<int>{first, middle, last}));
}


KORVEL_TEST_MAIN(TestLevelEditorScale)
#include "tst_leveleditorscale.moc"
