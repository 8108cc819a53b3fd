// The forms the levels page hands a level or its topics to: the topic's
// level editor, the library question picker, the "Groups and Topics"
// window and the dictionary editors.

#include "admin/syllabus/syllabusentriespage.h"
#include "ui_syllabusentriespage.h"

#include "admin/dictionaries/frmeditorchords.h"
#include "admin/dictionaries/frmeditorconcepts.h"
#include "admin/dictionaries/frmeditorscales.h"
#include "admin/dictionaries/frmeditorterms.h"
#include "admin/leveleditform.h"
#include "admin/library/selectcontentquestionsform.h"
#include "admin/syllabus/frmadmintopic.h"
#include "core/base/taskresult.h"
#include "data/content/contentquestionlist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/settings/programsettings.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "data/topics/topicmanager.h"

// Each action here first runs leaveFirst where it works on levels or topics, then fills a form and
// shows it by emitting showAdminForm, and a slot tied to the form's finished signal takes over
// when it closes. The level editor and its drill are built anew for each edit, while the question
// picker and the topics window are kept in QPointers and shown again. The picker's result is
// written by this page itself, against the questions remembered in levelQuestions. The dictionary
// actions just pass an editor key on through showAdmin.
void TSyllabusEntriesPage::on_actionEditLevel_triggered()
{
    if (syllabus == nullptr || topicLevels == nullptr || currentLevel() == nullptr
        || !leaveFirst())
        return;
    const TLevel *level = currentLevel();
    if (level == nullptr)
        return;
    TAppSession *appSession = session();
    const QString caption = tr("Edit Level");
    const QSharedPointer<TRegisteredTopic> topic =
        appSession->topicManager()->registeredTopic(ui->topicList->currentValue(0));
    if (!topic) {
        showWarning(caption, tr("Topic has not been registered - cannot edit it."));
        return;
    }
    // A custom topic takes its questions from the library, so with an empty library there would be
    // nothing to edit.
    if (topic->customTopic && TContentQuestionList::library()->isEmpty()) {
        showWarning(caption, tr("There are no custom questions to put in this custom topic.  "
                                "Create some custom questions and try again."));
        return;
    }
    // A syllabus that cannot be modified still opens; the same flag goes to the form below, so the
    // warning and the form's behaviour rest on one answer.
    const bool editable = modifiable();
    if (!editable)
        showWarning(tr("This syllabus cannot be modified.  You are about to enter the level "
                       "editing screen, and will be able to view the contents of this level, "
                       "but any changes that you make will NOT be saved."));

    if (levelEditForm)
        levelEditForm->deleteLater();
    levelEditForm = nullptr;
    // Deleting a null pointer does nothing and a QPointer clears itself when its object goes, so
    // the first edit needs no check here.
    delete editDrill.data();

    editDrill = appSession->topicManager()->createDrill(topic->topicNum, this);
    if (!editDrill) {
        showWarning(caption, tr("Drill has not been implemented."));
        return;
    }
    editDrill->database = appSession->database();
    // The drill gets its own copy of the user record, not the session's object. Without a current
    // user it is left with none set.
    if (appSession->currentUser())
        editDrill->setUser(QSharedPointer<TUser>::create(*appSession->currentUser()));
    editDrill->setClass(appSession->currentClass());
    editDrill->setSyllabus(*syllabus);
    editDrill->setLevels(*topicLevels);
    TTaskResult result;
    if (!editDrill->readTopicLevel(result, appSession->database())) {
        showError(caption, tr("Unable to read topic levels."), result, false);
        return;
    }
    // The current level is chosen by its number once the topic's levels have been read, and the
    // form is built only after that, on a drill that is ready.
    editDrill->setCurrentLevel(level->levelDefNum);
    levelEditForm = new TLevelEditForm(appSession, editDrill, editable,
                                       appSession->dialogParent.data());
    emit showAdminForm(levelEditForm, true);
    connect(levelEditForm, &TKorvelShowForm::finished, this,
            &TSyllabusEntriesPage::levelsEditFinished);
}

// deleteLater postpones the destruction until control is back in the event loop, because this slot
// can run while the form is still emitting finished. The pointers are cleared at once, so the next
// edit starts without the old pair.
void TSyllabusEntriesPage::levelsEditFinished()
{
    // The form saved the level settings itself; it goes once it has been
    // read, then its drill.
    if (levelEditForm)
        levelEditForm->deleteLater();
    levelEditForm = nullptr;
    if (editDrill)
        editDrill->deleteLater();
    editDrill = nullptr;
}

// Opens the picker on the questions of the shown level. levelQuestions, questionsLevel and
// questionsTopic together describe one level and have to change together: selectQuestionsFinished
// compares with the first and writes to the level named by the other two.
void TSyllabusEntriesPage::on_actionEditLibraryQuestions_triggered()
{
    if (syllabus == nullptr || topicLevels == nullptr || currentLevel() == nullptr
        || !leaveFirst())
        return;
    const TLevel *level = currentLevel();
    // Number 0 has to be turned away: questionsLevel also starts at 0, so such a level would match
    // below and skip the read.
    if (level == nullptr || level->levelDefNum == 0)
        return;
    TAppSession *appSession = session();
    // Showing the same level again uses the remembered list. With questionsLevel at 12 and level
    // 15 shown, the questions of 15 are read and replace those of 12.
    if (level->levelDefNum != questionsLevel) {
        TTaskResult result;
        if (!TTopicLevel::readLibraryQuestions(result, appSession->database(), level->levelDefNum,
                                               levelQuestions)) {
            showError(tr("Unable to read questions."), result, false);
            return;
        }
        questionsLevel = level->levelDefNum;
        questionsTopic = level->topicNum;
    }
    const bool created = questionPicker.isNull();
    if (created)
        questionPicker =
            new TSelectContentQuestionsForm(appSession, appSession->dialogParent.data());
    questionPicker->setSelection(levelQuestions, !modifiable(),
                                 TProgramSettings::instance()->appNum());
    // The second argument is true for a form just built and false for one shown again. The signal
    // is connected only on creation as well, since a second connection would run
    // selectQuestionsFinished twice for each finish.
    emit showAdminForm(questionPicker, created);
    if (created)
        connect(questionPicker, &TKorvelShowForm::finished, this,
                &TSyllabusEntriesPage::selectQuestionsFinished);
}

void TSyllabusEntriesPage::selectQuestionsFinished()
{
    if (syllabus == nullptr || !modifiable() || questionPicker.isNull() || questionsLevel <= 0)
        return;
    QList<int> chosen;
    questionPicker->selection(chosen);
    // The comparison heeds order: {3, 5} and {5, 3} differ and lead to a write, while an identical
    // list ends here without touching the database.
    if (chosen == levelQuestions)
        return;
    // The picker stays open while the teacher moves on: its selection
    // belongs to the level it was opened for, which is asked about by name
    // when another one is shown, and kept while the syllabus still has it.
    const TLevel *level = currentLevel();
    if (level == nullptr || level->levelDefNum != questionsLevel) {
        // The level is looked up by the remembered topic and number, as the page may now show
        // another topic. If it is gone, or the teacher declines, the selection is not written.
        const TLevel *chosenFor = syllabus->findLevel(questionsTopic, questionsLevel);
        if (chosenFor == nullptr
            || !question(tr("The library questions were chosen for the level '%1', which is no "
                            "longer shown.\n\nDo you wish to save them for that level?")
                             .arg(chosenFor->levelName),
                         QMessageBox::Yes))
            return;
    }
    TAppSession *appSession = session();
    TTaskResult result;
    TDbTransaction transaction(appSession->database());
    TSqlQuery query(appSession->database());
    // The write needs the count of the questions held so far next to the new list, so
    // levelQuestions must still hold the old ones at this point.
    if (!TTopicLevel::writeLibraryQuestions(result, query, questionsLevel,
                                            levelQuestions.count(), chosen)) {
        showError(tr("Unable to write questions."), result, false);
        return;
    }
    if (!transaction.commit(result)) {
        showError(tr("Unable to commit questions."), result, false);
        return;
    }
    // The remembered list follows only after the commit. After a failure it still holds the old
    // questions, so finishing the picker again finds the difference and tries once more.
    levelQuestions = chosen;
}

// The window is built and connected once; later calls only show it again. If it has been destroyed
// meanwhile, the QPointer is null and a new one is made.
void TSyllabusEntriesPage::on_btnEditTopics_clicked()
{
    if (syllabus == nullptr || !leaveFirst())
        return;
    if (topicsForm) {
        emit showAdminForm(topicsForm, false);
        return;
    }
    topicsForm = new TfrmAdminTopic(TfrmAdminTopic::adminKeyTopic, session(),
                                    session()->dialogParent.data());
    emit showAdminForm(topicsForm, true);
    connect(topicsForm, &TKorvelShowForm::finished, this, &TSyllabusEntriesPage::topicEditFinish);
}

// This and the three actions after it run no leave check of their own: they only ask for an editor
// by its key, and the shown level's edits are left as they are.
void TSyllabusEntriesPage::on_actionEditChords_triggered()
{
    emit showAdmin(TfrmEditorChords::EDITOR_CHORDS, 0, 0);
}

void TSyllabusEntriesPage::on_actionEditConcepts_triggered()
{
    emit showAdmin(TfrmEditorConcepts::EDITOR_CONCEPTS, 0, 0);
}

void TSyllabusEntriesPage::on_actionEditScales_triggered()
{
    emit showAdmin(TfrmEditorScales::EDITOR_SCALES, 0, 0);
}

void TSyllabusEntriesPage::on_actionEditTerms_triggered()
{
    emit showAdmin(TfrmEditorTerms::EDITOR_TERMS, 0, 0);
}
