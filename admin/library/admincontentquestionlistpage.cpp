// The question list beside the Library page's media tree.

#include "admin/library/admincontentquestionlistpage.h"

#include "admin/library/libraryadminkeys.h"
#include "admin/library/librarytoolbutton.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestiondata.h"
#include "data/content/contentquestionlist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "sound/audiosystem.h"
#include "student/contentquestionswidget.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include <QAction>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace {

// All 64 bits set. New passes this as the second showAdmin argument, where Edit and Run Drill pass
// 0.
constexpr qulonglong everyEditorPart = std::numeric_limits<qulonglong>::max();
// The pause before a refused row change is undone, so that the event
// being handled ends first.
constexpr int questionReselectDelayMs = 10;

// The texts of the page's controls, filed for translation under its form's
// context.
struct TQuestionListPageTexts
{
    // Gives the struct a static tr() under the context adminContentQuestionListPage, which differs
    // from the page's class name. The messages built further down with plain tr() belong to the
    // page's own context, so moving a text from one to the other makes it miss its translation.
    Q_DECLARE_TR_FUNCTIONS(adminContentQuestionListPage)
};

TContentQuestionList *library()
{
    return TContentQuestionList::library();
}

bool cloudMode()
{
    return TProgramSettings::instance()->cloudMode();
}

} // namespace

// m_updating starts as true and is cleared near the end, so neither retranslate() nor an early
// selection signal reaches updateControls() while the page is half built. buildControls() has to
// come first, because everything after it uses the widgets it creates.
TAdminContentQuestionListPage::TAdminContentQuestionListPage(int adminKey, QObject *owner,
                                                             QWidget *parent)
    : TAdminPage(adminKey, owner, parent)
{
    buildControls();
    retranslate();
    if (TAppSession *session = this->session()) {
        connect(session, &TAppSession::questionRenamed, this,
                &TAdminContentQuestionListPage::questionRenamed);
        connect(session, &TAppSession::questionsChanged, this,
                &TAdminContentQuestionListPage::refreshList);
    }
    // The context menu action and a double click share the handler of the Edit button. They do not
    // depend on the button being enabled, so that handler checks for a shown question itself.
    connect(actionEditQuestion, &QAction::triggered, this,
            &TAdminContentQuestionListPage::on_btnEdit_clicked);
    connect(questions, &QTreeWidget::itemDoubleClicked, this,
            &TAdminContentQuestionListPage::on_btnEdit_clicked);
    // Connects the on_<object name>_<signal> slots by the children's object names, so it must
    // follow buildControls(). Renaming a child without its slot breaks the connection with no
    // compile error.
    QMetaObject::connectSlotsByName(this);
    // With this policy Qt builds the context menu from the widget's own actions, so adding the
    // action below is all the menu needs.
    questions->setContextMenuPolicy(Qt::ActionsContextMenu);
    questions->addAction(actionEditQuestion);
    questions->setupColumns(true);
    m_updating = false;
    addButtonImages(this);
    // Unsaved questions are written before the first listing. If that fails the error is shown and
    // the list stays empty until the next refreshList().
    if (saveBeforeLeaving())
        refreshList();
}

// Null when the page's owner is not a TAppSession. saveBeforeLeaving() then writes nothing and
// still returns true, while New and Copy stop the audio and return.
TAppSession *TAdminContentQuestionListPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

// Creates the widgets without texts, which retranslate() supplies. The object names matter, since
// the slots are connected through them.
void TAdminContentQuestionListPage::buildControls()
{
    label = new QLabel(this);
    label->setObjectName(QStringLiteral("label"));
    label->setProperty("style", QStringLiteral("pageSubHeading"));
    btnNew = newLibraryToolButton(this, "btnNew");
    btnDelete = newLibraryToolButton(this, "btnDelete");
    btnEdit = newLibraryToolButton(this, "btnEdit");
    btnCopy = newLibraryToolButton(this, "btnCopy");
    btnRunDrill = newLibraryToolButton(this, "btnRunDrill");
    questions = new TContentQuestionsWidget(this);
    questions->setObjectName(QStringLiteral("questions"));
    // Several rows can be selected at once, which is why the page keeps m_selectedQuestions for
    // deleting apart from m_shownQuestion, the one current question.
    questions->setSelectionMode(QAbstractItemView::ExtendedSelection);
    actionEditQuestion = new QAction(this);
    actionEditQuestion->setObjectName(QStringLiteral("actionEditQuestion"));

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(label, 1);
    for (QToolButton *button : {btnNew, btnDelete, btnEdit, btnCopy, btnRunDrill})
        titleRow->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(titleRow);
    layout->addWidget(questions, 1);
    // The tab order repeats the left-to-right order of the buttons in the title row; change both
    // together.
    setTabOrder(btnNew, btnDelete);
    setTabOrder(btnDelete, btnEdit);
    setTabOrder(btnEdit, btnCopy);
    setTabOrder(btnCopy, btnRunDrill);
}

void TAdminContentQuestionListPage::retranslate()
{
    label->setText(TQuestionListPageTexts::tr("Questions"));
    btnNew->setToolTip(TQuestionListPageTexts::tr("New Question"));
    btnDelete->setToolTip(TQuestionListPageTexts::tr("Delete Question"));
    btnEdit->setToolTip(TQuestionListPageTexts::tr("Edit Question"));
    btnCopy->setToolTip(TQuestionListPageTexts::tr("Copy Question"));
    btnRunDrill->setToolTip(TQuestionListPageTexts::tr("Run Drill"));
    actionEditQuestion->setText(TQuestionListPageTexts::tr("Edit question..."));
    actionEditQuestion->setToolTip(TQuestionListPageTexts::tr("Edit question"));
    questions->retranslateHeaders();
    // Skipped during construction and while a refused row change is pending. Otherwise
    // updateControls() replaces the delete tooltip set above with one that fits the number of
    // selected rows.
    if (!m_updating)
        updateControls();
}

// m_shownQuestion is left alone, so a question that is also in the new list stays current. If it
// is not there, updateControls() takes over whichever row the list has as current, or 0.
void TAdminContentQuestionListPage::setQuestions(const QString &caption,
                                                 const QList<int> &questionNumbers)
{
    m_caption = caption;
    m_questionNumbers = questionNumbers;
    refreshList();
}

// Refills the rows from the catalogue in memory and then restores the current one. The guard
// covers just the refill and is off again before selectShownQuestion(), so making a row current
// there goes through the selection handler, including its save.
void TAdminContentQuestionListPage::refreshList()
{
    m_updating = true;
    questions->setQuestions(library()->questionChoices(
        m_questionNumbers, TProgramSettings::instance()->appNum(), true));
    m_updating = false;
    selectShownQuestion();
}

void TAdminContentQuestionListPage::selectShownQuestion()
{
    QTreeWidgetItem *shown = m_shownQuestion > 0
                                 ? questions->findItem(m_shownQuestion, QTreeWidgetItem::Type)
                                 : nullptr;
    // Changing the current row fires the selection handler, which refreshes the buttons. When the
    // row is already current no such signal comes, so updateControls() is called directly.
    if (shown && shown != questions->currentItem())
        questions->setCurrentItem(shown);
    else
        updateControls();
}

void TAdminContentQuestionListPage::questionRenamed(int, const QString &)
{
    refreshList();
}

// Accepts a row change once pending edits are saved, or undoes it. Example: 12 is shown and the
// teacher clicks 15. If the save succeeds, updateControls() makes 15 the shown question; if it
// fails, m_shownQuestion is still 12 and reselectShown() brings that row back.
void TAdminContentQuestionListPage::on_questions_itemSelectionChanged()
{
    if (m_updating)
        return;
    TAudioSystem::instance()->stopAll();
    if (questions->currentValue() <= 0 || saveBeforeLeaving()) {
        updateControls();
        return;
    }
    // The guard stays on until reselectShown() has run, so selection signals arriving during the
    // delay are ignored. Passing this as the timer's context drops the call if the page is
    // destroyed first.
    m_updating = true;
    QTimer::singleShot(questionReselectDelayMs, this, &TAdminContentQuestionListPage::reselectShown);
}

void TAdminContentQuestionListPage::reselectShown()
{
    // reset() clears the selection and the current index without emitting signals. With no current
    // row left, selectShownQuestion() sees the old row as a change and makes it current again.
    questions->selectionModel()->reset();
    // The selection handler still sees the guard while the row comes back.
    selectShownQuestion();
    m_updating = false;
    questions->clearHover();
}

// Keeps the current question part of the selection that Delete works on. Example: rows 4 and 7 are
// selected but the current row is 9, as after a Ctrl+click that deselects it; the selection then
// counts as 9 alone.
void TAdminContentQuestionListPage::updateSelection()
{
    m_selectedQuestions = questions->selectedValues();
    const int current = questions->currentValue();
    if (current > 0 && !m_selectedQuestions.contains(current))
        m_selectedQuestions = {current};
}

// This is where m_shownQuestion follows the list: the current row becomes the shown question, and
// 0 stands for none.
void TAdminContentQuestionListPage::updateControls()
{
    updateSelection();
    m_shownQuestion = qMax(0, questions->currentValue());
    // The former value is put back rather than false, because reselectShown() can get here while
    // it still holds the guard.
    const bool wasUpdating = m_updating;
    m_updating = true;
    const TContentQuestion *question =
        m_shownQuestion > 0 ? library()->findQuestion(m_shownQuestion) : nullptr;
    const TAppSession *session = this->session();
    // Also true for an empty selection, so New stays available in an empty list.
    const bool oneSelected = m_selectedQuestions.count() < 2;
    const bool hasRows = questions->topLevelItemCount() > 0;
    btnNew->setEnabled(oneSelected);
    // Tests just the current question. The other selected ones are checked in confirmDelete(),
    // which is why this button, unlike its neighbours, stays usable with several rows selected.
    btnDelete->setEnabled(question && question->isDeletable() && session
                          && session->currentUserHasAccess(TUser::Administrator));
    btnEdit->setEnabled(hasRows && oneSelected);
    btnCopy->setEnabled(hasRows && oneSelected);
    btnRunDrill->setEnabled(hasRows && oneSelected);
    btnDelete->setToolTip(oneSelected ? tr("Delete question") : tr("Delete questions"));
    m_updating = wasUpdating;
}

// The gate that row changes and the buttons' actions pass through. It looks at the whole
// catalogue, not just the listed questions, and writes it in one transaction. False means that the
// error was already shown and the caller must stop.
bool TAdminContentQuestionListPage::saveBeforeLeaving()
{
    TContentQuestionList *list = library();
    TAppSession *session = this->session();
    const bool dirty = std::any_of(list->cbegin(), list->cend(), [](const TContentQuestion *q) {
        return q->isDirty();
    });
    if (dirty && session) {
        TTaskResult result;
        TDbTransaction transaction(session->database());
        TSqlQuery query(session->database());
        if (!list->save(result, query)) {
            showError(tr("We couldn't save question details."), result);
            return false;
        }
        if (!transaction.commit(result)) {
            showError(tr("We couldn't commit question details."), result);
            return false;
        }
    }
    // Runs even when nothing was written. It reorders the shared catalogue, so do not keep a
    // position or iterator in it across this call; the page refers to questions by number.
    list->sortByName();
    return true;
}

// Discarding reads the database through the session, so it is impossible without one.
bool TAdminContentQuestionListPage::canDiscardChanges() const
{
    return session() != nullptr;
}

void TAdminContentQuestionListPage::discardChanges()
{
    discardQuestionChanges();
}

void TAdminContentQuestionListPage::discardQuestionChanges()
{
    TTaskResult result;
    if (!TContentQuestionData::instance()->readChangedAgain(result, session()->database()))
        showError(tr("We couldn't read custom question and category details."), result);
    // A new question that was never stored is gone after the read. Its number is dropped here so
    // that the refresh does not look for it.
    if (!library()->findQuestion(m_shownQuestion))
        m_shownQuestion = 0;
    refreshList();
}

// Just records the number; callers follow with refreshList() to make it visible. A number not yet
// listed goes to the end, one already there is not added twice, and zero or less changes nothing.
void TAdminContentQuestionListPage::showQuestionNumber(int questionNum)
{
    if (questionNum <= 0)
        return;
    if (!m_questionNumbers.contains(questionNum))
        m_questionNumbers << questionNum;
    m_shownQuestion = questionNum;
}

void TAdminContentQuestionListPage::on_btnNew_clicked()
{
    TAudioSystem::instance()->stopAll();
    TAppSession *session = this->session();
    // Earlier edits are saved before a number is fetched, so a refused save ends here with no
    // question created.
    if (!session || !saveBeforeLeaving())
        return;
    int questionNum = 0;
    {
        TLongRunningTask task(cloudMode(), this, tr("Creating new question"), true,
                              TProgressForm::connectionAnimation(cloudMode()), 0);
        TTaskResult result;
        questionNum = TContentQuestion::newQuestionNumber(result, session->database());
        if (questionNum <= 0) {
            // The task is still in scope, so its progress form is hidden before the message
            // appears.
            if (TLongRunningTask::sharedProgressForm)
                TLongRunningTask::sharedProgressForm->hideNow();
            showError(tr("Unable to get new question number."), result);
            return;
        }
        auto *question = new TContentQuestion(questionNum);
        const int appNum = TProgramSettings::instance()->appNum();
        // A question made in the all-topics application is stored under 0; in another application
        // it gets that application's number.
        question->APP_NUM = appNum == TApplicationIdentity::allTopicsApplication ? 0 : appNum;
        question->isNew = true;
        // Saving works on the catalogue as a whole, so the question has to be in it before
        // saveBeforeLeaving() can write it.
        library()->append(question);
        if (!saveBeforeLeaving())
            return;
    }
    // Reached after the task's block has closed. The number must be recorded before the refresh,
    // which then lists the question and makes its row current.
    showQuestionNumber(questionNum);
    refreshList();
    emit showAdmin(LibraryAdminKey::questionEditor, everyEditorPart, questionNum);
}

void TAdminContentQuestionListPage::on_btnCopy_clicked()
{
    TAudioSystem::instance()->stopAll();
    TAppSession *session = this->session();
    // copyQuestion() is given a number and the database, not the record, so edits are written
    // first. The question is looked up after the save, on the catalogue as it then stands.
    if (!session || m_shownQuestion <= 0 || !saveBeforeLeaving()
        || !library()->findQuestion(m_shownQuestion))
        return;
    TTaskResult result;
    int copyNum = 0;
    {
        TLongRunningTask task(true, this, tr("Copying question"), true,
                              TProgressForm::HourglassAnimation, 0);
        copyNum = TContentQuestion::copyQuestion(m_shownQuestion, result, session->database());
    }
    if (copyNum <= 0) {
        showError(tr("Unable to copy question."), result);
        return;
    }
    // The copy was made through the database, so it is read into the catalogue before it is
    // listed. The session is told of the change even if that read fails, as the copy exists by
    // then.
    showAddedQuestion(copyNum, true);
    session->notifyQuestionsChanged(0);
}

bool TAdminContentQuestionListPage::showAddedQuestion(int questionNum, bool reload)
{
    if (!saveBeforeLeaving())
        return false;
    if (questionNum > 0) {
        showQuestionNumber(questionNum);
        TAppSession *session = this->session();
        TTaskResult result;
        if (reload && session
            && !TContentQuestionData::instance()->read(
                result, session->database(), TProgramSettings::instance()->appNum(),
                questionNum)) {
            showError(tr("We couldn't read custom question and category details."), result);
            return false;
        }
    }
    refreshList();
    return true;
}

bool TAdminContentQuestionListPage::confirmDelete()
{
    const QString multipleCaption = tr("Delete multiple questions");
    if (m_selectedQuestions.count() == 1) {
        const TContentQuestion *record = library()->findQuestion(m_selectedQuestions.last());
        const QString name = record ? record->questionName : QString();
        if (record && !record->isDeletable()) {
            showWarning(tr("You may not delete the question '%1' as it is not editable, or is "
                           "used in a course or test.")
                            .arg(name));
            return false;
        }
        return question(tr("Are you sure you wish to delete the '%1' question?").arg(name),
                        QMessageBox::No);
    }
    // One question that may not be deleted refuses the whole request, and nothing has been marked
    // yet at this point. An empty selection never gets here, since the caller returns first.
    for (int questionNum : qAsConst(m_selectedQuestions)) {
        const TContentQuestion *record = library()->findQuestion(questionNum);
        if (record && !record->isDeletable()) {
            showWarning(multipleCaption,
                        tr("You have selected multiple questions to delete, but you may not "
                           "delete question '%1' as it is not editable, or is used in a course "
                           "or test.")
                                .arg(record->questionName)
                            + QLatin1Char('\n')
                            + tr("You can deselect that question, and try again."));
            return false;
        }
    }
    return question(multipleCaption,
                    tr("Are you sure you wish to delete %1 questions?")
                            .arg(m_selectedQuestions.count())
                        + QLatin1Char('\n') + tr("All results for the questions will be lost!"),
                    QMessageBox::No);
}

void TAdminContentQuestionListPage::on_btnDelete_clicked()
{
    TAudioSystem::instance()->stopAll();
    if (m_selectedQuestions.isEmpty())
        return;
    // Worked out while the rows to be removed are still in the list. No remaining row gives 0.
    const int nextShown = qMax(0, questions->valueAfterRemoval());
    if (!confirmDelete())
        return;
    // Deleting here is just a mark on the record; the save below writes it out.
    for (int questionNum : qAsConst(m_selectedQuestions))
        if (TContentQuestion *question = library()->findQuestion(questionNum))
            question->deleted = true;
    bool saved = false;
    {
        TLongRunningTask task(true, this, tr("Deleting questions"), true,
                              TProgressForm::HourglassAnimation, 0);
        saved = saveBeforeLeaving();
    }
    if (saved) {
        // Cleared first because showQuestionNumber() ignores 0. With a next question 8 the shown
        // question becomes 8; with none it stays 0 instead of naming a deleted question.
        m_shownQuestion = 0;
        showQuestionNumber(nextShown);
        refreshList();
    }
    if (TAppSession *session = this->session())
        session->notifyQuestionsChanged(0);
}

// With several rows selected this opens the current one. The number is tested because a double
// click or the context menu can arrive while the button is disabled.
void TAdminContentQuestionListPage::on_btnEdit_clicked()
{
    if (m_shownQuestion > 0 && saveBeforeLeaving())
        emit showAdmin(LibraryAdminKey::questionEditor, 0, m_shownQuestion);
}

// Pending edits are written before the drill opens, and a refused save cancels it.
void TAdminContentQuestionListPage::on_btnRunDrill_clicked()
{
    if (saveBeforeLeaving())
        emit showAdmin(LibraryAdminKey::singleDrill, 0, m_shownQuestion);
}
