// The topics page over the loopback cloud service, each user in a session
// of their own role: a teacher creates, renames and deletes a school topic;
// a student writes neither the topics' places in their groups nor the
// groups.

#include "admin/adminpagefactory.h"
#include "admin/syllabus/admintopicpage.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QLineEdit>
#include <QSqlQuery>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

constexpr int topicKey = 38;
constexpr int intervalsGroup = 1;

template <class T>
T *child(QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

QVariant first(TAppSession &session, const QString &sql)
{
    QSqlQuery query(session.database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

} // namespace

class TestTopicsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherCreatesRenamesAndDeletesATopic();
    void studentWritesNoGroupTable_data();
    void studentWritesNoGroupTable();

private:
    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
};

void TestTopicsCloud::initTestCase()
{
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
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestTopicsCloud::cleanup()
{
    closeRoleSession();
}

void TestTopicsCloud::teacherCreatesRenamesAndDeletesATopic()
{
    const auto session = roleSession(m_school, QStringLiteral("tess"),
                                     RoleSchool::teacherPassword, m_school.teacher.userNum);
    QVERIFY(session);
    TTaskResult result;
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
    QMetaObject::invokeMethod(page.get(), "groupSelected", Q_ARG(int, 1),
                              Q_ARG(int, intervalsGroup));
    auto *list = child<TListWidget>(*page, "list");
    const int before = list->count();

    QTest::mouseClick(child<QToolButton>(*page, "btnNew"), Qt::LeftButton);
    QCOMPARE(boxes.texts(), QStringList());
    const int topicNum = list->currentValue(0);
    QVERIFY(topicNum >= 1000000);
    typeIntoLineEdit(child<QLineEdit>(*page, "edtName"), QStringLiteral("Tess's^Intervals"));
    clickListRow(list, 0);
    QCOMPARE(boxes.texts(), QStringList());
    const QString stored = QStringLiteral("select %1 from G_TOPICS where TOPIC_NUM = %2");
    QCOMPARE(first(*session, stored.arg("TOPIC_NAME").arg(topicNum)).toString(),
             QStringLiteral("Tess's Intervals"));

    clickListRow(list, list->rowOfValue(topicNum));
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(*page, "btnDelete"), Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(first(*session, stored.arg("count(*)").arg(topicNum)).toInt(), 0);
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_TOPIC_GROUPS where "
                                            "TOPIC_NUM = %1")
                                 .arg(topicNum))
                 .toInt(),
             0);
    QCOMPARE(list->count(), before);
}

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
    const QString before = first(*session, places).toString() + first(*session, groups).toString();
    QVERIFY(!before.isEmpty());
    QSqlQuery query(session->database());
    QVERIFY(!query.exec(statement));
    QCOMPARE(first(*session, places).toString() + first(*session, groups).toString(), before);
}

KORVEL_TEST_MAIN(TestTopicsCloud)
#include "tst_topicscloud.moc"
