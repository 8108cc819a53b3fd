// The library question editor on a fresh copy of the seed, opened as the
// main window opens form 31: the lock cases with their texts and what
// closing writes, the practice notice, the closing checks, the type panels'
// rules for new questions, the two applications, the choice type and the
// choices summary, Run Drill on unsaved edits and the highlight mode.

#include "admin/adminform.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/registeredadmin.h"
#include "core/base/taskresult.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "support/formhelpbutton.h"
#include "support/helpviewerstandin.h"
#include "support/libraryseed.h"
#include "support/namedchild.h"
#include "support/messageboxrecorder.h"
#include "support/questionusagerows.h"
#include "support/screenshot.h"
#include "support/shownwhole.h"
#include "support/stylesheetinforce.h"
#include "support/testregistry.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <memory>

namespace {

// Opens the question editor on one seeded question, works its radios and fields, and checks where
// the result lands: the record in memory, its database row or a message box. Tests shape
// m_question before openEditor, because the editor reads the record on opening and may correct it
// then. Later clicks store the panels into the record, and closing writes it or refuses. Widgets
// are found by object name. clickRadio aims near the left edge, at the indicator, since a radio
// stretched by its layout does not react over its full width.
void clickRadio(const QWidget &editor, const char *name)
{
    QRadioButton *radio = child<QRadioButton>(editor, name);
    QTest::mouseClick(radio, Qt::LeftButton, Qt::NoModifier, QPoint(5, radio->height() / 2));
}

bool checked(const QWidget &editor, const char *name)
{
    return child<QRadioButton>(editor, name)->isChecked();
}

// isEnabled() is also false when a parent is disabled, so a control locked through its group
// counts as disabled here.
bool enabled(const QWidget &editor, const char *name)
{
    return child<QWidget>(editor, name)->isEnabled();
}

// isHidden() asks about the widget itself and not its parents. A control that was not hidden
// counts as shown even when the page or group around it is not visible.
bool shown(const QWidget &editor, const char *name)
{
    return !child<QWidget>(editor, name)->isHidden();
}

// Gives the page's object name, so the tests do not depend on the order of the pages in the stack.
QString currentPage(const QWidget &editor, const char *stack)
{
    return child<QStackedWidget>(editor, stack)->currentWidget()->objectName();
}

// Writes the question in a transaction of its own, for tests that need it in the database before
// the editor opens.
void saveQuestion(LibrarySeed &seed, TContentQuestion *question)
{
    TTaskResult result;
    TDbTransaction transaction(seed.session().database());
    TSqlQuery query(seed.session().database());
    // The commit is reached only when the save has succeeded, and the text collected in result
    // tells which of the two failed.
    QVERIFY2(question->save(result, query) && transaction.commit(result),
             qPrintable(result.fullText()));
}

} // namespace

class TestAdminContentQuestion : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void lockedQuestionShowsWhy_data();
    void lockedQuestionShowsWhy();
    void questionUsedElsewhereStaysEditable_data();
    void questionUsedElsewhereStaysEditable();
    void practiceNoticeComesOnceAfterThePaint();
    void blankNameIsRefused_data();
    void blankNameIsRefused();
    void questionThatCannotGenerateOffersToSaveAnyway();
    void newQuestionOpensAsNotate();
    void notationWithoutModeBecomesNotate();
    void freeTextQuestionOpensAsNotate();
    void auralTappingOnlyImitatesThePlayback();
    void theoryChoicesOfTextHideThePlayback();
    void refusedChoiceTypeRestoresTheRadio();
    void choiceCountsSummary_data();
    void choiceCountsSummary();
    void runDrillUsesTheEditedRecord();
    void highlightModeDropsTheHighlights();
    void helpOpensItsPage();
    void pictureOnScreen_data();
    void pictureOnScreen();

private:
    bool openEditor();
    QString storedText(const char *column) const;

    std::unique_ptr<LibrarySeed> m_seed;
    // Points into the shared question list and is not owned. init looks it up again for each test,
    // and cleanup clears it before the seed goes.
    TContentQuestion *m_question = nullptr;
    // Owned here. The form holds a pointer to the seed's session, so it must be destroyed before
    // m_seed.
    std::unique_ptr<TAdminForm> m_editor;
    HelpViewerStandIn m_helpViewer;
};

// The record found here is the one the editor edits, so a test can prepare it through m_question
// and later read the outcome from it.
void TestAdminContentQuestion::init()
{
    m_seed = std::make_unique<LibrarySeed>();
    QVERIFY2(m_seed->isValid(), qPrintable(m_seed->errorText()));
    m_question = TContentQuestionData::instance()->questions.findQuestion(LibrarySeed::beatsQuestion);
    QVERIFY(m_question);
}

// The order matters: the editor uses the session and the question, so it goes first and the seed
// last. This also runs after a failed test, when the editor may still be open.
void TestAdminContentQuestion::cleanup()
{
    m_editor.reset();
    m_question = nullptr;
    m_seed.reset();
}

// Gives false when no form was made or its window did not come on screen in time. Changes to
// m_question and usage rows belong before this call.
bool TestAdminContentQuestion::openEditor()
{
    m_editor.reset(createAdminForm(LibraryAdminKey::questionEditor, 0, m_question->QUESTION_NUM,
                                   &m_seed->session(), nullptr));
    if (!m_editor)
        return false;
    m_editor->show();
    return QTest::qWaitForWindowExposed(m_editor.get());
}

// Reads the database and not the record, so it shows whether an edit was really written. A NULL
// column and an empty one both come back as an empty string.
QString TestAdminContentQuestion::storedText(const char *column) const
{
    return m_seed
        ->value(QStringLiteral("SELECT %1 FROM C_CONTENT_QUESTION WHERE QUESTION_NUM = %2")
                    .arg(QLatin1String(column))
                    .arg(m_question->QUESTION_NUM))
        .toString();
}

void TestAdminContentQuestion::lockedQuestionShowsWhy_data()
{
    QTest::addColumn<bool>("builtIn");
    QTest::addColumn<QString>("lockText");
    QTest::newRow("course results")
        << false
        << QStringLiteral("You cannot edit this question because it has test or course results "
                          "recorded against it.");
    QTest::newRow("built in") << true
                              << QStringLiteral("You cannot edit this read-only question.");
}

void TestAdminContentQuestion::lockedQuestionShowsWhy()
{
    QFETCH(bool, builtIn);
    QFETCH(QString, lockText);
    QuestionUsageRows usage(*m_seed);
    // The two reasons come from different places: built in is a flag on the record in memory,
    // while a course result is a database row that the editor finds when it opens.
    if (builtIn)
        m_question->EDITABLE = false;
    else
        QCOMPARE(usage.addCourseResult(m_question->QUESTION_NUM), QString());
    QVERIFY(openEditor());
    auto *label = child<QLabel>(*m_editor, "labelLocked");
    QVERIFY(label->isVisible());
    QCOMPARE(label->text(), lockText);
    QCOMPARE(child<QPushButton>(*m_editor, "btnChoices")->text(),
             QStringLiteral("View Choices"));
    // Name, tags, application and levels too: nothing typed there would
    // reach the record.
    for (const char *name : {"generalGroup", "edtQuestionName", "instructions", "tags",
                             "ratings", "questionTypeGroup", "playTypeGroup", "showTypeGroup",
                             "assessTypeGroup", "choiceTypeGroup", "grpTapCountin",
                             "notationPages", "tapAccuracy"})
        QVERIFY2(!enabled(*m_editor, name), name);

    // What the record holds in memory is not written, and nothing is asked.
    m_question->tags = QStringLiteral("changed in memory");
    // Marks the record as changed, so an unlocked question would be written on closing. That makes
    // the empty TAGS column below a real proof that the lock prevented it.
    m_question->modified = true;
    TMessageBoxRecorder boxes;
    m_editor->close();
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(boxes.count(), 0);
    QCOMPARE(storedText("TAGS"), QString());
}

void TestAdminContentQuestion::questionUsedElsewhereStaysEditable_data()
{
    QTest::addColumn<QString>("use");
    QTest::newRow("course entry") << QStringLiteral("entry");
    QTest::newRow("level") << QStringLiteral("level");
}

void TestAdminContentQuestion::questionUsedElsewhereStaysEditable()
{
    QFETCH(QString, use);
    QuestionUsageRows usage(*m_seed);
    const int number = m_question->QUESTION_NUM;
    // Both calls add a database row and return an error text, so one comparison with an empty
    // string covers either case.
    QCOMPARE(use == QLatin1String("entry") ? usage.addCourseEntry(number) : usage.addLevel(number),
             QString());
    TMessageBoxRecorder boxes;
    QVERIFY(openEditor());
    // Read again as the editor opened; only results lock a question.
    QVERIFY(use == QLatin1String("entry") ? m_question->usedByCourseEntries
                                          : m_question->usedByLevels);
    // Editing and deleting follow separate rules: use by a course entry or a level blocks the
    // deletion but leaves the fields open.
    QVERIFY(!m_question->isDeletable());
    QVERIFY(!child<QLabel>(*m_editor, "labelLocked")->isVisible());
    QVERIFY(enabled(*m_editor, "generalGroup"));
    QCOMPARE(child<QPushButton>(*m_editor, "btnChoices")->text(),
             QStringLiteral("Edit Choices"));
    // Gives a notice that comes only after opening, like the one on practice results, its chance
    // to appear before the boxes are counted.
    QCoreApplication::processEvents();
    QCOMPARE(boxes.count(), 0);
}

void TestAdminContentQuestion::practiceNoticeComesOnceAfterThePaint()
{
    QuestionUsageRows usage(*m_seed);
    QCOMPARE(usage.addPracticeResult(m_question->QUESTION_NUM), QString());
    // The recorder has to be in place before the editor opens, because the notice appears without
    // any further action.
    TMessageBoxRecorder boxes;
    QVERIFY(openEditor());
    // The notice comes from the event loop after the first paint, so the count is polled and not
    // read straight away.
    QTRY_COMPARE(boxes.count(), 1);
    QVERIFY(boxes.last().text.startsWith(
        QStringLiteral("Please note that this custom question has been used during practice")));
    QVERIFY(enabled(*m_editor, "generalGroup"));
    // Painting again, then hiding and showing the window, repeats the events that could bring the
    // notice back. The count has to stay at 1.
    m_editor->repaint();
    QCoreApplication::processEvents();
    m_editor->hide();
    m_editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_editor.get()));
    QCoreApplication::processEvents();
    QCOMPARE(boxes.count(), 1);
}

void TestAdminContentQuestion::blankNameIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("spaces") << QStringLiteral("   ");
}

void TestAdminContentQuestion::blankNameIsRefused()
{
    QFETCH(QString, name);
    QVERIFY(openEditor());
    auto *edit = child<TLineEdit>(*m_editor, "edtQuestionName");
    edit->selectAll();
    // Clears the field for both rows: typing the empty name sends no key, so without this the old
    // name would stay.
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, name);
    // Created only now, so the count covers what closing asks and nothing from the opening.
    TMessageBoxRecorder boxes;
    m_editor->close();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Validate question"));
    QCOMPARE(boxes.last().text, QStringLiteral("You must provide a name for the question."));
    // A refused close keeps the window open and the database row untouched. Three spaces are
    // treated just like no name at all.
    QVERIFY(m_editor->isVisible());
    QCOMPARE(storedText("QUESTION_NAME"), QStringLiteral("Count the beats"));
}

void TestAdminContentQuestion::questionThatCannotGenerateOffersToSaveAnyway()
{
    // A Notate question without its notation cannot make a question.
    QVERIFY(openEditor());
    auto *edit = child<TLineEdit>(*m_editor, "edtQuestionName");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Notate the bass"));
    TMessageBoxRecorder boxes;
    // No stands for "Return to question": the editor stays open and nothing is written. It is also
    // the default button, so pressing Enter does not save an incomplete question.
    boxes.setAnswers({QMessageBox::No});
    m_editor->close();
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Validate question"));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Save and exit anyway")));
    QVERIFY(boxes.last().buttonTexts.contains(QStringLiteral("Return to question")));
    QCOMPARE(boxes.last().defaultButton, QMessageBox::No);
    // The reason may stand in the main text or in the detail, so either one is accepted.
    QVERIFY(!boxes.last().text.isEmpty() || !boxes.last().detail.isEmpty());
    QVERIFY(m_editor->isVisible());
    QCOMPARE(storedText("QUESTION_NAME"), QStringLiteral("Count the beats"));

    // The problem is still there, so the second close asks again. Yes stands for "Save and exit
    // anyway" and writes the new name although the question cannot be generated.
    boxes.setAnswers({QMessageBox::Yes});
    m_editor->close();
    QVERIFY(!m_editor->isVisible());
    QCOMPARE(storedText("QUESTION_NAME"), QStringLiteral("Notate the bass"));
}

void TestAdminContentQuestion::newQuestionOpensAsNotate()
{
    // The seed's questions carry a new record's values.
    QCOMPARE(m_question->QUESTION_TYPE, int(TContentQuestion::NotateOnNotation));
    // Checked before opening because the editor changes this value: without it, the comparison
    // further down could not show that opening made the change.
    QCOMPARE(m_question->ASSESS_TYPE, int(TContentQuestion::TeacherAssessed));
    QVERIFY(openEditor());
    QVERIFY(checked(*m_editor, "questionTypeNotation"));
    QVERIFY(checked(*m_editor, "questionNotationModeNotate"));
    QCOMPARE(currentPage(*m_editor, "inputPages"), QStringLiteral("pageInputNotation"));
    QCOMPARE(currentPage(*m_editor, "notationPages"), QStringLiteral("pageNotationUpdate"));
    // Opening alone moved the assessment from the teacher to a comparison with notation, which is
    // what Notate uses. The record is therefore dirty before the user has touched anything.
    QCOMPARE(m_question->ASSESS_TYPE, int(TContentQuestion::CompareWithNotation));
    QVERIFY(m_question->isDirty());
    QVERIFY(checked(*m_editor, "playNone"));
    QVERIFY(checked(*m_editor, "showNone"));
    QCOMPARE(child<QLabel>(*m_editor, "assessLabel")->text(),
             QStringLiteral("The updated notation is compared to the following extract."));
}

void TestAdminContentQuestion::notationWithoutModeBecomesNotate()
{
    m_question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    QVERIFY(openEditor());
    QCOMPARE(currentPage(*m_editor, "inputPages"), QStringLiteral("pageInputMulti"));
    // Notation is a main type with modes below it. A multiple choice question brings no mode
    // along, so the click has to settle on one, and the record gets Notate at once.
    clickRadio(*m_editor, "questionTypeNotation");
    QCOMPARE(m_question->QUESTION_TYPE, int(TContentQuestion::NotateOnNotation));
    QVERIFY(checked(*m_editor, "questionNotationModeNotate"));
    QCOMPARE(currentPage(*m_editor, "notationPages"), QStringLiteral("pageNotationUpdate"));
    QVERIFY(enabled(*m_editor, "notationModeGroup"));
}

void TestAdminContentQuestion::freeTextQuestionOpensAsNotate()
{
    // Free text has no radio: it opens under Notation and becomes Notate.
    m_question->QUESTION_TYPE = TContentQuestion::TextEntry;
    QVERIFY(openEditor());
    QVERIFY(checked(*m_editor, "questionTypeNotation"));
    QVERIFY(checked(*m_editor, "questionNotationModeNotate"));
    QCOMPARE(m_question->QUESTION_TYPE, int(TContentQuestion::NotateOnNotation));
    // The type was corrected on opening, without a click, so the record must be marked as modified
    // for the correction to be saved.
    QVERIFY(m_question->modified);
}

void TestAdminContentQuestion::auralTappingOnlyImitatesThePlayback()
{
    m_question->QUESTION_TYPE = TContentQuestion::Tapping;
    // This stored value has no visible radio in the aural case. The editor shows "after playback"
    // in its place, while the record keeps the old value for now.
    m_question->TAP_DRILL_TYPE = TContentQuestion::TapWithoutPlayback;
    QVERIFY(openEditor());
    QCOMPARE(currentPage(*m_editor, "inputPages"), QStringLiteral("pageInputTapping"));
    QVERIFY(shown(*m_editor, "tapTypeAfterPlay"));
    QVERIFY(!shown(*m_editor, "tapTypeNoPlay"));
    QVERIFY(!shown(*m_editor, "tapTypeDuringPlay"));
    QVERIFY(checked(*m_editor, "tapTypeAfterPlay"));
    // The record follows at the next store.
    QCOMPARE(m_question->TAP_DRILL_TYPE, int(TContentQuestion::TapWithoutPlayback));
    auto *playback = child<QGroupBox>(*m_editor, "drillPlayGroup");
    QCOMPARE(playback->title(), QStringLiteral("Playback"));
    // Tapping here imitates what was played, so "no playback" cannot be chosen. Notation is
    // preselected because the tapping is compared with it.
    QVERIFY(!enabled(*m_editor, "playNone"));
    QVERIFY(checked(*m_editor, "playNotation"));
    QVERIFY(!enabled(*m_editor, "playAudio"));
    QCOMPARE(child<QLabel>(*m_editor, "assessLabel")->text(),
             QStringLiteral("Tapping is assessed against the Playback notation."));
    QVERIFY(!enabled(*m_editor, "btnStartingPitch"));
    // A click in the "show" group is enough, because a store takes over all the panels: the tap
    // type and the play type shown on screen now reach the record as well.
    clickRadio(*m_editor, "showNotation");
    QCOMPARE(m_question->TAP_DRILL_TYPE, int(TContentQuestion::TapAfterPlayback));
    QCOMPARE(m_question->PROMPT_PLAY_TYPE, int(TMediaUsage::PlaybackNotation));
}

void TestAdminContentQuestion::theoryChoicesOfTextHideThePlayback()
{
    m_question->APP_NUM = 2;
    m_question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    m_question->CHOICE_EXTRACT_TYPE = TMediaUsage::AnyKind;
    // Set to a value the hidden playback group could not have produced by itself, so a store that
    // wrote the hidden group back would show up.
    m_question->PROMPT_PLAY_TYPE = TMediaUsage::PromptAudio;
    QVERIFY(openEditor());
    QVERIFY(!shown(*m_editor, "drillPlayGroup"));
    QVERIFY(!shown(*m_editor, "choiceTypeAudio"));
    QVERIFY(!shown(*m_editor, "choiceTypeMidi"));
    QVERIFY(shown(*m_editor, "choiceTypeImage"));
    // The stored play type stays as it is, also through a store.
    clickRadio(*m_editor, "showImage");
    // The changed show type proves that a store took place, which gives the unchanged play type on
    // the next line its meaning.
    QCOMPARE(m_question->PROMPT_SHOW_TYPE, int(TMediaUsage::PromptImage));
    QCOMPARE(m_question->PROMPT_PLAY_TYPE, int(TMediaUsage::PromptAudio));
}

void TestAdminContentQuestion::refusedChoiceTypeRestoresTheRadio()
{
    m_question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    m_question->setChoice(1, QStringLiteral("Three"), true);
    m_question->setChoice(2, QStringLiteral("Four"), false);
    // The two choices are written to the database first. Otherwise the count of 0 at the end would
    // hold even if no rows were ever deleted.
    saveQuestion(*m_seed, m_question);
    QVERIFY(openEditor());
    QCOMPARE(m_question->CHOICE_COLUMNS, 2);
    TMessageBoxRecorder boxes;
    // No refuses to lose the choices: the radio goes back to text and both choices stay.
    boxes.setAnswers({QMessageBox::No});
    clickRadio(*m_editor, "choiceTypeNotation");
    QCOMPARE(boxes.count(), 1);
    QCOMPARE(boxes.last().caption, QStringLiteral("Change choice type"));
    QVERIFY(checked(*m_editor, "choiceTypeRadio"));
    // The clicked type's columns stay.
    QCOMPARE(m_question->CHOICE_COLUMNS, 1);
    QCOMPARE(m_question->choices.count(), 2);

    // Yes accepts the new type. The choices go from the record and from the database straight
    // away, without waiting for the editor to close.
    boxes.setAnswers({QMessageBox::Yes});
    clickRadio(*m_editor, "choiceTypeImage");
    QCOMPARE(m_question->CHOICE_COLUMNS, 2);
    QCOMPARE(m_question->choices.count(), 0);
    QCOMPARE(m_seed->value(QStringLiteral("SELECT COUNT(*) FROM C_QUESTION_CHOICE WHERE "
                                          "QUESTION_NUM = %1")
                               .arg(m_question->QUESTION_NUM))
                 .toInt(),
             0);
    QCOMPARE(child<QLabel>(*m_editor, "choiceCounts")->text(), QStringLiteral("No choices."));
}

void TestAdminContentQuestion::choiceCountsSummary_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("correct");
    QTest::addColumn<bool>("random");
    QTest::addColumn<QString>("summary");
    // Random order is on in this row and the two after it, yet the summary does not mention it:
    // with fewer than two choices there is nothing to mix.
    QTest::newRow("none") << 0 << 0 << true << QStringLiteral("No choices.");
    QTest::newRow("one, none correct") << 1 << 0 << true
                                       << QStringLiteral("1 choice, no correct entry.");
    QTest::newRow("one correct") << 1 << 1 << true
                                 << QStringLiteral("1 choice, one correct entry.");
    QTest::newRow("three, none correct") << 3 << 0 << false
                                         << QStringLiteral("3 choices, no correct entry.");
    // Three choices, one correct and random order on: the count, the correct entry and the
    // sentence about positions all appear, with two spaces between the sentences.
    QTest::newRow("three, one correct")
        << 3 << 1 << true
        << QStringLiteral("3 choices, with one correct entry.  Answers will be randomly "
                          "positioned.");
    // With random order off the summary ends after the correct entries, and from two on they are
    // given as a number.
    QTest::newRow("four, two correct, in order")
        << 4 << 2 << false << QStringLiteral("4 choices, with 2 correct entries.");
}

void TestAdminContentQuestion::choiceCountsSummary()
{
    QFETCH(int, count);
    QFETCH(int, correct);
    QFETCH(bool, random);
    QFETCH(QString, summary);
    m_question->QUESTION_TYPE = TContentQuestion::MultipleChoice;
    m_question->CHOICE_POSITION_RANDOM = random;
    // Numbers start at 1 and the first ones are the correct ones: with count 4 and correct 2,
    // choices 1 and 2 are correct, 3 and 4 are not.
    for (int number = 1; number <= count; ++number)
        m_question->setChoice(number, QStringLiteral("Choice %1").arg(number), number <= correct);
    QVERIFY(openEditor());
    QCOMPARE(child<QLabel>(*m_editor, "choiceCounts")->text(), summary);
}

void TestAdminContentQuestion::runDrillUsesTheEditedRecord()
{
    QVERIFY(openEditor());
    // Connected before typing, so that the signal for the first key is counted too.
    QSignalSpy renamed(&m_seed->session(), &TAppSession::questionRenamed);
    auto *edit = child<TLineEdit>(*m_editor, "edtQuestionName");
    edit->selectAll();
    QTest::keyClicks(edit, QStringLiteral("Beats"));
    // "Beats" has five letters, and each key sends the name as it stands so far. The first key
    // replaces the selected old name.
    QCOMPARE(renamed.count(), 5);
    QCOMPARE(renamed.last().at(1).toString(), QStringLiteral("Beats"));
    // Typing alone leaves the record as it was.
    QCOMPARE(m_question->questionName, QStringLiteral("Count the beats"));
    QSignalSpy asked(m_editor.get(), &TAdminForm::showAdmin);
    QTest::mouseClick(child<QToolButton>(*m_editor, "btnRunDrill"), Qt::LeftButton);
    QCOMPARE(asked.count(), 1);
    // The drill is asked for by signal: the first argument is the form to open, the third the
    // question to run.
    QCOMPARE(asked.first().at(0).toInt(), LibraryAdminKey::singleDrill);
    QCOMPARE(asked.first().at(2).toInt(), m_question->QUESTION_NUM);
    // Running the drill stores the fields into the record, so the drill sees the new name. The
    // database keeps the old one, since only closing the editor writes it.
    QCOMPARE(m_question->questionName, QStringLiteral("Beats"));
    QCOMPARE(storedText("QUESTION_NAME"), QStringLiteral("Count the beats"));
}

void TestAdminContentQuestion::highlightModeDropsTheHighlights()
{
    m_question->QUESTION_TYPE = TContentQuestion::Highlight;
    // Gives the question notation options with a view part followed by further parts, so there is
    // something to lose when the mode changes.
    m_question->setExtract(TMediaUsage::QuestionNotation, LibrarySeed::minuetWhole, 0,
                           QStringLiteral("View 0;0,2,5;0,3,0,2400;"));
    QVERIFY(openEditor());
    QCOMPARE(currentPage(*m_editor, "notationPages"), QStringLiteral("pageNotationHighlight"));
    // Highlights are assessed by the program: no answer notation.
    QCOMPARE(m_question->ASSESS_TYPE, int(TContentQuestion::ProgramAssessed));
    QVERIFY(!shown(*m_editor, "notationAssessOptions"));
    clickRadio(*m_editor, "highlightMeasures");
    QCOMPARE(m_question->ENTER_HIGHLIGHT_TYPE, 1);
    const TQuestionExtract *link = m_question->questionExtract(TMediaUsage::QuestionNotation, 0);
    // Changing what is highlighted makes the old highlights meaningless, so they are cut from the
    // options, while the view at the front stays.
    QCOMPARE(link->OPTIONS, QStringLiteral("View 0;"));
    // The shortened options reach the database only if the link is marked for saving, either as
    // changed or as not yet stored.
    QVERIFY(link->modified || link->isNew);
}

void TestAdminContentQuestion::helpOpensItsPage()
{
    QVERIFY(m_helpViewer.install());
    TProgramSettings::instance()->helpCollectionInstalled = true;
    QVERIFY(openEditor());
    // The helper returns a description of what went wrong, so an empty string means that the
    // expected page was opened.
    QCOMPARE(clickHelpFor(m_editor.get(), m_helpViewer, "/doc/admin/library_question.html"),
             QString());
}

void TestAdminContentQuestion::pictureOnScreen_data()
{
    // One row for each input type, because each brings up other panels. The row name also becomes
    // part of the picture's file name.
    QTest::addColumn<int>("type");
    QTest::newRow("multiple-choice") << int(TContentQuestion::MultipleChoice);
    QTest::newRow("tapping") << int(TContentQuestion::Tapping);
    QTest::newRow("notate") << int(TContentQuestion::NotateOnNotation);
    QTest::newRow("highlight") << int(TContentQuestion::Highlight);
    QTest::newRow("chord-symbols") << int(TContentQuestion::ChordSymbols);
}

void TestAdminContentQuestion::pictureOnScreen()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("Measured in real fonts on a real X screen (the Xvfb run).");
    QFETCH(int, type);
    const StyleSheetInForce style;
    m_question->QUESTION_TYPE = type;
    // Instructions and tags are filled in so that the fields are measured and pictured with text
    // in them.
    m_question->instructions = QStringLiteral("Listen, then answer.");
    m_question->tags = QStringLiteral("beats, metre");
    // Only this type uses choices. Three with one correct give the summary label a sentence to
    // fit, where it would otherwise read "No choices."
    if (type == TContentQuestion::MultipleChoice) {
        m_question->setChoice(1, QStringLiteral("Two"), false);
        m_question->setChoice(2, QStringLiteral("Three"), true);
        m_question->setChoice(3, QStringLiteral("Four"), false);
    }
    QVERIFY(openEditor());
    QCOMPARE(widgetNotShownWhole(shownTextWidgets(m_editor.get())), QString());
    // The data tag keeps the pictures apart: the tapping row is saved as
    // "admincontentquestion-tapping".
    QVERIFY(saveScreenshot(m_editor.get(), QStringLiteral("admincontentquestion-%1")
                                               .arg(QString::fromLatin1(QTest::currentDataTag()))));
}

KORVEL_TEST_MAIN(TestAdminContentQuestion)
#include "tst_admincontentquestion.moc"
