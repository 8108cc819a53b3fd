/*
 * Moves one library question between its record and the panels of the editor window. loadQuestion
 * spreads the record over the controls, and storeDetails gathers the controls back into the record
 * in memory; the database is written only by saveQuestion, which closeEvent calls after its
 * checks. The busy flag is set during loading, so that controls changing then do not store
 * half-loaded values. Actions that open a drill or another dialog store the details first, because
 * those work from the record and not from the controls.
 */
#include "admin/library/admincontentquestion.h"

#include "admin/library/admincontentchoice.h"
#include "admin/library/libraryadminkeys.h"
#include "admin/library/questionassesspanel.h"
#include "admin/library/questionchoicepanel.h"
#include "admin/library/questioneditortext.h"
#include "admin/library/questiongeneralpanel.h"
#include "admin/library/questionnotationpanel.h"
#include "admin/library/questionpromptpanel.h"
#include "admin/library/questionstartingpitch.h"
#include "admin/library/questiontappingpanel.h"
#include "admin/registeredadmin.h"
#include "admin/storechangedvalue.h"
#include "core/base/taskresult.h"
#include "core/closebuttonbox.h"
#include "core/formutilities.h"
#include "core/helpsystem.h"
#include "data/content/contentquestiondata.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/kit/genericdrill.h"
#include "sound/audiosystem.h"
#include "widgets/buttongroup.h"
#include "widgets/checkboxlist.h"
#include "widgets/combobox.h"
#include "widgets/lineedit.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>

namespace {

// CustomizeWindowHint turns off the default title bar buttons, so the window has just the ones
// listed here.
constexpr Qt::WindowFlags questionEditorWindowFlags =
    Qt::Dialog | Qt::WindowTitleHint | Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint
    | Qt::WindowCloseButtonHint;
// Used for both width and height and larger than usual screens, so the real size comes from the
// fit in showEvent.
constexpr int questionEditorPreferredSize = 10000;
constexpr int questionEditorScreenMargin = 20;
constexpr int practiceNoticeDelayMs = 10;
constexpr int maxTapCountinBars = 4;
const QString questionEditorHelpPage = QStringLiteral("/admin/library_question.html");

// Makes the editor available under the questionEditor key; create builds a new window for the
// given question number on each call.
class TAdminContentQuestionADMIN_CONTENT_QUESTION : public TRegisteredAdmin
{
public:
    TAdminContentQuestionADMIN_CONTENT_QUESTION()
        : TRegisteredAdmin(LibraryAdminKey::questionEditor, 1)
    {
    }

    TAdminForm *create(int subMode, QObject *owner, QWidget *parent, int questionNum) override
    {
        Q_UNUSED(subMode)
        return new TAdminContentQuestion(adminKey, owner, parent, questionNum);
    }
};

// Its constructor runs at program start, so nothing else has to refer to the object.
TAdminContentQuestionADMIN_CONTENT_QUESTION questionEditorRegistration;

} // namespace

// The choices are filled before the question is looked up, since loadQuestion selects among them.
// An owner that is not a TAppSession leaves out the steps that need the database or the
// application list.
TAdminContentQuestion::TAdminContentQuestion(int adminKey, QObject *owner, QWidget *parent,
                                             int questionNum)
    : TAdminForm(adminKey, owner, parent, questionEditorWindowFlags)
{
    buildControls();
    // Before a question is bound, so that its values are not yet stored.
    retranslate();
    setWindowTitle(QStringLiteral(" "));
    setPreferredSize(questionEditorPreferredSize, questionEditorPreferredSize);

    TAppSession *appSession = session();
    if (appSession)
        generalGroup->edtQuestionName->setMaxLength(
            TContentQuestion::nameMaxLength(appSession->database()));
    connectGroups();

    // Gives five entries, with the values 0 for none and 1 to 4 for the bars.
    TIntTextList countinBars{TIntText(0, TQuestionEditorText::tr("None"))};
    for (int bars = 1; bars <= maxTapCountinBars; ++bars)
        countinBars.append(TIntText(bars, TQuestionEditorText::tr("%n bar(s)", nullptr, bars)));
    pageInputTapping->tapCountinBars->setItems(countinBars, 0, -1);

    TContentQuestionData *library = TContentQuestionData::instance();
    ratings->setItems(library->ratingChoices(TContentRating::GeneralName), 0, -1, true);
    if (appSession)
        generalGroup->comboApplication->setItems(appSession->applicationChoices(), 0, -1);

    const int appNum = TProgramSettings::instance()->appNum();
    // In other applications the box is filled but hidden, and the question keeps the application
    // it was loaded with.
    const bool choosesApplication = appNum == TApplicationIdentity::adminApplication
        || appNum == TApplicationIdentity::allTopicsApplication;
    generalGroup->comboApplication->setVisible(choosesApplication);
    generalGroup->labelApplication->setVisible(choosesApplication);
    applyApplication(appNum);

    TTaskResult result;
    // Read before isEditable() is asked, because recorded results are one of the reasons for a
    // lock, as lockText tells. A failed read is reported and the window still opens.
    if (appSession && !library->readUsage(result, appSession->database(), appNum, questionNum))
        showError(tr("Checking in use and has results"), result);

    m_question = library->questions.findQuestion(questionNum);
    // editable is true only with a question present, so code that has tested it can use m_question
    // without a null test.
    editable = m_question && m_question->isEditable();
    addCloseButtonBox(this);
    // Connects the on_name_signal slots to children by object name, so the controls must exist by
    // now. The application box was filled earlier, without reaching its slot, which is why
    // applyApplication is called directly above.
    QMetaObject::connectSlotsByName(this);
    addButtonImages(this);
    if (!m_question) {
        // Nothing to edit: the list page adds a question before it asks.
        for (QWidget *part : QList<QWidget *>{generalGroup, answerGroup, promptGroup,
                                              assessFeedbackGroup, ratingsGroup})
            part->setEnabled(false);
        return;
    }
    loadQuestion();
}

// idClicked comes from a user's click and not from setCheckedId, so loading a question does not
// trigger these slots; loadQuestion calls the ones it needs itself.
void TAdminContentQuestion::connectGroups()
{
    // The slots take no argument, so the id sent with the signal is dropped.
    const auto connectGroup = [this](TButtonGroup *group, void (TAdminContentQuestion::*slot)()) {
        connect(group, &QButtonGroup::idClicked, this, slot);
    };
    connectGroup(generalGroup->questionTypeButtons, &TAdminContentQuestion::questionType_clicked);
    connectGroup(pageInputNotation->notationModeButtons,
                 &TAdminContentQuestion::notationMode_clicked);
    connectGroup(pageInputMulti->choiceTypeButtons, &TAdminContentQuestion::choiceType_clicked);
    connectGroup(pageInputTapping->tapTypeButtons, &TAdminContentQuestion::tapType_clicked);
    connectGroup(promptGroup->playTypeButtons, &TAdminContentQuestion::playType_clicked);
    connectGroup(promptGroup->showTypeButtons, &TAdminContentQuestion::showType_clicked);
    connectGroup(assessFeedbackGroup->assessButtons, &TAdminContentQuestion::assessType_clicked);
    connectGroup(pageInputNotation->chordSymbolButtons,
                 &TAdminContentQuestion::enterChordType_clicked);
    connectGroup(pageInputNotation->highlightButtons,
                 &TAdminContentQuestion::enterHighlightType_clicked);
    connect(pageInputNotation->displayFirstNote, &QCheckBox::clicked, this,
            &TAdminContentQuestion::detailsChanged);
}

// Null when the owner is of another class.
TAppSession *TAdminContentQuestion::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

// The EnterNotation button stands for a whole family of types. When it is checked, the notation
// mode buttons give the type to store; otherwise the checked button is the type itself.
int TAdminContentQuestion::effectiveQuestionType() const
{
    const int type = generalGroup->questionTypeButtons->checkedId();
    return type == TContentQuestion::EnterNotation
        ? pageInputNotation->notationModeButtons->checkedId()
        : type;
}

// Asked only for a locked question. The read-only mark is tested first, so it gives the reason
// even when there are results as well.
QString TAdminContentQuestion::lockText() const
{
    if (!m_question->EDITABLE)
        return tr("You cannot edit this read-only question.");
    return tr("You cannot edit this question because it has test or course results recorded "
              "against it.");
}

void TAdminContentQuestion::loadQuestion()
{
    if (!m_question)
        return;
    // Holds until the method returns, so it also covers the slots called directly further down.
    const TBusyGuard guard(&busy);
    TContentQuestion *q = m_question;

    generalGroup->comboApplication->selectValue(q->APP_NUM);
    // Called directly because the box sends no index change when the application is already the
    // selected one.
    applyApplication(q->APP_NUM);
    generalGroup->showQuestion(*q, editable);
    ratings->setEnabled(editable);
    ratings->setCheckedValues(q->ratings);
    pageInputNotation->showQuestion(*q, editable);

    // The reverse of effectiveQuestionType: a type without a button of its own is shown as
    // EnterNotation plus its mode button. For EnterNotation itself the mode is set too, or a mode
    // left from before would be stored as the type.
    if (generalGroup->questionTypeButtons->button(q->QUESTION_TYPE)) {
        generalGroup->questionTypeButtons->setCheckedId(q->QUESTION_TYPE);
        if (q->QUESTION_TYPE == TContentQuestion::EnterNotation)
            pageInputNotation->notationModeButtons->setCheckedId(TContentQuestion::EnterNotation);
    } else {
        generalGroup->questionTypeButtons->setCheckedId(TContentQuestion::EnterNotation);
        pageInputNotation->notationModeButtons->setCheckedId(q->QUESTION_TYPE);
    }

    promptGroup->showQuestion(*q, editable);
    playType_clicked();
    bindPanel(promptGroup->extractDrillShow, q->PROMPT_SHOW_TYPE);
    pageInputMulti->showQuestion(*q, editable);
    pageInputTapping->showQuestion(*q, editable);
    assessFeedbackGroup->showQuestion(*q, editable);

    // These bring the pages and panels in line with the buttons set above, so they follow once the
    // panels show the question.
    questionType_clicked();
    tapType_clicked();
    assessType_clicked();
    checkPlaybackFollows();
    checkAnswerFollows();

    labelLocked->setVisible(!editable);
    labelLocked->setText(editable ? QString() : lockText());
}

// Does nothing for a locked question, or when there is none. The modified mark goes along with
// each value, so that storing an unchanged value need not make the question dirty.
void TAdminContentQuestion::storeDetails()
{
    if (!editable)
        return;
    TContentQuestion *q = m_question;
    generalGroup->storeQuestion(*q);
    storeChangedValue(q->ratings, ratings->checkedValues(), q->modified);
    storeChangedValue(q->QUESTION_TYPE, effectiveQuestionType(), q->modified);
    promptGroup->storeQuestion(*q);
    pageInputMulti->storeQuestion(*q);
    pageInputTapping->storeQuestion(*q);
    pageInputNotation->storeQuestion(*q);
    assessFeedbackGroup->storeQuestion(*q);
}

// Having nothing to save counts as success.
bool TAdminContentQuestion::saveQuestion()
{
    if (!m_question || !m_question->isDirty())
        return true;
    TAppSession *appSession = session();
    TTaskResult result;
    // One transaction spans all that save() writes, so the question and its parts reach the
    // database together at the commit.
    TDbTransaction transaction(appSession->database());
    TSqlQuery query(appSession->database());
    if (!m_question->save(result, query)) {
        showError(tr("We couldn't save question details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit question details."), result);
        return false;
    }
    // Sent only after the commit, so that listeners who read the database find the new values.
    appSession->notifyQuestionsChanged(m_question->QUESTION_NUM);
    return true;
}

// Sound stops first, even if the window then stays open. A locked question closes without checks.
// An invalid name always keeps the window open, while a question that fails the drill's test may
// still be saved if the user says so.
void TAdminContentQuestion::closeEvent(QCloseEvent *event)
{
    TAudioSystem::instance()->stopAll();
    if (editable) {
        storeDetails();
        const QString nameError = m_question->checkName();
        if (!nameError.isEmpty()) {
            showWarning(tr("Validate question"), nameError);
            event->ignore();
            return;
        }
        TTaskResult result;
        // The test is given just the number, so the controls must already have been stored in the
        // record.
        if (TGenericDrill::testQuestion(result, session(), m_question->QUESTION_NUM)) {
            saveQuestion();
        } else if (IMessageRoutines::questionWithDetails(
                       this, tr("Validate question"), QString(), result,
                       tr("Save and exit anyway"), tr("Return to question"), QMessageBox::No,
                       QString())) {
            saveQuestion();
        } else {
            event->ignore();
            return;
        }
    }
    TAdminForm::closeEvent(event);
}

void TAdminContentQuestion::showEvent(QShowEvent *event)
{
    // Sets the least size of the columns, which the fit of the window on the next line has to take
    // into account.
    fitColumnsToScreen();
    fitAndCentreOver(this, nullptr, preferredSize(), questionEditorScreenMargin);
    TAdminForm::showEvent(event);
}

// Waits for the first painting, so that the notice appears over a visible window.
void TAdminContentQuestion::paintEvent(QPaintEvent *event)
{
    TAdminForm::paintEvent(event);
    if (practiceNoticePending && m_question && m_question->usedByStats && editable) {
        // Cleared before the timer starts, since further paint events within the delay would
        // otherwise each bring up the notice.
        practiceNoticePending = false;
        // The message box must not open inside a paint event, so it is left to the event loop.
        QTimer::singleShot(practiceNoticeDelayMs, this,
                           &TAdminContentQuestion::showPracticeNotice);
    }
}

void TAdminContentQuestion::showPracticeNotice()
{
    showWarning(QStringLiteral(
        "Please note that this custom question has been used during practice and has some "
        "results stored against it.  You can still edit the question, however please be aware "
        "that some students may have completed the old version of the question, whilst others "
        "henceforth will only attempt the updated version."));
}

void TAdminContentQuestion::on_btnHelp_clicked()
{
    THelpSystem::instance()->showPage(questionEditorHelpPage);
}

void TAdminContentQuestion::on_btnChoices_clicked()
{
    storeDetails();
    auto *choices = new TAdminContentChoice(
        m_question, pageInputMulti->choiceTypeButtons->checkedId(), session(), this);
    // Blocks until the dialog is closed; the counts are refreshed afterwards because the choices
    // may have changed.
    choices->exec();
    // As a child of the editor the dialog would otherwise stay in memory until the editor itself
    // is destroyed.
    choices->deleteLater();
    updateChoiceCounts();
}

// Only the question's number is passed on, so unsaved edits must be in the record for the drill to
// find them. Nothing is written to the database here.
void TAdminContentQuestion::on_btnRunDrill_clicked()
{
    storeDetails();
    emit showAdmin(LibraryAdminKey::singleDrill, 0, m_question->QUESTION_NUM);
}

void TAdminContentQuestion::on_btnStartingPitch_clicked()
{
    // The dialog is handed the record itself, so it has to hold the current values first.
    storeDetails();
    auto *startingPitch = new TQuestionStartingPitch(this);
    startingPitch->setQuestion(session(), m_question);
    startingPitch->exec();
    startingPitch->deleteLater();
}

void TAdminContentQuestion::on_comboApplication_currentIndexChanged(int index)
{
    // A combo box reports -1 when no entry is selected.
    if (index < 0)
        return;
    applyApplication(generalGroup->comboApplication->valueAt(index, 0));
}

// Announces the name at each keystroke, before it is saved, so that other views can follow the
// typing. The record itself gets the name through storeDetails.
void TAdminContentQuestion::on_edtQuestionName_textEdited(const QString &text)
{
    if (busy.isSet() || !m_question)
        return;
    if (TAppSession *appSession = session())
        emit appSession->questionRenamed(m_question->QUESTION_NUM, text);
}

// Stores a user's change at once, but ignores changes that come from loadQuestion filling the
// controls.
void TAdminContentQuestion::detailsChanged()
{
    if (!busy.isSet())
        storeDetails();
}
