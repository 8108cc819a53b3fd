/*
 * Tests the proxy page in three directions: loading a record into its fields, validating what was
 * typed, and storing the fields into a record. Validation gets the host window as the place to
 * show warnings, while a recorder collects the message boxes for the test to inspect. Typing goes
 * through key events in an active window, because the tests also check where the focus ends up.
 * Storing does not depend on a validation having passed.
 */
#include "core/messageroutines.h"
#include "data/settings/proxysettings.h"
#include "student/settingsnetworkproxy.h"
#include "support/messageboxrecorder.h"
#include "support/testregistry.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

// A plain window that shows the page's warnings on its behalf, as the
// network and login forms do.
class ProxyHost : public QWidget, public IMessageRoutines
{
public:
    // QWidget is the first base and so is already constructed when the second one receives this
    // pointer.
    ProxyHost() : IMessageRoutines(this)
    {
        setWindowTitle(QStringLiteral("Host"));
        // The page is a child of the host, so Qt deletes it along with the host.
        page = new TSettingsNetworkProxy(this);
        resize(400, 300);
    }

    TSettingsNetworkProxy *page;
};

TProxySettings sampleProxy()
{
    TProxySettings record;
    record.proxyEnabled = true;
    record.proxyHost = QStringLiteral("proxy.school.example");
    record.proxyPort = 3128;
    record.proxyType = TProxySettings::Socks5;
    record.proxyUseAuth = true;
    record.proxyUsername = QStringLiteral("gate");
    // The space inside must survive the round trip: storing trims the ends only.
    record.proxyPassword = QStringLiteral("pass word");
    return record;
}

// Key events respect a disabled field, whereas setText() would fill it anyway. The old content is
// deleted first, since the port field starts with "123"; an empty text just clears the field.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    edit->setCursorPosition(0);
    QTest::keyClicks(edit, text);
}

} // namespace

// The proxy page: what it shows of a record, what it writes back, and the
// checks of what the user typed with their warnings and focus.
class TestSettingsNetworkProxy : public QObject
{
    Q_OBJECT

private slots:
    void loadThenStoreKeepsTheRecord();
    void freshPageShowsTheFormDefaults();
    void validation_data();
    void validation();
    void storeTrimsAndIgnoresTheRepeat();
};

void TestSettingsNetworkProxy::loadThenStoreKeepsTheRecord()
{
    ProxyHost host;
    const TProxySettings stored = sampleProxy();
    host.page->loadSettings(stored);
    QCOMPARE(host.page->typeCombo()->currentText(), QString("SOCKS5"));
    // Loading fills the repeat field as well, so an untouched page passes its own check.
    QCOMPARE(host.page->repeatPasswordEdit()->text(), stored.proxyPassword);
    TMessageBoxRecorder boxes;
    QVERIFY(host.page->validate(host));
    QCOMPARE(boxes.count(), 0);
    TProxySettings written;
    // Set to the opposite of the loaded record, to show that storing leaves this flag alone. It is
    // set to true afterwards so that the whole records can be compared.
    written.proxyEnabled = false;
    host.page->storeSettings(written);
    // The host's box owns the enabled flag.
    QCOMPARE(written.proxyEnabled, false);
    written.proxyEnabled = true;
    QVERIFY(written == stored);
}

void TestSettingsNetworkProxy::freshPageShowsTheFormDefaults()
{
    TSettingsNetworkProxy page;
    QCOMPARE(page.title(), QString(" Proxy server settings "));
    QVERIFY(!page.isCheckable());
    QCOMPARE(page.portEdit()->text(), QString("123"));
    QCOMPARE(page.typeCombo()->count(), 2);
    QCOMPARE(page.typeCombo()->currentIndex(), 0);
    QCOMPARE(page.passwordEdit()->echoMode(), QLineEdit::Password);
    QCOMPARE(page.repeatPasswordEdit()->contextMenuPolicy(), Qt::NoContextMenu);
    page.retranslate();
    // Retranslating must replace the two entries, not add two more.
    QCOMPARE(page.typeCombo()->count(), 2);
    TProxySettings written;
    // With no type selected, storing falls back to Http. The record holds Socks5 beforehand, so
    // the fallback is seen to be written.
    page.typeCombo()->setCurrentIndex(-1);
    written.proxyType = TProxySettings::Socks5;
    page.storeSettings(written);
    QCOMPARE(written.proxyType, int(TProxySettings::Http));
}

// An empty message means the input is accepted and the focus stays put. Ports run from 0 to 65535,
// and an empty field is refused. Without authentication the user name and passwords are not
// checked, so "x" against an empty repeat passes. With it, passwords are compared after trimming,
// so three spaces equal nothing.
void TestSettingsNetworkProxy::validation_data()
{
    QTest::addColumn<QString>("hostText");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("authentication");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("repeat");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focused");

    QTest::newRow("blank host") << "   " << "80" << false << "" << "" << ""
                                << "Missing host name or address." << "proxyHost";
    QTest::newRow("empty port") << "gate" << "" << false << "" << "" << ""
                                << "Invalid or missing port number." << "proxyPort";
    QTest::newRow("port above 65535") << "gate" << "65536" << false << "" << "" << ""
                                      << "Invalid or missing port number." << "proxyPort";
    QTest::newRow("highest port") << "gate" << "65535" << false << "" << "" << "" << ""
                                  << "";
    QTest::newRow("no authentication, empty user") << "gate" << "0" << false << "" << "x"
                                                   << "" << "" << "";
    QTest::newRow("blank user") << "gate" << "8080" << true << "  " << "a" << "a"
                                << "Missing user name." << "proxyUsername";
    QTest::newRow("mismatching repeat") << "gate" << "8080" << true << "me" << "abc" << "abd"
                                        << "Mismatching repeat password." << "proxyPassword2";
    QTest::newRow("spaces equal an empty repeat") << "gate" << "8080" << true << "me" << "   "
                                                  << "" << "" << "";
}

void TestSettingsNetworkProxy::validation()
{
    QFETCH(QString, hostText);
    QFETCH(QString, port);
    QFETCH(bool, authentication);
    QFETCH(QString, user);
    QFETCH(QString, password);
    QFETCH(QString, repeat);
    QFETCH(QString, message);
    QFETCH(QString, focused);

    ProxyHost host;
    host.show();
    // Focus is given only within an active window, so being exposed would not be enough here.
    QVERIFY(QTest::qWaitForWindowActive(&host));
    TSettingsNetworkProxy *page = host.page;
    typeInto(page->hostEdit(), hostText);
    typeInto(page->portEdit(), port);
    // The fields take typing only while the authentication box is ticked.
    page->authenticationBox()->setChecked(true);
    typeInto(page->userNameEdit(), user);
    typeInto(page->passwordEdit(), password);
    typeInto(page->repeatPasswordEdit(), repeat);
    // Ticked just for the typing; now the box gets the state that the row asks for.
    page->authenticationBox()->setChecked(authentication);
    // The focus is parked on a widget that no warning points to, so a later move can only come
    // from validate().
    page->typeCombo()->setFocus();

    TMessageBoxRecorder boxes;
    QCOMPARE(page->validate(host), message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(boxes.count(), 0);
        QCOMPARE(QApplication::focusWidget(), page->typeCombo());
        return;
    }
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QString("Proxy Settings"));
    QCOMPARE(boxes.last().text, message);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // Checked first because the next line uses the pointer; a failed QVERIFY leaves the test.
    QVERIFY(QApplication::focusWidget() != nullptr);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
}

void TestSettingsNetworkProxy::storeTrimsAndIgnoresTheRepeat()
{
    ProxyHost host;
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    TSettingsNetworkProxy *page = host.page;
    typeInto(page->hostEdit(), "  gate.example ");
    typeInto(page->portEdit(), "8080");
    page->typeCombo()->setCurrentIndex(1);
    typeInto(page->userNameEdit(), " me ");
    typeInto(page->passwordEdit(), " pw ");
    // A repeat that differs from the password does not stop storing, since only validate()
    // compares the two.
    typeInto(page->repeatPasswordEdit(), "other");
    // Unticked after the typing, because the fields would not accept keys without the tick.
    page->authenticationBox()->setChecked(false);
    TProxySettings written;
    page->storeSettings(written);
    QCOMPARE(written.proxyHost, QString("gate.example"));
    QCOMPARE(written.proxyPort, quint16(8080));
    QCOMPARE(written.proxyType, int(TProxySettings::Socks5));
    QCOMPARE(written.proxyUseAuth, false);
    // Written even while authentication is off.
    QCOMPARE(written.proxyUsername, QString("me"));
    QCOMPARE(written.proxyPassword, QString("pw"));
}

KORVEL_TEST_MAIN(TestSettingsNetworkProxy)
#include "tst_settingsnetworkproxy.moc"
