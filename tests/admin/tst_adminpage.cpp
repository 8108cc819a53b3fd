/*
 * Checks that clicking the help button of an admin form makes the viewer program receive the
 * address of the hosted page's help. The test setup writes a shell script that stands in for the
 * viewer and appends its standard input to a file beside itself, then points the help system at it
 * and loads the administration catalogue from a seed database. Each data row hosts a page with
 * fixed answers in a form, clicks the button and polls the file until one more command has
 * arrived. The file keeps growing from row to row, so results are counted from the state before
 * the click.
 */
#include "admin/adminformgeneric.h"
#include "admin/adminmanager.h"
#include "admin/adminpage.h"
#include "core/base/taskresult.h"
#include "core/helpsystem.h"
#include "data/settings/programsettings.h"
#include "support/qttool.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

// A page's help: its own help page, or else the administration catalogue's
// address of its key with its visible tab, reached through the help button
// of the window hosting it. A stand-in viewer records what it is asked.
class TestAdminPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void helpButtonShowsThePagesHelp_data();
    void helpButtonShowsThePagesHelp();

private:
    QList<QByteArray> viewerCommands() const;

    QTemporaryDir m_folder;
    TProgramSettings m_savedSettings;
};

namespace {

constexpr int adminPageViewerTimeout = 30000;

class HelpPage : public TAdminPage
{
public:
    HelpPage(int adminKey, const QString &ownHelp, int tabIndex)
        : TAdminPage(adminKey, nullptr, nullptr), m_ownHelp(ownHelp), m_tabIndex(tabIndex)
    {
    }

    int currentTabIndex() const override { return m_tabIndex; }
    QString helpPath() const override { return m_ownHelp; }
    void retranslate() override {}
    bool saveBeforeLeaving() override { return true; }

private:
    const QString m_ownHelp;
    const int m_tabIndex;
};

} // namespace

void TestAdminPage::initTestCase()
{
    QVERIFY(m_folder.isValid());
    // Kept by value before the lines below change the shared settings, so that cleanupTestCase can
    // put them back.
    m_savedSettings = *TProgramSettings::instance();
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_folder.filePath(QStringLiteral("data"))));
    QCoreApplication::setOrganizationName(QStringLiteral("Velmora"));
    const QString viewer = m_folder.filePath(QStringLiteral("viewer/Assistant"));
    // The path is taken from $0, so stdin.bin lands in the script's own folder, where
    // viewerCommands looks for it. Appending keeps earlier commands if the viewer is started
    // again.
    QVERIFY(writeTestFile(viewer,
                          "#!/bin/sh\n"
                          "exec cat >> \"$(dirname \"$0\")/stdin.bin\"\n",
                          nullptr));
    QVERIFY(QFile::setPermissions(viewer, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->LANG_CURRENT = QStringLiteral("en_US");
    settings->databaseCloud = true;
    settings->currentCloudProgram = TCloudProgramEntry();
    settings->currentCloudProgram.programId = 1;
    THelpSystem::instance()->setViewerProgram(viewer);
    THelpSystem::instance()->setCollection(QStringLiteral("Velmora"), QStringLiteral("en_US"));

    SeedDatabase seed;
    QVERIFY2(seed.isValid(), qPrintable(seed.errorText()));
    TTaskResult result;
    QVERIFY2(TAdminManager::instance()->load(result, seed.database(), 1),
             qPrintable(result.fullText()));
}

void TestAdminPage::cleanupTestCase()
{
    THelpSystem::destroyInstance();
    TAdminManager::destroyInstance();
    TProgramSettings::setInstance(m_savedSettings);
}

// Commands end in a zero byte. The last one is cut before splitting, otherwise "a\0b\0" would give
// a third, empty entry. A missing file or a command not yet finished gives an empty list, which
// lets the caller simply poll again.
QList<QByteArray> TestAdminPage::viewerCommands() const
{
    QFile file(m_folder.filePath(QStringLiteral("viewer/stdin.bin")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (!bytes.endsWith('\0'))
        return {};
    bytes.chop(1);
    return bytes.split('\0');
}

void TestAdminPage::helpButtonShowsThePagesHelp_data()
{
    QTest::addColumn<int>("adminKey");
    QTest::addColumn<QString>("ownHelp");
    QTest::addColumn<int>("tabIndex");
    QTest::addColumn<QString>("address");
    const QString doc = QStringLiteral("qthelp://net.velmora.Velmora.5/doc");
    QTest::newRow("own page") << 11 << "/admin/own_page.html" << 2
                              << doc + "/admin/own_page.html";
    // With no help page of its own, the page gets the catalogue's address and tab index 2 becomes
    // the anchor "#tab2". The row above has the same tab but expects no anchor.
    QTest::newRow("catalogue with the tab") << 11 << "" << 2
                                            << doc + "/admin/security.html#tab2";
    // Key 10 yields a plain address even though the page reports tab 3.
    QTest::newRow("catalogue without a tab") << 10 << "" << 3 << doc + "/admin/users.html";
}

void TestAdminPage::helpButtonShowsThePagesHelp()
{
    QFETCH(int, adminKey);
    QFETCH(QString, ownHelp);
    QFETCH(int, tabIndex);
    QFETCH(QString, address);
    const int before = viewerCommands().size();
    TAdminFormGeneric form(new HelpPage(adminKey, ownHelp, tabIndex), nullptr);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    auto *help = form.findChild<QToolButton *>(QStringLiteral("btnHelp"));
    QVERIFY(help->isVisible());
    QTest::mouseClick(help, Qt::LeftButton);

    // The viewer is a separate process, so the command reaches the file some time after the click
    // returns.
    QTRY_COMPARE_WITH_TIMEOUT(viewerCommands().size(), before + 1, adminPageViewerTimeout);
    QCOMPARE(viewerCommands().last(), "hide index;setSource " + address.toUtf8());
}

KORVEL_TEST_MAIN(TestAdminPage)
#include "tst_adminpage.moc"
