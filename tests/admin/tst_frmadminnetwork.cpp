#include "admin/frmadminnetwork.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "data/settings/programsettings.h"
#include "student/settingsnetworkproxy.h"
#include "support/messageboxrecorder.h"
#include "support/seededsession.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QSettings>
#include <QTest>

#include <memory>

namespace {

constexpr int networkKey = 12;

QString iniValue(const QString &key)
{
    QSettings ini(TProgramSettings::instance()->userIniFilePath(), QSettings::IniFormat);
    return ini.value(key).toString();
}

void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, text);
}

void clickBox(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
}

} // namespace

// The network settings form with its proxy page: opening shows the stored
// proxy, the box switches the page, closing checks the proxy while it is
// used and stores a changed one in the settings, the settings file and the
// network.
class TestFrmAdminNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void opensWithTheStoredProxy_data();
    void opensWithTheStoredProxy();
    void closingChecksAndStores_data();
    void closingChecksAndStores();
    void pictureOnScreen();

private:
    std::unique_ptr<TfrmAdminNetwork> openForm();

    std::unique_ptr<TemporaryHome> m_home;
    TProgramSettings m_savedSettings;
    std::unique_ptr<SeededSession> m_seed;
};

void TestFrmAdminNetwork::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
}

void TestFrmAdminNetwork::init()
{
    m_seed = std::make_unique<SeededSession>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->proxy = TProxySettings();
    settings->proxy.proxyHost = QStringLiteral("gate.example");
    settings->proxy.proxyPort = 3128;
    settings->settingsModified = false;
    QVERIFY(settings->writeIni());
    settings->applyProxy();
}

void TestFrmAdminNetwork::cleanup()
{
    m_seed.reset();
    TProgramSettings::setInstance(m_savedSettings);
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

std::unique_ptr<TfrmAdminNetwork> TestFrmAdminNetwork::openForm()
{
    QWidget *noParent = nullptr;
    std::unique_ptr<TAdminForm> made(
        createAdminForm(networkKey, 0, 0, &m_seed->session(), noParent));
    std::unique_ptr<TfrmAdminNetwork> form(qobject_cast<TfrmAdminNetwork *>(made.release()));
    if (!form)
        return nullptr;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

void TestFrmAdminNetwork::opensWithTheStoredProxy_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::newRow("proxy used") << true;
    QTest::newRow("proxy not used") << false;
}

void TestFrmAdminNetwork::opensWithTheStoredProxy()
{
    QFETCH(bool, enabled);
    TProgramSettings::instance()->proxy.proxyEnabled = enabled;
    std::unique_ptr<TfrmAdminNetwork> form = openForm();
    QVERIFY(form);
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(), QString("Network Settings"));
    QCOMPARE(form->cloudUseProxy()->isChecked(), enabled);
    QCOMPARE(form->cloudProxy()->isEnabled(), enabled);
    QCOMPARE(form->cloudProxy()->hostEdit()->text(), QString("gate.example"));
    QCOMPARE(form->cloudProxy()->portEdit()->text(), QString("3128"));
    clickBox(form->cloudUseProxy());
    QCOMPARE(form->cloudProxy()->isEnabled(), !enabled);
    // Only closing stores.
    QCOMPARE(TProgramSettings::instance()->proxy.proxyEnabled, enabled);
}

void TestFrmAdminNetwork::closingChecksAndStores_data()
{
    QTest::addColumn<int>("boxClicks");
    QTest::addColumn<QString>("hostText");
    QTest::addColumn<QString>("warning");
    QTest::addColumn<QString>("iniEnabled");
    QTest::addColumn<QString>("iniHost");

    QTest::newRow("unchanged") << 0 << "gate.example" << "" << "false" << "gate.example";
    QTest::newRow("proxy turned on") << 1 << "other.example" << "" << "true" << "other.example";
    QTest::newRow("used without host") << 1 << " " << "Missing host name or address." << "false"
                                       << "gate.example";
    // A proxy that is not used is not checked; its entries are still kept.
    QTest::newRow("host cleared, then unused") << 2 << "" << "" << "false" << "";
}

void TestFrmAdminNetwork::closingChecksAndStores()
{
    QFETCH(int, boxClicks);
    QFETCH(QString, hostText);
    QFETCH(QString, warning);
    QFETCH(QString, iniEnabled);
    QFETCH(QString, iniHost);
    const bool useProxy = boxClicks == 1;
    std::unique_ptr<TfrmAdminNetwork> form = openForm();
    QVERIFY(form);
    // The page takes typing only while it is enabled.
    if (boxClicks > 0) {
        clickBox(form->cloudUseProxy());
        typeInto(form->cloudProxy()->hostEdit(), hostText);
    }
    if (boxClicks > 1)
        clickBox(form->cloudUseProxy());
    QCOMPARE(form->cloudProxy()->isEnabled(), useProxy);

    TMessageBoxRecorder boxes;
    QCOMPARE(form->close(), warning.isEmpty());
    QCOMPARE(iniValue("database/proxyEnabled"), iniEnabled);
    QCOMPARE(iniValue("database/proxyHost"), iniHost);
    if (!warning.isEmpty()) {
        QCOMPARE(boxes.count(), 1);
        QCOMPARE(boxes.last().caption, QString("Proxy Settings"));
        QCOMPARE(boxes.last().text, warning);
        QVERIFY(form->isVisible());
        QVERIFY(!TProgramSettings::instance()->proxy.proxyEnabled);
        return;
    }
    QCOMPARE(boxes.count(), 0);
    const TProxySettings &proxy = TProgramSettings::instance()->proxy;
    QCOMPARE(proxy.proxyEnabled, useProxy);
    QCOMPARE(proxy.proxyHost, hostText.trimmed());
    const QNetworkProxy network = QNetworkProxy::applicationProxy();
    QCOMPARE(network.type(), useProxy ? QNetworkProxy::HttpProxy : QNetworkProxy::NoProxy);
    if (useProxy)
        QCOMPARE(network.hostName(), hostText);
}

void TestFrmAdminNetwork::pictureOnScreen()
{
    const StyleSheetInForce styleSheet;
    TProxySettings &proxy = TProgramSettings::instance()->proxy;
    proxy.proxyEnabled = true;
    proxy.proxyUseAuth = true;
    proxy.proxyUsername = QStringLiteral("gatekeeper");
    proxy.proxyPassword = QStringLiteral("secret");
    std::unique_ptr<TfrmAdminNetwork> form = openForm();
    QVERIFY(form);
    form->adjustSize();
    QTest::qWait(50);
    const QImage picture = form->grab().toImage();
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    QVERIFY(folder.mkpath("screenshots"));
    QVERIFY(picture.save(folder.filePath("screenshots/frmadminnetwork.png")));
    TSettingsNetworkProxy *page = form->cloudProxy();
    QVERIFY(page->isVisible() && page->isEnabled());
    QVERIFY(page->userNameEdit()->isVisible());
    // The port field shows five digits in full; passwords never in clear.
    QVERIFY(page->portEdit()->width()
            >= page->portEdit()->fontMetrics().horizontalAdvance("65535"));
    QVERIFY(!page->passwordEdit()->displayText().contains("secret"));
    QVERIFY(page->hostEdit()->width() >= 150);
}

KORVEL_TEST_MAIN(TestFrmAdminNetwork)
#include "tst_frmadminnetwork.moc"
