// Save to Library of the user notation editor over the loopback cloud
// service: a teacher's notation becomes a content file of the school whose
// bytes the service keeps, and a student is refused an upload slot by the
// service, the page saying so and keeping the notation modified.

#include "admin/notation/notationeditoruser.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/contentfilestore.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "support/dialogcloser.h"
#include "support/messageboxrecorder.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/testregistry.h"

#include <QAction>
#include <QTest>
#include <QVariant>

#include <memory>

namespace {

// Runs the editor page's save action under two roles against one school that is started once for
// the whole class, then checks the outcome from outside through an administrator's query. Each
// test opens a role session, lets showPage install a content store on that session's database and
// build an edited score, and only then triggers the action. Message boxes and the properties
// dialog are caught by helpers that have to exist before the trigger. cleanup detaches the store
// after each test, while rows written to the school stay for the next one.
const QString libraryFilesOfTheEditor = QStringLiteral(
    "SELECT count(*) FROM C_CONTENT_FILE WHERE FILE_NAME = 'notation editor.korml'");

} // namespace

class TestNotationEditorUserCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    // Has to run before any other test that saves, as it expects exactly one matching row in a
    // fresh school; Qt Test runs the slots in declaration order.
    void teacherSavesANotationToTheLibrary();
    void studentIsRefused();

private:
    // The page of a user of the school, with the cloud content store open.
    std::unique_ptr<TNotationEditorUser> showPage(TAppSession *session);
    // The first value of the first row the administrator's own connection
    // reads.
    QVariant valueAsAdministrator(const QString &select) const;

    RoleSchool m_school;
    TProgramSettings m_savedSettings;
    // Owned here because the page is returned to the test while the installed store is only a raw
    // pointer; it has to last until cleanup.
    std::unique_ptr<TCloudContentFileStore> m_store;
};

void TestNotationEditorUserCloud::initTestCase()
{
    // Copied before the school starts, so that cleanupTestCase has real settings to restore even
    // when the start fails and QVERIFY2 returns early.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(0);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
}

void TestNotationEditorUserCloud::cleanupTestCase()
{
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    // The school may never have started. This check comes last because a failing QVERIFY returns
    // at once and would skip the restoring of the settings.
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestNotationEditorUserCloud::cleanup()
{
    // The installed pointer is cleared before the store is destroyed, so it never dangles. This
    // also runs after a failed test.
    setContentFileStore(nullptr);
    m_store.reset();
    closeRoleSession();
}

std::unique_ptr<TNotationEditorUser> TestNotationEditorUserCloud::showPage(TAppSession *session)
{
    m_store = std::make_unique<TCloudContentFileStore>(&session->database(), true);
    setContentFileStore(m_store.get());
    auto page = std::make_unique<TNotationEditorUser>(session, nullptr);
    page->resize(900, 700);
    page->show();
    TNotation *score = page->notation();
    // The part name and the added bar are marks the teacher's test looks for in the stored bytes.
    score->part(0)->partName = QStringLiteral("Harp");
    score->appendBarEdit();
    return page;
}

QVariant TestNotationEditorUserCloud::valueAsAdministrator(const QString &select) const
{
    return roleUserValue(m_school, QStringLiteral("adam"), RoleSchool::adminPassword, select);
}

void TestNotationEditorUserCloud::teacherSavesANotationToTheLibrary()
{
    const auto session = roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword,
                                     m_school.teacher.userNum);
    // showPage dereferences the session, so a failed login has to end the test here. The page is
    // declared after the session and is therefore destroyed first.
    QVERIFY(session);
    const auto page = showPage(session.get());
    TMessageBoxRecorder boxes;
    const DialogCloser properties("TContentFileEditor");
    page->findChild<QAction *>(QStringLiteral("actionSaveXMLLibrary"))->trigger();
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QCOMPARE(properties.shown(), 1);
    QVERIFY(!page->notation()->isModified());

    QCOMPARE(valueAsAdministrator(libraryFilesOfTheEditor).toInt(), 1);
    QCOMPARE(valueAsAdministrator(QStringLiteral("SELECT CONTENT_TYPE FROM C_CONTENT_FILE WHERE "
                                                 "FILE_NAME = 'notation editor.korml'"))
                 .toInt(),
             3);
    // The data row shares its UUID with the file row, so the join finds the bytes by file name.
    const QByteArray stored = valueAsAdministrator(
        QStringLiteral("SELECT d.FILE_BLOB FROM C_CONTENT_FILE_DATA d JOIN C_CONTENT_FILE f "
                       "ON f.UUID = d.UUID WHERE f.FILE_NAME = 'notation editor.korml'"))
                                  .toByteArray();
    // Loading into a separate score shows that the stored bytes alone carry the notation,
    // including the bar appended in showPage.
    TNotationScore reopened;
    QCOMPARE(TNotationDocument::loadFromData(reopened, stored), QString());
    QCOMPARE(reopened.part(0)->partName, QStringLiteral("Harp"));
    QCOMPARE(reopened.barCount(), 2);
}

void TestNotationEditorUserCloud::studentIsRefused()
{
    // Taken as a baseline because the teacher's file may already be there: 1 after that test, 0
    // when this one runs alone.
    const int before = valueAsAdministrator(libraryFilesOfTheEditor).toInt();
    const auto session = roleSession(m_school, QStringLiteral("anna"), RoleSchool::studentPassword,
                                     m_school.student.userNum);
    QVERIFY(session);
    const auto page = showPage(session.get());
    TMessageBoxRecorder boxes;
    page->findChild<QAction *>(QStringLiteral("actionSaveXMLLibrary"))->trigger();
    QCOMPARE(boxes.count(), 1);
    // Only the text before the first line break is compared, so further lines in the box do not
    // matter.
    QCOMPARE(boxes.last().text.section(QLatin1Char('\n'), 0, 0),
             QStringLiteral("Unable to save notation to library"));
    // The bytes go first, and the service gives a student no upload slot.
    QVERIFY2(boxes.last().detail.contains(QStringLiteral("This user may not store media items.")),
             qPrintable(boxes.last().detail));
    QVERIFY(page->notation()->isModified());
    QCOMPARE(valueAsAdministrator(libraryFilesOfTheEditor).toInt(), before);
}

// The moc include below is needed because the Q_OBJECT class is declared in a source file, not a
// header.
KORVEL_TEST_MAIN(TestNotationEditorUserCloud)
#include "tst_notationeditorusercloud.moc"
