// The question editor's type panels with real media: the question notation
// chosen through its panel's picker and selections makes the playback and
// answer notations, gives the question its key and count-in and saves it;
// an answer picked by hand stops following; a tapping question of the
// theory product takes its display and answer from the playback.

#include "admin/adminform.h"
#include "admin/library/contentextractedwidget.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/registeredadmin.h"
#include "data/content/contentextract.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/mediausage.h"
#include "notation/model/notationselections.h"
#include "support/extractpanelpick.h"
#include "support/messageboxrecorder.h"
#include "support/namedchild.h"
#include "support/notationelement.h"
#include "support/questionmediafixture.h"
#include "support/samplecontentlibrary.h"
#include "support/testregistry.h"
#include "theory/timesig.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <memory>

// Opens the real question editor on a question made by the media fixture, picks extracts through
// its panels and checks which other notations of the question follow. Results are read from the
// question object in memory, from the editor's widgets and, after a save, from the database.
// Fields that decide how the editor starts have to be set on the question before openEditor, which
// hands over just its number. The editor works on the fixture's session and question, so cleanup
// takes it down first.
class TestAdminContentQuestionPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void questionNotationMakesItsFollowersAndSaves();
    void answerPickedByHandStopsFollowing();
    void theoryTappingTakesItsNotationsFromThePlayback();

private:
    bool openEditor(TContentQuestion *question);
    // Gives the extract stored for one usage of the question, at choice 0. It asks the table and
    // not the question in memory, so it shows what was really saved.
    int storedLinks(int usage) const;

    std::unique_ptr<QuestionMediaFixture> m_media;
    // Made through the fixture and not deleted here; cleared in cleanup before the fixture goes.
    TContentQuestion *m_question = nullptr;
    std::unique_ptr<TAdminForm> m_editor;
    // The selections of a question notation without its edited parts are
    // left as they are ("Exit anyway").
    std::unique_ptr<TMessageBoxRecorder> m_boxes;
};

// The catalogue is loaded once for all tests. The call returns its error text, so an empty string
// means success.
void TestAdminContentQuestionPanels::initTestCase()
{
    QCOMPARE(loadTimeSigCatalogue(), QString());
}

void TestAdminContentQuestionPanels::init()
{
    m_media = std::make_unique<QuestionMediaFixture>();
    QVERIFY2(m_media->isValid(), qPrintable(m_media->errorText()));
    // The media rows the question's links name.
    QCOMPARE(SampleContentLibrary::store(m_media->session().database()), QString());
    m_question = m_media->addQuestion(TContentQuestion::NotateOnNotation, 0, 0, QString());
    m_question->isNew = true;
    m_boxes = std::make_unique<TMessageBoxRecorder>();
    // Queued ahead because the boxes come up while a notation is being picked, in the middle of a
    // helper call. Eight answers are ready for them.
    m_boxes->setAnswers(QVector<QMessageBox::StandardButton>(8, QMessageBox::Yes).toList());
    // Gives the chorale a known key, tonic, tempo and time signature, which the first test expects
    // to find again as 2, 7, 72 and three-four in the question. They have to be in place before
    // the extract is picked.
    TContentExtract *chorale = contentFiles().findExtract(QuestionMediaFixture::choraleWhole);
    chorale->START_TONALITY = 2;
    chorale->START_TONIC_NOTE = 7;
    chorale->START_TEMPO = 72;
    chorale->timeSig = TTimeSigClass::ts34;
}

// The order counts: the editor goes while its question and session still exist, and the recorder
// outlives it so that a box raised on closing still gets an answer.
void TestAdminContentQuestionPanels::cleanup()
{
    m_editor.reset();
    m_boxes.reset();
    m_question = nullptr;
    m_media.reset();
}

// The form has no parent, so m_editor owns it. False means that no form was made or that its
// window did not appear, and callers verify it before they look for widgets.
bool TestAdminContentQuestionPanels::openEditor(TContentQuestion *question)
{
    m_editor.reset(createAdminForm(LibraryAdminKey::questionEditor, 0, question->QUESTION_NUM,
                                   &m_media->session(), nullptr));
    if (!m_editor)
        return false;
    m_editor->show();
    return QTest::qWaitForWindowExposed(m_editor.get());
}

int TestAdminContentQuestionPanels::storedLinks(int usage) const
{
    return m_media->seed()
        .value(QStringLiteral("SELECT EXTRACT_NUM FROM C_QUESTION_EXTRACT WHERE QUESTION_NUM = "
                              "%1 AND EXTRACT_USAGE = %2 AND CHOICE_SEQ_NUM = 0")
                   .arg(m_question->QUESTION_NUM)
                   .arg(usage))
        .toInt();
}

void TestAdminContentQuestionPanels::questionNotationMakesItsFollowersAndSaves()
{
    QVERIFY(openEditor(m_question));
    // Nothing is played at first. The same group stands at playNotation after the pick, so the
    // change comes from choosing the notation.
    QVERIFY(child<QRadioButton>(*m_editor, "playNone")->isChecked());
    QVERIFY(selectInExtractPanel(*m_editor, "extractEnterNotation", QuestionMediaFixture::choraleWhole));

    const TQuestionExtract *question = m_question->questionExtract(TMediaUsage::QuestionNotation);
    const TQuestionExtract *playback = m_question->questionExtract(TMediaUsage::PlaybackNotation);
    const TQuestionExtract *answer = m_question->questionExtract(TMediaUsage::CompareNotation);
    QVERIFY(question && playback && answer);
    // The options compared below are derived from these, so they must not be empty or the
    // comparisons would say little.
    QVERIFY(!question->OPTIONS.isEmpty());
    QCOMPARE(playback->EXTRACT_NUM, int(QuestionMediaFixture::choraleWhole));
    QCOMPARE(playback->OPTIONS, TNotationSelections::playbackOptions(question->OPTIONS));
    QCOMPARE(answer->EXTRACT_NUM, int(QuestionMediaFixture::choraleWhole));
    QCOMPARE(answer->OPTIONS, TNotationSelections::answerOptions(question->OPTIONS));
    QVERIFY(child<QRadioButton>(*m_editor, "playNotation")->isChecked());
    QVERIFY(child<QWidget>(*m_editor, "btnStartingPitch")->isEnabled());
    // Key and count-in come from the played extract.
    QCOMPARE(m_question->STARTING_TONALITY, 2);
    QCOMPARE(m_question->STARTING_TONIC, 7);
    QCOMPARE(m_question->COUNTIN_TEMPO, 72);
    QCOMPARE(m_question->COUNTIN_TIME_SIG, int(TTimeSigClass::ts34));
    // And the question was saved with its links.
    QVERIFY(!m_question->isDirty());
    // A single pick has to leave three stored links, all to the chorale, although just the
    // question notation was chosen by hand.
    for (const int usage : {TMediaUsage::QuestionNotation, TMediaUsage::PlaybackNotation,
                            TMediaUsage::CompareNotation})
        QCOMPARE(storedLinks(usage), int(QuestionMediaFixture::choraleWhole));
    QCOMPARE(m_media->seed()
                 .value(QStringLiteral("SELECT PROMPT_PLAY_TYPE FROM C_CONTENT_QUESTION WHERE "
                                       "QUESTION_NUM = %1")
                            .arg(m_question->QUESTION_NUM))
                 .toInt(),
             int(TMediaUsage::PlaybackNotation));
}

void TestAdminContentQuestionPanels::answerPickedByHandStopsFollowing()
{
    QVERIFY(openEditor(m_question));
    QVERIFY(selectInExtractPanel(*m_editor, "extractEnterNotation", QuestionMediaFixture::choraleWhole));
    // Three different extracts show who follows whom. The chorale sets everything, the waltz is
    // then put on the answer by hand, and the cadence replaces the question notation: playback
    // moves on to the cadence while the answer keeps the waltz.
    QVERIFY(selectInExtractPanel(*m_editor, "extractCorrectNotation", QuestionMediaFixture::waltzWhole));
    QVERIFY(selectInExtractPanel(*m_editor, "extractEnterNotation",
                          QuestionMediaFixture::cadenceExtract));
    QCOMPARE(m_question->questionExtract(TMediaUsage::PlaybackNotation)->EXTRACT_NUM,
             int(QuestionMediaFixture::cadenceExtract));
    QCOMPARE(m_question->questionExtract(TMediaUsage::CompareNotation)->EXTRACT_NUM,
             int(QuestionMediaFixture::waltzWhole));
}

void TestAdminContentQuestionPanels::theoryTappingTakesItsNotationsFromThePlayback()
{
    // Set before the editor opens, since its radio buttons and panels are checked right after
    // opening, without a click.
    m_question->APP_NUM = 2;
    m_question->QUESTION_TYPE = TContentQuestion::Tapping;
    m_question->TAP_DRILL_TYPE = TContentQuestion::TapDuringPlayback;
    m_question->PROMPT_PLAY_TYPE = TMediaUsage::PlaybackNotation;
    QVERIFY(openEditor(m_question));
    auto *tapDuring = child<QRadioButton>(*m_editor, "tapTypeDuringPlay");
    QVERIFY(tapDuring->isVisible() && tapDuring->isChecked());
    // A button is visible only if its window is shown too, so these checks rely on openEditor
    // having waited for the window.
    QVERIFY(!child<QRadioButton>(*m_editor, "tapTypeAfterPlay")->isVisible());
    QVERIFY(child<QRadioButton>(*m_editor, "showNotation")->isChecked());
    QCOMPARE(child<QLabel>(*m_editor, "assessLabel")->text(),
             QStringLiteral("Tapping is assessed against the Display notation."));
    // The answer of a tapping question is never picked.
    auto *answerPanel = child<TContentExtractedWidget>(*m_editor, "extractCorrectNotation");
    QVERIFY(!answerPanel->findChild<QPushButton *>(QStringLiteral("btnSelect"))->isEnabled());

    // The pick is made in the playback panel this time, and both the display and the answer have
    // to take over the waltz from it.
    QVERIFY(selectInExtractPanel(*m_editor, "extractDrillPlay", QuestionMediaFixture::waltzWhole));
    const TQuestionExtract *shown = m_question->questionExtract(TMediaUsage::DisplayNotation);
    const TQuestionExtract *answer = m_question->questionExtract(TMediaUsage::CompareNotation);
    QVERIFY(shown && answer);
    QCOMPARE(shown->EXTRACT_NUM, int(QuestionMediaFixture::waltzWhole));
    QCOMPARE(answer->EXTRACT_NUM, int(QuestionMediaFixture::waltzWhole));
    const QString playback = m_question->questionExtract(TMediaUsage::PlaybackNotation)->OPTIONS;
    QCOMPARE(answer->OPTIONS, TNotationSelections::merged(playback, QString()));
}

KORVEL_TEST_MAIN(TestAdminContentQuestionPanels)
#include "tst_admincontentquestionpanels.moc"
