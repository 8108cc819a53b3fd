// The composer editor in cloud mode: the session's main connection runs
// over loopback HTTP to the velmora-cloud program. An administrator's new
// composer reaches the school's database; a student's session may write no
// dictionary row, so its close shows the error, writes nothing and leaves
// the catalogue as the school holds it.

#include "admin/adminform.h"
#include "admin/dictionaries/frmeditorcomposers.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/db/database.h"
#include "data/db/databaseconstants.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/appsession.h"
#include "data/session/countrylist.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "support/cloudserviceprocess.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

#include <memory>

namespace {

const QString school = QStringLiteral("DICTS");
const QString adminLogin = QStringLiteral("adam");
const QString studentLogin = QStringLiteral("anna");
const QString password = QStringLiteral("Lute+Strings7");
// Given both to the program settings and to each cloud connection, so the two agree on the
// application.
constexpr int application = 1;

} // namespace

// Both tests share one school and one running service, so rows written by the first are still
// there for the second. Each test uses its own last name to keep the counts apart.
class TestDictionaryEditorsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void anAdministratorsComposerReachesTheSchool();
    void aStudentWritesNoComposer();

private:
    void connectAs(const QString &login);
    // Within this class the name hides QObject::disconnect(), so undoing a signal connection here
    // would need the qualified name.
    void disconnect();
    // A new composer with that last name, closed; the boxes it showed.
    QStringList addComposer(const QString &lastName, int &number);
    int composerRows(const QString &lastName) const;

    // Declared before the service, so the home exists when the service object is built and is
    // removed only after that object is destroyed.
    TemporaryHome m_home;
    CloudServiceProcess m_service;
};

void TestDictionaryEditorsCloud::initTestCase()
{
    QVERIFY(m_home.isValid());
    TDatabase::setFirebirdEnvironment("");
    initResourceSearchPaths();
    TProgramSettings::instance()->setApplication(application);
    // The school comes first, then its two users, and the service starts last, when all it has to
    // serve is in place.
    QVERIFY(m_service.initSchool(school));
    QVERIFY(m_service.addUser(school, adminLogin, TUser::Administrator, password));
    QVERIFY(m_service.addUser(school, studentLogin, TUser::Student, password));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
}

void TestDictionaryEditorsCloud::cleanupTestCase()
{
    // Runs even if initTestCase() failed. disconnect() returns at once without a connection, and
    // the isRunning() test passes over a service that never started. The client closes before the
    // server stops.
    disconnect();
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestDictionaryEditorsCloud::connectAs(const QString &login)
{
    // A connection name stands for one connection at a time, so the previous user's has to go
    // before the same name is used for another login.
    disconnect();
    // Filled in by addCloudConnection(). This local handle is gone when the function returns, so a
    // later removeDatabase() does not find it still in use.
    QSqlDatabase database;
    const QString address = QStringLiteral("//127.0.0.1:%1/httpibase/").arg(m_service.port());
    TDatabase::addCloudConnection(database, mainConnectionName, school, login, password,
                                  application, false, address);
    QVERIFY2(database.open(), qPrintable(database.lastError().text()));
}

void TestDictionaryEditorsCloud::disconnect()
{
    if (!QSqlDatabase::contains(mainConnectionName))
        return;
    // The false argument keeps Qt from opening a closed connection just to close it. The temporary
    // handle ends with this statement, before the name is removed.
    QSqlDatabase::database(mainConnectionName, false).close();
    QSqlDatabase::removeDatabase(mainConnectionName);
}

// Gives -1 when the query fails, so a failed read cannot pass for the 0 rows expected of the
// student.
int TestDictionaryEditorsCloud::composerRows(const QString &lastName) const
{
    QSqlQuery rows(QSqlDatabase::database(mainConnectionName));
    if (!rows.exec(QStringLiteral("SELECT COUNT(*) FROM C_COMPOSER WHERE NAME_LAST = '%1'")
                       .arg(lastName))
        || !rows.next())
        return -1;
    return rows.value(0).toInt();
}

// Sets number only if the insert added a list row; otherwise the caller's 0 stands.
QStringList TestDictionaryEditorsCloud::addComposer(const QString &lastName, int &number)
{
    TMessageBoxRecorder boxes;
    TAppSession session(true);
    session.resetDatabases();
    // QVERIFY contains a plain return, which does not compile in a function that returns a list.
    // The lambda returns nothing, so a failed check leaves the lambda alone and the boxes shown so
    // far are still returned.
    [&] {
        QVERIFY(session.isCloud());
        TTaskResult result;
        QVERIFY2(TCountryList::read(result, session.database()), qPrintable(result.fullText()));
        QVERIFY2(composers().load(result, session.database()), qPrintable(result.fullText()));
        std::unique_ptr<TAdminForm> form(createAdminForm(TfrmEditorComposers::EDITOR_COMPOSERS, 0,
                                                         0, &session, nullptr));
        QVERIFY(form);
        // The unique_ptr owns the form, so the form must not delete itself at close.
        form->deleteWhenFinished = false;
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        auto *list = form->findChild<TListWidget *>(QStringLiteral("lwComposers"));
        const int listed = list->count();
        QTest::mouseClick(form->findChild<QPushButton *>(QStringLiteral("btnInsertComposer")),
                          Qt::LeftButton);
        // A user who is refused a composer number may get no new row. Typing is then skipped, and
        // the close has no new entry to save.
        if (list->count() > listed) {
            number = TListWidget::itemValue(list->currentItem(), -1);
            typeIntoLineEdit(form->findChild<QLineEdit *>(QStringLiteral("leNameLast")), lastName);
        }
        QVERIFY(form->close());
    }();
    return boxes.texts();
}

void TestDictionaryEditorsCloud::anAdministratorsComposerReachesTheSchool()
{
    connectAs(adminLogin);
    int number = 0;
    QCOMPARE(addComposer(QStringLiteral("Cloudwright"), number), QStringList());
    QVERIFY(number > 0);
    QCOMPARE(composerRows(QStringLiteral("Cloudwright")), 1);
    QVERIFY(composers().findComposer(number));
}

void TestDictionaryEditorsCloud::aStudentWritesNoComposer()
{
    connectAs(studentLogin);
    int number = 0;
    // Which of the texts below appears depends on how far the write gets: fetching a number,
    // saving the row or committing it. Exactly one box is expected, as the first refusal ends the
    // attempt.
    const QStringList shown = addComposer(QStringLiteral("Studentson"), number);
    // The service refuses the write by the time the transaction commits.
    const QStringList refusals{QStringLiteral("We couldn't get a new composer number."),
                               QStringLiteral("We couldn't save composer details."),
                               QStringLiteral("We couldn't commit composer details.")};
    QCOMPARE(shown.size(), 1);
    QVERIFY2(refusals.contains(shown.first()), qPrintable(shown.first()));
    QCOMPARE(composerRows(QStringLiteral("Studentson")), 0);
    // If a number was handed out before the refusal, the catalogue must not keep a composer under
    // it.
    QVERIFY(number <= 0 || !composers().findComposer(number));
}

KORVEL_TEST_MAIN(TestDictionaryEditorsCloud)
#include "tst_dictionaryeditorscloud.moc"
