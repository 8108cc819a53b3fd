#include "app/frmabout.h"
#include "app/programstartup.h"
#include "core/base/programversion.h"
#include "data/content/contentoptionlist.h"
#include "data/settings/programsettings.h"
#include "support/testregistry.h"

#include <QLabel>
#include <QTest>

// The About box without a database, outside and inside cloud mode.
class TestFrmAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void showsVersionsWithoutADatabase();
    void contentOptionsOnlyInCloudMode_data();
    void contentOptionsOnlyInCloudMode();
    void hasThePicturesFixedSize();
};

void TestFrmAbout::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings::instance()->setApplication(1);
    contentOptions().clear();
}

void TestFrmAbout::cleanup()
{
    contentOptions().clear();
}

void TestFrmAbout::showsVersionsWithoutADatabase()
{
    TfrmAbout about(nullptr);
    QCOMPARE(about.windowTitle(), QStringLiteral("About Velmora"));
    // With no database opened both version numbers read -1.
    QCOMPARE(about.labelDBVersion()->text(), QStringLiteral("DB -1, content -1"));
    QCOMPARE(about.labelVersion()->text(),
             QStringLiteral("Velmora ") + TProgramVersion::instance()->version());
    QCOMPARE(about.labelCopyright()->text(), TProgramVersion::instance()->copyright());
    QCOMPARE(about.labelVersion()->styleSheet(), QStringLiteral("color: rgb(255, 255, 255);"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QVERIFY(about.isVisible());
    QVERIFY(about.close());
    QVERIFY(!about.isVisible());
}

void TestFrmAbout::contentOptionsOnlyInCloudMode_data()
{
    QTest::addColumn<bool>("cloud");
    QTest::addColumn<QStringList>("descriptions");
    QTest::addColumn<QString>("shown");
    const QStringList two{QStringLiteral("Theory pack"), QStringLiteral("Jazz pack")};
    QTest::newRow("cloud, two options") << true << two
                                        << QStringLiteral("Theory pack\nJazz pack");
    QTest::newRow("cloud, none") << true << QStringList() << QString();
    // Same two options as the first row, so only the mode can empty the label.
    QTest::newRow("local, two options") << false << two << QString();
}

void TestFrmAbout::contentOptionsOnlyInCloudMode()
{
    QFETCH(bool, cloud);
    QFETCH(QStringList, descriptions);
    QFETCH(QString, shown);
    TProgramSettings::instance()->databaseCloud = cloud;
    // Ids follow list order: "Theory pack" gets 1, "Jazz pack" 2.
    int crmId = 1;
    for (const QString &text : descriptions) {
        auto *option = new TContentOption;
        option->CRM_ID = crmId++;
        option->description = text;
        contentOptions().append(option);
    }
    TfrmAbout about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.labelContentOptions()->text(), shown);
    // With nothing to list the label must be hidden, not merely blank.
    QCOMPARE(about.labelContentOptions()->isVisible(), !shown.isEmpty());
}

void TestFrmAbout::hasThePicturesFixedSize()
{
    const QPixmap splash = TProgramStartup::splashPixmap();
    QVERIFY(!splash.isNull());
    TfrmAbout about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // A pixmap's size counts device pixels, a widget's does not: 800x600 at ratio 2 needs a
    // 400x300 window. The background texture below is compared undivided.
    QCOMPARE(about.size(), splash.size() / splash.devicePixelRatio());
    QCOMPARE(about.minimumSize(), about.maximumSize());
    QCOMPARE(about.palette().brush(QPalette::Window).texture().size(), splash.size());
    // Optional picture of the box: without the variable nothing is written, with it a failed save
    // fails the test.
    const QString folder = qEnvironmentVariable("KORVEL_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QVERIFY(about.grab().save(folder + QStringLiteral("/about.png")));
    }
}

KORVEL_TEST_MAIN(TestFrmAbout)
#include "tst_frmabout.moc"
