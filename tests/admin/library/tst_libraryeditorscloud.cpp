// The library's item and extract editors through the loopback cloud
// service as the role school's teacher: a recording uploaded through the
// cloud content store opens in the extract editor (its bytes downloaded
// over HTTP, its envelope then kept in the derived-data cache), its range,
// texts and musical values and the item's properties are edited and saved
// by the Library page, and a fresh login reads them back. Viewing an extract
// that came with the program, or one a question uses, writes nothing.

#include "admin/adminpagefactory.h"
#include "admin/library/admincontentfilepage.h"
#include "admin/library/contentextracteditor.h"
#include "admin/library/contentfileeditor.h"
#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/composerdata.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestiondata.h"
#include "data/content/deriveddatacache.h"
#include "data/content/waveenvelope.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/instruments/chartsignal.h"
#include "support/librarymedia.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/seeddatabase.h"
#include "support/testregistry.h"
#include "theory/catalogues/instrumentdata.h"
#include "theory/notename.h"
#include "theory/timesigdata.h"
#include "widgets/combobox.h"
#include "widgets/textedit.h"

#include <QBuffer>
#include <QSqlError>
#include <QSqlQuery>
#include <QLineEdit>
#include <QTest>

#include <memory>

namespace {

// loginTeacher casts the page found under this key to TAdminContentFilePage without a check, so
// key and cast belong together.
constexpr int libraryKey = 30;
constexpr int application = 1;
// Rows as the program's own content updates write them, and a question.
constexpr int builtInFile = 900101;
// The two built-in rows go into the local stock database, the three used ones into the school's.
// The last check of viewingLockedExtractsWritesNothing depends on this split.
constexpr int builtInExtract = 900102;
constexpr int usedFile = 1600001;
constexpr int usedExtract = 1600002;
constexpr int usingQuestion = 1600003;
// A question plays MIDI through this extract usage.
constexpr int midiPlayedUsage = 29;

template <class T>
T *child(const QWidget &parent, const char *name)
{
    return parent.findChild<T *>(QLatin1String(name));
}

// Replaces the content by key strokes, as a person would, and not by setText(), which does not
// send textEdited. Taking the focus also makes the edit filled before lose it, which sends its
// editingFinished.
void typeInto(QLineEdit *edit, const QString &text)
{
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// Each test starts with loginTeacher, which builds session, content store and Library page in that
// order; cleanup takes them down in reverse. The editors change the items held in contentFiles(),
// and the page's checkFileSave writes them. Items are therefore looked up again by number after a
// reload or a new login.
class TestLibraryEditorsCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void teacherEditsAnUploadedRecording();
    void viewingLockedExtractsWritesNothing_data();
    void viewingLockedExtractsWritesNothing();

private:
    // The teacher's session with the catalogues and library read, the cloud
    // content store open and the Library page on it.
    bool loginTeacher();
    // Reads one value as the administrator, apart from the teacher's session and page, so the
    // answer comes from the database and not from what the page holds.
    QVariant valueAsAdministrator(const QString &select) const
    {
        return roleUserValue(m_school, QStringLiteral("adam"), RoleSchool::adminPassword, select);
    }

    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
    // The order of these three matters: the store points to the session's database and the page
    // uses both. Members are destroyed from last to first, so the page goes before the store and
    // the store before the session.
    std::unique_ptr<TAppSession> m_session;
    std::unique_ptr<TCloudContentFileStore> m_store;
    std::unique_ptr<TAdminPage> m_page;
};

void TestLibraryEditorsCloud::initTestCase()
{
    // Kept for cleanupTestCase, which restores it even when a check below fails.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(application);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
    // The built-in MIDI item stands for content the program brought; the
    // teacher's own MIDI item is played by a question.
    const auto admin = roleSession(m_school, QStringLiteral("adam"), RoleSchool::adminPassword,
                                   m_school.sessionOf(QStringLiteral("admin")).userNum);
    QVERIFY(admin);
    // Content the program brought lies in the local stock database.
    for (const QString &sql :
         {QStringLiteral("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE, EDITABLE) "
                         "VALUES (%1, 'Built-in tune', 4, 0)").arg(builtInFile),
          QStringLiteral("INSERT INTO C_CONTENT_EXTRACT (EXTRACT_NUM, FILE_NUM, IS_DEFAULT, "
                         "EXTRACT_NAME, START_POS, END_POS, EDITABLE) VALUES (%1, %2, 1, "
                         "'Built-in tune', 0, 8000, 0)").arg(builtInExtract).arg(builtInFile)})
        QVERIFY2(m_localStock.exec(sql).isEmpty(), qPrintable(sql));
    // Each row comes after those it names: the file, its extract, the question, then the link
    // between them. Every arg() fills the lowest placeholder left, so the link becomes question
    // 1600003, usage 29 and extract 1600002. The question's PROMPT_PLAY_TYPE carries the same 29.
    const QStringList statements{
        QStringLiteral("INSERT INTO C_CONTENT_FILE (FILE_NUM, FILE_NAME, CONTENT_TYPE) VALUES "
                       "(%1, 'Used tune', 4)").arg(usedFile),
        QStringLiteral("INSERT INTO C_CONTENT_EXTRACT (EXTRACT_NUM, FILE_NUM, IS_DEFAULT, "
                       "EXTRACT_NAME, START_POS, END_POS) VALUES (%1, %2, 1, 'Used tune', 0, "
                       "8000)").arg(usedExtract).arg(usedFile),
        QStringLiteral("INSERT INTO C_CONTENT_QUESTION (QUESTION_NUM, QUESTION_NAME, APP_NUM, "
                       "PROMPT_PLAY_TYPE) VALUES (%1, 'Name the tune', %2, %3)")
            .arg(usingQuestion).arg(application).arg(midiPlayedUsage),
        QStringLiteral("INSERT INTO C_QUESTION_EXTRACT (QUESTION_NUM, EXTRACT_USAGE, "
                       "CHOICE_SEQ_NUM, EXTRACT_NUM) VALUES (%1, %2, 0, %3)")
            .arg(usingQuestion).arg(midiPlayedUsage).arg(usedExtract)};
    for (const QString &sql : statements) {
        QSqlQuery query(admin->database());
        // The message joins the statement and the database's error, since the loop's line number
        // alone would not tell which one failed.
        QVERIFY2(query.exec(sql), qPrintable(sql + QLatin1Char('\n') + query.lastError().text()));
    }
    closeRoleSession();
}

void TestLibraryEditorsCloud::cleanupTestCase()
{
    closeRoleSession();
    // The file list and the question data belong to the process, so they are emptied here and not
    // by this object's destructor.
    contentFiles().clearAll();
    TContentQuestionData::instance()->questions.clear();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestLibraryEditorsCloud::cleanup()
{
    // The page goes first because it works on the store and the session. The global store pointer
    // is cleared before the store is deleted, as it would otherwise point to freed memory, and the
    // session goes last because the store holds a pointer to its database.
    m_page.reset();
    setContentFileStore(nullptr);
    m_store.reset();
    m_session.reset();
    closeRoleSession();
}

// Returns false when the session, the media servers or one of the catalogues is missing, and then
// leaves no page, so callers check the result before they use m_page.
bool TestLibraryEditorsCloud::loginTeacher()
{
    // teacherEditsAnUploadedRecording logs in twice within one test, with no cleanup() between, so
    // the earlier page, store and session are taken down here in the same order.
    m_page.reset();
    setContentFileStore(nullptr);
    m_store.reset();
    m_session.reset();
    m_session = roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword,
                            m_school.teacher.userNum);
    if (!m_session)
        return false;
    // The media servers come with the login, as the start-up takes them.
    TCloudLoginInfo info;
    // With another driver the cast gives null and info stays as constructed. The check for media
    // server addresses below then stops a login that brought none.
    if (auto *driver = qobject_cast<THttpIBase::Driver *>(m_session->database().driver()))
        driver->loginInfo(info);
    TProgramSettings::instance()->setCloudLoginInfo(info);
    if (TProgramSettings::instance()->mediaServerUrls.isEmpty())
        return false;
    TTaskResult result;
    QSqlDatabase &database = m_session->database();
    // The chain stops at the first read that fails, so result holds the text of that one for the
    // warning.
    if (!TTimeSigData::load(result, database) || !instrumentData().load(result, database)
        || !composers().load(result, database)
        || !TContentQuestionData::instance()->read(result, database, application, 0)) {
        qWarning("%s", qPrintable(result.fullText()));
        return false;
    }
    // The store is given the address of the database inside m_session, so it must not outlive that
    // session.
    m_store = std::make_unique<TCloudContentFileStore>(&database, true);
    setContentFileStore(m_store.get());
    // Created after the store is set, so that the page finds it from the start. It has no parent,
    // and m_page is its owner.
    m_page.reset(TAdminPageFactory::find(libraryKey)->create(m_session.get(), nullptr));
    auto *page = static_cast<TAdminContentFilePage *>(m_page.get());
    // Fills the list in which the tests then look up files and extracts by number.
    page->reloadFileList(0, 0);
    return true;
}

// Runs in four steps: upload and save a recording, empty the caches and read it back, edit it in
// both editors and save, then log in again and compare. The numbers and the uuid are copied out of
// the objects, because each reload means looking the objects up anew.
void TestLibraryEditorsCloud::teacherEditsAnUploadedRecording()
{
    QVERIFY(loginTeacher());
    auto *page = static_cast<TAdminContentFilePage *>(m_page.get());
    TMessageBoxRecorder boxes;
    TTaskResult result;
    const QSqlDatabase &database = m_session->database();

    // Uploaded through the content store and saved as the import saves it.
    TContentFile *file = TContentFile::createNew(result, database);
    QVERIFY2(file, qPrintable(result.fullText()));
    const int fileNum = file->FILE_NUM;
    file->CONTENT_TYPE = TContentFile::KindAudio;
    file->FILE_NAME = QStringLiteral("tones.opus");
    file->setTitle(QStringLiteral("Test tones"));
    // The default extract stands for the whole recording, so it ends at the recording's length in
    // milliseconds.
    file->defaultExtract()->END_POS = librarymedia::toneLengthMs;
    QBuffer upload;
    upload.setData(librarymedia::toneRecordingOpus());
    QVERIFY(upload.open(QIODevice::ReadOnly));
    QVERIFY2(m_store->store(file->UUID, &upload, file->FILE_NAME, result), qPrintable(result.fullText()));
    auto *part = new TContentExtract;
    part->isNew = true;
    part->EXTRACT_NUM = TContentExtract::newExtractNumber(result, database);
    // The number comes from the database, and only a positive one is usable as a key.
    QVERIFY(part->EXTRACT_NUM > 0);
    const int partNum = part->EXTRACT_NUM;
    part->FILE_NUM = fileNum;
    part->extractName = QStringLiteral("Part");
    part->START_POS = 2000;
    part->END_POS = 8000;
    part->file = file;
    // The extract has to be known in two places: in its file's own list and, through
    // registerExtract, in contentFiles(), where findExtract later looks for it by number alone.
    file->extracts.append(part);
    contentFiles().append(file);
    contentFiles().registerExtract(part);
    QVERIFY(page->checkFileSave());
    const QUuid uuid = file->UUID;
    const QString uuidText = file->uuidText();

    // Read back as the page reads it, with nothing of the item kept here.
    m_store->clearCaches();
    // The caches in memory and on disk still hold what the upload left there. With any of them
    // kept, the editor could open without a download, and the checks after it would prove nothing.
    m_store->clearDiskCache();
    TContentFileStore::contentHashCache().clear();
    clearDerivedDataCache(*derivedDataCacheDir());
    page->reloadFileList(0, 0);
    file = contentFiles().findFile(fileNum);
    QVERIFY(file);
    const QString cachedItem = uuid.toString() + QStringLiteral(".item");
    // Makes sure the item is gone from the store's directory, so that finding it there after
    // loadExtract shows it was fetched anew.
    QVERIFY(!m_store->mediaDir().exists(cachedItem));
    {
        TContentExtractEditor editor(nullptr);
        QVERIFY(editor.loadExtract(file, contentFiles().findExtract(partNum)));
        editor.resize(1200, 700);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        // The bytes came over HTTP into the store's cache, the envelope into
        // the derived-data cache.
        QVERIFY2(boxes.count() == 0,
                 qPrintable(boxes.count() ? boxes.last().text + boxes.last().detail : QString()));
        QVERIFY(child<TChartSignal>(editor, "signalChart")->hasData());
        QVERIFY(m_store->mediaDir().exists(cachedItem));
        TWaveEnvelope cached(librarymedia::toneLengthMs / 10);
        // The load below receives only the directory and this object, so the uuid has to be set
        // first to tell which recording's envelope is wanted.
        cached.setContentUuid(uuidText);
        QVERIFY(loadDerivedDataItem(*derivedDataCacheDir(), cached));
        QVERIFY(m_store->contentHash(uuid, cached.originalContentHash));
        typeInto(child<QLineEdit>(editor, "extractName"), QStringLiteral("Middle part"));
        // The times are typed as minutes, seconds and thousandths, and stored in milliseconds:
        // 0:01.500 becomes a START_POS of 1500 and 0:09.000 an END_POS of 9000. They replace 2000
        // and 8000, so both ends move.
        typeInto(child<QLineEdit>(editor, "startTime"), QStringLiteral("0:01.500"));
        typeInto(child<QLineEdit>(editor, "endTime"), QStringLiteral("0:09.000"));
        // Only the key signature is chosen. The tonic is left alone, and the last check of this
        // test expects it to have followed.
        QVERIFY(chooseComboValue(child<TComboBox>(editor, "keySignature"), 1));
        QVERIFY(editor.close());
    }
    {
        TContentFileEditor editor(m_session.get(), nullptr);
        editor.loadFile(file);
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        typeInto(child<QLineEdit>(editor, "workName"), QStringLiteral("Tones in twelve"));
        // This field is a TTextEdit, which typeInto does not take. It is empty for a new item, so
        // the text is typed without clearing it first.
        auto *copyright = child<TTextEdit>(editor, "copyright");
        copyright->setFocus();
        QTest::keyClicks(copyright, QStringLiteral("Made by the tests"));
        typeInto(child<QLineEdit>(editor, "album"), QStringLiteral("Signals"));
        QVERIFY(editor.close());
    }
    // Closing the editors leaves the changes in memory with the item marked as dirty. The page's
    // checkFileSave then writes them.
    QVERIFY(file->isDirty());
    QVERIFY(page->checkFileSave());
    QCOMPARE(boxes.texts(), QStringList());

    // A fresh login reads what was saved.
    QVERIFY(loginTeacher());
    file = contentFiles().findFile(fileNum);
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("Tones in twelve"));
    QCOMPARE(file->copyright, QStringLiteral("Made by the tests"));
    const TContentExtract *whole = file->defaultExtract();
    // The album was typed in the editor for the whole item but is kept with its default extract,
    // so it is read from there.
    QCOMPARE(whole->metaItem(TContentExtract::MetaAlbum), QStringLiteral("Signals"));
    // No genre was chosen, and the saved meta data holds that as the text 0, not as an empty one.
    QCOMPARE(whole->metaItem(TContentExtract::MetaGenre), QStringLiteral("0"));
    const TContentExtract *edited = contentFiles().findExtract(partNum);
    QVERIFY(edited);
    QCOMPARE(edited->extractName, QStringLiteral("Middle part"));
    QCOMPARE(edited->START_POS, 1500);
    QCOMPARE(edited->END_POS, 9000);
    QCOMPARE(edited->START_KEY_SIG, 1);
    // Key signature 1 is one sharp, whose major key is G, so the tonic was set along with the
    // signature chosen in the editor.
    QCOMPARE(edited->START_TONIC_NOTE, int(TNoteNameClass::nnG));
}

// The extracts are locked for different reasons: the first by EDITABLE 0 in the local stock, the
// second because a question plays it although its own row is editable.
void TestLibraryEditorsCloud::viewingLockedExtractsWritesNothing_data()
{
    QTest::addColumn<int>("fileNum");
    QTest::addColumn<int>("extractNum");
    QTest::newRow("built in") << builtInFile << builtInExtract;
    QTest::newRow("used by a question") << usedFile << usedExtract;
}

void TestLibraryEditorsCloud::viewingLockedExtractsWritesNothing()
{
    QFETCH(int, fileNum);
    QFETCH(int, extractNum);
    QVERIFY(loginTeacher());
    auto *page = static_cast<TAdminContentFilePage *>(m_page.get());
    TContentFile *file = contentFiles().findFile(fileNum);
    QVERIFY(file);
    TContentExtract *extract = contentFiles().findExtract(extractNum);
    QVERIFY(extract);
    // The test means something only for a locked extract, so this is checked before the editor
    // opens.
    QVERIFY(!extract->canEdit());
    TMessageBoxRecorder boxes;
    {
        TContentExtractEditor editor(nullptr);
        QVERIFY(editor.loadExtract(file, extract));
        editor.show();
        QVERIFY(QTest::qWaitForWindowExposed(&editor));
        QVERIFY(editor.close());
    }
    // Opening and closing must not mark the item as changed. checkFileSave then still has to
    // succeed with nothing to write, and without a message box.
    QVERIFY(!file->isDirty());
    QVERIFY(page->checkFileSave());
    QCOMPARE(boxes.texts(), QStringList());
    // Only the used extract has a row in the school's database. Its INSERT left META_INFO null, so
    // a count of 1 shows that viewing stored no meta data in it. The built-in one lies in the
    // local stock, where this query would not find it.
    if (fileNum == usedFile) {
        QCOMPARE(valueAsAdministrator(QStringLiteral("SELECT COUNT(*) FROM C_CONTENT_EXTRACT "
                                                     "WHERE EXTRACT_NUM = %1 AND META_INFO IS NULL")
                                          .arg(extractNum))
                     .toInt(),
                 1);
    }
}

// Stands before the include of the moc file, which needs the class above to be complete.
KORVEL_TEST_MAIN(TestLibraryEditorsCloud)
#include "tst_libraryeditorscloud.moc"
