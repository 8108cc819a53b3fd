#include "data/content/mediaserverlocator.h"
#include "data/settings/programsettings.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QTest>

// MSLOCATOR_SERVER names the one locator of the process, whatever it holds;
// the list is read once, so this arrangement has a program of its own.
class TestMediaServerLocatorEnvironment : public QObject
{
    Q_OBJECT

private slots:
    void variableIsOneAddress();
};

void TestMediaServerLocatorEnvironment::variableIsOneAddress()
{
    TemporaryHome home;
    QVERIFY(home.isValid());
    const QString both = QStringLiteral("http://127.0.0.1:1/a\nhttp://127.0.0.1:2/b");
    qputenv("MSLOCATOR_SERVER", both.toUtf8());
    TProgramSettings::instance()->media_server_locators = QStringLiteral("http://127.0.0.1:3/c");
    QCOMPARE(TMediaServerLocator::addresses(), QStringList({both}));
    // Read once: a later change of the variable is not seen.
    qputenv("MSLOCATOR_SERVER", "http://127.0.0.1:4/d");
    QCOMPARE(TMediaServerLocator::addresses(), QStringList({both}));
}

KORVEL_TEST_GUILESS_MAIN(TestMediaServerLocatorEnvironment)
#include "tst_mediaserverlocatorenvironment.moc"
