/*
 * Runs whole library questions through the drill engine and checks the result page and form built
 * from the marked answer. Each test writes question rows into a fresh database copy, then calls
 * ask, which reads them into the shared catalogue and has a new drill generate the question. The
 * test next puts the student's answer straight into the engine's fields, and ResultDrill::result
 * marks it and hands back form and page. Rows must therefore be written before ask, and answers
 * set after ask but before result. The catalogue and the drum list are global, so teardown empties
 * them between tests.
 */
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentquestionlist.h"
#include "data/content/mediausage.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/drilloptions.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillinfo.h"
#include "drill/kit/genericdrillresult.h"
#include "drill/kit/genericlevel.h"
#include "drill/kit/generictopic.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationbarchord.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "sound/audiosystem.h"
#include "student/generictopicresultgroup.h"
#include "student/playcontrols.h"
#include "student/resultform.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/notationscores.h"
#include "support/samplecontentlibrary.h"
#include "support/seeddatabase.h"
#include "support/solidpng.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "theory/catalogues/mididrum.h"
#include "widgets/labelwidget.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <memory>

using namespace TMediaUsage;

namespace {

const int resultTopicNum = 1000005;
// The picture test uses this number and the three after it. The update statement in
// unloadableResultImage spells the same number out inside its SQL text, so the two have to change
// together.
const int firstQuestionNum = 1000100;
// Extracts of the sample library.
const int melodyExtract = 601;
const int recordingExtract = 603;
const int pictureExtract = 604;
const int chordsExtract = 605;
const int lostPictureExtract = 606;
// The first of four consecutive extracts, 611 to 614, one for each choice. Choice c, counted from
// 1, is linked to this number plus c - 1, so choice 4 shows extract 614.
const int firstChoiceScoreExtract = 611;
const QString threeParts = QStringLiteral("View 0,1,2;Edit 0;0,0,1;");
// The assessed part alone, its notes kept.
const QString firstPart = QStringLiteral("View 0;Edit 0;");
// Compared word for word with the drill's assessment text after a typed answer.
const QString teacherLater = QStringLiteral("Your teacher will assess your answer later.");

using Columns = QList<QPair<QString, QString>>;

// Builds a score in memory and returns it in the serialised form that the content store hands out,
// so the engine has to parse it as it would a stored file. The layout is done before the score is
// written out.
QByteArray resultNotationBlob(int parts, const QString &music)
{
    TNotationScore score;
    fillNamedParts(score, parts, 2, music);
    score.relayout();
    return TNotationDocument::toBlob(score);
}

// Gives a path in a screenshots folder beside the folder of the test program: a program in
// build/bin saves to build/screenshots. mkpath also succeeds when the folder is already there, so
// repeated runs simply overwrite their pictures. A folder that could not be made shows up later,
// when saving the image fails.
QString resultScreenshotPath(const QString &name)
{
    QDir folder(QCoreApplication::applicationDirPath());
    folder.cdUp();
    folder.mkpath(QStringLiteral("screenshots"));
    return folder.filePath(QStringLiteral("screenshots/") + name);
}

// Lists the label texts in page order. A hidden label still adds an empty string, so positions in
// the list match the groups. It asks isHidden and not isVisible because the choice test never
// shows its form, and a child of an unshown window is not visible whatever its own state.
QStringList groupTexts(const QList<TGenericTopicResultGroup *> &groups)
{
    QStringList texts;
    for (const TGenericTopicResultGroup *group : groups)
        texts << (group->label()->isHidden() ? QString() : group->label()->text());
    return texts;
}

// The media of the questions in memory, and their rows in a copy of the
// seed, read into the catalogue of library questions as the program reads
// them.
class ResultLibrary
{
public:
    // Fills the store and the library before any question exists, since the links written later
    // refer to these extract numbers. The constraint has to go first, or the link rows would be
    // refused by the database.
    ResultLibrary()
    {
        // The library's items live in memory alone: the questions' links
        // name extracts the database does not hold (a failed drop shows in
        // the first link written).
        seed.exec(QStringLiteral("ALTER TABLE C_QUESTION_EXTRACT DROP CONSTRAINT "
                                 "FK_C_QUESTION_EXTRACT_EXTRACT"));
        addFile(1, Notation, QStringLiteral("Melody"), melodyExtract,
                resultNotationBlob(3, QStringLiteral("L4 CDEF")), 2);
        addFile(3, Audio, QStringLiteral("Recording"), recordingExtract, QByteArray("RIFF"), 4);
        addFile(4, Image, QStringLiteral("Picture"), pictureExtract,
                solidPng(120, 60, Qt::darkCyan), 4);
        TNotationScore chords;
        buildThreeParts(chords, 2);
        addFile(5, Notation, QStringLiteral("Chords"), chordsExtract,
                TNotationDocument::toBlob(chords), 2);
        // Its bytes are in no store.
        library.addFile(6, Image, QStringLiteral("Lost picture"), lostPictureExtract, 4)->UUID
            = QUuid::createUuid();
        // Makes four scores that differ in their music, so a test can tell which one a page shows.
        // c + 1 notes are followed by 3 - c rests: the first is "L4 CRRR", the second "L4 CCRR"
        // and the last "L4 CCCC", where the run of rests is empty.
        for (int c = 0; c < 4; ++c) {
            TNotationScore score;
            fillScore(score, {{QStringLiteral("L4 ") + QString(c + 1, QLatin1Char('C'))
                               + QString(3 - c, QLatin1Char('R'))}});
            addFile(10 + c, Notation, QStringLiteral("Score %1").arg(c + 1),
                    firstChoiceScoreExtract + c, TNotationDocument::toBlob(score), 1);
        }
    }
    // The catalogue is a singleton that outlives this object, so questions left in it would carry
    // over into the next test. The body runs before the members are destroyed, which means the
    // catalogue is emptied while the database, store and library still exist.
    ~ResultLibrary() { TContentQuestionList::library()->clear(); }

    // Ties the three pieces together: the store keeps the bytes and returns their id, the
    // library's file record gets that id, and uuids remembers it by extract number so a test can
    // say which file it expects to be fetched.
    void addFile(int fileNum, int kind, const QString &title, int extractNum,
                 const QByteArray &data, int length)
    {
        TContentFile *file = library.addFile(fileNum, kind, title, extractNum, length);
        file->UUID = store.add(data);
        uuids.insert(extractNum, file->UUID);
    }

    // A question of the type with its settings, choices (text, correct)
    // and media links (usage, choice, extract, options) as rows.
    QString addQuestion(int number, int type, const Columns &settings,
                        const QList<QPair<QString, bool>> &choices,
                        const QList<std::tuple<int, int, int, QString>> &links)
    {
        // Names and values are parallel lists joined into one insert, so every name needs its
        // value at the same position. Settings are appended after the six fixed columns and must
        // not repeat one of them.
        QStringList names{"QUESTION_NUM", "QUESTION_NAME", "INSTRUCTIONS", "QUESTION_TYPE",
                          "APP_NUM", "CHOICE_POSITION_RANDOM"};
        // Values go into the statement as SQL text, which is why the strings here carry their own
        // quotes and the numbers do not. A text setting passed by a caller needs quotes too. The
        // zero for CHOICE_POSITION_RANDOM keeps the choices in the order given, so a test can
        // select them by index.
        QStringList values{QString::number(number), QStringLiteral("'Question %1'").arg(number),
                           "'Answer it.'", QString::number(type), "0", "0"};
        for (const auto &setting : settings) {
            names << setting.first;
            values << setting.second;
        }
        // Both lists are passed to a single arg call, which replaces the two markers in one pass.
        // A percent sign inside a value is then left alone, which a chain of arg calls would not
        // promise.
        QString error = seed.exec(QStringLiteral("insert into C_CONTENT_QUESTION (%1) values (%2)")
                                      .arg(names.join(','), values.join(',')));
        // Choices are numbered from 1 in the table, while the list and the engine's selectedIndex
        // count from 0. The loop ends at the first error so that this error is the one returned.
        // The text is placed between quotes unchanged, so it must not contain an apostrophe.
        for (int c = 0; c < choices.count() && error.isEmpty(); ++c)
            error = seed.exec(QStringLiteral("insert into C_QUESTION_CHOICE (QUESTION_NUM, "
                                             "CHOICE_SEQ_NUM, CHOICE_TEXT, IS_CORRECT_ANSWER) "
                                             "values (%1, %2, '%3', %4)")
                                  .arg(number)
                                  .arg(c + 1)
                                  .arg(choices.at(c).first)
                                  .arg(choices.at(c).second ? 1 : 0));
        // The tuple holds usage, choice number, extract and options, in that order. The choice
        // number is 0 for a link that belongs to the question as a whole, such as a prompt or its
        // notation, and counts from 1 for a link to a choice.
        for (const auto &link : links) {
            if (!error.isEmpty())
                break;
            error = seed.exec(QStringLiteral("insert into C_QUESTION_EXTRACT (QUESTION_NUM, "
                                             "EXTRACT_USAGE, CHOICE_SEQ_NUM, EXTRACT_NUM, OPTIONS) "
                                             "values (%1, %2, %3, %4, '%5')")
                                  .arg(number)
                                  .arg(std::get<0>(link))
                                  .arg(std::get<1>(link))
                                  .arg(std::get<2>(link))
                                  .arg(std::get<3>(link)));
        }
        // Empty when every row was written. Callers compare it with an empty QString, so a failed
        // comparison prints the database's own message.
        return error;
    }

    // Loads the rows into the catalogue and returns whatever text the task reported, which ask
    // expects to be empty.
    QString read()
    {
        TTaskResult result;
        TContentQuestionData::instance()->read(result, seed.database(), 0, 0);
        return result.fullText();
    }

    SeedDatabase seed;
    MemoryContentStore store;
    SampleContentLibrary library;
    // Store ids by extract number, for comparing with the list of fetched files.
    QHash<int, QUuid> uuids;
};

// A drill of the custom topic asking one library question, answered and
// marked as the runner does it.
struct ResultDrill
{
    // Sets up everything a question depends on before one is chosen. The topic is marked custom
    // before it creates the drill, and the level is filled in before it is handed over, so
    // generate can be called straight afterwards.
    explicit ResultDrill(int questionNum) : topic(resultTopicNum)
    {
        topic.customTopic = true;
        drill.reset(topic.createDrill(nullptr));
        drill->options.chordSymbolsEnabled.insert(1, true);
        // A list of one question, asked in order, with all of the drill given to library content,
        // leaves the choice nothing to vary: the question passed in is the one that comes up.
        level.questionNums = {questionNum};
        level.randomQuestionOrder = false;
        level.contentPercentage = 100;
        drill->setTopicLevel(&level, {});
    }

    // Null when the drill has no library engine or one of another type. ask checks for this once,
    // so the tests use the pointer without checking again.
    TGenericDrillInfo *engine() const
    {
        return qobject_cast<TGenericDrillInfo *>(drill->libraryEngine);
    }

    // The question has to be chosen before newQuestion builds it. Success gives an empty string
    // and failure the task's text, the same convention as ResultLibrary::read.
    QString generate()
    {
        TTaskResult result;
        drill->chooseLibraryQuestion();
        return drill->newQuestion(result) ? QString() : result.fullText();
    }

    // The result form of the marked answer and the page in it.
    TResultForm *result(TGenericDrillResult *&page)
    {
        // Marking comes first because the page is built from its outcome: which answers to show,
        // whether headings are needed and what the tally says. Anything a test changes in the
        // engine after this point comes too late to be marked.
        drill->assessAnswer();
        auto *form = qobject_cast<TResultForm *>(drill->resultWidget(nullptr));
        // A message of the marking is the caption above the page.
        page = form ? form->customPage()->findChild<TGenericDrillResult *>() : nullptr;
        // findChild searches below an object but never returns the object itself. It finds the
        // page when a wrapper holds it together with a caption; without a caption the custom page
        // is the result page, and this cast picks it up. Without a form, page stays null, so a
        // test that has verified page may use the form as well.
        if (form && !page)
            page = qobject_cast<TGenericDrillResult *>(form->customPage());
        return form;
    }

    // Declared before the drill it creates, so that it is destroyed after it.
    TGenericTopic topic;
    std::unique_ptr<TDrill> drill;
    TGenericLevel level;
};

} // namespace

// The result page of library questions, built through the real engine
// from questions read out of a seed copy: what each question type shows
// under "Correct Answer" and "Your Answer", what the page asks of the
// result form, and what the form's buttons play.
class TestGenericDrillResult : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void choiceResults_data();
    void choiceResults();
    void notationChoicesWidenAWrongPage_data();
    void notationChoicesWidenAWrongPage();
    void textEntryShowsTheTypedText();
    void audioPromptPlaysFromTheQuestionButton();
    void unloadableResultImage();
    void notationEntry_data();
    void notationEntry();
    void barHighlights();
    void chordSymbols_data();
    void chordSymbols();
    void tappingWithoutTaps();
    void pictureOnScreen();

private:
    // Reads the question into the catalogue and asks it.
    void ask(int questionNum);
    // Valid only after ask, since m_drill is null at the start of every test.
    TGenericDrillInfo *engine() const { return m_drill->engine(); }

    std::unique_ptr<ResultLibrary> m_library;
    std::unique_ptr<ResultDrill> m_drill;
};

void TestGenericDrillResult::initTestCase()
{
    TProgramSettings::instance()->databaseCloud = false;
}

// Runs before every data row as well as every plain test, so no row sees the questions of another.
// The fixed seed makes random choices repeat from run to run. If the database copy cannot be made,
// the failed check here keeps the test body from running.
void TestGenericDrillResult::init()
{
    seedRandom(67);
    m_library = std::make_unique<ResultLibrary>();
    QVERIFY2(m_library->seed.isValid(), qPrintable(m_library->seed.errorText()));
}

// The drill goes first because it works on questions from the catalogue, which the library's
// destructor empties. The drum list is global too, and the tapping test adds an entry to it.
void TestGenericDrillResult::cleanup()
{
    m_drill.reset();
    m_library.reset();
    midiDrums().clear();
}

// Reads the question table again on each call and replaces the previous drill, which lets the
// picture test add four questions first and then ask them one after another. The checks compare
// with empty strings, so the text of an error appears in the test log.
void TestGenericDrillResult::ask(int questionNum)
{
    QCOMPARE(m_library->read(), QString());
    m_drill = std::make_unique<ResultDrill>(questionNum);
    QCOMPARE(m_drill->generate(), QString());
    QVERIFY(engine());
}

// An empty answerText stands for a right answer, and the test derives all its expectations from
// that. Selecting index 1 moves "Two" to the front and leaves "One" and "Three" in their own
// order; selecting index 3 moves nothing, because "Four" is not among the correct answers.
void TestGenericDrillResult::choiceResults_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("correctTexts");
    QTest::addColumn<QString>("answerText");

    // Choices 1 to 3 are correct, 4 is not; shown in their own order.
    QTest::newRow("the second of three correct") << 1 << QStringList{"Two", "One", "Three"}
                                                 << QString();
    QTest::newRow("the first correct") << 0 << QStringList{"One", "Two", "Three"} << QString();
    QTest::newRow("a wrong choice") << 3 << QStringList{"One", "Two", "Three"}
                                    << QStringLiteral("Four");
}

// The chosen correct choice leads the correct answers, each in a group of
// its own; a wrong choice goes under "Your Answer" after the first
// correct one, and only then are the headings shown.
void TestGenericDrillResult::choiceResults()
{
    QFETCH(int, selected);
    QFETCH(QStringList, correctTexts);
    QFETCH(QString, answerText);
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::MultipleChoice, {},
                                     {{"One", true}, {"Two", true}, {"Three", true}, {"Four", false}},
                                     {}),
             QString());
    ask(firstQuestionNum);
    // An index into the choices as shown. It matches the order of the list above because the
    // question is stored without random positions.
    engine()->selectedIndex = selected;
    TGenericDrillResult *page = nullptr;
    TResultForm *form = m_drill->result(page);
    QVERIFY(page);
    QCOMPARE(m_drill->drill->answerCorrect, answerText.isEmpty());

    QCOMPARE(groupTexts(page->correctGroups()), correctTexts);
    // correct() is the first of the groups, so tests with one correct answer can use it without
    // going through the list.
    QCOMPARE(page->correctGroups().first(), page->correct());
    const bool wrong = !answerText.isEmpty();
    QCOMPARE(page->incorrectShown(), wrong);
    QCOMPARE(page->correctIcon()->isHidden(), !wrong);
    QCOMPARE(page->correctSection()->isHidden(), !wrong);
    QVERIFY(page->message()->isHidden());
    if (wrong) {
        QCOMPARE(page->incorrect()->label()->text(), answerText);
        QCOMPARE(page->incorrectSection()->text(), QStringLiteral("Your Answer"));
        QCOMPARE(page->correctSection()->text(), QStringLiteral("Correct Answer"));
    }
    // Four texts of 40 each, or three, with the headings' 160.
    QCOMPARE(page->heightRequest, wrong ? 4 * 40 + TGenericDrillResult::headingsHeight : 3 * 40);
    // The extra room is recorded after a wrong choice even when the choices are texts, but it
    // counts only on top of a notation's width. That is why the width asked for just below is 0 in
    // both cases.
    QCOMPARE(page->extraWidth, wrong ? 50 : 0);
    // No notation: as wide as the form's buttons need.
    QCOMPARE(page->widthRequest, 0);
    // A width request of 0 leaves the form at its own size hint, while the height is the page's
    // request plus what the frame around it takes.
    QCOMPARE(form->preferredDialogSize(),
             QSize(form->sizeHint().width(),
                   TResultForm::frameExtraHeight() + page->heightRequest));
    // The form has not been shown, so isVisible would be false for any button. isVisibleTo asks
    // whether the button would appear if the form did.
    QVERIFY(!form->playQuestionButton()->isVisibleTo(form));
}

// The second choice is the correct one in this test, so index 1 is right and index 3 is wrong.
void TestGenericDrillResult::notationChoicesWidenAWrongPage_data()
{
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("extra");
    QTest::newRow("right") << 1 << 0;
    QTest::newRow("wrong") << 3 << 50;
}

// Choices shown as scores: the page is as wide as the widest score plus
// 80, and 50 more after a wrong answer.
void TestGenericDrillResult::notationChoicesWidenAWrongPage()
{
    QFETCH(int, selected);
    QFETCH(int, extra);
    QList<std::tuple<int, int, int, QString>> links;
    for (int c = 1; c <= 4; ++c)
        links.append({ChoiceNotation, c, firstChoiceScoreExtract + c - 1, QString()});
    // Switching off RESULT_SHOW_LABELS is what hides the text beside the score, checked at the end
    // of the test. The choice texts are still stored and serve to identify the item.
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::MultipleChoice,
                                    {{"CHOICE_EXTRACT_TYPE", "3"}, {"RESULT_SHOW_LABELS", "0"}},
                                    {{"One", false}, {"Two", true}, {"Three", false},
                                     {"Four", false}},
                                    links),
             QString());
    ask(firstQuestionNum);
    engine()->selectedIndex = selected;
    TGenericDrillResult *page = nullptr;
    TResultForm *form = m_drill->result(page);
    QVERIFY(page);

    // The group for the wrong answer is looked at only when it is in use; after a right answer the
    // correct score alone decides the width.
    QList<TNotation *> shown{page->correct()->notation()};
    if (extra > 0)
        shown << page->incorrect()->notation();
    // The expected width is worked out from the scores' own hints, so the test does not depend on
    // fonts or engraving sizes. With a widest score of 300, the right page asks for 300 + 80 = 380
    // and the wrong one for 430.
    int widest = 0;
    for (TNotation *notation : shown) {
        QVERIFY(!notation->isHidden());
        QCOMPARE(notation->mouseMode, TNotationMouseMode::SelectToPlay);
        QCOMPARE(notation->playMode, 15);
        QCOMPARE(notation->justified, TNotationJustification::Single);
        QCOMPARE(notation->frameShape(), QFrame::NoFrame);
        QVERIFY(notation->barCount() > 0);
        widest = qMax(widest, notation->contentWidthHint(false));
    }
    // Without this, scores that came out empty could satisfy the width comparison below with a
    // width of 0.
    QVERIFY(widest > 0);
    QCOMPARE(page->widthRequest, widest + TGenericDrillResult::notationMargin + extra);
    // The form never goes below its own hint, so a narrow score does not squeeze the buttons.
    QCOMPARE(form->preferredDialogSize().width(),
             qMax(page->widthRequest, form->sizeHint().width()));
    // The only correct choice is the second.
    QCOMPARE(page->correct()->notation()->part(0)->measureAt(0)->voiceMusicString(0),
             engine()->firstCorrectItem->score->part(0)->measureAt(0)->voiceMusicString(0));
    QCOMPARE(engine()->firstCorrectItem->displayText, QStringLiteral("Two"));
    QVERIFY(page->correct()->label()->isHidden());
}

// The text is the answer; the teacher marks it later, so there is nothing
// to compare and no heading.
void TestGenericDrillResult::textEntryShowsTheTypedText()
{
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::TextEntry, {}, {}, {}),
             QString());
    ask(firstQuestionNum);
    // Has to be set before result is called, because marking and building the page both happen
    // there.
    engine()->textAnswer = QStringLiteral("A fugue in three voices.");
    TGenericDrillResult *page = nullptr;
    m_drill->result(page);
    QVERIFY(page);
    // Even without a mark the typed text is placed in the group for the correct answer, which the
    // checks below rely on.
    QCOMPARE(m_drill->drill->assessmentText, teacherLater);
    QVERIFY(m_drill->drill->evaluateAnswerLater);
    QCOMPARE(page->correct()->label()->text(), QStringLiteral("A fugue in three voices."));
    QVERIFY(!page->correct()->label()->isHidden());
    QVERIFY(!page->incorrectShown());
    QVERIFY(page->correctIcon()->isHidden());
    QVERIFY(page->correctSection()->isHidden());
    QCOMPARE(page->correctGroups().count(), 1);
}

// The question's recording is behind the form's question button, and the
// button fetches that recording.
void TestGenericDrillResult::audioPromptPlaysFromTheQuestionButton()
{
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::MultipleChoice,
                                    {{"PROMPT_PLAY_TYPE", "20"}}, {{"Yes", true}, {"No", false}},
                                    {{PromptAudio, 0, recordingExtract, QString()}}),
             QString());
    ask(firstQuestionNum);
    engine()->selectedIndex = 0;
    TGenericDrillResult *page = nullptr;
    TResultForm *form = m_drill->result(page);
    QVERIFY(page);
    QVERIFY(TAudioSystem::instance()->midiPlay.followPosition);
    // Turned off before the form is shown, so that the click on the button is the sound request
    // under test.
    form->setPlayFeedbackSound(false);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QPushButton *button = form->playQuestionButton();
    QVERIFY(button->isVisible());
    // Generating the question and building the page may already have fetched files. Emptying the
    // record just before the click lets the comparison demand exactly one fetch, that of the
    // recording.
    m_library->store.fetched.clear();
    // Catches a message box the click might raise, which would otherwise wait for a user. The
    // stored recording is just four bytes, so it can be fetched but holds no sound to play.
    TMessageBoxRecorder boxes;
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(m_library->store.fetched, QList<QUuid>{m_library->uuids.value(recordingExtract)});
    form->hide();
}

// A result image that cannot be fetched is reported; its choice shows
// nothing else, and the rest of the page is built.
void TestGenericDrillResult::unloadableResultImage()
{
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::MultipleChoice, {},
                                    {{"Lost", true}, {"Kept", true}, {"No", false}},
                                    {{ResultImage, 1, lostPictureExtract, QString()},
                                     {ResultImage, 2, pictureExtract, QString()}}),
             QString());
    // addQuestion has no parameter for settings of a single choice, so the two correct choices are
    // changed afterwards. This must come before ask, which reads the rows; a later update would
    // not reach the catalogue.
    QCOMPARE(m_library->seed.exec("update C_QUESTION_CHOICE set RESULT_SHOW_TYPE = 11 where "
                                  "QUESTION_NUM = 1000100 and CHOICE_SEQ_NUM < 3"),
             QString());
    ask(firstQuestionNum);
    engine()->selectedIndex = 0;
    // Created after ask, so the count of one covers just the marking and the building of the page.
    TMessageBoxRecorder boxes;
    TGenericDrillResult *page = nullptr;
    m_drill->result(page);
    QVERIFY(page);
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Could not load image"));
    QCOMPARE(boxes.last().text, QStringLiteral("The image could not be loaded."));
    QVERIFY(!boxes.last().detail.isEmpty());
    const QList<TGenericTopicResultGroup *> groups = page->correctGroups();
    QCOMPARE(groups.count(), 2);
    // The lost choice is the selected one and therefore comes first. Its group stays in the list
    // with both label and image hidden, which is why the count is still 2 and the second choice
    // keeps its place.
    QVERIFY(groups.at(0)->label()->isHidden());
    QVERIFY(groups.at(0)->image()->isHidden());
    QCOMPARE(groups.at(1)->label()->text(), QStringLiteral("Kept"));
    QVERIFY(!groups.at(1)->image()->isHidden());
    // The height of the 120 by 60 picture made for the library, so the image is given room at its
    // full size.
    QCOMPARE(groups.at(1)->image()->minimumHeight(), 60);
}

void TestGenericDrillResult::notationEntry_data()
{
    QTest::addColumn<bool>("right");
    // The question's first part is open in both bars, its notes cleared.
    QTest::newRow("the key's notes entered") << true;
    QTest::newRow("nothing entered") << false;
}

// The assessment notation is the correct answer, played by the correct
// answer's button; a wrong answer's notation goes under "Your Answer" and
// behind the my-answer button.
void TestGenericDrillResult::notationEntry()
{
    QFETCH(bool, right);
    // Both links use the same melody with different options: one gives the student a score to fill
    // in, the other gives the key to compare with.
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::NotateOnNotation,
                                    {{"ASSESS_TYPE", "2"}}, {},
                                    {{QuestionNotation, 0, melodyExtract, threeParts},
                                     {CompareNotation, 0, melodyExtract, firstPart}}),
             QString());
    ask(firstQuestionNum);
    // A right answer is a copy of the key. A wrong one is a copy of the question as it was asked,
    // which stands for a student who added nothing. Both are copied into the engine's own answer
    // score, where marking looks for it.
    engine()->answerNotation.assign(right ? engine()->assessmentNotation
                                          : engine()->questionNotation,
                                    true, false, true);
    TGenericDrillResult *page = nullptr;
    TResultForm *form = m_drill->result(page);
    QVERIFY(page);
    QVERIFY2(m_drill->drill->answerCorrect == right, qPrintable(m_drill->drill->assessmentText));
    form->setPlayFeedbackSound(false);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    TNotation *correct = page->correct()->notation();
    QVERIFY(correct->isVisible());
    QCOMPARE(correct->partCount(), engine()->assessmentNotation.partCount());
    QCOMPARE(correct->playMode, 47);
    QCOMPARE(correct->mouseMode, TNotationMouseMode::SelectToPlay);
    QVERIFY(form->playCorrectAnswerButton()->isVisible());
    QVERIFY(!form->playQuestionButton()->isVisible());
    QCOMPARE(page->incorrectShown(), !right);
    QCOMPARE(form->playUserAnswerButton()->isVisible(), !right);
    // Right answers ask for one score's height. Wrong ones stack two scores under headings, so
    // heights add up while the wider score sets the width: scores 200 and 300 high, with 160 for
    // the headings, make 660.
    int height = correct->contentHeightHint(false);
    int width = correct->contentWidthHint(false);
    if (!right) {
        TNotation *answer = page->incorrect()->notation();
        QVERIFY(answer->isVisible());
        QCOMPARE(answer->partCount(), engine()->answerNotation.partCount());
        height += answer->contentHeightHint(false) + TGenericDrillResult::headingsHeight;
        width = qMax(width, answer->contentWidthHint(false));
    }
    QCOMPARE(page->heightRequest, height);
    // No extra width for notation answers: only choices get it.
    QCOMPARE(page->widthRequest, width + TGenericDrillResult::notationMargin);
    form->hide();
}

// Bars the student highlighted show in the colours of their marking, with
// the tally beside them; nothing goes under "Your Answer".
void TestGenericDrillResult::barHighlights()
{
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::Highlight,
                                    {{"ENTER_HIGHLIGHT_TYPE", "1"}}, {},
                                    {{QuestionNotation, 0, melodyExtract, QString()}}),
             QString());
    ask(firstQuestionNum);
    // The key: bar 1 of the first part; the student marked bar 2.
    engine()->assessmentNotation.part(0)->measureAt(0)->highlighted = true;
    // The answer is copied from the question and not from the key, so the highlight just set in
    // the key does not leak into it. The student's mark then goes on index 1, the second bar.
    engine()->answerNotation.assign(engine()->questionNotation, true, false, true);
    engine()->answerNotation.part(0)->measureAt(1)->highlighted = true;
    TGenericDrillResult *page = nullptr;
    m_drill->result(page);
    QVERIFY(page);
    QVERIFY(!m_drill->drill->answerCorrect);
    QVERIFY(!page->incorrectShown());
    QVERIFY(page->correctSection()->isHidden());
    TNotation *shown = page->correct()->notation();
    QVERIFY(!shown->isHidden());
    QVERIFY(!page->correct()->tapCountLabel()->isHidden());
    // The notation holds a pointer to the group's own label, so the tally it writes appears in the
    // group beside it.
    QCOMPARE(shown->tapCountLabel(), page->correct()->tapCountLabel());
    // Bar 1 is in the key but was not marked, bar 2 was marked but is not in the key. The page
    // shows both as highlighted, so the background colour is what tells a missed bar from a wrong
    // one.
    const TNotationMeasure *missed = shown->part(0)->measureAt(0);
    const TNotationMeasure *extra = shown->part(0)->measureAt(1);
    QVERIFY(missed->highlighted);
    QVERIFY(extra->highlighted);
    QVERIFY(missed->backgroundColour != extra->backgroundColour);
    QVERIFY(!shown->part(1)->measureAt(0)->highlighted);
    QCOMPARE(shown->playMode, 47);
}

void TestGenericDrillResult::chordSymbols_data()
{
    QTest::addColumn<bool>("right");
    QTest::newRow("right") << true;
    QTest::newRow("wrong") << false;
}

// The key with the student's symbols beneath it; a right answer shows the
// key alone.
void TestGenericDrillResult::chordSymbols()
{
    QFETCH(bool, right);
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::ChordSymbols,
                                    {{"ASSESS_TYPE", "2"}, {"ENTER_CHORD_SYMBOL_TYPE", "0"}}, {},
                                    {{QuestionNotation, 0, chordsExtract, QString()},
                                     {CompareNotation, 0, chordsExtract, QString()}}),
             QString());
    ask(firstQuestionNum);
    TNotationScore &answer = engine()->answerNotation;
    // Starts from an exact copy of the key, so the right case needs no further change. For the
    // wrong case the numbers of the non-jazz chords in the first bar are raised by one, which
    // makes them differ while the number of symbols stays the same.
    answer.assign(engine()->assessmentNotation, true, false, true);
    if (!right) {
        for (int c = 0; c < answer.barAt(0)->chordCount(); ++c) {
            if (!answer.barAt(0)->chord(c)->isJazz)
                answer.barAt(0)->chord(c)->chordNumber += 1;
        }
    }
    TGenericDrillResult *page = nullptr;
    m_drill->result(page);
    QVERIFY(page);
    QCOMPARE(m_drill->drill->answerCorrect, right);
    QVERIFY(!page->incorrectShown());
    TNotation *shown = page->correct()->notation();
    QVERIFY(!shown->isHidden());
    QVERIFY(page->correct()->tapCountLabel()->isHidden());
    // The student's symbols stay beside the key's only when one is wrong.
    auto symbols = [](const TNotationScore &score) {
        int count = 0;
        for (int b = 0; b < score.barCount(); ++b)
            count += score.barAt(b)->chordCount();
        return count;
    };
    // Symbols are counted rather than compared. If the key has 4, a right answer shows 4 and the
    // comparison is false; a wrong one shows more than 4, because the student's are added to the
    // same score.
    QCOMPARE(symbols(*shown) > symbols(engine()->assessmentNotation), !right);
}

// A tapping question's page: the assessment notation with every missed
// note and the tally; the form plays the tapping file as the question.
void TestGenericDrillResult::tappingWithoutTaps()
{
    // The drum takes the tap number from the default options and is registered before the question
    // is asked, so it can be looked up by that number. cleanup removes it from the global list.
    auto *drum = new TMidiDrum;
    drum->number = TDrillOptions().tap;
    drum->sample = "tap sample";
    midiDrums().append(drum);
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::Tapping,
                                    {{"ASSESS_TYPE", "2"}, {"PROMPT_SHOW_TYPE", "22"},
                                     {"TAP_DRILL_TYPE", "0"}},
                                    {},
                                    {{DisplayNotation, 0, melodyExtract, QString()},
                                     {CompareNotation, 0, melodyExtract, "View 0;Edit 0;"}}),
             QString());
    ask(firstQuestionNum);
    // Makes sure no tap is recorded before marking, so every expected tap has to come out as
    // missed.
    engine()->tapping->clearTaps();
    TGenericDrillResult *page = nullptr;
    TResultForm *form = m_drill->result(page);
    QVERIFY(page);
    QVERIFY2(!m_drill->drill->answerCorrect, qPrintable(m_drill->drill->assessmentText));
    QVERIFY(!page->incorrectShown());
    TNotation *shown = page->correct()->notation();
    QVERIFY(!shown->isHidden());
    QCOMPARE(shown->playMode, 3);
    QVERIFY(!page->correct()->tapCountLabel()->isHidden());
    // The results are stored on the part that was tapped, one entry for each expected tap. With no
    // taps made there can be no surplus entries, so the two counts must agree.
    const QList<TTapItem> &taps = shown->part(engine()->tappedPart)->taps;
    QCOMPARE(taps.count(), engine()->tapping->expectedTaps.count());
    for (const TTapItem &tap : taps)
        QCOMPARE(tap.result, TTapEnums::Tap_Missed);
    form->setPlayFeedbackSound(false);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QVERIFY(form->playQuestionButton()->isVisible());
    QVERIFY(!form->playUserAnswerButton()->isVisible());
    form->hide();
}

// Pictures of result pages as a student sees them, saved in the build
// folder's screenshots: a wrong choice among scores, a right choice among
// texts, a wrong notation answer and a typed answer. Every page fits the
// size it asks for, shows its sections whole, and cuts no heading.
void TestGenericDrillResult::pictureOnScreen()
{
    // Lives until the function returns, so every form below is built, measured and saved with the
    // style sheet applied.
    StyleSheetInForce style;
    QList<std::tuple<int, int, int, QString>> links;
    for (int c = 1; c <= 4; ++c)
        links.append({ChoiceNotation, c, firstChoiceScoreExtract + c - 1, QString()});
    // Two choices are correct here, so the picture of the wrong answer has three scores to fit:
    // both correct ones and the one selected.
    QCOMPARE(m_library->addQuestion(firstQuestionNum, TContentQuestion::MultipleChoice,
                                    {{"CHOICE_EXTRACT_TYPE", "3"}},
                                    {{"One crotchet", false}, {"Two crotchets", true},
                                     {"Three crotchets", false}, {"Four crotchets", true}},
                                    links),
             QString());
    QCOMPARE(m_library->addQuestion(firstQuestionNum + 1, TContentQuestion::MultipleChoice,
                                    {{"PROMPT_PLAY_TYPE", "20"}},
                                    {{"Major third", true}, {"Minor third", false}},
                                    {{PromptAudio, 0, recordingExtract, QString()}}),
             QString());
    QCOMPARE(m_library->addQuestion(firstQuestionNum + 2, TContentQuestion::NotateOnNotation,
                                    {{"ASSESS_TYPE", "2"}}, {},
                                    {{QuestionNotation, 0, melodyExtract, threeParts},
                                     {CompareNotation, 0, melodyExtract, firstPart}}),
             QString());
    QCOMPARE(m_library->addQuestion(firstQuestionNum + 3, TContentQuestion::TextEntry, {}, {}, {}),
             QString());

    // selected is -1 for the questions that have no choices.
    struct Shot
    {
        int question;
        int selected;
        const char *file;
    };
    const QList<Shot> shots{{firstQuestionNum, 0, "genericdrillresult-choice-wrong.png"},
                            {firstQuestionNum + 1, 0, "genericdrillresult-choice-right.png"},
                            {firstQuestionNum + 2, -1, "genericdrillresult-notation-wrong.png"},
                            {firstQuestionNum + 3, -1, "genericdrillresult-text.png"}};
    // Sets a choice, a notation and a text for every question, whatever its type, and leaves it to
    // the marking to use the one that applies. The notation is a copy of the question, so the
    // notation question is answered wrongly.
    for (const Shot &shot : shots) {
        ask(shot.question);
        engine()->selectedIndex = shot.selected;
        engine()->answerNotation.assign(engine()->questionNotation, true, false, true);
        engine()->textAnswer = QStringLiteral("It modulates to the dominant in bar 12.");
        TGenericDrillResult *page = nullptr;
        TResultForm *form = m_drill->result(page);
        QVERIFY(page);
        form->setPlayFeedbackSound(false);
        form->present();
        const QSize asked = form->preferredDialogSize();
        // expandedTo takes the larger value in each direction. A request of 400 by 300 with a
        // minimum of 450 by 250 gives 450 by 300, so the window is never smaller than its layout
        // allows.
        form->resize(asked.expandedTo(form->minimumSizeHint()));
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        // Lets outstanding layout and paint events finish, so the picture and the sizes checked
        // below are the final ones.
        QCoreApplication::processEvents();
        QVERIFY(form->grab().toImage().save(resultScreenshotPath(QLatin1String(shot.file))));

        QVERIFY(page->isVisible());
        // Headings are hidden after a right or typed answer, so hidden ones are skipped. A label
        // narrower than its size hint would have its text cut off.
        for (QLabel *heading : {page->correctSection(), page->incorrectSection()}) {
            if (!heading->isVisible())
                continue;
            QCOMPARE(heading->font().pixelSize(), 24);
            QVERIFY(heading->font().bold());
            QVERIFY2(heading->width() >= heading->sizeHint().width(),
                     qPrintable(heading->text()));
        }
        // The icons must keep at least 43 by 38 pixels and not be squeezed by the layout.
        for (QLabel *icon : {page->correctIcon(), page->incorrectIcon()}) {
            if (icon->isVisible())
                QCOMPARE(icon->size().height() >= 38 && icon->width() >= 43, true);
        }
        // Button texts have to fit as well, since the form's width may come from the page and not
        // from its buttons.
        for (const QPushButton *button : form->findChildren<QPushButton *>()) {
            if (button->isVisible())
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(button->text()));
        }
        // The page asked for room enough: nothing needs scrolling.
        const auto *scroll = page->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
        // The scroll area is found by its object name, so renaming it in the page breaks this
        // lookup. A visible bar would mean that the requested height or width was too small for
        // the contents.
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        QVERIFY2(!scroll->horizontalScrollBar()->isVisible(), shot.file);
        form->hide();
    }
}

// The test class is declared in a source file and not a header, so the code moc generates for it
// has to be included here, after the class is complete.
KORVEL_TEST_MAIN(TestGenericDrillResult)
#include "tst_genericdrillresult.moc"
