/*
 * Checks how a screen size is turned into a device kind, name and scale, and when a change is
 * signalled. The tests share one TSkinning instance, and QtTest runs them in the order they are
 * declared, so each starts with what the one before left.
 */
#include "core/skinning.h"
#include "support/testregistry.h"

#include <QSignalSpy>
#include <QTest>

class TestSkinning : public QObject
{
    Q_OBJECT

private slots:
    void desktopDefaults();
    void kindFromScreenSize_data();
    void kindFromScreenSize();
    void changesAreSignalledOnce();
};

// Must run first: the desktop program never sets a size.
void TestSkinning::desktopDefaults()
{
    const TSkinning *skinning = TSkinning::instance();
    QCOMPARE(skinning->deviceKind(), 0);
    QCOMPARE(skinning->deviceKindName(), QStringLiteral("iphone"));
    QCOMPARE(skinning->deviceScale(), 0.5);
    QVERIFY(skinning->skinName().isEmpty());
}

// The longer side decides: 600 by 950 counts as 950 and gives kind 2, and 2000 by 10 gives kind 4.
// The rows sit on both sides of the limits at 950 and 2000.
void TestSkinning::kindFromScreenSize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");

    QTest::newRow("949 wide") << QSize(949, 600) << 1 << "iphone" << 0.5;
    QTest::newRow("950 high") << QSize(600, 950) << 2 << "iphoner" << 1.0;
    QTest::newRow("1999 square") << QSize(1999, 1999) << 2 << "iphoner" << 1.0;
    QTest::newRow("2000 wide") << QSize(2000, 10) << 4 << "ipadr" << 2.0;
}

void TestSkinning::kindFromScreenSize()
{
    QFETCH(QSize, size);
    QFETCH(int, kind);
    QFETCH(QString, name);
    QFETCH(double, scale);

    TSkinning *skinning = TSkinning::instance();
    skinning->setScreenSize(size);
    QCOMPARE(skinning->deviceKind(), kind);
    QCOMPARE(skinning->deviceKindName(), name);
    QCOMPARE(skinning->deviceScale(), scale);
}

void TestSkinning::changesAreSignalledOnce()
{
    TSkinning *skinning = TSkinning::instance();
    // Sets a known small size before the spy starts, so the next call is a real change and this
    // one is not counted.
    skinning->setScreenSize(QSize(500, 500));
    QSignalSpy changes(skinning, &TSkinning::skinChanged);

    skinning->setScreenSize(QSize(1200, 800));
    skinning->setScreenSize(QSize(1200, 800));
    QCOMPARE(changes.count(), 1);
    // 1500 is in the same range as 1200, so the kind stays and no signal follows.
    skinning->setScreenSize(QSize(1500, 900));
    QCOMPARE(changes.count(), 1);

    skinning->setSkinName(QStringLiteral("dark"));
    skinning->setSkinName(QStringLiteral("dark"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(skinning->skinName(), QStringLiteral("dark"));
}

KORVEL_TEST_GUILESS_MAIN(TestSkinning)
#include "tst_skinning.moc"
