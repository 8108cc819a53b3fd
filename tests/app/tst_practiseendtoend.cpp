// One interval question practised from start to finish, as a student does
// it on a real X screen: the loopback cloud service with its demo school, the
// real main window of application 1 in a fresh home, the login dialog filled
// with key presses, the Home page opened on the sample test and then on the
// recent activity, the Practice button and the topic's label, the level
// chosen and started with clicks, the question heard
// through the built-in synthesizer, answered on the on-screen piano, the
// result page read and closed, the practice listed on the Home page; then
// the day's statistics row read back from the school's file. Only real
// mouse and key events (and the close a window manager sends) drive the
// program. Each screen on the road is saved as a picture.
//
// The synthesizer plays through its own ALSA driver into the default PCM,
// which the home's .asoundrc turns into a file (AlsaCaptureFile): the notes
// found in it must sound the pitches the drill built.

#include "admin/frmlogin.h"
#include "app/korvelmain.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "drill/form/drillform.h"
#include "drill/instruments/pianowidget.h"
#include "drill/instruments/screendevices.h"
#include "drill/runners/practicerunner.h"
#include "drill/runners/questionrunner.h"
#include "sound/audiosystem.h"
#include "student/frmlevelsyllabuschoose.h"
#include "student/pages/mainpagepractise.h"
#include "student/pages/mainpages.h"
#include "student/pages/mainpagestudenthome.h"
#include "student/pages/studenthomegrid.h"
#include "student/pages/topicgrouplabels.h"
#include "student/resultdesktopform.h"
#include "student/resultpagemobile.h"
#include "support/alsacapturefile.h"
#include "support/cloudschoolfile.h"
#include "support/cloudserviceprocess.h"
#include "support/mainwindowanswers.h"
#include "support/messageboxrecorder.h"
#include "support/personinput.h"
#include "support/renderednotes.h"
#include "support/temporaryhome.h"
#include "support/testregistry.h"
#include "support/windowmanagerclose.h"
#include "theory/interval.h"
#include "topics/intervals/vintrecdrill.h"
#include "topics/intervals/vintrectopic.h"
#include "widgets/labelwidget.h"
#include "widgets/listwidget.h"
#include "widgets/treewidget.h"

#include <QDate>
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

#include <cmath>
#include <functional>

namespace {

// A start-up with its data load over loopback HTTP, and a practice's
// statements, take a while under the sanitizers.
constexpr int practiseTimeoutMs = 120000;
const QString practisePassword = QStringLiteral("Demo-Key4u7");
const QString practiseSchool = QStringLiteral("DEMO");
const QString practiseStudent = QStringLiteral("student");
const QString practiseTopicName = QStringLiteral("Interval Recognition");
// Level 1 of the interval recognition topic in syllabus 15.
constexpr int practiseLevelDefNum = 20201;
const QString practiseLevelName = QStringLiteral("Thirds and the Perfect Fifth");
constexpr double practisePitchTolerance = 0.01;
// What the synthesizer renders after the last note has ended, so that the
// note's sound is in the file: half a second of sound.
constexpr qint64 practiseTailBytes =
    AlsaCaptureFile::SampleRate * AlsaCaptureFile::BytesPerSample / 2;

QString practiseScreenshot(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

// What the screen shows of the program: the main window with its other
// visible windows painted over it at their places, the modal one last.
// Xvfb runs no compositor, so a picture of the screen itself may still show
// a window that has just gone, or the main window before its last paint.
bool saveScreen(QWidget &window, const QString &name)
{
    QImage picture = window.grab().toImage();
    QPainter painter(&picture);
    QWidget *modal = QApplication::activeModalWidget();
    QList<QWidget *> windows;
    for (QWidget *other : QApplication::topLevelWidgets()) {
        if (other != &window && other != modal && other->isVisible()
            && other->windowType() != Qt::ToolTip)
            windows << other;
    }
    if (modal && modal != &window && modal->isVisible())
        windows << modal;
    const QPoint origin = window.mapToGlobal(QPoint());
    for (QWidget *other : windows)
        painter.drawPixmap(other->mapToGlobal(QPoint()) - origin, other->grab());
    painter.end();
    return picture.save(practiseScreenshot(name));
}

// A point on the piano's key of the MIDI note, found through the piano's
// own hit-testing; null when the note has no key on it.
QPoint pianoKeyPoint(const TPianoWidget &piano, int midiNote)
{
    // Low on a white key, below the black ones; high on a black key.
    const int y = TPianoWidget::isWhiteKey(midiNote) ? piano.whiteKeyHeight() - piano.whiteKeyHeight() / 8
                                                     : piano.blackKeyHeight() / 2;
    for (int x = 0; x < piano.width(); ++x) {
        if (piano.keyAt(x, y).midiNote == midiNote) {
            int right = x;
            while (right + 1 < piano.width() && piano.keyAt(right + 1, y).midiNote == midiNote)
                ++right;
            return QPoint((x + right) / 2, y);
        }
    }
    return QPoint();
}

// The page stack's tool button that shows a page, by its page's id.
QToolButton *pageButton(const TKorvelMain &window, const QString &id)
{
    return window.mainPages()->findChild<QToolButton *>(QStringLiteral("toolbtn_") + id);
}

int currentPageKey(const TKorvelMain &window)
{
    const TAdminPage *page = window.mainPages()->currentPage();
    return page ? page->adminKey() : 0;
}

// The rows of the Home page's recent activity, each as its cells joined
// by "|".
QStringList recentActivityRows(const TKorvelMain &window)
{
    QStringList rows;
    const auto *grid = window.mainPages()->findChild<TStudentHomeGrid *>(
        QStringLiteral("latestActivity"));
    if (!grid)
        return rows;
    const QTableWidget *body = grid->body();
    for (int row = 0; row < body->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < body->columnCount(); ++column)
            cells << (body->item(row, column) ? body->item(row, column)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

QString boxesSaid(const TMessageBoxRecorder &boxes)
{
    QStringList texts;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        texts << box.caption + QLatin1String(": ") + box.text + QLatin1Char(' ') + box.detail;
    return texts.join(QLatin1Char('\n'));
}

} // namespace

class TestPractiseEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void practisesOneIntervalQuestion();

private:
    // Fills the login dialog once it shows, takes its picture and sends it;
    // closes the welcome page of a first login with its button.
    void answerLogin();
    void checkLoginPicture() const;
    // The student's Home page, first after the login.
    void checkHomePage(TKorvelMain &window);
    // The Practice button, then the topic's label on the Practice page.
    void openTheTopic(TKorvelMain &window);
    // Back on the Home page, the practice is the latest activity.
    void checkRecentActivity(TKorvelMain &window);
    // The level chooser of the running practice, with level 1 chosen by a
    // click.
    void startLevelOne(TKorvelMain &window);
    // The question's two notes heard in the rendered sound since offset.
    void checkQuestionHeard(const TVIntRecDrill &drill, qint64 offset);
    // Level 1 started: the question heard, answered on the piano, its
    // result page read and closed.
    void practiseTheQuestion(TKorvelMain &window, const TMessageBoxRecorder &boxes);

    TemporaryHome m_home;
    CloudServiceProcess m_service;
    QScopedPointer<AlsaCaptureFile> m_capture;
    QImage m_loginPicture;
    QStringList m_loginFields;
    // What the result page said: whether the answer was right, and the
    // caption of the correct answer.
    QStringList m_resultTexts;
    bool m_resultPictured = false;
    bool m_resultClosed = false;
};

void TestPractiseEndToEnd::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("The practice is driven on a real X screen (the Xvfb run).");
    QVERIFY(m_home.isValid());
    // The built-in synthesizer is what plays the question here.
    qunsetenv("DISABLE_FLUIDSYNTH");
    m_capture.reset(new AlsaCaptureFile(QDir::homePath()));
    QVERIFY(m_capture->start());
    TProgramSettings::instance()->setApplication(1);
    QVERIFY(m_service.initDemo(practisePassword));
    QVERIFY2(m_service.start(), qPrintable(m_service.errorText()));
    QVERIFY(m_service.configureClient());
}

void TestPractiseEndToEnd::cleanupTestCase()
{
    if (m_service.isRunning())
        QVERIFY(m_service.stop());
}

void TestPractiseEndToEnd::answerLogin()
{
    onEveryTickUntil([this] {
        auto *dialog = qobject_cast<TfrmLogin *>(QApplication::activeModalWidget());
        if (!dialog || !QTest::qWaitForWindowExposed(dialog))
            return false;
        typeCloudLogin(*dialog, practiseSchool, practiseStudent, practisePassword);
        for (const char *name : {"schoolCodeEdit", "nameEdit", "passwordEdit", "btnStart"}) {
            const QWidget *field = dialog->findChild<QWidget *>(QLatin1String(name));
            if (field && field->isVisible())
                m_loginFields << QLatin1String(name);
        }
        m_loginPicture = dialog->grab().toImage();
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("btnStart")),
                          Qt::LeftButton);
        return true;
    }, practiseTimeoutMs);
    onEveryTickUntil(passWelcomePage, practiseTimeoutMs);
}

void TestPractiseEndToEnd::checkLoginPicture() const
{
    QCOMPARE(m_loginFields,
             (QStringList{"schoolCodeEdit", "nameEdit", "passwordEdit", "btnStart"}));
    QVERIFY(!m_loginPicture.isNull());
    QVERIFY(m_loginPicture.save(practiseScreenshot(QStringLiteral("practise-1-login.png"))));
}

void TestPractiseEndToEnd::checkHomePage(TKorvelMain &window)
{
    QTRY_COMPARE(currentPageKey(window), TMainPages::homePageKey);
    const auto *home = window.mainPages()->findChild<TMainPageStudentHome *>();
    QVERIFY(home && home->isVisible());
    // A first login opens on the priority task, the demo school's sample
    // test; the recent activity is a click away.
    auto *tasks = home->findChild<TTreeWidget *>(QStringLiteral("homeTasks"));
    QVERIFY(tasks);
    QTRY_VERIFY(tasks->currentItem()
                && tasks->currentItem()->type() == TMainPageStudentHome::PriorityTest);
    QTreeWidgetItem *activity = tasks->findItem(0, TMainPageStudentHome::ActivityMessagesSection);
    QVERIFY(activity);
    clickTreeItem(tasks, activity);
    const auto *heading = home->findChild<QLabel *>(QStringLiteral("homeTaskHeading"));
    QTRY_VERIFY(heading && heading->isVisible());
    QCOMPARE(heading->text(), QStringLiteral("Recent Activity"));
    // A first login has nothing to list yet.
    QCOMPARE(recentActivityRows(window), QStringList());
    QVERIFY(pageButton(window, QStringLiteral("practise"))->isVisible());
    QVERIFY(saveScreen(window, QStringLiteral("practise-2-home.png")));
}

void TestPractiseEndToEnd::openTheTopic(TKorvelMain &window)
{
    QTest::mouseClick(pageButton(window, QStringLiteral("practise")), Qt::LeftButton);
    QTRY_COMPARE(currentPageKey(window), TMainPages::practisePageKey);
    const auto *page = window.mainPages()->findChild<TMainPagePractise *>();
    QVERIFY(page);
    QTRY_VERIFY(page->isVisible());
    TLabelWidget *label = nullptr;
    for (const TTopicGroupLabels *column : page->findChildren<TTopicGroupLabels *>()) {
        if (column->topicLabel(TVIntRecTopic::topicNumber))
            label = column->topicLabel(TVIntRecTopic::topicNumber);
    }
    QVERIFY(label);
    QTRY_VERIFY(label->isVisible());
    QCOMPARE(label->text().simplified(), practiseTopicName);
    QVERIFY(saveScreen(window, QStringLiteral("practise-3-practice.png")));
    QTest::mouseClick(label, Qt::LeftButton);
}

void TestPractiseEndToEnd::checkRecentActivity(TKorvelMain &window)
{
    QTest::mouseClick(pageButton(window, QStringLiteral("student")), Qt::LeftButton);
    QTRY_COMPARE(currentPageKey(window), TMainPages::homePageKey);
    QTRY_COMPARE_WITH_TIMEOUT(recentActivityRows(window).size(), 1, practiseTimeoutMs);
    const QStringList cells = recentActivityRows(window).first().split(QLatin1Char('|'));
    QCOMPARE(cells.value(1), QStringLiteral("Practice"));
    QCOMPARE(cells.value(2), practiseTopicName);
    QVERIFY(saveScreen(window, QStringLiteral("practise-7-home-after.png")));
}

void TestPractiseEndToEnd::startLevelOne(TKorvelMain &window)
{
    TPractiseRunner *runner = window.currentPractiseRunner();
    QVERIFY(runner);
    QTRY_VERIFY(runner->levelChooser() && runner->levelChooser()->isVisible());
    TfrmLevelSyllabusChoose *chooser = runner->levelChooser();
    QVERIFY(QTest::qWaitForWindowExposed(chooser));
    QCOMPARE(chooser->topicName()->text(), practiseTopicName);
    TListWidget *levels = chooser->levelList();
    QVERIFY(levels->count() > 0);
    QVERIFY(levels->item(0)->text().contains(practiseLevelName));
    QTest::mouseClick(levels->viewport(), Qt::LeftButton, {},
                      levels->visualItemRect(levels->item(0)).center());
    QCOMPARE(levels->currentRow(), 0);
    QVERIFY(chooser->startButton()->isVisible());
    QVERIFY(saveScreen(window, QStringLiteral("practise-4-levelchooser.png")));
}

void TestPractiseEndToEnd::checkQuestionHeard(const TVIntRecDrill &drill, qint64 offset)
{
    QCOMPARE(drill.questionNotesPlay.size(), 2);
    TMidiPlay &player = TAudioSystem::instance()->midiPlay;
    QTRY_VERIFY_WITH_TIMEOUT(!player.isPlaying(), practiseTimeoutMs);
    // The release of the last note, rendered.
    const qint64 playedTo = m_capture->size();
    QTRY_VERIFY_WITH_TIMEOUT(m_capture->size() > playedTo + practiseTailBytes, practiseTimeoutMs);
    const QVector<float> sound = m_capture->samplesFrom(offset);
    m_capture->release();
    const QList<double> heard =
        renderednotes::noteFundamentals(sound, AlsaCaptureFile::SampleRate, 2);
    QCOMPARE(heard.size(), 2);
    qInfo("The question's notes %d and %d sounded at %.2f Hz and %.2f Hz",
          drill.questionNotesPlay.at(0).pitch().midiNumber(),
          drill.questionNotesPlay.at(1).pitch().midiNumber(), heard.at(0), heard.at(1));
    for (int i = 0; i < 2; ++i) {
        const int note = drill.questionNotesPlay.at(i).pitch().midiNumber();
        const double expected = renderednotes::midiNoteHz(note);
        QVERIFY2(std::abs(heard.at(i) / expected - 1.0) <= practisePitchTolerance,
                 qPrintable(QStringLiteral("note %1: %2 Hz heard, %3 Hz built")
                                .arg(note)
                                .arg(heard.at(i))
                                .arg(expected)));
    }
}

void TestPractiseEndToEnd::practisesOneIntervalQuestion()
{
    int studentNum = 0;
    {
        TMessageBoxRecorder boxes;
        answerLogin();
        TKorvelMain window(1);
        QTRY_VERIFY2_WITH_TIMEOUT(window.isLoginComplete(), qPrintable(boxesSaid(boxes)),
                                  practiseTimeoutMs);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY_WITH_TIMEOUT(!QApplication::activeModalWidget(), practiseTimeoutMs);
        checkLoginPicture();
        studentNum = window.appSession()->currentUser()->USER_NUM;
        QVERIFY(studentNum > 0);
        // The sound of the start-up is of no interest; the file keeps its
        // place.
        m_capture->release();

        checkHomePage(window);
        openTheTopic(window);
        startLevelOne(window);
        practiseTheQuestion(window, boxes);
        checkRecentActivity(window);
    }

    // Every statement of the road ran on the service.
    const QStringList errors = CloudServiceProcess::errorAnswers();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));

    // The day's statistics row, from the school's file once the service
    // has stopped.
    QVERIFY(m_service.stop());
    const QStringList stats = CloudSchoolFile(practiseSchool)
                                  .rows(QStringLiteral("SELECT PRAC_ATTEMPTED, PRAC_CORRECT FROM "
                                                       "G_STATS WHERE USER_NUM = %1 AND "
                                                       "LEVEL_DEF_NUM = %2 AND STATS_DATE = '%3'")
                                            .arg(studentNum)
                                            .arg(practiseLevelDefNum)
                                            .arg(QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(stats, QStringList{QStringLiteral("1|1")});
}

void TestPractiseEndToEnd::practiseTheQuestion(TKorvelMain &window,
                                               const TMessageBoxRecorder &boxes)
{
    // The question plays once the form is up.
    const qint64 questionStart = m_capture->size();
    QTest::mouseClick(window.currentPractiseRunner()->levelChooser()->startButton(),
                      Qt::LeftButton);
    TPractiseRunner *runner = window.currentPractiseRunner();
    QTRY_VERIFY_WITH_TIMEOUT(runner->questionRunner()->currentForm()
                                 && runner->questionRunner()->currentForm()->isVisible(),
                             practiseTimeoutMs);
    auto *drill = qobject_cast<TVIntRecDrill *>(runner->drill());
    QVERIFY(drill);
    QTRY_VERIFY_WITH_TIMEOUT(TAudioSystem::instance()->midiPlay.isPlaying(), practiseTimeoutMs);
    checkQuestionHeard(*drill, questionStart);

    // The drill form with the piano below it.
    TDrillForm *form = runner->questionRunner()->currentForm();
    TPianoWidget *piano = runner->questionRunner()->screenDevices()->pianoWindow();
    QVERIFY(piano);
    QTRY_VERIFY(piano->isVisible() && form->isInputConnected());
    QVERIFY(QTest::qWaitForWindowExposed(piano));
    QVERIFY(saveScreen(window, QStringLiteral("practise-5-drill.png")));

    // The result window runs modally inside the handling of the answer: it
    // is read, pictured and closed from within the event loop it runs.
    onEveryTickUntil([this, &window] {
        QWidget *open = QApplication::activeModalWidget();
        auto *result = qobject_cast<TResultDesktopForm *>(open);
        // Any other window (but the recorder's boxes) has no place on the
        // road: it is named and closed, so that the test fails instead of
        // waiting for it.
        if (open && !result && !qobject_cast<QMessageBox *>(open)) {
            m_resultTexts << QString::fromLatin1(open->metaObject()->className());
            closeAsWindowManager(open);
            return false;
        }
        if (!result)
            return m_resultClosed;
        if (!QTest::qWaitForWindowExposed(result))
            return false;
        if (!m_resultPictured) {
            if (const auto *page = result->findChild<TResultPageMobile *>()) {
                const auto *correct = page->findChild<QLabel *>(QStringLiteral("correctText"));
                const auto *caption =
                    page->findChild<QLabel *>(QStringLiteral("scoreTwoTopCaption"));
                m_resultTexts << (correct ? correct->text() : QString())
                              << (caption && caption->isVisible() ? caption->text() : QString());
            }
            m_resultPictured = saveScreen(window, QStringLiteral("practise-6-result.png"));
        }
        // The student closes the result window, which ends the practice.
        if (!m_resultClosed)
            m_resultClosed = closeAsWindowManager(result);
        return false;
    }, practiseTimeoutMs);
    // The second note on the piano: its release submits the answer.
    const int secondNote = drill->questionNotesPlay.at(1).pitch().midiNumber();
    // The drill goes with the practice.
    const QString intervalAsked = intervalName(drill->questionInterval);
    const QPoint key = pianoKeyPoint(*piano, secondNote);
    QVERIFY2(!key.isNull(), qPrintable(QString::number(secondNote)));
    QTest::mouseClick(piano, Qt::LeftButton, {}, key);
    QTRY_VERIFY_WITH_TIMEOUT(!window.currentPractiseRunner(), practiseTimeoutMs);
    QCOMPARE(m_resultTexts, (QStringList{QStringLiteral("Correct!"),
                                         QStringLiteral("Correct answer - %1")
                                             .arg(intervalAsked)}));
    QVERIFY(m_resultPictured);
    QVERIFY(m_resultClosed);

    // The practice's score is shown in a box.
    QVERIFY(!window.arePagesDisabled());
    QStringList captions;
    for (const TMessageBoxRecorder::Box &box : boxes.boxes())
        captions << box.caption;
    QVERIFY2(captions.contains(QStringLiteral("Practice Score")), qPrintable(boxesSaid(boxes)));
}

KORVEL_TEST_MAIN(TestPractiseEndToEnd)
#include "tst_practiseendtoend.moc"
