// The library question editor through the loopback cloud service as a
// teacher of the role school: a Notate question and a multiple-choice
// question with image choices are built from the question list (new, the
// notation picked with its selections, the starting pitch, choices added,
// copied, moved and deleted), a fresh login reads the same rows in order
// and each poses a question; a question with results opens locked and its
// closing writes nothing.

#include "admin/adminform.h"
#include "admin/library/admincontentchoice.h"
#include "admin/library/admincontentquestionlistpage.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/library/questionstartingpitch.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "data/content/contentfile.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentquestionlist.h"
#include "data/content/mediausage.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "data/settings/programsettings.h"
#include "drill/kit/genericdrill.h"
#include "support/extractpanelpick.h"
#include "support/librarymedia.h"
#include "support/memorycontentstore.h"
#include "support/messageboxrecorder.h"
#include "support/modalwidget.h"
#include "support/namedchild.h"
#include "support/notationelement.h"
#include "support/roleschool.h"
#include "support/rolesession.h"
#include "support/samplecontentlibrary.h"
#include "support/seeddatabase.h"
#include "support/solidpng.h"
#include "support/testregistry.h"
#include "widgets/lineedit.h"
#include "widgets/tablewidget.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// The topic load, the question read and the settings all take this number. The course row inserted
// in questionWithResultsClosesWithoutAWrite repeats it as a literal 1 for APP_NUM, so the two
// change together.
constexpr int application = 1;
constexpr int choraleFile = 1600001;
// The extract panels and the read-back checks work with the number of the whole extract, not with
// that of the file that holds it.
constexpr int choraleWhole = 1600101;
constexpr int pictureFile = 1600002;
constexpr int pictureWhole = 1600102;
constexpr int pictureSide = 64;
constexpr int questionListKey = 46;

// Clicks five pixels in from the left edge, at half height. A radio button takes clicks only on
// its indicator and label, so the centre of one stretched wide by its layout could miss.
void clickRadio(const QWidget &window, const char *name)
{
    QRadioButton *radio = child<QRadioButton>(window, name);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
}

void click(const QWidget &window, const char *name)
{
    QTest::mouseClick(child<QAbstractButton>(window, name), Qt::LeftButton);
}

// Sends key events instead of calling setText, since only typing makes a line edit emit
// textEdited. The text is selected first, so the keys replace a name already there instead of
// adding to it.
void typeName(const QWidget &window, const char *edit, const QString &text)
{
    auto *line = child<TLineEdit>(window, edit);
    line->setFocus();
    line->selectAll();
    QTest::keyClicks(line, text);
}

// Nothing is selected here, so the keys go in at the cursor, which suits the instructions of a
// question just made.
void typeInstructions(const QWidget &editor, const QString &text)
{
    auto *edit = child<QTextEdit>(editor, "instructions");
    edit->setFocus();
    QTest::keyClicks(edit, text);
}

// Rows count from 0 and the row must exist. An item view takes its mouse events on the viewport,
// and visualItemRect gives viewport coordinates, so the click goes there and not to the table.
void clickChoiceRow(const QWidget &dialog, int row)
{
    auto *table = child<TTableWidget>(dialog, "choicesTable");
    const QRect rect = table->visualItemRect(table->item(row, 0));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
}

// Answers every box of the editor's way with Yes: a question notation's
// selections are left as they are, a choice is deleted.
QList<QMessageBox::StandardButton> yesToAll()
{
    // One recorder serves both editors in teacherBuildsQuestionsThatReadBack, so these twelve
    // answers are shared by the boxes of the two questions together.
    return QVector<QMessageBox::StandardButton>(12, QMessageBox::Yes).toList();
}

} // namespace

// The two tests depend on their order: the first builds the Notate question and leaves its number
// in m_notateQuestion, and the second records a result against that question and fails at its
// first check when run alone. The school, the content store and the sample library live for the
// whole run, while each test logs in anew, so that questions are read again from the school's
// rows.
class TestLibraryQuestionCloud : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();

    void teacherBuildsQuestionsThatReadBack();
    void questionWithResultsClosesWithoutAWrite();

private:
    std::unique_ptr<TAppSession> login(const QString &who);
    // The number of a new question from the list page's New, and its
    // editor as the main window opens form 31.
    int newQuestion(TAppSession &session, std::unique_ptr<TAdminForm> &editor);

    SeedDatabase m_localStock{localConnectionName};
    RoleSchool m_school;
    TProgramSettings m_savedSettings;
    std::unique_ptr<MemoryContentStore> m_store;
    std::unique_ptr<SampleContentLibrary> m_library;
    // Stays 0 until the first test has built its question; newQuestion also returns 0 for a
    // failure, so a number above 0 means a question with an open editor was made.
    int m_notateQuestion = 0;
};

void TestLibraryQuestionCloud::initTestCase()
{
    // A copy by value, taken before the first check that can end this method, so that
    // cleanupTestCase has the earlier settings to put back even when the setup stops halfway.
    m_savedSettings = *TProgramSettings::instance();
    QVERIFY2(m_localStock.isValid(), qPrintable(m_localStock.errorText()));
    QVERIFY2(m_school.start(), qPrintable(m_school.errorText()));
    QCOMPARE(loadTimeSigCatalogue(), QString());
    TProgramSettings *settings = TProgramSettings::instance();
    settings->setApplication(application);
    settings->databaseCloud = true;
    settings->SECURITY_LEVEL = 2;
    // The store and the library both exist before addItem, which takes the two together.
    m_store = std::make_unique<MemoryContentStore>();
    m_library = std::make_unique<SampleContentLibrary>();
    librarymedia::addItem(*m_library, *m_store, choraleFile, TContentFile::KindNotation,
                          QStringLiteral("Chorale"), choraleWhole, librarymedia::choraleMusicXml(),
                          librarymedia::choraleBars);
    TContentFile *picture = librarymedia::addItem(*m_library, *m_store, pictureFile,
                                                  TContentFile::KindImage,
                                                  QStringLiteral("Picture"), pictureWhole,
                                                  solidPng(pictureSide, pictureSide, Qt::red), 0);
    // A picture's extract keeps its width in START_POS and its height in END_POS, here 64 and 64.
    // The bar count passed for the chorale has no meaning for a picture, hence the 0 above.
    picture->defaultExtract()->START_POS = pictureSide;
    picture->defaultExtract()->END_POS = pictureSide;
    // A teacher files the media in the school's library.
    const auto teacher = login(QStringLiteral("teacher"));
    QVERIFY(teacher);
    QCOMPARE(SampleContentLibrary::store(teacher->database()), QString());
}

// Takes things down from the user inwards: the session closes while the service still runs, the
// library goes before the store it was filled with, and the service stops last. It also has to
// cope with a setup that failed early, so the pointers may be null and the service is stopped only
// if it is running.
void TestLibraryQuestionCloud::cleanupTestCase()
{
    closeRoleSession();
    // The question data is one instance for the whole process, filled by login(), so it outlives
    // the session and is emptied separately.
    TContentQuestionData::instance()->questions.clear();
    m_library.reset();
    m_store.reset();
    TProgramSettings::setInstance(m_savedSettings);
    if (m_school.service().isRunning())
        QVERIFY(m_school.stop());
}

// Runs after a test that ended early at a failed check too, so the next login starts without the
// session of the last one.
void TestLibraryQuestionCloud::cleanup()
{
    closeRoleSession();
}

std::unique_ptr<TAppSession> TestLibraryQuestionCloud::login(const QString &who)
{
    // "teacher" logs in as tess, and any other name as adam with the admin password. The user
    // number is looked up under the name as passed, so name and account have to belong together.
    const bool teacher = who == QLatin1String("teacher");
    auto session = roleSession(m_school, teacher ? QStringLiteral("tess") : QStringLiteral("adam"),
                               teacher ? RoleSchool::teacherPassword : RoleSchool::adminPassword,
                               m_school.sessionOf(who).userNum);
    if (!session)
        return nullptr;
    // The drill options of the syllabi, which a trial question needs, and
    // the library as after the data load.
    TTaskResult result;
    const QSharedPointer<TTopicManager> manager = session->topicManager();
    // The order matters: the syllabi are reloaded with the topic manager loaded just before them.
    // The chain stops at its first failure, whose text is then in the result, and the caller gets
    // null instead of a session with half its data.
    if (!manager->load(result, session->database(), application, false)
        || !session->syllabi()->reload(result, session->database(), manager, false)
        || !TContentQuestionData::instance()->read(result, session->database(), application, 0)) {
        qWarning("%s", qPrintable(result.fullText()));
        return nullptr;
    }
    return session;
}

// Makes the question through the list page and then plays the main window's part: the page only
// emits showAdmin, and the editor is created here from the signal's arguments. The page ends with
// this call while the editor lives on with the caller. Returns 0 when a step fails.
int TestLibraryQuestionCloud::newQuestion(TAppSession &session,
                                          std::unique_ptr<TAdminForm> &editor)
{
    TAdminContentQuestionListPage list(questionListKey, &session, nullptr);
    list.setQuestions(QString(), {});
    list.show();
    // The spy has to be connected before the click, because the signal is emitted while the click
    // is handled.
    QSignalSpy asked(&list, &TAdminPage::showAdmin);
    QTest::mouseClick(child<QToolButton>(list, "btnNew"), Qt::LeftButton);
    // Argument 0 names the form asked for, argument 1 goes on to createAdminForm and argument 2 is
    // the number of the new question.
    if (asked.count() != 1 || asked.first().at(0).toInt() != LibraryAdminKey::questionEditor)
        return 0;
    const int number = asked.first().at(2).toInt();
    // On the second call this deletes the editor of the previous question, which the test has
    // closed by then.
    editor.reset(createAdminForm(LibraryAdminKey::questionEditor,
                                 int(asked.first().at(1).toULongLong()), number, &session,
                                 nullptr));
    if (!editor)
        return 0;
    editor->show();
    // An editor that never appears on screen counts as a failure, since the clicks and keys that
    // follow need a shown window.
    return QTest::qWaitForWindowExposed(editor.get()) ? number : 0;
}

void TestLibraryQuestionCloud::teacherBuildsQuestionsThatReadBack()
{
    // Declared outside the block because the number is needed again after the second login.
    int choiceQuestion = 0;
    {
        // Declared before the editor, so at the end of the block the editor is destroyed first and
        // never outlives the session it was given.
        const auto session = login(QStringLiteral("teacher"));
        QVERIFY(session);
        TMessageBoxRecorder boxes;
        boxes.setAnswers(yesToAll());

        // A Notate question on the chorale, starting on a note.
        std::unique_ptr<TAdminForm> editor;
        m_notateQuestion = newQuestion(*session, editor);
        QVERIFY(m_notateQuestion > 0);
        typeName(*editor, "edtQuestionName", QStringLiteral("Finish the chorale"));
        typeInstructions(*editor, QStringLiteral("Complete the alto."));
        QVERIFY(selectInExtractPanel(*editor, "extractEnterNotation", choraleWhole));
        // The bars to complete, as the selections dialog marks them.
        TContentQuestion *notate = TContentQuestionList::library()->findQuestion(m_notateQuestion);
        TQuestionExtract *notation = notate->questionExtract(TMediaUsage::QuestionNotation, 0);
        // Appended, so that options already set by picking the notation are kept. The extract is
        // changed directly and not through a widget, which is why its modified flag is set by
        // hand.
        notation->OPTIONS += QStringLiteral("0,3,4;1,3,4;");
        notation->modified = true;
        // Registered before the click that opens the dialog: a modal dialog holds up the click
        // until it is closed, so the handler has to be waiting already, and it must close the
        // dialog itself.
        onNextModal<TQuestionStartingPitch>([](TQuestionStartingPitch *dialog) {
            clickRadio(*dialog, "startingNote");
            dialog->close();
        });
        click(*editor, "btnStartingPitch");
        // The editor only asks for the drill through the signal. Nothing here opens one, so the
        // test checks the request and goes on with the editor.
        QSignalSpy asked(editor.get(), &TAdminForm::showAdmin);
        click(*editor, "btnRunDrill");
        QCOMPARE(asked.count(), 1);
        QCOMPARE(asked.first().at(0).toInt(), LibraryAdminKey::singleDrill);
        // close() returns false when the editor refuses to close, so this check also catches a
        // question that it would not let go.
        QVERIFY(editor->close());

        // A multiple-choice question whose choices are pictures.
        choiceQuestion = newQuestion(*session, editor);
        QVERIFY(choiceQuestion > 0);
        typeName(*editor, "edtQuestionName", QStringLiteral("Which picture?"));
        typeInstructions(*editor, QStringLiteral("Choose the red one."));
        clickRadio(*editor, "questionTypeMultipleChoice");
        clickRadio(*editor, "choiceTypeImage");
        // An aural question plays something first.
        clickRadio(*editor, "playNotation");
        QVERIFY(selectInExtractPanel(*editor, "extractDrillPlay", choraleWhole));
        // Stays false when the handler never runs or leaves early, so the check after the click
        // tells a finished dialog from an abandoned one.
        bool choicesEdited = false;
        onNextModal<TAdminContentChoice>([&choicesEdited](TAdminContentChoice *dialog) {
            for (const char *text : {"A", "B"}) {
                click(*dialog, "btnNew");
                typeName(*dialog, "choiceText", QString::fromLatin1(text));
                if (!selectInExtractPanel(*dialog, "extractDrillChoice", pictureWhole, false))
                    return;
            }
            // The loop ends with B as the current choice, so B gets the mark. The rows then go
            // from A, B* to A, B*, Copy of B after the copy, to A, Copy of B, B* after the move
            // up, and to Copy of B, B* once row 0 is deleted.
            click(*dialog, "choiceIsCorrect");
            // Copy of B, moved above B; then A goes.
            click(*dialog, "btnCopy");
            click(*dialog, "btnUp");
            clickChoiceRow(*dialog, 0);
            click(*dialog, "btnDelete");
            choicesEdited = dialog->currentChoice() == 1;
            dialog->close();
        });
        click(*editor, "btnChoices");
        QVERIFY(choicesEdited);
        // One correct entry out of two shows that the copy of B did not take over B's mark.
        QCOMPARE(child<QLabel>(*editor, "choiceCounts")->text(),
                 QStringLiteral("2 choices, with one correct entry.  Answers will be randomly "
                                "positioned."));
        QVERIFY(editor->close());
        // Both made their trial question on closing.
        for (const TMessageBoxRecorder::Box &box : boxes.boxes())
            QVERIFY2(box.caption != QLatin1String("Validate question"),
                     qPrintable(box.text + QLatin1Char('|') + box.detail));
    }

    // A new login reads the questions from the school again, so the checks below see what was
    // written and not the objects edited above.
    closeRoleSession();
    const auto again = login(QStringLiteral("teacher"));
    QVERIFY(again);
    const TContentQuestionList *library = TContentQuestionList::library();
    const TContentQuestion *notate = library->findQuestion(m_notateQuestion);
    QVERIFY(notate);
    QCOMPARE(notate->questionName, QStringLiteral("Finish the chorale"));
    QCOMPARE(notate->QUESTION_TYPE, int(TContentQuestion::NotateOnNotation));
    QCOMPARE(notate->ASSESS_TYPE, int(TContentQuestion::CompareWithNotation));
    QCOMPARE(notate->PROMPT_PLAY_TYPE, int(TMediaUsage::PlaybackNotation));
    QCOMPARE(notate->STARTING_TYPE, int(TContentQuestion::StartingNote));
    // Only the question notation was picked in the editor; the notation to play and the one to
    // compare with are expected to link to the same extract.
    for (const int usage : {TMediaUsage::QuestionNotation, TMediaUsage::PlaybackNotation,
                            TMediaUsage::CompareNotation}) {
        const TQuestionExtract *link = notate->questionExtract(usage, 0);
        QVERIFY2(link, qPrintable(QString::number(usage)));
        QCOMPARE(link->EXTRACT_NUM, choraleWhole);
    }

    const TContentQuestion *choices = library->findQuestion(choiceQuestion);
    QVERIFY(choices);
    QCOMPARE(choices->QUESTION_TYPE, int(TContentQuestion::MultipleChoice));
    QCOMPARE(choices->CHOICE_EXTRACT_TYPE, int(TMediaUsage::Image));
    QCOMPARE(choices->choices.count(), 2);
    QStringList texts;
    for (const TQuestionChoice *choice : choices->choices) {
        // A star after the text stands for the correct answer, so one comparison covers text, mark
        // and order.
        texts << choice->choiceText + (choice->IS_CORRECT_ANSWER ? QStringLiteral("*") : QString());
        QCOMPARE(choice->extractNumber(TMediaUsage::ChoiceImage), pictureWhole);
    }
    QCOMPARE(texts, (QStringList{QStringLiteral("Copy of B"), QStringLiteral("B*")}));

    // Run Drill's single drill poses each question from the rows read.
    for (const int number : {m_notateQuestion, choiceQuestion}) {
        TTaskResult result;
        QVERIFY2(TGenericDrill::testQuestion(result, again.get(), number),
                 qPrintable(result.fullText()));
    }
}

void TestLibraryQuestionCloud::questionWithResultsClosesWithoutAWrite()
{
    QVERIFY(m_notateQuestion > 0);
    {
        // A student's test result holds the teacher's question.
        const int student = m_school.sessionOf(QStringLiteral("student")).userNum;
        // The rows build on each other: the course 1600902, then the student's entry 1600901 for
        // it, then a result under that entry whose last value is the question number. The last
        // INSERT names no columns, so its values follow the column order of the table. An empty
        // string means all were written.
        const QString written = m_school.writeAsProgram(
            {QStringLiteral("INSERT INTO G_COURSE (COURSE_NUM, COURSE_TYPE, APP_NUM, COURSE_NAME) "
                            "VALUES (1600902, 1, 1, 'Aural test')"),
             QStringLiteral("INSERT INTO G_COURSE_USER (COURSE_USER_NUM, USER_NUM, TEST_NUM) "
                            "VALUES (1600901, %1, 1600902)")
                 .arg(student),
             QStringLiteral("INSERT INTO G_COURSE_RESULT_QUESTION VALUES (1600901, 1, 1, 1, 1, %1)")
                 .arg(m_notateQuestion)});
        QVERIFY2(written.isEmpty(), qPrintable(written));
    }
    // The login after this reads the question with its result in place, which is what locks the
    // editor.
    closeRoleSession();
    {
        const auto session = login(QStringLiteral("teacher"));
        QVERIFY(session);
        std::unique_ptr<TAdminForm> editor(createAdminForm(
            LibraryAdminKey::questionEditor, 0, m_notateQuestion, session.get(), nullptr));
        QVERIFY(editor);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        QCOMPARE(child<QLabel>(*editor, "labelLocked")->text(),
                 QStringLiteral("You cannot edit this question because it has test or course "
                                "results recorded against it."));
        // Even a record changed in memory is not written.
        TContentQuestion *question = TContentQuestionList::library()->findQuestion(m_notateQuestion);
        // With the flag set, the record looks like one that waits to be saved, so a write on
        // closing would carry the changed tags into the row.
        question->tags = QStringLiteral("changed");
        question->modified = true;
        // No answers are set because no box is expected: a locked question closes without asking
        // about the change.
        TMessageBoxRecorder boxes;
        QVERIFY(editor->close());
        QCOMPARE(boxes.count(), 0);
    }
    closeRoleSession();
    const auto again = login(QStringLiteral("teacher"));
    QVERIFY(again);
    // The question was built without tags, so an empty value after a fresh read shows that
    // "changed" never reached the row.
    QCOMPARE(TContentQuestionList::library()->findQuestion(m_notateQuestion)->tags, QString());
}

KORVEL_TEST_MAIN(TestLibraryQuestionCloud)
#include "tst_libraryquestioncloud.moc"
