// A library question's media through the loopback cloud service, as a
// teacher of the role school: the notation, audio and image items are
// uploaded, chosen for the question in the library item picker (the
// notation's selections set in the selections dialog), the question list
// page saves, and a fresh login reads the same extracts and selections
// back, its panel fetching the notation over HTTP.

#include "admin/library/admincontentquestionlistpage.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/extractselectform.h"
#include "admin/library/questionextractoptions.h"
#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "notation/view/partlabelbuttons.h"
#include "student/playcontrols.h"
#include "support/librarymedia.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/namedchild.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/samplecontentlibrary.h"
#include "support/seeddatabase.h"
#include "support/solidpng.h"
#include "support/testregistry.h"
#include "widgets/treewidget.h"

#include <QBuffer>
#include <QSqlDatabase>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The question list page under test is opened for this key.
constexpr int questionListKey = 46;
constexpr int application = 1;
// The whole extract of a file has the file's key plus 100, so 1600001 goes with 1600101. The item
// picker and the stored links are checked by the extract's key, not the file's.
constexpr int choraleFile = 1600001;
constexpr int tonesFile = 1600002;
constexpr int pictureFile = 1600003;
constexpr int choraleWhole = 1600101;
constexpr int tonesWhole = 1600102;
constexpr int pictureWhole = 1600103;
// Both the choosing and the reading back walk this array, so a usage added here also needs an
// entry in the test's map of wanted extracts, or 0 is looked up in the picker.
const int usages[] = {TMediaUsage::QuestionNotation, TMediaUsage::PromptAudio,
                      TMediaUsage::PromptImage};

// A copy by value of what a question's link holds, because the questions are read again at the
// second login and a pointer into the first reading could not be compared afterwards. A usage
// missing from the map yields extract 0 with no options, which matches none of the three extracts
// chosen here.
struct StoredLink
{
    int extractNum = 0;
    QString options;
    bool operator==(const StoredLink &other) const
    {
        return extractNum == other.extractNum && options == other.options;
    }
};

} // namespace

class TestQuestionExtractCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void teacherChoosesMediaThatAFreshLoginReads();

private:
    // The teacher's session with the library read and the cloud store open.
    std::unique_ptr<TAppSession> login();
    // Returns false with the reason in the result; needs m_store, so login() has to come first.
    bool uploadMedia(TTaskResult &result, const QSqlDatabase &database);

    // The program's local stock of reference rows beside the cloud school.
    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    // Taken before the settings are changed and put back at the end, since TProgramSettings is one
    // instance for the whole process.
    TProgramSettings m_savedSettings;
    std::unique_ptr<TCloudContentFileStore> m_store;
    // Set while uploading and used after the second login to ask the new store whether it already
    // holds the chorale.
    QUuid m_choraleUuid;
};

// The settings are copied before the first check that can fail: Qt Test runs cleanupTestCase even
// after a failure here, and it would otherwise put back a default-constructed copy.
void TestQuestionExtractCloud::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(application);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
    settings->SECURITY_LEVEL = 2;
}

// The global store pointer is cleared before the store it points to is destroyed. The service is
// stopped under a condition because this also runs when the school did not start.
void TestQuestionExtractCloud::cleanupTestCase()
{
    setContentFileStore(nullptr);
    m_store.reset();
    contentFiles().clearAll();
    TContentQuestionData::instance()->questions.clear();
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

// Starts from nothing each time: the old store is detached and destroyed and the file list emptied
// before the new session opens, so what the second login shows must have been read again. Returns
// null when the session or a read fails, and the caller checks for that.
std::unique_ptr<TAppSession> TestQuestionExtractCloud::login()
{
    setContentFileStore(nullptr);
    m_store.reset();
    contentFiles().clearAll();
    auto session = roleSession(m_school, QStringLiteral("tess"), RoleSchool::teacherPassword,
                               m_school.teacher.userNum);
    if (!session)
        return nullptr;
    // The media servers come with the login, as the program's start takes
    // them.
    if (auto *driver = qobject_cast<THttpIBase::Driver *>(session->database().driver())) {
        // The cast is null for another kind of driver, and the settings then keep the login info
        // they had.
        TCloudLoginInfo info;
        driver->loginInfo(info);
        TProgramSettings::instance()->setCloudLoginInfo(info);
    }
    // The store works on the session's database through a pointer, so the session has to outlive
    // its use. m_store keeps the ownership; the global setter gets the bare pointer.
    m_store = std::make_unique<TCloudContentFileStore>(&session->database(), true);
    setContentFileStore(m_store.get());
    TTaskResult result;
    // The questions are read first, and a failure there skips the file list, so the warning tells
    // of the read that failed.
    if (!TContentQuestionData::instance()->read(result, session->database(), application, 0)
        || !contentFiles().read(result, session->database())) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return session;
}

// Sends the bytes of each item to the store first, since that yields the UUID the file's row must
// carry, and writes the library rows to the database after the loop. An item that fails ends the
// upload before any row is written.
bool TestQuestionExtractCloud::uploadMedia(TTaskResult &result, const QSqlDatabase &database)
{
    SampleContentLibrary library;
    const struct
    {
        int file;
        int kind;
        const char *title;
        int extract;
        QByteArray bytes;
        // Counted in the unit of the kind: bars for the notation, milliseconds for the audio, and
        // 0 for the picture.
        int length;
    } items[] = {
        {choraleFile, TContentFile::KindNotation, "Chorale", choraleWhole,
         librarymedia::choraleMusicXml(), librarymedia::choraleBars},
        {tonesFile, TContentFile::KindAudio, "Test tones", tonesWhole,
         librarymedia::toneRecordingOpus(), librarymedia::toneLengthMs},
        {pictureFile, TContentFile::KindImage, "Picture", pictureWhole,
         solidPng(320, 200, Qt::darkCyan), 0},
    };
    for (const auto &item : items) {
        QUuid uuid;
        QBuffer device;
        device.setData(item.bytes);
        if (!device.open(QIODevice::ReadOnly)
            || !m_store->store(uuid, &device, QString::fromLatin1(item.title), result))
            return false;
        TContentFile *file = library.addFile(item.file, item.kind,
                                             QString::fromLatin1(item.title), item.extract,
                                             item.length);
        // This ties the library row to the uploaded bytes; without it a later login could read the
        // row but not find its media.
        file->UUID = uuid;
        if (item.file == choraleFile)
            m_choraleUuid = uuid;
    }
    // An empty text means success; another text is moved into the result, so that the caller's
    // check prints it.
    const QString error = SampleContentLibrary::store(database);
    if (!error.isEmpty())
        result.setError(error, TTaskResult::GeneralError, QString());
    return error.isEmpty();
}

void TestQuestionExtractCloud::teacherChoosesMediaThatAFreshLoginReads()
{
    QMap<int, StoredLink> chosen;
    // Declared outside the block, like the map above, because the second login finds the question
    // by this number after the first session is gone.
    int questionNum = 0;
    {
        const auto session = login();
        QVERIFY(session);
        TTaskResult result;
        QVERIFY2(uploadMedia(result, session->database()), qPrintable(result.fullText()));
        // login() read the file list before these rows existed, so it is read again for the picker
        // to offer them.
        QVERIFY2(contentFiles().read(result, session->database()), qPrintable(result.fullText()));

        // The engine's own checks of the half-made question may speak when
        // the selections close: the teacher leaves anyway.
        TMessageBoxRecorder boxes;
        boxes.setAnswers({QMessageBox::Yes, QMessageBox::Yes, QMessageBox::Yes});
        TAdminContentQuestionListPage list(questionListKey, session.get(), nullptr);
        list.setQuestions(QString(), {});
        list.show();
        // The new question is learnt from the signal: the third argument of showAdmin carries its
        // number.
        QSignalSpy asked(&list, &TAdminPage::showAdmin);
        QTest::mouseClick(child<QToolButton>(list, "btnNew"), Qt::LeftButton);
        QCOMPARE(asked.count(), 1);
        questionNum = asked.first().at(2).toInt();
        TContentQuestion *question = TContentQuestionList::library()->findQuestion(questionNum);
        QVERIFY(question);
        question->QUESTION_TYPE = TContentQuestion::NotateOnNotation;
        question->questionName = QStringLiteral("Write the alto");
        // The fields above are written directly, so the flag is set by hand for the save to take
        // the question.
        question->modified = true;

        const QMap<int, int> items = {{TMediaUsage::QuestionNotation, choraleWhole},
                                      {TMediaUsage::PromptAudio, tonesWhole},
                                      {TMediaUsage::PromptImage, pictureWhole}};
        for (int usage : usages) {
            TContentExtractedWidget panel;
            panel.setQuestionExtract(session.get(), question, usage, 0);
            panel.show();
            QSignalSpy selected(&panel, &TContentExtractedWidget::extractSelected);
            const int wanted = items.value(usage);
            // The handlers are set up before the click that opens the dialogs, because a modal
            // dialog holds the click until it is closed. A file's row in the tree is found by the
            // key of its whole extract.
            onNextModal<TExtractSelectForm>([wanted](TExtractSelectForm *picker) {
                auto *tree = child<TTreeWidget>(*picker, "fileTree");
                tree->setCurrentItem(tree->findItem(wanted, TExtractSelectForm::FileRow));
                QTest::mouseClick(child<QPushButton>(*picker, "btnSelect"), Qt::LeftButton);
            });
            // The notation is the one usage for which a selections dialog is expected after the
            // picker.
            if (usage == TMediaUsage::QuestionNotation)
                onNextModal<TQuestionExtractOptions>([](TQuestionExtractOptions *dialog) {
                    // Only the upper part is shown and edited.
                    auto *notation = child<TNotation>(*dialog, "notation");
                    auto *lower = qobject_cast<TPartLabelButtons *>(
                        notation->part(1)->labelButtons[0].data());
                    QTest::mouseClick(lower->viewButton(), Qt::LeftButton);
                    dialog->close();
                });
            QTest::mouseClick(child<QPushButton>(panel, "btnSelect"), Qt::LeftButton);
            // The signal may already have come during the click, and wait() would then time out
            // waiting for another, so the count is looked at first.
            QVERIFY(selected.count() == 1 || selected.wait());
            const TQuestionExtract *link = question->questionExtract(usage, 0);
            QVERIFY(link);
            QCOMPARE(link->EXTRACT_NUM, wanted);
            chosen.insert(usage, {link->EXTRACT_NUM, link->OPTIONS});
        }
        // Hiding part 1 took it out of the editable parts too: of parts 0 and 1, just 0 is left in
        // both lists.
        QCOMPARE(chosen.value(TMediaUsage::QuestionNotation).options,
                 QStringLiteral("View 0;Edit 0;"));
        // Boxes up to here were allowed; the save itself must add none, and their texts are
        // printed if it does.
        const int spoken = boxes.count();
        QVERIFY(list.saveBeforeLeaving());
        QVERIFY2(boxes.count() == spoken, qPrintable(boxes.texts().join(QLatin1Char('\n'))));
    }

    const auto again = login();
    QVERIFY(again);
    TContentQuestion *question = TContentQuestionList::library()->findQuestion(questionNum);
    QVERIFY(question);
    for (int usage : usages) {
        const TQuestionExtract *link = question->questionExtract(usage, 0);
        QVERIFY(link);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((StoredLink{link->EXTRACT_NUM, link->OPTIONS}), chosen.value(usage));
    }

    // The fresh session's store has no copy: the panel's notation comes
    // from the service.
    QVERIFY(!m_store->hasUsableCopy(m_choraleUuid));
    TContentExtractedWidget panel;
    panel.setQuestionExtract(again.get(), question, TMediaUsage::QuestionNotation, 0);
    // Checked with no wait in between: the copy is in the store by the time setQuestionExtract
    // returns.
    QVERIFY(m_store->hasUsableCopy(m_choraleUuid));
    const TNotationScore *shown = child<TPlayControls>(panel, "playControls")->score();
    QVERIFY(shown);
    // The chorale has two parts, so a count of 1 shows that the stored "View 0;" was applied to
    // the fetched notation.
    QCOMPARE(shown->partCount(), 1);
    QVERIFY(child<QLabel>(panel, "extractDetails")->text().startsWith(QStringLiteral("Chorale ")));
    // Showing the extract must not mark the question as changed, or merely looking at it would ask
    // for a save.
    QVERIFY(!question->isDirty());
}

KORVEL_TEST_MAIN(TestQuestionExtractCloud)
#include "tst_questionextractcloud.moc"
