// The database connection form: it shows the stored cloud connection,
// checks the school code and the proxy as the settings ask, leaves an
// unchanged connection alone and hands a changed one, once the user agrees,
// to the main window. A stand-in for the main window (the form's parent)
// takes the proposed settings here; the connection through the real main
// window and service is app/cloudsettingsforms's.

#include "admin/connectionchangehook.h"
#include "admin/frmadminnetwork.h"
#include "admin/registeredadmin.h"
#include "data/settings/programsettings.h"
#include "student/settingsnetworkproxy.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/lineeditupper.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Passed as the first argument to createAdminForm() in openForm(), which must get a
// TfrmAdminNetwork back for it; with a form of another type openForm() returns null and the
// calling test fails at once.
constexpr int networkKey = 12;

// What the stand-in main window was asked to apply, and its answer.
struct MainWindowStandIn
{
    // The one widget that standInIsMainWindow() accepts. It is null only until init() has stored
    // the parent made for the current test.
    const QWidget *window = nullptr;
    // One copy of the proposed settings for each call of standInApply(), in call order, so a test
    // can check both how often the form applied something and what it proposed.
    QList<TProgramSettings> applied;
    // What standInApply() returns. False plays a connection that could not be made, after which
    // the form has to stay open.
    bool answer = true;
};

// Built at the first call and shared by the test class and the two free routines below, which have
// no other way to reach the test's state. init() replaces the whole content, so no record passes
// from one test to the next.
MainWindowStandIn &standIn()
{
    static MainWindowStandIn windowStandIn;
    return windowStandIn;
}

// Compares addresses, so any other QWidget used as the form's parent is refused.
// aParentThatIsNoMainWindowChangesNothing() depends on that.
bool standInIsMainWindow(const QWidget *window)
{
    return window == standIn().window;
}

bool standInApply(QWidget *mainWindow, const TProgramSettings &proposed, QWidget *parent)
{
    // The proposal is only recorded and the program settings stay as they are. That lets closing()
    // check after a successful close that the form did not write to them itself.
    Q_UNUSED(mainWindow)
    Q_UNUSED(parent)
    standIn().applied.append(proposed);
    return standIn().answer;
}

// Compared letter for letter with the box shown. closing() also uses it to pick the rows in which
// the focus must be on the school code.
const QString schoolWarning = QStringLiteral("You must specify a school code for your cloud service!");
const QString reconnectQuestion =
    QStringLiteral("You have chosen a cloud database and will be asked to login.\n\nAre you "
                   "ready to continue?");

} // namespace

class TestFrmAdminNetwork : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void opensWithTheStoredConnection_data();
    void opensWithTheStoredConnection();
    void closing_data();
    void closing();
    void answeringNoAsksAgainNextTime();
    void aParentThatIsNoMainWindowChangesNothing();
    void pictureOnScreen();

private:
    std::unique_ptr<TfrmAdminNetwork> openForm(QWidget *parent);

    std::unique_ptr<TemporaryHome> m_home;
    // Copied once in initTestCase(), after setApplication(1), and put back both before and after
    // each test.
    TProgramSettings m_savedSettings;
    TConnectionChangeHook::Routines m_installed;
    // Parent of the form in most tests. Each test holds its form in a local pointer that is gone
    // before cleanup() resets this one, so the parent never deletes a form that the test still
    // owns.
    std::unique_ptr<QWidget> m_mainWindow;
};

void TestFrmAdminNetwork::initTestCase()
{
    m_home = std::make_unique<TemporaryHome>();
    QVERIFY(m_home->isValid());
    TProgramSettings::instance()->setApplication(1);
    m_savedSettings = *TProgramSettings::instance();
    TConnectionChangeHook::Routines routines;
    routines.isMainWindow = &standInIsMainWindow;
    routines.apply = &standInApply;
    m_installed = TConnectionChangeHook::install(routines);
}

void TestFrmAdminNetwork::cleanupTestCase()
{
    TConnectionChangeHook::install(m_installed);
}

void TestFrmAdminNetwork::init()
{
    // The saved settings go in first and the known values on top of them; the other way round, the
    // saved copy would replace those values.
    TProgramSettings::setInstance(m_savedSettings);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->cloudSchool = QStringLiteral("DEMO");
    settings->cloudUserCanChangeSettings = false;
    // A default proxy replaces whatever was saved. closing() needs it to be off, because it works
    // out the final state from the number of clicks.
    settings->proxy = TProxySettings();
    settings->proxy.proxyHost = QStringLiteral("gate.example");
    settings->proxy.proxyPort = 3128;
    m_mainWindow = std::make_unique<QWidget>();
    // This also sets the window pointer back to null, so the new window has to be stored after it.
    standIn() = MainWindowStandIn();
    standIn().window = m_mainWindow.get();
}

void TestFrmAdminNetwork::cleanup()
{
    m_mainWindow.reset();
    TProgramSettings::setInstance(m_savedSettings);
}

// Goes through createAdminForm() and not the constructor, so the form's registration is tested
// too. Null means the wrong type or a window that was not exposed in time, so callers check the
// result before using it. The caller owns the form, although it also has a parent, and must
// destroy it before that parent.
std::unique_ptr<TfrmAdminNetwork> TestFrmAdminNetwork::openForm(QWidget *parent)
{
    std::unique_ptr<TAdminForm> made(createAdminForm(networkKey, 0, 0, nullptr, parent));
    std::unique_ptr<TfrmAdminNetwork> form(qobject_cast<TfrmAdminNetwork *>(made.release()));
    if (!form)
        return nullptr;
    form->show();
    if (!QTest::qWaitForWindowExposed(form.get()))
        return nullptr;
    return form;
}

// Both flags change between the two rows, so every check that depends on one of them sees it true
// and false.
void TestFrmAdminNetwork::opensWithTheStoredConnection_data()
{
    QTest::addColumn<bool>("proxyUsed");
    QTest::addColumn<bool>("usersChoose");
    QTest::newRow("proxy used") << true << false;
    QTest::newRow("proxy not used, users choose at login") << false << true;
}

void TestFrmAdminNetwork::opensWithTheStoredConnection()
{
    QFETCH(bool, proxyUsed);
    QFETCH(bool, usersChoose);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->proxy.proxyEnabled = proxyUsed;
    settings->cloudUserCanChangeSettings = usersChoose;
    std::unique_ptr<TfrmAdminNetwork> form = openForm(m_mainWindow.get());
    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QStringLiteral("Network Settings"));
    QCOMPARE(form->findChild<QLabel *>("windowCaption")->text(), QString("Network Settings"));
    // pictureOnScreen() sets helpCollectionInstalled before opening the form and there expects
    // this button to be visible.
    QVERIFY(form->findChild<QToolButton *>("btnHelp")->isHidden());
    // Only the cloud service is offered.
    auto *cloud = form->findChild<QRadioButton *>("useCloudDatabase");
    QVERIFY(cloud->isChecked() && cloud->isVisible());
    for (const char *hidden : {"useLocalDatabase", "useRemoteDatabase"}) {
        auto *other = form->findChild<QRadioButton *>(hidden);
        QVERIFY(other->isHidden() && !other->isEnabled());
    }
    auto *choice = form->findChild<QCheckBox *>("cloudUserCanChangeSettings");
    // The box is hidden but still carries the stored value, which closing() expects to find
    // unchanged in the proposal.
    QVERIFY(choice->isHidden());
    QCOMPARE(choice->isChecked(), usersChoose);
    auto *tabs = form->findChild<QTabWidget *>("tabWidgetRemoteCloud");
    QCOMPARE(tabs->count(), 1);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Cloud Service Settings"));
    QCOMPARE(form->cloudSchoolCode()->text(), QString("DEMO"));
    QCOMPARE(form->cloudUseProxy()->isChecked(), proxyUsed);
    QCOMPARE(form->cloudProxy()->isEnabled(), proxyUsed);
    QCOMPARE(form->cloudProxy()->hostEdit()->text(), QString("gate.example"));
    QCOMPARE(form->cloudProxy()->portEdit()->text(), QString("3128"));
    // One click reverses the stored state: with the proxy used the page must become disabled,
    // without it enabled. This happens at once, while the form is still open.
    clickIndicator(form->cloudUseProxy());
    QCOMPARE(form->cloudProxy()->isEnabled(), !proxyUsed);
    // Only closing hands anything on.
    QCOMPARE(settings->proxy.proxyEnabled, proxyUsed);
}

void TestFrmAdminNetwork::closing_data()
{
    QTest::addColumn<bool>("usersChoose");
    QTest::addColumn<QString>("storedSchool");
    // The text typed into the school code; untouched when null.
    QTest::addColumn<QString>("typedSchool");
    // The proxy starts off. 0 leaves it alone, 1 turns it on and types the host, 2 does the same
    // and then turns it off again.
    QTest::addColumn<int>("proxyClicks");
    QTest::addColumn<QString>("typedHost");
    QTest::addColumn<bool>("applyWorks");
    QTest::addColumn<bool>("closes");
    // Text of the single message box expected; empty when closing must be silent.
    QTest::addColumn<QString>("box");
    // The school code applied; null when nothing was applied.
    QTest::addColumn<QString>("appliedSchool");

    // A default QString is null, while "" is empty but not null. The test tells them apart with
    // isNull(): null as typed text leaves the field alone, "" clears it; null as applied code
    // expects no call, "" expects one call with an empty code.
    const QString untouched;
    QTest::newRow("unchanged") << false << "DEMO" << untouched << 0 << "" << true << true << ""
                               << untouched;
    QTest::newRow("unchanged, users choose") << true << "DEMO" << untouched << 0 << "" << true
                                             << true << "" << untouched;
    QTest::newRow("school code cleared") << false << "DEMO" << "" << 0 << "" << true << false
                                         << schoolWarning << untouched;
    QTest::newRow("spaces are no school code") << false << "DEMO" << "   " << 0 << "" << true
                                               << false << schoolWarning << untouched;
    // Nothing was edited, yet the warning comes: a missing school code is refused even when the
    // connection is unchanged.
    QTest::newRow("none stored, unchanged") << false << "" << untouched << 0 << "" << true << false
                                            << schoolWarning << untouched;
    // When users choose at login, an empty code is allowed. It still differs from DEMO, so the
    // question is asked and the empty code is applied.
    QTest::newRow("users choose: an empty code is asked about")
        << true << "DEMO" << "" << 0 << "" << true << true << reconnectQuestion << "";
    QTest::newRow("typed in lower case, applied in upper case")
        << false << "DEMO" << "second" << 0 << "" << true << true << reconnectQuestion
        << "SECOND";
    // The host is a single space, which counts as missing. The proxy error is the only box, so the
    // user is not asked to reconnect with a proxy that cannot work.
    QTest::newRow("a proxy without host") << false << "DEMO" << untouched << 1 << " " << true
                                          << false << "Missing host name or address."
                                          << untouched;
    QTest::newRow("a proxy turned on") << false << "DEMO" << untouched << 1 << "other.example"
                                       << true << true << reconnectQuestion << "DEMO";
    // An unused proxy is not checked, but its entries changed.
    QTest::newRow("host cleared, proxy left off")
        << false << "DEMO" << untouched << 2 << "" << true << true << reconnectQuestion << "DEMO";
    QTest::newRow("the new connection fails") << false << "DEMO" << "OTHER" << 0 << "" << false
                                              << false << reconnectQuestion << "OTHER";
}

void TestFrmAdminNetwork::closing()
{
    QFETCH(bool, usersChoose);
    QFETCH(QString, storedSchool);
    QFETCH(QString, typedSchool);
    QFETCH(int, proxyClicks);
    QFETCH(QString, typedHost);
    QFETCH(bool, applyWorks);
    QFETCH(bool, closes);
    QFETCH(QString, box);
    QFETCH(QString, appliedSchool);
    TProgramSettings *settings = TProgramSettings::instance();
    settings->cloudUserCanChangeSettings = usersChoose;
    // Must be set before the form opens, since the form shows the stored values and the rows count
    // as changed or unchanged against them.
    settings->cloudSchool = storedSchool;
    standIn().answer = applyWorks;
    std::unique_ptr<TfrmAdminNetwork> form = openForm(m_mainWindow.get());
    QVERIFY(form);
    if (!typedSchool.isNull())
        typeIntoLineEdit(form->cloudSchoolCode(), typedSchool);
    // The proxy page takes typing only while it is enabled.
    if (proxyClicks > 0) {
        clickIndicator(form->cloudUseProxy());
        typeIntoLineEdit(form->cloudProxy()->hostEdit(), typedHost);
    }
    // The second click comes after the typing, so the typed host stays in the page that is now
    // disabled.
    if (proxyClicks > 1)
        clickIndicator(form->cloudUseProxy());

    TMessageBoxRecorder boxes;
    QCOMPARE(form->close(), closes);
    QCOMPARE(form->isVisible(), !closes);
    // Compares the whole list, so a second box after the expected one fails as well.
    QCOMPARE(boxes.texts(), box.isEmpty() ? QStringList() : QStringList{box});
    if (box == schoolWarning)
        QCOMPARE(form->focusWidget(), form->cloudSchoolCode());
    if (box == reconnectQuestion)
        QCOMPARE(boxes.last().defaultButton, QMessageBox::Yes);
    // Exactly one call or none: a form that applied the same proposal twice would fail here.
    QCOMPARE(standIn().applied.size(), appliedSchool.isNull() ? 0 : 1);
    if (!appliedSchool.isNull()) {
        const TProgramSettings &proposed = standIn().applied.first();
        QCOMPARE(proposed.cloudSchool, appliedSchool);
        // The same for every applied row, whatever was typed: the proposal is a cloud connection
        // and not a remote one.
        QVERIFY(proposed.databaseCloud);
        QVERIFY(!proposed.databaseRemote);
        QCOMPARE(proposed.SECURITY_LEVEL, 2);
        QCOMPARE(proposed.cloudUserCanChangeSettings, usersChoose);
        // Only a single click leaves the proxy on; after two it is off again.
        QCOMPARE(proposed.proxy.proxyEnabled, proxyClicks == 1);
        QCOMPARE(proposed.proxy.proxyHost,
                 proxyClicks > 0 ? typedHost.trimmed() : QString("gate.example"));
    }
    // The form changes none of the settings itself.
    QCOMPARE(settings->cloudSchool, storedSchool);
    // init() left the proxy off, so this holds even in the row that turned it on in the form.
    QVERIFY(!settings->proxy.proxyEnabled);
}

void TestFrmAdminNetwork::answeringNoAsksAgainNextTime()
{
    std::unique_ptr<TfrmAdminNetwork> form = openForm(m_mainWindow.get());
    QVERIFY(form);
    typeIntoLineEdit(form->cloudSchoolCode(), QStringLiteral("OTHER"));
    TMessageBoxRecorder boxes;
    // Used in this order: the first close() gets No and is refused, the second gets Yes and goes
    // through. The typed code must survive the refusal, or the second close() would find nothing
    // changed.
    boxes.setAnswers({QMessageBox::No, QMessageBox::Yes});
    QVERIFY(!form->close());
    QVERIFY(form->isVisible());
    QCOMPARE(form->cloudSchoolCode()->text(), QStringLiteral("OTHER"));
    QVERIFY(standIn().applied.isEmpty());
    QVERIFY(form->close());
    QCOMPARE(boxes.texts(), (QStringList{reconnectQuestion, reconnectQuestion}));
    QCOMPARE(standIn().applied.size(), 1);
}

void TestFrmAdminNetwork::aParentThatIsNoMainWindowChangesNothing()
{
    // Declared before the form, so it is destroyed after it.
    QWidget other;
    std::unique_ptr<TfrmAdminNetwork> form = openForm(&other);
    QVERIFY(form);
    typeIntoLineEdit(form->cloudSchoolCode(), QStringLiteral("OTHER"));
    TMessageBoxRecorder boxes;
    QVERIFY(form->close());
    // The error is the only box: the reconnect question is not asked, and the form closes although
    // the typed code is lost.
    QCOMPARE(boxes.texts(), QStringList{"Internal error.  Unable to get main screen."});
    QVERIFY(standIn().applied.isEmpty());
    QCOMPARE(TProgramSettings::instance()->cloudSchool, QStringLiteral("DEMO"));
}

void TestFrmAdminNetwork::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    // Declared before the form, so the style sheet is in force from the form's creation until
    // after its end.
    const StyleSheetInForce styleSheet;
    TProgramSettings *settings = TProgramSettings::instance();
    // Set before the form opens, as the help button is among the widgets that must be visible
    // below.
    settings->helpCollectionInstalled = true;
    TProxySettings &proxy = settings->proxy;
    proxy.proxyEnabled = true;
    proxy.proxyUseAuth = true;
    proxy.proxyUsername = QStringLiteral("gatekeeper");
    proxy.proxyPassword = QStringLiteral("secret");
    std::unique_ptr<TfrmAdminNetwork> form = openForm(m_mainWindow.get());
    QVERIFY(form);
    TSettingsNetworkProxy *page = form->cloudProxy();
    // An empty string is the pass: no widget in the list is cut off.
    QCOMPARE(widgetNotShownWhole({form->findChild<QLabel *>("windowCaption"),
                                  form->findChild<QToolButton *>("btnHelp"),
                                  form->findChild<QRadioButton *>("useCloudDatabase"),
                                  form->cloudSchoolCode(), form->cloudUseProxy(), page,
                                  page->hostEdit(), page->portEdit(), page->userNameEdit(),
                                  page->passwordEdit(), page->repeatPasswordEdit()}),
             QString());
    // The port field shows five digits in full; passwords never in clear.
    QVERIFY(page->portEdit()->width()
            >= page->portEdit()->fontMetrics().horizontalAdvance("65535"));
    // displayText() is what the field draws; text() would return the password even while it is
    // masked.
    QVERIFY(!page->passwordEdit()->displayText().contains("secret"));
    QVERIFY(page->hostEdit()->width() >= 150);
    QVERIFY(saveScreenshot(form.get(), "frmadminnetwork"));
}

KORVEL_TEST_MAIN(TestFrmAdminNetwork)
#include "tst_frmadminnetwork.moc"
