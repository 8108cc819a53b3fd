// The Library page's media through the loopback cloud service, each user
// of the role school in its own session with the cloud content store: a
// teacher imports a WAV, a PNG, a MusicXML score and a MIDI file, whose
// bytes a fresh login fetches by HTTP with the same SHA-256, and stores a
// new notation from the notation editor; an item above the school's limit
// is refused by the program and, sent raw, by the service; an
// administrator deletes an item; a student gets no upload slot.

#include "admin/adminformgeneric.h"
#include "admin/library/admincontentfilepage.h"
#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "core/filechooser.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/contentfilelist.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "support/dialogcloser.h"
#include "support/librarymedia.h"
#include "support/librarypage.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/soundfixtures.h"
#include "support/testregistry.h"
#include "widgets/treewidget.h"

#include <QAction>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

constexpr int application = 1;
constexpr int sineRate = 44100;
using Page = TAdminContentFilePage;

// Hashes with the content store's own function, so two byte arrays can be compared by digest. The
// task result stays local; callers look only at the returned string.
QString hashOf(const QByteArray &bytes)
{
    TTaskResult result;
    return TContentFileStore::computeHash(bytes, result);
}

// Encodes a one-colour picture in memory. The buffer writes through a pointer to png, so png must
// be declared first and outlive it.
QByteArray pngOf(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without the fill the encoded bytes could differ from
    // run to run.
    image.fill(QColor(30, 90, 160));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// An uncompressed picture above the school's limit (65536 KB).
QByteArray largeBmp()
{
    // 4800 x 4800 pixels at 3 bytes are 69,120,000 bytes, which is 67,500 KB before the header and
    // so above 65,536. A row of 14,400 bytes divides by 4, so BMP adds no padding. A compressed
    // format would shrink the single colour far below the limit.
    QImage image(4800, 4800, QImage::Format_RGB888);
    image.fill(QColor(200, 120, 40));
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bmp;
}

} // namespace

// One school service runs for the whole class, while sessions, store and pages come and go with
// each test. Rows written by one test therefore stay for the next, which is why the tests use file
// names of their own or compare counts taken before and after.
class TestLibraryMediaCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherImportsEveryKindAFreshLoginFetches();
    void teacherStoresANewNotation();
    void itemAboveTheSchoolsLimitIsRefused();
    void administratorDeletesAnItem();
    void studentGetsNoUploadSlot();

private:
    // A session of the school's user (student, teacher or admin), logged
    // in as the start-up logs in, with a cloud content store of its own.
    std::unique_ptr<TAppSession> login(const QString &who);
    std::unique_ptr<TAdminPage> showPage(TAppSession *session);
    // Returns the full path in the temporary folder, or an empty string if the file can't be
    // opened or is written short.
    QString writeFile(const QString &name, const QByteArray &bytes);
    void import(QWidget &page, const QStringList &paths, TMessageBoxRecorder &boxes);
    QVariant asAdministrator(const QString &select) const;

    // The program's own embedded database, which every session opens too.
    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
    // The store of the latest login, also installed as the program's content store. The global
    // pointer doesn't own it, so it must be unset before this is reset.
    std::unique_ptr<TCloudContentFileStore> m_store;
    QTemporaryDir m_folder;
    // Forms in the order the pages handed them over, the newest last. The list doesn't own them.
    QList<TAdminForm *> m_shownForms;
};

// Qt Test runs this once, before the first test. A failed check here skips the tests but not
// cleanupTestCase.
void TestLibraryMediaCloud::initTestCase()
{
    // The settings are one instance for the whole process, so they are copied by value before
    // anything changes them. Taking the copy first lets cleanupTestCase restore them even if a
    // check below fails.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(application);
    settings->databaseCloud = true;
    settings->SECURITY_LEVEL = 2;
    settings->cloudHasLtiData = false;
}

void TestLibraryMediaCloud::cleanupTestCase()
{
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    // The service may not be running when initTestCase failed before or in start(), and then there
    // is nothing to stop.
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

// Runs after each test, also after a failed one. By then the test's local page and session are
// gone, so only state that outlives the test function is reset here.
void TestLibraryMediaCloud::cleanup()
{
    // The answerer set by import() would otherwise go on returning this test's paths in the next
    // test.
    TFileChooser::setAnswerer(TFileChooser::Answerer());
    // The global pointer is cleared before the store is destroyed; the other order would leave it
    // pointing at freed memory.
    setContentFileStore(nullptr);
    m_store.reset();
    contentFiles().clearAll();
    closeRoleSession();
}

// Returns null if the session doesn't open or its database isn't reached through the HTTP driver,
// so callers check the result before they use it. Each call replaces the store of the previous
// login, and tests that use m_store directly work with the latest user's rights.
std::unique_ptr<TAppSession> TestLibraryMediaCloud::login(const QString &who)
{
    setContentFileStore(nullptr);
    m_store.reset();
    auto session = roleSession(m_school, who);
    if (!session)
        return nullptr;
    // As the start-up does after a cloud login: the limits and the media
    // servers come from the login's answer.
    auto *driver = qobject_cast<THttpIBase::Driver *>(session->database().driver());
    if (!driver)
        return nullptr;
    TCloudLoginInfo info;
    driver->loginInfo(info);
    TProgramSettings::instance()->setCloudLoginInfo(info);
    // The store gets the address of the session's database. Returning the unique_ptr moves only
    // the pointer, not the session it owns, so that address stays valid for the caller.
    m_store = std::make_unique<TCloudContentFileStore>(&session->database(), true);
    // Drops copies that earlier sessions left on disk, so a later fetch has to go to the service.
    m_store->clearDiskCache();
    setContentFileStore(m_store.get());
    return session;
}

// The page doesn't show its forms itself but emits showAdminForm; the lambda records and shows
// them in place of the administration shell. A null page is passed on for the caller to check.
std::unique_ptr<TAdminPage> TestLibraryMediaCloud::showPage(TAppSession *session)
{
    auto page = showLibraryPage(session);
    if (page)
        connect(page.get(), &TAdminPage::showAdminForm, this, [this](TAdminForm *form, bool) {
            m_shownForms << form;
            form->show();
        });
    return page;
}

QString TestLibraryMediaCloud::writeFile(const QString &name, const QByteArray &bytes)
{
    QFile file(m_folder.filePath(name));
    // Comparing the written count with the size also catches a short write. The file is closed
    // when the function returns, so the bytes are on disk before the page reads the path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

// Drives the page's own import action with the file dialog replaced by a fixed answer. The lambda
// holds the paths by value because it stays installed after this call, until cleanup().
void TestLibraryMediaCloud::import(QWidget &page, const QStringList &paths,
                                   TMessageBoxRecorder &boxes)
{
    TFileChooser::setAnswerer(
        [paths](QWidget *, const QString &, const QString &, const QString &) { return paths; });
    // Two answers cover the longest case here, a refused import that shows two boxes; the import
    // of four files uses only one.
    boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes});
    page.findChild<QAction *>(QStringLiteral("actionImportFiles"))->trigger();
}

// Reads as an administrator, apart from the session under test, so the values don't depend on what
// the teacher or student may see.
QVariant TestLibraryMediaCloud::asAdministrator(const QString &select) const
{
    return roleUserValue(m_school, QStringLiteral("adam"), RoleSchool::adminPassword, select);
}

void TestLibraryMediaCloud::teacherImportsEveryKindAFreshLoginFetches()
{
    const QByteArray wave = pcm16Wave(sineFrames(sineRate, sineRate, 2, 330.0, 0.5F), sineRate, 2);
    // The source bytes are kept with the names, because pictures and MIDI files are compared with
    // them after the fetch.
    const QList<QPair<QString, QByteArray>> items = {
        {QStringLiteral("cloud-sine.wav"), wave},
        {QStringLiteral("cloud-picture.png"), pngOf(64, 40)},
        {QStringLiteral("cloud-chorale.xml"), librarymedia::choraleMusicXml()},
        {QStringLiteral("cloud-folk.mid"), librarymedia::folkTuneMidi()}};
    QStringList paths;
    for (const auto &item : items)
        paths << writeFile(item.first, item.second);
    {
        // The block ends the importing session before the fresh login. Its locals go in reverse
        // order: recorder, page, then session.
        const auto session = login(QStringLiteral("teacher"));
        QVERIFY(session);
        const auto page = showPage(session.get());
        QVERIFY(page);
        TMessageBoxRecorder boxes;
        import(*page, paths, boxes);
        // One box for all four files; a file that raised a message of its own would add to the
        // count.
        QCOMPARE(boxes.texts().size(), 1);
    }

    const auto fresh = login(QStringLiteral("teacher"));
    QVERIFY(fresh);
    for (const auto &item : items) {
        // The common tail of two queries: with "SELECT UUID" in front it asks for the item's key,
        // with "SELECT SIZE_KB" for its size.
        const QString row = QStringLiteral(" FROM C_CONTENT_FILE WHERE FILE_NAME = '%1'")
                                .arg(item.first);
        // No row gives an empty string and so a null UUID, and the check below then names the
        // file.
        const QUuid uuid = QUuid::fromString(asAdministrator("SELECT UUID" + row).toString());
        QVERIFY2(!uuid.isNull(), qPrintable(item.first));
        // With a usable local copy the fetch could succeed without the service, and the test would
        // prove nothing about the transfer.
        QVERIFY(!m_store->hasUsableCopy(uuid));
        QByteArray fetched;
        TTaskResult result;
        QVERIFY2(m_store->fetch(uuid, fetched, result) && result.isOk(),
                 qPrintable(result.fullText()));
        // The fetched bytes are compared with the blob in the database, not with the source file,
        // since sound and scores are converted on the way in.
        const QByteArray kept = asAdministrator(
            QStringLiteral("SELECT FILE_BLOB FROM C_CONTENT_FILE_DATA WHERE UUID = '%1'")
                .arg(uuid.toString())).toByteArray();
        QCOMPARE(hashOf(fetched), hashOf(kept));
        // Sizes are rounded up to whole KB: 1024 bytes give 1, 1025 give 2.
        QCOMPARE(asAdministrator("SELECT SIZE_KB" + row).toInt(),
                 int((fetched.size() + 1023) / 1024));
        // Audio arrives as Ogg Opus and scores as the program's compressed
        // notation; pictures and MIDI files as they came.
        if (item.first.endsWith(QLatin1String(".wav")))
            QVERIFY(fetched.startsWith("OggS"));
        else if (item.first.endsWith(QLatin1String(".xml")))
            QVERIFY(fetched.startsWith("KSML"));
        else
            QCOMPARE(hashOf(fetched), hashOf(item.second));
    }
}

void TestLibraryMediaCloud::teacherStoresANewNotation()
{
    const auto session = login(QStringLiteral("teacher"));
    QVERIFY(session);
    const auto page = showPage(session.get());
    QVERIFY(page);
    // The program gives a new notation this fixed name, so other rows may carry it too; only the
    // difference of one is checked.
    const int before = asAdministrator(QStringLiteral(
        "SELECT COUNT(*) FROM C_CONTENT_FILE WHERE FILE_NAME = 'notation editor.korml'")).toInt();
    {
        // The closer must exist before the action is triggered, because the settings dialog opens
        // during trigger().
        const DialogCloser settings("TNotationEditorSettings");
        page->findChild<QAction *>(QStringLiteral("actionNewNotation"))->trigger();
    }
    QVERIFY(!m_shownForms.isEmpty());
    const DialogCloser properties("TContentFileEditor");
    TMessageBoxRecorder boxes;
    // Closing the editor is what stores the notation and then opens its properties, so the closer
    // and the recorder are set up first.
    QVERIFY(m_shownForms.last()->close());
    QVERIFY2(boxes.count() == 0, qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    QCOMPARE(properties.shown(), 1);
    QCOMPARE(asAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE WHERE FILE_NAME "
                                            "= 'notation editor.korml'"))
                 .toInt(),
             before + 1);
    // The name need not be unique, so the highest FILE_NUM picks the row just added.
    const QByteArray stored = asAdministrator(QStringLiteral(
        "SELECT FIRST 1 d.FILE_BLOB FROM C_CONTENT_FILE_DATA d JOIN C_CONTENT_FILE f ON f.UUID = "
        "d.UUID WHERE f.FILE_NAME = 'notation editor.korml' ORDER BY f.FILE_NUM DESC"))
                                  .toByteArray();
    QVERIFY(stored.startsWith("KSML"));
}

void TestLibraryMediaCloud::itemAboveTheSchoolsLimitIsRefused()
{
    const auto session = login(QStringLiteral("teacher"));
    QVERIFY(session);
    const quint32 limit = TProgramSettings::instance()->mediaItemSizeLimit();
    QVERIFY(limit > 0);
    const QByteArray bmp = largeBmp();
    // Division by 1024.0 keeps the fraction, so a file only part of a KB over the limit would
    // still count as above it.
    QVERIFY(bmp.size() / 1024.0 > limit);
    const int itemsBefore =
        asAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA")).toInt();
    const auto page = showPage(session.get());
    QVERIFY(page);
    TMessageBoxRecorder boxes;
    import(*page, {writeFile(QStringLiteral("large.bmp"), bmp)}, boxes);
    // The refusal is the second box; the first has already taken its Yes.
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to import file 'large.bmp'."));
    QCOMPARE(boxes.last().detail, QStringLiteral("The media file is too large.\nMedia files are "
                                                 "limited to %1kb.")
                                      .arg(limit));

    // Sent raw past the program's check, the service refuses it.
    QBuffer raw;
    // setData() has no effect on an open buffer, so it comes before open().
    raw.setData(bmp);
    raw.open(QIODevice::ReadOnly);
    QUuid uuid;
    TTaskResult result;
    // A refusal may show as a false return or as a failed result; either is accepted.
    QVERIFY(!m_store->store(uuid, &raw, QStringLiteral("large.bmp"), result) || !result.isOk());
    // One count after both attempts shows that neither the page nor the direct call left bytes
    // behind.
    QCOMPARE(asAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA")).toInt(),
             itemsBefore);
}

void TestLibraryMediaCloud::administratorDeletesAnItem()
{
    {
        const auto session = login(QStringLiteral("teacher"));
        QVERIFY(session);
        const auto page = showPage(session.get());
        QVERIFY(page);
        TMessageBoxRecorder boxes;
        // Importing a single file opens its properties, so a closer has to be waiting.
        const DialogCloser properties("TContentFileEditor");
        import(*page, {writeFile(QStringLiteral("to-delete.png"), pngOf(20, 20))}, boxes);
        QCOMPARE(properties.shown(), 1);
        // A teacher's delete button stays off.
        QVERIFY(!page->findChild<QToolButton *>(QStringLiteral("btnDelete"))->isEnabled());
    }
    const QString row =
        QStringLiteral(" FROM C_CONTENT_FILE WHERE FILE_NAME = 'to-delete.png'");
    // An absent row converts to 0, so the check for a positive number also proves that the import
    // wrote the row.
    const int fileNum = asAdministrator("SELECT FILE_NUM" + row).toInt();
    QVERIFY(fileNum > 0);

    const auto session = login(QStringLiteral("admin"));
    QVERIFY(session);
    const auto page = showPage(session.get());
    QVERIFY(page);
    // The item fetched once is in the store's caches until it is deleted.
    const QUuid uuid = QUuid::fromString(asAdministrator("SELECT UUID" + row).toString());
    QByteArray fetched;
    TTaskResult result;
    QVERIFY(m_store->fetch(uuid, fetched, result) && result.isOk());
    // The hash cache is static and thus shared by all stores. Checking that it holds the item now
    // gives the check after the deletion its meaning.
    QVERIFY(TContentFileStore::contentHashCache().contains(uuid));
    auto *tree = page->findChild<TTreeWidget *>(QStringLiteral("fileTree"));
    QTreeWidgetItem *item = tree->findItemByKey({Page::FileRow, fileNum});
    QVERIFY(item);
    // The delete button acts on the selected item, so the row is clicked before the button's state
    // is read.
    clickTreeItem(tree, item);
    auto *remove = page->findChild<QToolButton *>(QStringLiteral("btnDelete"));
    QVERIFY(remove->isEnabled());
    TMessageBoxRecorder boxes;
    boxes.setAnswers({QMessageBox::Yes});
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(asAdministrator("SELECT COUNT(*)" + row).toInt(), 0);
    // The row is looked up again by its key; the item pointer from before may refer to a deleted
    // tree item.
    QVERIFY(!tree->findItemByKey({Page::FileRow, fileNum}));
    QVERIFY(!TContentFileStore::contentHashCache().contains(uuid));
}

void TestLibraryMediaCloud::studentGetsNoUploadSlot()
{
    // Rows and bytes live in two tables. Both are counted, so a row written without its bytes
    // would be noticed as well.
    const int itemsBefore =
        asAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA")).toInt();
    const int filesBefore =
        asAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE")).toInt();
    const auto session = login(QStringLiteral("student"));
    QVERIFY(session);
    const auto page = showPage(session.get());
    QVERIFY(page);
    TMessageBoxRecorder boxes;
    import(*page, {writeFile(QStringLiteral("student.png"), pngOf(16, 16))}, boxes);
    QCOMPARE(boxes.count(), 2);
    QCOMPARE(boxes.last().text, QStringLiteral("Unable to upload file 'student.png'."));
    // Only the service's sentence is looked for, as the detail may carry more text around it.
    QVERIFY2(boxes.last().detail.contains(QStringLiteral("This user may not store media items.")),
             qPrintable(boxes.last().detail));
    QCOMPARE(asAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE_DATA")).toInt(),
             itemsBefore);
    QCOMPARE(asAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_FILE")).toInt(),
             filesBefore);
}

KORVEL_TEST_MAIN(TestLibraryMediaCloud)
#include "tst_librarymediacloud.moc"
