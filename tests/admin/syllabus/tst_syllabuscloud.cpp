// The syllabus editors over the loopback cloud service, each user in a
// session of their own role: a teacher creates, copies and edits a
// syllabus with its levels and options and imports a syllabus file (also
// replacing a syllabus of the same name), but deletes none; an
// administrator deletes one; a student writes none of the syllabus, level
// and option tables, not even through the copying and moving procedures.

#include "admin/adminformgeneric.h"
#include "admin/adminpagefactory.h"
#include "admin/syllabus/adminsyllabuspage.h"
#include "core/base/taskresult.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "support/filedialoganswer.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "widgets/listwidget.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The factory key of the syllabus page. It equals standardSyllabus by value alone: this one picks
// a page in makePage, the other a row of G_SYLLABUS.
constexpr int syllabusKey = 15;
// The SQL rows of the student test write 15 and 201 out in full, so a change to this constant or
// to intervalsTopic has to be made there as well.
constexpr int standardSyllabus = 15;
constexpr int intervalsTopic = 201;

template <class T>
T *child(const QWidget *parent, const char *name)
{
    // findChild searches the whole widget tree below parent and gives null when the name or the
    // type does not match, so the names used in the tests must follow the object names in the
    // forms.
    return parent->findChild<T *>(QLatin1String(name));
}

} // namespace

// The school service and the settings are set up once for the class, while a session belongs to
// one test and is closed after it. The tests therefore share the school's database, and each one
// that edits a syllabus creates its own.
class TestSyllabusCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherKeepsSyllabiButDeletesNone();
    void administratorDeletesASyllabus();
    void studentWritesNoSyllabusTable_data();
    void studentWritesNoSyllabusTable();

private:
    std::unique_ptr<TAppSession> sessionOf(const QString &login, const QString &password,
                                           int userNum);
    std::unique_ptr<TAdminSyllabusPage> makePage(TAppSession &session);
    static QVariant first(TAppSession &session, const QString &sql);
    void select(TAdminSyllabusPage &page, int syllabusNum);
    void importFile(TAdminSyllabusPage &page, const QString &path);

    // Members are destroyed in reverse order, so the temporary folder, the saved settings and the
    // school go before this local database does.
    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
    QTemporaryDir m_folder;
};

void TestSyllabusCloud::initTestCase()
{
    // The copy is taken before the first setting is changed, so cleanupTestCase can put the whole
    // object back instead of single values.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY(m_folder.isValid());
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    // These values go into the one shared settings instance, so they hold for the sessions and
    // pages of the tests below until cleanupTestCase restores them.
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(1);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
}

void TestSyllabusCloud::cleanupTestCase()
{
    // The session is closed while the service still runs and the cloud settings are still in
    // force. QtTest calls this function after a failed initTestCase too, hence the question
    // whether the service is running before it is stopped.
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestSyllabusCloud::cleanup()
{
    // QtTest runs this after a failed test as well, where a QVERIFY has left the function early.
    // The test's local page and session pointers are already destroyed by then.
    closeRoleSession();
}

// Logs the user in and fills the session with the topics and syllabi the page works on. Any
// failure gives null, so callers check the pointer before they build a page.
std::unique_ptr<TAppSession> TestSyllabusCloud::sessionOf(const QString &login,
                                                          const QString &password, int userNum)
{
    auto session = roleSession(m_school, login, password, userNum);
    if (!session)
        return nullptr;
    TTaskResult result;
    // The order matters: the syllabi are reloaded after the topics, and not at all when loading
    // the topics failed.
    if (!session->topicManager()->load(result, session->database(), 1, false)
        || !session->reloadSyllabi(true)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return session;
}

// Builds the page through the factory, as the program would. Callers declare the page after the
// session, so the page is destroyed first, while the session it was created with still exists.
std::unique_ptr<TAdminSyllabusPage> TestSyllabusCloud::makePage(TAppSession &session)
{
    std::unique_ptr<TAdminSyllabusPage> page(qobject_cast<TAdminSyllabusPage *>(
        TAdminPageFactory::find(syllabusKey)->create(&session, nullptr)));
    page->resize(1280, 800);
    page->show();
    // The tests send mouse and key events, so the page is handed out once its window is exposed;
    // null tells the caller that this did not happen in time.
    if (!QTest::qWaitForWindowExposed(page.get()))
        return nullptr;
    return page;
}

// Reads through the session's own connection, so the query runs with that user's rights. A failed
// statement and an empty result both give an invalid QVariant, which reads as 0 through toInt and
// as an empty string through toString.
QVariant TestSyllabusCloud::first(TAppSession &session, const QString &sql)
{
    QSqlQuery query(session.database());
    if (!query.exec(sql) || !query.next())
        return QVariant();
    return query.value(0);
}

// Selects by syllabus number, because names change and repeat during the tests. A failed check
// returns from this helper alone: the test is marked as failed, but its next line still runs.
void TestSyllabusCloud::select(TAdminSyllabusPage &page, int syllabusNum)
{
    auto *list = child<TListWidget>(&page, "syllabusList");
    const int row = list->rowOfValue(syllabusNum);
    QVERIFY2(row >= 0, qPrintable(QString::number(syllabusNum)));
    clickListRow(list, row);
    // Checks that the click was accepted, since a page may keep the user on the syllabus they
    // tried to leave.
    QCOMPARE(list->currentValue(0), syllabusNum);
}

void TestSyllabusCloud::importFile(TAdminSyllabusPage &page, const QString &path)
{
    // The answer has to be in place before the action is triggered, because the modal dialog holds
    // up the trigger call until it is closed. The path is captured by value, so the handler does
    // not depend on this call's arguments.
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        chooseFile(dialog, path);
    });
    child<QAction>(&page, "actionImportSyllabus")->trigger();
}

// One long story whose steps build on each other: the syllabus made first is copied, exported and
// renamed, and the numbers of the original, the copy and the import are kept to tell them apart
// later.
void TestSyllabusCloud::teacherKeepsSyllabiButDeletesNone()
{
    const auto session = sessionOf(QStringLiteral("tess"), RoleSchool::teacherPassword,
                                   m_school.teacher.userNum);
    QVERIFY(session);
    // Created before the page, so that the check at the end covers boxes shown while the page is
    // being built too.
    TMessageBoxRecorder boxes;
    const auto page = makePage(*session);
    QVERIFY(page);
    auto *list = child<TListWidget>(page.get(), "syllabusList");

    // A new syllabus, named and given two levels of a topic.
    QTest::mouseClick(child<QToolButton>(page.get(), "btnInsertSyllabus"), Qt::LeftButton);
    const int brassNum = list->currentValue(0);
    // A new syllabus is expected to be current at once and to be numbered from 1000000 up, well
    // away from the standard syllabus 15.
    QVERIFY(brassNum >= 1000000);
    typeIntoLineEdit(child<QLineEdit>(page.get(), "edtSyllabusName"), QStringLiteral("Brass"));
    auto *topics = child<TListWidget>(page.get(), "topicList");
    clickListRow(topics, topics->rowOfValue(intervalsTopic));
    auto *name = child<QLineEdit>(page.get(), "edtLevelName");
    for (const QString &level : {QStringLiteral("Steps"), QStringLiteral("Leaps")}) {
        QTest::mouseClick(child<QToolButton>(page.get(), "btnInsertLevel"), Qt::LeftButton);
        typeIntoLineEdit(name, level);
    }
    // Moving the second level up writes both through the procedure.
    QTest::mouseClick(child<QToolButton>(page.get(), "btnMoveUpLevel"), Qt::LeftButton);
    // No save has been asked for up to here, so finding the name in the table shows that the move
    // also wrote the pending syllabus.
    QCOMPARE(first(*session, QStringLiteral("select SYLLABUS_NAME from G_SYLLABUS where "
                                            "SYLLABUS_NUM = %1")
                                 .arg(brassNum))
                 .toString(),
             QStringLiteral("Brass"));
    // Steps was entered at position 1 and Leaps at 2; moving Leaps up swaps them, so position 1
    // now reads Leaps. The query needs no topic, because this syllabus has levels in one topic.
    QCOMPARE(first(*session, QStringLiteral("select LEVEL_NAME from G_LEVEL where SYLLABUS_NUM = "
                                            "%1 and LEVEL_SEQ_NUM = 1")
                                 .arg(brassNum))
                 .toString(),
             QStringLiteral("Leaps"));

    // The drill options are written with the next save.
    QSignalSpy forms(page.get(), &TAdminPage::showAdminForm);
    child<QAction>(page.get(), "actionDrillOptions")->trigger();
    QCOMPARE(forms.count(), 1);
    // The signal carries the form as its first argument. The page stands alone here, without a
    // window around it that would receive the signal, so the test shows the form itself.
    auto *optionsForm = qobject_cast<TAdminFormGeneric *>(forms.first().at(0).value<TAdminForm *>());
    optionsForm->show();
    // The new syllabus has one terminology; both are then chosen.
    for (const char *box : {"cbRhythmUS", "cbRhythmUK"}) {
        auto *terminology = child<QCheckBox>(optionsForm, box);
        // A click toggles the box, so one that is already checked must be left alone or it would
        // be cleared.
        if (!terminology->isChecked())
            clickIndicator(terminology);
    }
    QVERIFY(optionsForm->close());
    QVERIFY(page->saveBeforeLeaving());
    // Each chosen terminology counts 1, so the sum 2 proves both are stored. The join goes through
    // the syllabus's DRILL_OPTIONS_NUM, which also shows that the syllabus points to the written
    // options row.
    QCOMPARE(first(*session, QStringLiteral("select o.RHYTHM_US + o.RHYTHM_UK from "
                                            "G_DRILL_OPTIONS o join G_SYLLABUS s on "
                                            "s.DRILL_OPTIONS_NUM = o.DRILL_OPTIONS_NUM where "
                                            "s.SYLLABUS_NUM = %1")
                                 .arg(brassNum))
                 .toInt(),
             2);

    // A copy holds the levels.
    QTest::mouseClick(child<QToolButton>(page.get(), "btnCopySyllabus"), Qt::LeftButton);
    // After copying, the copy is the current row; its number must differ from the original's and
    // lie in the same range for new syllabi.
    const int copyNum = list->currentValue(0);
    QVERIFY(copyNum != brassNum && copyNum >= 1000000);
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_LEVEL where SYLLABUS_NUM = %1")
                                 .arg(copyNum))
                 .toInt(),
             2);

    // Exported and imported under another name it arrives as a new one;
    // imported again it replaces that one.
    select(*page, brassNum);
    // The original is selected again above, because the copy became current and the export takes
    // the current syllabus. The file thus holds the name Brass.
    const QString path = m_folder.filePath(QStringLiteral("brass.xml"));
    onNextModal<QFileDialog>([path](QFileDialog *dialog) {
        chooseFile(dialog, path);
    });
    child<QAction>(page.get(), "actionExportSyllabus")->trigger();
    // Renaming the original frees the name Brass. Without this the first import would already meet
    // a syllabus of the same name and ask about replacing it.
    typeIntoLineEdit(child<QLineEdit>(page.get(), "edtSyllabusName"), QStringLiteral("Old brass"));
    QVERIFY(page->saveBeforeLeaving());
    const int boxesBefore = boxes.count();
    importFile(*page, path);
    const int importedNum = list->currentValue(0);
    // A third number shows that the import added a syllabus and touched neither the original nor
    // the copy.
    QVERIFY(importedNum != brassNum && importedNum != copyNum);
    QCOMPARE(list->valueText(importedNum), QStringLiteral("Brass"));
    QCOMPARE(boxes.count(), boxesBefore + 1);

    // The imported syllabus now holds the name Brass, so the same file meets a match. The answers
    // are set beforehand, since the boxes come up during the import.
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes});
    importFile(*page, path);
    QCOMPARE(boxes.last().caption, QStringLiteral("Replace existing syllabus?"));
    // Replacing does not reuse the number: the row imported first is gone, while the next query
    // still finds exactly one syllabus called Brass.
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM "
                                            "= %1")
                                 .arg(importedNum))
                 .toInt(),
             0);
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NAME "
                                            "= 'Brass'"))
                 .toInt(),
             1);

    // Deleting is the administrators'.
    select(*page, copyNum);
    // The teacher made this copy a moment ago, so the disabled button comes from the role and not
    // from whose syllabus it is.
    QVERIFY(!child<QToolButton>(page.get(), "btnDeleteSyllabus")->isEnabled());
    QSqlQuery query(session->database());
    // The button shows the page's side of the rule; the direct statement shows that the database
    // refuses the same user too. The count that follows confirms the row is still there.
    QVERIFY(!query.exec(QStringLiteral("delete from G_SYLLABUS where SYLLABUS_NUM = %1")
                            .arg(copyNum)));
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM "
                                            "= %1")
                                 .arg(copyNum))
                 .toInt(),
             1);
    // Walks through the boxes recorded during the whole test, so an error reported in an earlier
    // step fails it here with its text and detail.
    for (const auto &box : boxes.boxes())
        QVERIFY2(box.icon != QMessageBox::Critical, qPrintable(box.text + box.detail));
}

void TestSyllabusCloud::administratorDeletesASyllabus()
{
    const auto session = sessionOf(QStringLiteral("adam"), RoleSchool::adminPassword,
                                   m_school.admin.userNum);
    QVERIFY(session);
    TMessageBoxRecorder boxes;
    const auto page = makePage(*session);
    QVERIFY(page);
    QTest::mouseClick(child<QToolButton>(page.get(), "btnInsertSyllabus"), Qt::LeftButton);
    auto *list = child<TListWidget>(page.get(), "syllabusList");
    const int number = list->currentValue(0);
    typeIntoLineEdit(child<QLineEdit>(page.get(), "edtSyllabusName"), QStringLiteral("Choir"));
    // The syllabus is saved and counted first, so that the 0 after the deletion means a stored row
    // was removed and not that it had never been written.
    QVERIFY(page->saveBeforeLeaving());
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM "
                                            "= %1")
                                 .arg(number))
                 .toInt(),
             1);
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes});
    QTest::mouseClick(child<QToolButton>(page.get(), "btnDeleteSyllabus"), Qt::LeftButton);
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM "
                                            "= %1")
                                 .arg(number))
                 .toInt(),
             0);
    // rowOfValue gives -1 for a number it does not find, so the list has dropped the syllabus
    // along with the table.
    QCOMPARE(list->rowOfValue(number), -1);
    for (const auto &box : boxes.boxes())
        QVERIFY2(box.icon != QMessageBox::Critical, qPrintable(box.text + box.detail));
}

// Each row is a single statement that the student's connection must refuse: direct writes to the
// three tables, then the two procedures that would write them indirectly.
void TestSyllabusCloud::studentWritesNoSyllabusTable_data()
{
    QTest::addColumn<QString>("statement");
    QTest::newRow("level insert")
        << "insert into G_LEVEL (LEVEL_DEF_NUM, SYLLABUS_NUM, TOPIC_NUM, LEVEL_SEQ_NUM, "
           "LEVEL_NAME) values (8999999, 15, 201, 99, 'Mine')";
    QTest::newRow("level rename") << "update G_LEVEL set LEVEL_NAME = 'Mine' where SYLLABUS_NUM = 15";
    QTest::newRow("syllabus rename")
        << "update G_SYLLABUS set SYLLABUS_NAME = 'Mine' where SYLLABUS_NUM = 15";
    QTest::newRow("options") << "update G_DRILL_OPTIONS set RHYTHM_UK = 1";
    // The target number 8999998 is the one the test looks up at its end, so the two must be
    // changed together.
    QTest::newRow("syllabus copy") << "execute procedure PROC_SYLLABUS_COPY(15, 8999998)";
    QTest::newRow("level move")
        << "execute procedure LEVEL_MOVEDOWN(15, 201, 1)";
}

void TestSyllabusCloud::studentWritesNoSyllabusTable()
{
    QFETCH(QString, statement);
    // Uses roleSession directly, since no page is opened and the topics and syllabi need not be
    // loaded.
    const auto session = roleSession(m_school, QStringLiteral("anna"),
                                     RoleSchool::studentPassword, m_school.student.userNum);
    QVERIFY(session);
    // Joins number, position and name of the levels into one text, so that an added, renamed or
    // moved level would change it and a single comparison covers all three.
    const QString levels = QStringLiteral(
        "select list(LEVEL_DEF_NUM || ':' || LEVEL_SEQ_NUM || ':' || LEVEL_NAME) from G_LEVEL "
        "where SYLLABUS_NUM = %1 and TOPIC_NUM = %2").arg(standardSyllabus).arg(intervalsTopic);
    const QString before = first(*session, levels).toString();
    // The student must be able to read the levels; two empty texts would compare equal and prove
    // nothing.
    QVERIFY(!before.isEmpty());
    QSqlQuery query(session->database());
    QVERIFY(!query.exec(statement));
    // The refusal alone is not enough: the levels are read again to show that the failed statement
    // left nothing behind, and the count below does the same for the copied syllabus.
    QCOMPARE(first(*session, levels).toString(), before);
    QCOMPARE(first(*session, QStringLiteral("select count(*) from G_SYLLABUS where SYLLABUS_NUM "
                                            "= 8999998"))
                 .toInt(),
             0);
}

KORVEL_TEST_MAIN(TestSyllabusCloud)
#include "tst_syllabuscloud.moc"
