// A practice of the starter library's questions through the loopback cloud
// service, as a student runs it: the catalogues read as the start-up reads
// them (the built-in rows from the program's seed), the media downloaded from the service by the cloud content
// store, the question played and its stored answer marked right.

#include "cloud/cloudlogininfo.h"
#include "cloud/httpibase.h"
#include "core/base/taskresult.h"
#include "data/content/cloudcontentfilestore.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestiondata.h"
#include "data/db/databaseconstants.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "drill/kit/genericchoiceitem.h"
#include "drill/kit/genericdrillform.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/runners/questionrunner.h"
#include "sound/audiosystem.h"
#include "sound/media/pcmsource.h"
#include "support/libraryquestiondrill.h"
#include "support/recordingmidioutput.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/scriptedwaveoutput.h"
#include "support/seeddatabase.h"
#include "support/sounddevicelists.h"
#include "support/testregistry.h"
#include "theory/timesigdata.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

namespace {

constexpr int velmoraApp = 1;
// The starter library's "Cadence 1", the recording of a perfect cadence.
constexpr int cadenceQuestion = 1;
constexpr int cadenceRecordingMs = 6667;
// Its "Metre 1", the first phrase of "Melody 1" played from its notation.
constexpr int metreQuestion = 27;
// The phrase's notes as played: C D E C | E F G (middle C is 60).
const QList<int> firstPhraseNotes{60, 62, 64, 60, 64, 65, 67};

} // namespace

class TestStarterLibraryCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void recordingIsDownloadedPlayedAndMarked();
    void notationIsPlayedAndMarked();

private:
    // The practice of one library question on a shown form; false with the
    // runner's error in m_result when it does not start.
    bool startPractice(int questionNum);
    TGenericDrillInfo *engine() const { return m_drill->engine(); }
    // Clicks the first choice the rows mark correct, then Submit.
    void answerRight();

    // The program's own copy of the seed, from which the built-in rows of
    // the catalogues are read in cloud mode.
    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
    std::unique_ptr<TAppSession> m_session;
    std::unique_ptr<TCloudContentFileStore> m_store;
    std::unique_ptr<SoundDeviceLists> m_devices;
    RecordingMidiOutput *m_output = nullptr;
    ScriptedWaveOutput *m_wave = nullptr;
    std::unique_ptr<LibraryQuestionDrill> m_drill;
    QWidget m_anchor;
    std::unique_ptr<TQuestionRunner> m_runner;
    TGenericDrillForm *m_form = nullptr;
    TTaskResult m_result;
};

void TestStarterLibraryCloud::initTestCase()
{
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(velmoraApp);
    settings->databaseCloud = true;
    settings->cloudHasLtiData = false;
}

void TestStarterLibraryCloud::cleanupTestCase()
{
    closeRoleSession();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

void TestStarterLibraryCloud::init()
{
    m_session = roleSession(m_school, QStringLiteral("anna"), RoleSchool::studentPassword,
                            m_school.student.userNum);
    QVERIFY(m_session);
    // As the start-up does after a cloud login: the service's media address.
    auto *driver = qobject_cast<THttpIBase::Driver *>(m_session->database().driver());
    QVERIFY(driver);
    TCloudLoginInfo info;
    driver->loginInfo(info);
    TProgramSettings::instance()->setCloudLoginInfo(info);
    QVERIFY(!TProgramSettings::instance()->mediaServerUrls.isEmpty());

    // The start-up data load's catalogues, read through the service.
    QSqlDatabase &database = m_session->database();
    QVERIFY2(TTimeSigData::load(m_result, database), qPrintable(m_result.fullText()));
    QVERIFY2(composers().load(m_result, database), qPrintable(m_result.fullText()));
    QVERIFY2(contentFiles().read(m_result, database), qPrintable(m_result.fullText()));
    QVERIFY2(TContentQuestionData::instance()->read(m_result, database, velmoraApp, 0),
             qPrintable(m_result.fullText()));
    m_store = std::make_unique<TCloudContentFileStore>(&database, true);
    // Nothing of an earlier run answers from the disk.
    m_store->clearDiskCache();
    setContentFileStore(m_store.get());

    m_devices = std::make_unique<SoundDeviceLists>();
    m_output = m_devices->addMidiOutput(QStringLiteral("Recording"));
    m_wave = m_devices->addWaveOutput(QStringLiteral("Scripted"));
    TProgramSettings::instance()->waveOutputDeviceInUse = m_wave->name;
    TAudioSystem::instance()->openMidiOutput(nullptr);
    m_output->forget();
    m_anchor.setGeometry(40, 30, 1000, 760);
    m_anchor.show();
}

void TestStarterLibraryCloud::cleanup()
{
    if (m_runner)
        m_runner->clearDrill();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_runner.reset();
    m_drill.reset();
    TAudioSystem::instance()->stopAll();
    m_devices.reset();
    setContentFileStore(nullptr);
    m_store.reset();
    TContentQuestionData::instance()->questions.clear();
    TContentQuestionData::instance()->categories.clear();
    contentFiles().clearAll();
    m_session.reset();
    closeRoleSession();
}

bool TestStarterLibraryCloud::startPractice(int questionNum)
{
    m_drill = std::make_unique<LibraryQuestionDrill>(QList<int>{questionNum});
    m_runner = std::make_unique<TQuestionRunner>(m_session.get(), nullptr, &m_anchor, nullptr);
    m_runner->setDrill(m_drill->drill.get());
    // A submitted answer is assessed as the practice runner assesses it.
    connect(m_runner.get(), &TQuestionRunner::questionEnded, this, [this](int reason) {
        if (reason != TDrillForm::ClosedByUser)
            m_drill->drill->assessAnswer();
    });
    if (!m_runner->run(m_result))
        return false;
    m_form = m_runner->libraryDrillForm();
    return m_form && QTest::qWaitForWindowExposed(m_form);
}

void TestStarterLibraryCloud::answerRight()
{
    const int right = engine()->displayedItems.indexOf(engine()->firstCorrectItem);
    auto *choice = m_form->findChild<QRadioButton *>(QStringLiteral("choice%1").arg(right));
    QVERIFY(choice);
    QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(8, choice->height() / 2));
    QCOMPARE(engine()->selectedIndex, right);
    auto *submit = m_form->findChild<QPushButton *>(QStringLiteral("btnDrillSubmit"));
    QVERIFY(submit);
    QTest::mouseClick(submit, Qt::LeftButton);
    QTRY_VERIFY(m_drill->drill->answerCorrect);
    QCOMPARE(m_drill->drill->assessmentText, QString());
}

// The cadence's recording comes from the service by HTTP, plays through
// the wave output as the whole recording, and the cadence named right is
// right.
void TestStarterLibraryCloud::recordingIsDownloadedPlayedAndMarked()
{
    QVERIFY2(startPractice(cadenceQuestion), qPrintable(m_result.fullText()));
    QTRY_COMPARE(m_wave->played.size(), 1);
    const TPcmSource *played = m_wave->played.first();
    QVERIFY(played);
    QVERIFY2(played->durationMs() >= cadenceRecordingMs, qPrintable(QString::number(played->durationMs())));
    QVERIFY(m_store->hasUsableCopy(engine()->promptExtract->file->UUID));
    answerRight();
}

// The phrase's notation comes from the service and plays as MIDI, and the
// metre named right is right.
void TestStarterLibraryCloud::notationIsPlayedAndMarked()
{
    QVERIFY2(startPractice(metreQuestion), qPrintable(m_result.fullText()));
    QTRY_COMPARE_WITH_TIMEOUT(m_output->noteOnKeys(), firstPhraseNotes, 15000);
    answerRight();
}

KORVEL_TEST_MAIN(TestStarterLibraryCloud)
#include "tst_starterlibrarycloud.moc"
