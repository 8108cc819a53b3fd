#include "core/skinning.h"

#include <QtTest>

class TestSkinning : public QObject
{
    Q_OBJECT

private slots:
    void desktopDefaults();
    void kindFromTheScreenSize_data();
    void kindFromTheScreenSize();
    void changesAreSignalledOnce();
};

void TestSkinning::desktopDefaults()
{
    TSkinning *skinning = TSkinning::instance();
    QCOMPARE(TSkinning::instance(), skinning);
    QCOMPARE(skinning->deviceKind(), 0);
    QCOMPARE(skinning->deviceKindName(), QStringLiteral("iphone"));
    QCOMPARE(skinning->deviceScale(), 0.5);
    QCOMPARE(skinning->skinName(), QString());
}

void TestSkinning::kindFromTheScreenSize_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("scale");
    QTest::newRow("949 x 600") << QSize(949, 600) << 1 << QStringLiteral("iphone") << 0.5;
    QTest::newRow("600 x 950") << QSize(600, 950) << 2 << QStringLiteral("iphoner") << 1.0;
    QTest::newRow("1999 x 1999") << QSize(1999, 1999) << 2 << QStringLiteral("iphoner") << 1.0;
    QTest::newRow("2000 x 10") << QSize(2000, 10) << 4 << QStringLiteral("ipadr") << 2.0;
}

void TestSkinning::kindFromTheScreenSize()
{
    QFETCH(QSize, screen);
    TSkinning::instance()->setScreenSize(screen);
    QTEST(TSkinning::instance()->deviceKind(), "kind");
    QTEST(TSkinning::instance()->deviceKindName(), "name");
    QTEST(TSkinning::instance()->deviceScale(), "scale");
}

void TestSkinning::changesAreSignalledOnce()
{
    TSkinning *skinning = TSkinning::instance();
    skinning->setScreenSize(QSize(800, 600));
    QSignalSpy changes(skinning, &TSkinning::skinChanged);
    skinning->setScreenSize(QSize(1200, 800));
    skinning->setScreenSize(QSize(1200, 800));
    QCOMPARE(changes.count(), 1);
    skinning->setScreenSize(QSize(1000, 900));
    QCOMPARE(changes.count(), 1);
    skinning->setSkinName(QStringLiteral("dravenix"));
    skinning->setSkinName(QStringLiteral("dravenix"));
    QCOMPARE(changes.count(), 2);
    QCOMPARE(skinning->skinName(), QStringLiteral("dravenix"));
}

QTEST_GUILESS_MAIN(TestSkinning)
#include "tst_skinning.moc"
