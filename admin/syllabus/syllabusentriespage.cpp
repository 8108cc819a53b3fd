// The syllabus levels page: construction, the topic and level lists, the
// details of the shown level and their store and save.

#include "admin/syllabus/syllabusentriespage.h"
#include "core/base/numbertext.h"
#include "ui_syllabusentriespage.h"

#include "admin/syllabus/adminsyllabuspage.h"
#include "core/base/applicationidentity.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/content/contentquestionlist.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "theory/duration.h"

#include <QMenu>
#include <QTimer>

namespace {

// Refused changes of level or topic and the announcement after a save
// wait until the current slot has returned.
constexpr int deferDelayMs = 10;

// Decides two things on this page: whether topic names are listed without the table prefix, and
// whether duration markup in descriptions is expanded for display.
bool isOneTopicFamilyApplication(int appNum)
{
    return appNum == TApplicationIdentity::velmoraApplication
        || appNum == TApplicationIdentity::dravenixApplication;
}

// Whether a level other than the one at index, not marked deleted, has
// the name, ignoring case.
bool hasOtherLevelNamed(const TLevelList &levels, int index, const QString &name)
{
    // With levels "Easy" and "Hard", renaming the second to "easy" is a clash. If the first is
    // marked deleted, its name is free again.
    for (int i = 0; i < levels.count(); ++i) {
        const TLevel *level = levels.at(i);
        if (i != index && !level->deleted && level->levelName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

// No syllabus is known yet: the lists stay empty until setSyllabus is called. The owner must be
// the session, since its database is needed here for the field limits.
TSyllabusEntriesPage::TSyllabusEntriesPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(new Ui::SyllabusEntriesPage)
{
    ui->setupUi(this);
    ui->topicList->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->levelList->setAttribute(Qt::WA_MacShowFocusRect, false);
    buildMenus();
    addButtonImages(this);
    const int nameLength = TLevel::nameMaxLength(session()->database());
    if (nameLength > 0)
        ui->edtLevelName->setMaxLength(nameLength);
    ui->levelMemo->setMaxLength(TLevel::maxDescLength(session()->database()));
    // A reload of the topics can change names and numbers, so the topic list and the level list
    // below it are built again.
    connect(session(), &TAppSession::topicsReloaded, this, &TSyllabusEntriesPage::topicEditFinish);
}

// Needs the complete Ui class, which is included only in this source file.
TSyllabusEntriesPage::~TSyllabusEntriesPage() = default;

TAppSession *TSyllabusEntriesPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

void TSyllabusEntriesPage::buildMenus()
{
    // InstantPopup opens each menu as soon as its button is pressed, so the buttons have no action
    // of their own. The page is the menus' parent and deletes them.
    levelMenu = new QMenu(this);
    levelMenu->addAction(ui->actionEditLevel);
    levelMenu->addAction(ui->actionEditLibraryQuestions);
    ui->btnEditLevel->setMenu(levelMenu);
    ui->btnEditLevel->setPopupMode(QToolButton::InstantPopup);

    syllabusMenu = new QMenu(this);
    syllabusMenu->addAction(ui->actionCopyToSyllabus);
    ui->btnMiscLevels->setMenu(syllabusMenu);
    ui->btnMiscLevels->setPopupMode(QToolButton::InstantPopup);

    // Read once, when the menus are built; the concept and term editors appear for this one
    // application only.
    const bool dictionaryEditors =
        TProgramSettings::instance()->appNum() == TApplicationIdentity::dravenixApplication;
    topicsMenu = new QMenu(this);
    topicsMenu->addAction(ui->actionEditChords);
    if (dictionaryEditors)
        topicsMenu->addAction(ui->actionEditConcepts);
    topicsMenu->addAction(ui->actionEditScales);
    if (dictionaryEditors)
        topicsMenu->addAction(ui->actionEditTerms);
    topicsMenu->addSeparator();
    topicsMenu->addAction(ui->actionFilterTopics);
    ui->btnMiscTopics->setMenu(topicsMenu);
    ui->btnMiscTopics->setPopupMode(QToolButton::InstantPopup);
}

void TSyllabusEntriesPage::setSyllabus(int syllabusNum)
{
    // An unknown number gives null, which topicEditFinish turns into two empty lists.
    syllabus = session()->syllabi()->findSyllabus(syllabusNum);
    if (syllabus)
        setCopyright(syllabus->copyrightMessage);
    topicEditFinish();
}

// A topic that no class of the program runs keeps its levels as they are:
// nothing could edit their settings.
bool TSyllabusEntriesPage::modifiable() const
{
    return syllabus && syllabus->editable && !syllabus->isLocked() && topicRegistered();
}

bool TSyllabusEntriesPage::topicRegistered() const
{
    // No topic counts as registered, so an empty page does not show the message about an
    // unregistered topic.
    return currentTopic <= 0 || session()->topicManager()->registeredTopic(currentTopic);
}

bool TSyllabusEntriesPage::leaveFirst()
{
    // Before a move, the enclosing syllabus page is asked when there is one, so a refusal there
    // also stops the move; without it only this page's level is stored and saved.
    return syllabusPage ? syllabusPage->saveBeforeLeaving() : saveBeforeLeaving();
}

TLevel *TSyllabusEntriesPage::currentLevel() const
{
    // Null when no levels are loaded. Row -1, which refreshLevelList sets, also comes through
    // here, so callers have to test the result.
    return topicLevels ? topicLevels->value(currentLevelRow) : nullptr;
}

void TSyllabusEntriesPage::retranslate()
{
    // This puts back the form's fixed texts, so the percentage label and the library action, whose
    // wording depends on the shown level, have to be set again afterwards.
    ui->retranslateUi(this);
    on_useContentPercentage_valueChanged(ui->useContentPercentage->value());
    const bool editable = modifiable() && currentLevel() != nullptr;
    ui->actionEditLibraryQuestions->setText(editable ? tr("Select library questions...")
                                                     : tr("View selected questions..."));
}

bool TSyllabusEntriesPage::saveBeforeLeaving()
{
    // The order matters: a level that fails its checks stops here, and nothing is written.
    return storeLevelDetails() && saveLevelDetails();
}

void TSyllabusEntriesPage::topicEditFinish()
{
    if (syllabus == nullptr) {
        // Clearing the list changes its current item; the flag keeps that from being taken as the
        // teacher leaving a topic.
        loading = true;
        ui->topicList->clear();
        loading = false;
        currentTopic = 0;
        refreshLevelList(0);
        return;
    }
    const TTopicList &topics = session()->topicManager()->topics();
    const int appNum = TProgramSettings::instance()->appNum();
    const bool tablePrefix = !isOneTopicFamilyApplication(appNum);
    QList<int> wanted;
    // Nothing is excluded, so the filter asks for all topic numbers of the syllabus. If there are
    // none, wanted stays empty and the full list is shown, as it is without the filter.
    if (ui->actionFilterTopics->isChecked())
        wanted = syllabus->topicNumbersExcept({});
    const QList<TIntText> items = wanted.isEmpty()
        ? topicIntTextList(topics, tablePrefix)
        : topicIntTextListFor(topics, wanted, tablePrefix);
    loading = true;
    ui->topicList->setItems(items, currentTopic, 0, false);
    loading = false;
    // Read back from the list, because the topic shown before may have been filtered out or
    // removed.
    currentTopic = ui->topicList->currentValue(0);
    refreshLevelList(0);
}

void TSyllabusEntriesPage::reloadLevelList()
{
    refreshLevelList(0);
}

void TSyllabusEntriesPage::refreshLevelList(int levelDefNum)
{
    // Forgets the shown level before the lists change. With row -1, storeLevelDetails finds no
    // level, and the selection slot does not ask for a save, so old field values cannot land in a
    // level of the new topic.
    currentLevelRow = -1;
    loading = true;
    topicLevels = nullptr;
    if (syllabus && currentTopic > 0)
        topicLevels = syllabus->topicLevels(currentTopic, session()->topicManager());
    const QList<TIntText> items = topicLevels ? topicLevels->toIntTextList() : QList<TIntText>();
    const int row = ui->levelList->setItems(items, levelDefNum, 0, false);
    loading = false;
    // Selecting the row that is already current raises no signal, and an empty list has no row to
    // select, so the details are shown directly in both cases. Otherwise selectRow leads to
    // showLevelDetails through on_levelList_currentItemChanged.
    if (row == ui->levelList->currentRow() || row >= ui->levelList->count())
        showLevelDetails();
    else
        ui->levelList->selectRow(row);
}

void TSyllabusEntriesPage::showLevelDetails()
{
    // From here on the fields belong to this row; storeLevelDetails writes them back to the level
    // it names.
    currentLevelRow = ui->levelList->currentRow();
    loading = true;
    const TLevel *found = currentLevel();
    if (found == nullptr)
        currentLevelRow = -1;
    // Without a level the fields are filled from an empty one, which clears what the previous
    // level left behind.
    const TLevel &level = found ? *found : blankLevel;

    ui->edtLevelName->setText(level.levelName);
    ui->cbLevelTestOnly->setChecked(level.testOnly);
    ui->useContentPercentage->setValue(level.useContentPercentage);
    QString description = level.levelDesc;
    // The expanded text is for display only and follows the syllabus's American or British note
    // names. The level itself keeps the markup.
    if (syllabus && isOneTopicFamilyApplication(TProgramSettings::instance()->appNum()))
        description = expandDurationMarkup(description, syllabus->drillOptions.rhythmUS()
                                                             ? TDuration::American
                                                             : TDuration::British);
    ui->levelMemo->setPlainText(description);
    // Only a description the teacher changes is stored, so that markup in
    // an unchanged one is kept.
    ui->levelMemo->document()->setModified(false);

    const bool canModify = modifiable();
    // Levels of a locked or otherwise fixed syllabus can still be looked at: the fields are
    // disabled but filled.
    const bool editable = canModify && found != nullptr;
    ui->edtLevelName->setEnabled(editable);
    ui->levelMemo->setEnabled(editable);
    ui->cbLevelTestOnly->setEnabled(editable);
    const bool libraryHasQuestions = !TContentQuestionList::library()->isEmpty();
    ui->useContentFrame->setEnabled(editable && libraryHasQuestions);
    if (!libraryHasQuestions)
        ui->useContentPercentage->setValue(0);

    const int count = ui->levelList->count();
    const int row = currentLevelRow;
    ui->btnInsertLevel->setEnabled(canModify);
    ui->btnDeleteLevel->setEnabled(editable && count > 0);
    ui->btnCopyLevel->setEnabled(editable && count > 0);
    // Needs only a level, not the right to change it, so the menu still opens for viewing in a
    // locked syllabus.
    ui->btnEditLevel->setEnabled(count > 0);
    ui->btnMoveUpLevel->setEnabled(editable && count > 0 && row > 0);
    // With four levels, rows 0 to 2 can move down and row 3 cannot.
    ui->btnMoveDownLevel->setEnabled(editable && count > 0 && row < count - 1);
    ui->actionEditLibraryQuestions->setText(editable ? tr("Select library questions...")
                                                     : tr("View selected questions..."));
    // Copying reads this syllabus and writes to another, so it depends on a target being available
    // and not on this one being editable.
    ui->actionCopyToSyllabus->setEnabled(
        count > 0 && syllabus
        && !session()->syllabi()->copyTargets(syllabus->syllabusNum).isEmpty());

    // A custom topic has no level settings to edit here and no choice of library share, so those
    // controls are hidden. With no levels loaded they stay as they were.
    if (topicLevels) {
        const QSharedPointer<TRegisteredTopic> topic =
            session()->topicManager()->registeredTopic(topicLevels->topicNum);
        const bool custom = topic && topic->customTopic;
        ui->actionEditLevel->setVisible(!custom);
        ui->useContentFrame->setVisible(!custom);
        ui->labelContent->setVisible(!custom);
    }
    // Called directly because setValue raises no signal when the number is unchanged: going from a
    // level with 40 to another with 40 would otherwise leave the label and actions of the first
    // one, even if the new topic is not registered.
    on_useContentPercentage_valueChanged(level.useContentPercentage);
    loading = false;
}

void TSyllabusEntriesPage::on_useContentPercentage_valueChanged(int value)
{
    if (!topicRegistered())
        ui->useContentValueLabel->setText(tr("Topic has not been registered - cannot edit it."));
    else if (value == 0)
        ui->useContentValueLabel->setText(tr("Generated questions only"));
    else if (value == allLibraryQuestions)
        ui->useContentValueLabel->setText(tr("Library questions only"));
    else
        ui->useContentValueLabel->setText(
            tr("%1 generated, %2 library")
                .arg(formatPercent(allLibraryQuestions - value), formatPercent(value)));
    // At 0 only the level settings can be opened, at allLibraryQuestions only the library
    // questions, and in between both.
    ui->actionEditLevel->setEnabled(value < allLibraryQuestions);
    ui->actionEditLibraryQuestions->setEnabled(value > 0);
}

void TSyllabusEntriesPage::on_edtLevelName_textEdited(const QString &text)
{
    if (loading || currentLevelRow < 0)
        return;
    // The list follows the typing, while the level keeps its old name until storeLevelDetails
    // accepts the new one.
    if (QListWidgetItem *item = ui->levelList->item(currentLevelRow))
        ui->levelList->setItemText(item, text);
}

void TSyllabusEntriesPage::on_topicList_currentItemChanged(QListWidgetItem *current,
                                                           QListWidgetItem *previous)
{
    if (loading || revertingFilter)
        return;
    // A save is asked for only when the item being left is the topic whose level is shown. After a
    // refusal the list stands elsewhere until reselectRefused runs, and currentTopic still names
    // the topic to go back to.
    if (TListWidget::itemValue(previous, 0) == currentTopic && !leaveFirst()) {
        QTimer::singleShot(deferDelayMs, this, &TSyllabusEntriesPage::reselectRefused);
        return;
    }
    currentTopic = TListWidget::itemValue(current, 0);
    refreshLevelList(0);
}

void TSyllabusEntriesPage::on_levelList_currentItemChanged(QListWidgetItem *current,
                                                           QListWidgetItem *previous)
{
    Q_UNUSED(current)
    if (loading)
        return;
    // Here, too, only leaving the shown level asks for a save. After refreshLevelList the stored
    // row is -1, so the first selection in a new list goes straight to the details.
    if (previous && currentLevelRow >= 0 && ui->levelList->row(previous) == currentLevelRow
        && !leaveFirst()) {
        QTimer::singleShot(deferDelayMs, this, &TSyllabusEntriesPage::reselectRefused);
        return;
    }
    showLevelDetails();
}

// The controls still hold the refused values, so that the teacher can put
// them right; only the selection moves back.
void TSyllabusEntriesPage::reselectRefused()
{
    // Without the flag, moving the selection back would count as leaving once more and repeat the
    // refused check.
    loading = true;
    const int topicRow = ui->topicList->rowOfValue(currentTopic);
    if (topicRow >= 0)
        ui->topicList->setCurrentRow(topicRow);
    if (currentLevelRow >= 0 && currentLevelRow < ui->levelList->count())
        ui->levelList->setCurrentRow(currentLevelRow);
    loading = false;
    ui->edtLevelName->setFocus();
}

void TSyllabusEntriesPage::on_actionFilterTopics_toggled(bool checked)
{
    if (revertingFilter)
        return;
    // The list is rebuilt only after the shown level is stored, because topicEditFinish loads the
    // levels again and refills the fields.
    if (leaveFirst()) {
        topicEditFinish();
        return;
    }
    // setChecked raises the toggled signal again; the flag makes that nested call return at once
    // instead of asking for another save.
    revertingFilter = true;
    ui->actionFilterTopics->setChecked(!checked);
    revertingFilter = false;
}

// The edited values reach the level only when they pass its checks, so
// that nothing refused is written by a later save.
bool TSyllabusEntriesPage::storeLevelDetails()
{
    TLevel *level = currentLevel();
    // With nothing to store the answer is true, so an empty or fixed page does not hold the
    // teacher back.
    if (syllabus == nullptr || topicLevels == nullptr || level == nullptr || loading
        || !modifiable())
        return true;

    // Spaces at the ends do not count: "  Easy " is checked and stored as "Easy".
    const QString name = ui->edtLevelName->text().trimmed();
    const bool descriptionEdited = ui->levelMemo->document()->isModified();
    // An untouched description is taken from the level and not from the field, where markup may be
    // shown expanded.
    const QString description =
        descriptionEdited ? ui->levelMemo->toPlainText() : level->levelDesc;
    const bool testOnly = ui->cbLevelTestOnly->isChecked();
    const int percentage = ui->useContentPercentage->value();

    // A spare level carries the new name and description through the check, so the real one needs
    // no undoing after a refusal. The name clash is tested only when this check has passed.
    TLevel candidate;
    candidate.levelName = name;
    candidate.levelDesc = description;
    QString message = candidate.check(session()->database());
    if (message.isEmpty()) {
        if (hasOtherLevelNamed(*topicLevels, currentLevelRow, name))
            message = QStringLiteral(
                "You cannot have two levels with the same Name in the same topic of a syllabus");
    }
    if (!message.isEmpty()) {
        showWarning(message);
        ui->edtLevelName->setFocus();
        return false;
    }

    // Each value is compared before it is assigned, so a visit without changes does not mark the
    // level as modified and causes no write.
    if (level->levelName != name) {
        level->levelName = name;
        level->modified = true;
    }
    if (level->testOnly != testOnly) {
        level->testOnly = testOnly;
        level->modified = true;
    }
    if (level->levelDesc != description) {
        level->levelDesc = description;
        level->modified = true;
    }
    if (level->useContentPercentage != percentage) {
        level->useContentPercentage = percentage;
        level->modified = true;
    }
    return true;
}

bool TSyllabusEntriesPage::saveLevelDetails()
{
    // Covers the levels of the whole syllabus, not just the shown one, so changes made to other
    // levels are written in the same transaction.
    if (syllabus == nullptr || !syllabus->levelsDirty())
        return true;
    TAppSession *appSession = session();
    TDbTransaction transaction(appSession->database());
    TSqlQuery query(appSession->database());
    TTaskResult result;
    if (!syllabus->saveLevels(result, query)) {
        showError(tr("We couldn't save level details."), result, false);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit level details."), result, false);
        return false;
    }
    // Announced only after a successful commit. The timer belongs to the session and not to this
    // page, so the signal is still sent if the page is closed in the meantime.
    QTimer::singleShot(deferDelayMs, appSession, &TAppSession::syllabiReloaded);
    return true;
}
