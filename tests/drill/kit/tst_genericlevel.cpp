/*
 * Saves a level's answer controllers to a copy of the seed database and reads the row back as
 * text. The level number is added to the database first and then set on the level object, so the
 * query finds the written row by that number. A successful write must also leave the level no
 * longer dirty.
 */
#include "core/base/taskresult.h"
#include "drill/kit/genericlevel.h"
#include "support/databasescripts.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QTest>

namespace {

const QString controllerRowSql = QStringLiteral(
    "select DEFAULT_CONTROLLER, DISABLE_OTHER_ENTRY, PIANO_CONTROLLER, GUITAR_CONTROLLER, "
    "SOLFEGE_CONTROLLER, MIDI_IN_CONTROLLER from L_CONTROLLER where LEVEL_DEF_NUM = 1000001");

} // namespace

// The level of a library-question topic saving its answer controllers as
// its one detail row, on a copy of the seed.
class TestGenericLevel : public QObject
{
    Q_OBJECT

private slots:
    void savesItsControllerRow_data();
    void savesItsControllerRow();
};

void TestGenericLevel::savesItsControllerRow_data()
{
    QTest::addColumn<bool>("withGuitar");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("never set") << false << QStringList{"-1|0|0|0|0|0"};
    // Turning the guitar on in an empty set also makes it the default: the first column holds its
    // id, 1, and the fourth, GUITAR_CONTROLLER, its own flag.
    QTest::newRow("guitar") << true << QStringList{"1|0|0|1|0|0"};
}

void TestGenericLevel::savesItsControllerRow()
{
    QFETCH(bool, withGuitar);
    QFETCH(QStringList, rows);
    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    QCOMPARE(seed.addLevel(1000001), QString());
    TGenericLevel level;
    level.levelDefNum = 1000001;
    if (withGuitar)
        level.controllers.setController(TLevelControllers::Guitar, true);
    level.detailsModified = true;
    TTaskResult result;
    QVERIFY2(level.write(result, seed.database(), QString()), qPrintable(result.fullText()));
    QVERIFY(!level.isDirty());
    QCOMPARE(queryRows(seed.database(), controllerRowSql), rows);
}

KORVEL_TEST_GUILESS_MAIN(TestGenericLevel)
#include "tst_genericlevel.moc"
