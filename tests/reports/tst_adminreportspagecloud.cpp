// The reports page over the loopback cloud service velmora-cloud, on a
// school made from the report seed school and its results: a teacher's
// page lists the school and previews its figures, a teacher's paper choice
// stays in memory while an administrator's reaches the settings row, and a
// student gets no lists.
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "reports/adminreportspage.h"
#include "reports/kit/ncreportpreviewoutput.h"
#include "reports/kit/ncreportpreviewpagecontainer.h"
#include "reports/ncreportpreviewwindowks.h"
#include "reports/reporttypelist.h"
#include "student/settingspapersize.h"
#include "support/cloudschoolfile.h"
#include "support/loadedreportcatalogue.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/reportseedschool.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/treewidget.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {

constexpr int loginDialogSecurity = 2;
// Read through roleUserValue() with the administrator's login, so the paper tests compare what the
// row holds and not what the page keeps in memory.
const QString paperSelect =
    QStringLiteral("select REPORT_PAPER from G_SETTINGS where APP_NUM = 1");

} // namespace

// The service, its school and the report catalogue are made once for all tests, while the session
// and the page belong to one test: openPage() makes them and cleanup() drops them. The tests can
// run in any order because init() also puts fresh settings in place.
class TestAdminReportsPageCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void teacherPreviewsTheSchoolsFigures_data();
    void teacherPreviewsTheSchoolsFigures();
    void teachersPaperStaysInMemory();
    void administratorsPaperIsStored();
    void studentGetsNoLists();

private:
    // The page on a session of that user, shown.
    bool openPage(const QString &login, const QString &password, int userNum);
    // Needs a page from openPage(). Null when the page has no such tree or the tree has no such
    // entry.
    QTreeWidgetItem *item(const char *tree, int value, int type) const;
    void click(const char *tree, int value, int type);

    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    // The settings object as it was before the first change, put back at the end.
    TProgramSettings m_savedSettings;
    std::unique_ptr<LoadedReportCatalogue> m_catalogue;
    std::unique_ptr<TAppSession> m_session;
    // Declared after the session it points to, so that it is also destroyed before it.
    std::unique_ptr<TAdminReportsPage> m_page;
};

// The catalogue comes from the local seed database, not from the service. The school has to be
// started once before its file is filled, then stopped for the writing and started again for the
// tests.
void TestAdminReportsPageCloud::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    m_catalogue = std::make_unique<LoadedReportCatalogue>(m_localStock.database());
    QVERIFY2(m_catalogue->isValid(), qPrintable(m_catalogue->errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    // The seed school goes into the school's file while the service is down.
    QVERIFY(m_school.stop());
    const CloudSchoolFile file(RoleSchool::code);
    // exec() answers with an error text, so empty means success. The school's own statements go
    // before those of the results.
    QVERIFY2(file.exec(ReportSeedSchool::statements() + ReportSeedSchool::resultStatements())
                 .isEmpty(),
             qPrintable(file.errorText()));
    QVERIFY2(m_school.service().start(), qPrintable(m_school.service().errorText()));
}

// QtTest calls this even when initTestCase() failed, so each step must also work on what was never
// made. The service may be down already if filling the file failed, hence the question before
// stopping it.
void TestAdminReportsPageCloud::cleanupTestCase()
{
    m_page.reset();
    m_session.reset();
    closeRoleSession();
    m_catalogue.reset();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

// Starts each test and each data row from default settings, so a paper choice or a
// databaseSettingsChanged flag left by one test can't decide the next. The pointer is fetched
// after setInstance(), so the changes go to the new settings.
void TestAdminReportsPageCloud::init()
{
    TProgramSettings::setInstance(TProgramSettings());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = loginDialogSecurity;
}

// Runs after a failed check too, which is why the tests don't tidy up themselves. The page goes
// before the session, since it was built on a plain pointer to it.
void TestAdminReportsPageCloud::cleanup()
{
    m_page.reset();
    m_session.reset();
    closeRoleSession();
}

// Logs in, loads the topics into the session, then builds and shows the page on it. It reports
// failure by its result, so callers wrap it in QVERIFY to end the test there. A recorder for
// message boxes must exist before the call if boxes raised while opening are to be counted.
bool TestAdminReportsPageCloud::openPage(const QString &login, const QString &password,
                                         int userNum)
{
    m_session = roleSession(m_school, login, password, userNum);
    if (!m_session)
        return false;
    TTaskResult result;
    // The topics are in the session before the page is built on it. A failed load is printed here,
    // because the caller sees no more than false.
    if (!m_session->topicManager()->load(result, m_session->database(), 1, false)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    m_page = std::make_unique<TAdminReportsPage>(TAdminReportsPage::reportsAdminKey,
                                                 m_session.get());
    m_page->resize(1464, 1006);
    m_page->show();
    // The clicks that follow are aimed at positions on the page, so it has to be on screen first.
    return QTest::qWaitForWindowExposed(m_page.get());
}

// The type is needed beside the number because one tree can mix kinds: selectUsers holds classes
// and users, each under their own numbers.
QTreeWidgetItem *TestAdminReportsPageCloud::item(const char *tree, int value, int type) const
{
    auto *widget = m_page->findChild<TTreeWidget *>(QLatin1String(tree));
    return widget ? widget->findItem(value, type) : nullptr;
}

void TestAdminReportsPageCloud::click(const char *tree, int value, int type)
{
    auto *widget = m_page->findChild<TTreeWidget *>(QLatin1String(tree));
    QTreeWidgetItem *found = item(tree, value, type);
    // item() is also null when the tree itself is missing, so this check covers the use of widget
    // below as well.
    QVERIFY2(found, tree);
    // An entry under a collapsed parent has no place on screen to click.
    widget->expandParents(found);
    clickTreeItem(widget, found);
    // Shows that the click landed on the wanted entry and not on a neighbour.
    QCOMPARE(widget->currentItem(), found);
}

// A test number of 0 means that the report needs no test and none is clicked. Each text must equal
// one whole piece of text in the preview, so "65%" is not found inside a longer piece.
void TestAdminReportsPageCloud::teacherPreviewsTheSchoolsFigures_data()
{
    QTest::addColumn<int>("report");
    QTest::addColumn<int>("schoolClass");
    QTest::addColumn<int>("test");
    QTest::addColumn<QStringList>("texts");
    // Brass: ann's topic 201, 65% and detailed 63%; cara's 90% and 85%.
    QTest::addRow("9 practice by topic")
        << 9 << ReportSeedSchool::brassClass << 0
        << QStringList{"Lee, Ann", "65%", "63%", "O'Neil, Cara", "90%", "85%"};
    // The choir's overall results of the winter test, cara not attempted.
    QTest::addRow("13 test overall")
        << 13 << ReportSeedSchool::choirClass << ReportSeedSchool::winterTest
        << QStringList{"Chœur Ærø", "Dupré, Ève", "NOT ATTEMPTED", "93.33%"};
}

// A teacher's page lists the school's classes, students, tests and courses,
// and a practice and a test report preview the school's figures.
void TestAdminReportsPageCloud::teacherPreviewsTheSchoolsFigures()
{
    QFETCH(int, report);
    QFETCH(int, schoolClass);
    QFETCH(int, test);
    QFETCH(QStringList, texts);
    TMessageBoxRecorder boxes;
    QVERIFY(openPage(QStringLiteral("tess"), RoleSchool::teacherPassword,
                     m_school.teacher.userNum));
    QCOMPARE(boxes.count(), 0);
    QVERIFY(item("selectUsers", ReportSeedSchool::choirClass, TAdminReportsPage::ClassItem));
    QVERIFY(item("selectUsers", ReportSeedSchool::ann, TAdminReportsPage::UserItem));
    QVERIFY(item("testSelect", ReportSeedSchool::winterTest, TAdminReportsPage::TestItem));
    QVERIFY(item("courseSelect", ReportSeedSchool::earCourse, TAdminReportsPage::CourseItem));
    // isHidden() asks whether the button itself was hidden, not whether it can be seen at this
    // moment.
    QVERIFY(!m_page->findChild<QRadioButton *>(QStringLiteral("inactiveLogIn"))->isHidden());

    click("reportTree", report, TAdminReportsPage::ReportItem);
    click("selectUsers", schoolClass, TAdminReportsPage::ClassItem);
    if (test)
        click("testSelect", test, TAdminReportsPage::TestItem);
    // Results of every date.
    auto *presets = m_page->findChild<QTableWidget *>(QStringLiteral("presetRange"));
    QVERIFY(presets);
    clickTableRow(presets, 0);
    QStringList shown;
    // Has to be set up before the click on the button: the preview is modal, so the click does not
    // return until this handler has closed the window. By then shown is filled, which also makes
    // it fine to capture it by reference.
    onNextModal<NCReportPreviewWindowKS>([&shown](NCReportPreviewWindowKS *window) {
        NCReportPreviewOutput *output = window->pageContainer()->output();
        // Without an output no page is read, shown stays empty and the first expected text fails
        // the test.
        for (int page = 0; output && page < output->pageCount(); ++page) {
            for (const NCReportPreviewOutput::PageText &text : output->pageTexts(page))
                shown << text.text;
        }
        window->close();
    });
    QTest::mouseClick(m_page->findChild<QPushButton *>(QStringLiteral("btnViewReport")),
                      Qt::LeftButton);
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.texts().join('|')));
    for (const QString &text : qAsConst(texts))
        QVERIFY2(shown.contains(text), qPrintable(text + QStringLiteral(" in ") + shown.join('|')));
}

// The settings row is the school's: a teacher's paper choice is used for
// the run and nothing is written, without an error.
void TestAdminReportsPageCloud::teachersPaperStaysInMemory()
{
    // Taken before the page opens, as the value the row must still have at the end.
    const QVariant before =
        roleUserValue(m_school, QStringLiteral("adam"), RoleSchool::adminPassword, paperSelect);
    TMessageBoxRecorder boxes;
    QVERIFY(openPage(QStringLiteral("tess"), RoleSchool::teacherPassword,
                     m_school.teacher.userNum));
    TSettingsPaperSize *paper = m_page->settingsPaperSize();
    // Picks the paper that is not chosen now, so that the click is a real change: Letter if A4 is
    // checked, otherwise A4.
    clickIndicator(paper->a4Button()->isChecked() ? paper->letterButton() : paper->a4Button());
    // Read from the settings and not written out, since the paper chosen depends on what was
    // checked before.
    const QString chosen = TProgramSettings::instance()->paperName();
    // Makes sure a change is pending; otherwise the save below would have nothing to hold back and
    // the test would prove nothing.
    QVERIFY(TProgramSettings::instance()->databaseSettingsChanged);
    QVERIFY(m_page->saveBeforeLeaving());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(TProgramSettings::instance()->paperName(), chosen);
    QCOMPARE(roleUserValue(m_school, QStringLiteral("adam"), RoleSchool::adminPassword,
                           paperSelect),
             before);
}

// The counterpart of the teacher's test: the same saveBeforeLeaving() now writes the row and
// clears the changed flag.
void TestAdminReportsPageCloud::administratorsPaperIsStored()
{
    TMessageBoxRecorder boxes;
    QVERIFY(openPage(QStringLiteral("adam"), RoleSchool::adminPassword,
                     m_school.admin.userNum));
    clickIndicator(m_page->settingsPaperSize()->a4Button());
    // Paper and endless page share one column: A4 with the endless box clicked on is expected as
    // "A4~" below.
    clickIndicator(m_page->settingsPaperSize()->endlessPageBox());
    QVERIFY(m_page->saveBeforeLeaving());
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.texts().join('|')));
    QVERIFY(!TProgramSettings::instance()->databaseSettingsChanged);
    QCOMPARE(roleUserValue(m_school, QStringLiteral("adam"), RoleSchool::adminPassword,
                           paperSelect)
                 .toString(),
             QStringLiteral("A4~"));
}

// A student's page warns and lists nobody of the school.
void TestAdminReportsPageCloud::studentGetsNoLists()
{
    TMessageBoxRecorder boxes;
    QVERIFY(openPage(QStringLiteral("anna"), RoleSchool::studentPassword,
                     m_school.student.userNum));
    // Nothing has been clicked yet, so the one box comes from opening the page.
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().icon, QMessageBox::Warning);
    // The trees are still on the page; they are just empty.
    for (const char *tree : {"reportTree", "selectUsers", "testSelect", "courseSelect"})
        QCOMPARE(m_page->findChild<TTreeWidget *>(QLatin1String(tree))->topLevelItemCount(), 0);
    // With no report to select, filling the parameters answers with the message for the user
    // instead of going on.
    QCOMPARE(m_page->fillReportParams(), QStringLiteral("Please select a report!"));
}

KORVEL_TEST_MAIN(TestAdminReportsPageCloud)
#include "tst_adminreportspagecloud.moc"
