// The topic editors over the loopback cloud service, each user in a
// session of their own role: a teacher creates, renames and deletes a
// school topic and edits a level's settings in its level editor; a student
// writes neither the topics' places in their groups, the groups, a level's
// settings nor its library questions.

#include "admin/adminform.h"
#include "admin/adminpagefactory.h"
#include "admin/syllabus/adminsyllabuspage.h"
#include "admin/syllabus/admintopicpage.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

constexpr int topicKey = 38;
constexpr int intervalsGroup = 1;
constexpr int syllabusKey = 15;
constexpr int standardSyllabus = 15;
// The number given to the copy of the standard syllabus that teacherEditsALevelsSettings() makes
// and edits.
constexpr int schoolSyllabus = 2000101;
constexpr int comparisonTopic = 201;

template <class T>
T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// Returns the first column of the first row, or an invalid QVariant when the query fails or finds
// no row; toInt() then gives 0 and toString() an empty string. It runs on the session's own
// connection, so it sees what that user's role may read.
QVariant first(TAppSession &session, const QString &sql)
{
    QSqlQuery query(session.database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

} // namespace

// The tests share one school and one running service, so what a test writes stays for the next.
// The teacher tests therefore change only a topic they create themselves and a syllabus copy of
// their own.
class TestTopicsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherCreatesRenamesAndDeletesATopic();
    void teacherEditsALevelsSettings();
    void studentWritesNoGroupTable_data();
    void studentWritesNoGroupTable();

private:
    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
};

void TestTopicsCloud::initTestCase()
{
    // Saved ahead of the checks, so that cleanupTestCase() has the real settings to restore even
    // when the stock or the service fails to start.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
}

void TestTopicsCloud::cleanupTestCase()
{
    // The session is closed while the service is still running, and the settings are restored
    // before the last check, which could return early.
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    // The service is not running if initTestCase() stopped before or during the start, and then
    // there is nothing to stop.
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestTopicsCloud::cleanup()
{
    // Runs after a failed check too, so a test that returned early does not leave its role's
    // session to the next one.
    closeRoleSession();
}

void TestTopicsCloud::teacherCreatesRenamesAndDeletesATopic()
{
    const auto session = roleSession(m_school, QStringLiteral("tess"),
                                     RoleSchool::teacherPassword, m_school.teacher.userNum);
    QVERIFY(session);
    TTaskResult result;
    // The topics are loaded before the syllabi are reloaded; both readings go through the
    // teacher's own connection.
    QVERIFY2(session->topicManager()->load(result, session->database(), 1, false),
             qPrintable(result.fullText()));
    QVERIFY(session->reloadSyllabi(true));
    TMessageBoxRecorder boxes;
    std::unique_ptr<TAdminTopicPage> page(qobject_cast<TAdminTopicPage *>(
        TAdminPageFactory::find(topicKey)->create(session.get(), nullptr)));
    QVERIFY(page);
    page->resize(320, 560);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Invoked by name through the meta-object, so the method has to stay invokable with two ints.
    // Page and test share a thread, so the call runs at once and the list is filled before it is
    // counted.
    QMetaObject::invokeMethod(page.get(), "groupSelected", Q_ARG(int, 1),
                              Q_ARG(int, intervalsGroup));
    auto *list = child<TListWidget>(*page, "list");
    const int before = list->count();

    QTest::mouseClick(child<QToolButton>(*page, "btnNew"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    // The new topic becomes the current row, and its number is the key for all later queries. It
    // has to lie at 1000000 or above, well apart from a number such as 201.
    const int topicNum = list->currentValue(0);
    QVERIFY(topicNum >= 1000000);
    // The caret is expected to be stored as a space, and the apostrophe has to survive the trip
    // into the database.
    typeIntoLineEdit(child<QLineEdit>(*page, "edtName"), QStringLiteral("Tess's^Intervals"));
    // Leaving the row is what stores the typed name; no save button is pressed.
    clickListRow(list, 0);
    QCOMPARE(boxes.texts(), QStringList());
    // The first arg() fills in the column and the second the topic number, so the same template
    // later serves for count(*).
    const QString stored = QStringLiteral("select %1 from G_TOPICS where TOPIC_NUM = %2");
    QCOMPARE(first(*session, stored.arg("TOPIC_NAME").arg(topicNum)).toString(),
             QStringLiteral("Tess's Intervals"));

    // The row is found again by number, because the topic's position may differ after the
    // renaming.
    clickListRow(list, list->rowOfValue(topicNum));
    // The answer is set before the click, since the question comes up during it. The count of 1
    // below covers the whole test, as creating and renaming raised no box.
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(*page, "btnDelete"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(first(*session, stored.arg("count(*)").arg(topicNum)).toInt(), 0);
    // Deleting has to remove the topic's places in the groups as well as the topic itself.
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_TOPIC_GROUPS where "
                                            "TOPIC_NUM = %1")
                                 .arg(topicNum))
                 .toInt(),
             0);
    QCOMPARE(list->count(), before);
}

void TestTopicsCloud::teacherEditsALevelsSettings()
{
    const auto session = roleSession(m_school, QStringLiteral("tess"),
                                     RoleSchool::teacherPassword, m_school.teacher.userNum);
    QVERIFY(session);
    QSqlQuery copy(session->database());
    // The teacher's own session makes the copy and, in the next statement, marks it as editable.
    // Both come before the reload, so that the page lists the copy under its new number.
    QVERIFY(copy.exec(QStringLiteral("execute procedure PROC_SYLLABUS_COPY(%1, %2)")
                          .arg(standardSyllabus)
                          .arg(schoolSyllabus)));
    QVERIFY(copy.exec(QStringLiteral("update G_SYLLABUS set SYLLABUS_NAME = 'Tess', EDITABLE = 1, "
                                     "IMPORTED = 0 where SYLLABUS_NUM = %1")
                          .arg(schoolSyllabus)));
    TTaskResult result;
    QVERIFY2(session->topicManager()->load(result, session->database(), 1, false),
             qPrintable(result.fullText()));
    QVERIFY(session->reloadSyllabi(true));
    // The copy has level numbers of its own, so the number is looked up by syllabus, topic and
    // position. Sequence number 1 is the level in row 0 of the list clicked further down.
    const int level =
        first(*session, QStringLiteral("select LEVEL_DEF_NUM from G_LEVEL where SYLLABUS_NUM = "
                                       "%1 and TOPIC_NUM = %2 and LEVEL_SEQ_NUM = 1")
                            .arg(schoolSyllabus)
                            .arg(comparisonTopic))
            .toInt();
    const QString natural =
        QStringLiteral("select STARTNOTE_NATURAL from V_INTCOM where LEVEL_DEF_NUM = %1").arg(level);
    // The one click below toggles the box, so the value has to go from 1 to 0. Checking the 1
    // first also shows that the level was found, as a missing row would read as 0.
    QCOMPARE(first(*session, natural).toInt(), 1);

    TMessageBoxRecorder boxes;
    std::unique_ptr<TAdminSyllabusPage> page(qobject_cast<TAdminSyllabusPage *>(
        TAdminPageFactory::find(syllabusKey)->create(session.get(), nullptr)));
    page->resize(1280, 800);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    auto *syllabi = child<TListWidget>(*page, "syllabusList");
    // The three lists depend on one another, so the selection goes from syllabus to topic to level
    // before the editor is opened.
    clickListRow(syllabi, syllabi->rowOfValue(schoolSyllabus));
    auto *topics = child<TListWidget>(*page, "topicList");
    clickListRow(topics, topics->rowOfValue(comparisonTopic));
    clickListRow(child<TListWidget>(*page, "levelList"), 0);
    QSignalSpy shown(page.get(), &TAdminPage::showAdminForm);
    child<QAction>(*page, "actionEditLevel")->trigger();
    QCOMPARE(shown.count(), 1);
    // A QPointer turns null when the form is deleted, which the last check of this test relies on.
    QPointer<TAdminForm> form = shown.first().at(0).value<TAdminForm *>();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QTest::mouseClick(child<QCheckBox>(*form, "naturalStartNote"), Qt::LeftButton);
    // Closing the editor stores the setting, and the query after the message check reads it back
    // from the database.
    QVERIFY(form->close());
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(first(*session, natural).toInt(), 0);
    // The form may be deleted only once the event loop runs again, so the check polls for it.
    QTRY_VERIFY(form.isNull());
}

// Each row is a single statement that the service has to refuse to a student. Together they cover
// inserts and updates on the topics, the groups, the topics' places, the level settings and the
// level's library questions.
void TestTopicsCloud::studentWritesNoGroupTable_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("topic placed in a group")
        << "insert into G_TOPIC_GROUPS (APP_NUM, GROUP_NUM, TOPIC_NUM, TOPIC_INDEX) "
           "values (1, 2, 201, 99)";
    QTest::newRow("topic moved in its group")
        << "update G_TOPIC_GROUPS set TOPIC_INDEX = 99 where APP_NUM = 1 and TOPIC_NUM = 201";
    QTest::newRow("group renamed") << "update G_GROUPS set GROUP_NAME = 'Mine' where APP_NUM = 1";
    QTest::newRow("group reordered") << "update G_GROUPS set GROUP_INDEX = 99 where APP_NUM = 1";
    QTest::newRow("topic marks") << "update G_TOPICS set DEFAULT_MARKS = 9";
    QTest::newRow("level settings")
        << "update V_INTCOM set STARTNOTE_NATURAL = 0 where LEVEL_DEF_NUM = 20101";
    QTest::newRow("level library question")
        << "insert into L_CONTENT_QUESTION (LEVEL_DEF_NUM, QUESTION_SEQ_NUM, QUESTION_NUM) "
           "values (20101, 1, 1000001)";
}

void TestTopicsCloud::studentWritesNoGroupTable()
{
    QFETCH(QString, statement);
    const auto session = roleSession(m_school, QStringLiteral("anna"),
                                     RoleSchool::studentPassword, m_school.student.userNum);
    QVERIFY(session);
    const QString places = QStringLiteral(
        "select list(GROUP_NUM || ':' || TOPIC_NUM || ':' || TOPIC_INDEX) from G_TOPIC_GROUPS "
        "where APP_NUM = 1");
    const QString groups = QStringLiteral(
        "select list(GROUP_NUM || ':' || GROUP_NAME || ':' || GROUP_INDEX) from G_GROUPS");
    // Joins the setting and the number of library questions into one string, so "1:0" means the
    // natural start note is on and there are no questions.
    const QString level = QStringLiteral(
        "select STARTNOTE_NATURAL || ':' || (select count(*) from L_CONTENT_QUESTION where "
        "LEVEL_DEF_NUM = 20101) from V_INTCOM where LEVEL_DEF_NUM = 20101");
    // Both readings go through the same lambda, so the states before and after differ only if the
    // data did.
    const auto state = [&] {
        return first(*session, places).toString() + first(*session, groups).toString()
            + first(*session, level).toString();
    };
    const QString before = state();
    // Shows that the student can read the places; two empty strings would compare equal and prove
    // nothing.
    QVERIFY(!first(*session, places).toString().isEmpty());
    QCOMPARE(first(*session, level).toString(), QStringLiteral("1:0"));
    QSqlQuery query(session->database());
    // An error alone is not enough: the state is compared afterwards to show that the refused
    // statement left nothing behind.
    QVERIFY(!query.exec(statement));
    QCOMPARE(state(), before);
}

KORVEL_TEST_MAIN(TestTopicsCloud)
#include "tst_topicscloud.moc"
