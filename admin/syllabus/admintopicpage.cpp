// The topics page: the topics of one group, their names and default marks,
// and the operations that add, delete, reorder and regroup them.

#include "admin/syllabus/admintopicpage.h"
#include "ui_admintopicpage.h"

#include "admin/adminpagefactory.h"
#include "admin/syllabus/topiceditorlist.h"
#include "core/base/numberhelpers.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topicmanager.h"
#include "student/longrunningtask.h"

#include <QTimer>

namespace {

// TfrmAdminTopic builds this page with its own adminKeyTopic, a separate constant of the same
// value, so a change to one needs the same change in the other.
constexpr int topicPageKey = 38;
// Used when a move to another topic is refused: the selection is put back only after the list's
// own signal handling has returned.
constexpr int topicReselectDelayMs = 10;

class TAdminTopicPageADMIN_TOPIC : public TAdminPageFactory
{
public:
    // QT_TRANSLATE_NOOP only marks the title for translation and passes the source text on, since
    // this constructor runs during static initialisation, before a translator can be installed.
    TAdminTopicPageADMIN_TOPIC()
        : TAdminPageFactory(topicPageKey, QStringLiteral("topic"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Topics"))
    {
    }

    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminTopicPage(adminKey, owner, parent);
    }
};

// Nothing here refers to this object by name; constructing it is what hands the key, name and
// title to the base class.
const TAdminTopicPageADMIN_TOPIC topicPageFactory;

// The plain name of a formatted one: "^" marks where a label may wrap.
QString plainName(const QString &formatted)
{
    // Works on a copy, so the formatted name keeps its marks: "Major^scales" gives "Major scales".
    QString plain = formatted;
    plain.replace(QLatin1Char('^'), QLatin1Char(' '));
    return plain;
}

} // namespace

// The page starts with groupNum 0 and updating true, so slots fired while the form is set up do
// nothing. With no group yet, saveTopics has nothing to write and returns true, and refreshList
// then shows an empty page.
TAdminTopicPage::TAdminTopicPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent),
      appNum(TProgramSettings::instance()->appNum()),
      ui(new Ui::adminTopicPage)
{
    ui->setupUi(this);
    ui->btnHelp->setVisible(TProgramSettings::instance()->showHelp());
    addButtonImages(this);
    retranslate();
    // A length of zero or less leaves the field's own limit in place.
    const int nameLength = TTopic::nameMaxLength(session()->database());
    if (nameLength > 0)
        ui->edtName->setMaxLength(nameLength);
    updating = false;
    if (saveTopics())
        refreshList();
}

// Defined here, where the Ui class is complete, because the header only forward declares it and
// unique_ptr needs the full type to delete it.
TAdminTopicPage::~TAdminTopicPage() = default;

TAppSession *TAdminTopicPage::session() const
{
    // Callers use the result without a null test, so the owner must be a TAppSession.
    return qobject_cast<TAppSession *>(owner());
}

QString TAdminTopicPage::helpPath() const
{
    return QStringLiteral("/admin/topics_groups.html");
}

void TAdminTopicPage::retranslate()
{
    ui->retranslateUi(this);
}

TTopicGroup *TAdminTopicPage::currentGroup() const
{
    // Group number 0 means that no group has been chosen. The lookup is repeated on each call, so
    // do not keep the pointer across a reload.
    if (groupNum == 0)
        return nullptr;
    return session()->topicManager()->groups().findGroup(appNum, groupNum);
}

TTopicList *TAdminTopicPage::groupTopics() const
{
    TTopicGroup *group = currentGroup();
    return group ? &group->topics : nullptr;
}

TIntTextList TAdminTopicPage::topicItems() const
{
    const TTopicList *topics = groupTopics();
    return topics ? TIntTextList(topicNameList(*topics)) : TIntTextList();
}

void TAdminTopicPage::groupSelected(int newAppNum, int newGroupNum)
{
    appNum = newAppNum;
    groupNum = newGroupNum;
    // Filling the combo box can change its index, which would otherwise reach
    // on_comboGroup_currentIndexChanged and move the shown topic to another group.
    updating = true;
    ui->comboGroup->setItems(session()->topicManager()->groups().formattedNameList(), groupNum,
                             0);
    updating = false;
    refreshList();
}

// Rebuilds the list from the group's records and asks for currentTopicNum to be selected, so
// callers set that number first: on_btnNew_clicked to the new topic, on_btnDelete_clicked to a
// neighbour.
void TAdminTopicPage::refreshList()
{
    updating = true;
    const int row = ui->list->setItems(topicItems(), currentTopicNum, 0, false);
    const TTopicGroup *group = currentGroup();
    groupRenamed(appNum, groupNum, group ? group->groupName : QString());
    updating = false;
    // The details are either shown at once or reached through the selection signal of selectRow.
    // That is why updating is cleared before this point: the slot would ignore the signal
    // otherwise.
    if (TopicEditorList::showsDirectly(*ui->list, row))
        showDetails();
    else
        ui->list->selectRow(row);
}

void TAdminTopicPage::updateSelection()
{
    selection = TopicEditorList::selection(*ui->list);
}

void TAdminTopicPage::showDetails()
{
    // Must come first: the enabling rules below count the selected topics, and saveBeforeLeaving
    // later relies on this stored selection to describe the topic being left.
    updateSelection();
    const int row = ui->list->currentRow();
    currentTopicNum = ui->list->currentValue(0);
    updating = true;
    const TTopicList *topics = groupTopics();
    const QSharedPointer<TTopic> found =
        topics ? findTopic(*topics, currentTopicNum) : QSharedPointer<TTopic>();
    // Stands in when no topic is found, so the fields are emptied instead of keeping the values of
    // the topic shown before.
    const TTopic blank;
    const TTopic &topic = found ? *found : blank;
    ui->edtName->setText(topic.topicNameFormatted);
    ui->default_marks->setValue(topic.defaultMarks);

    const int count = ui->list->count();
    const int selected = selection.size();
    const bool ownTopic = !isBuiltInNumber(topic.topicNum);
    // A name or group can be changed for one topic at a time, and not for a built-in one. The
    // marks field is not switched here, so built-in topics can still be given default marks.
    const bool nameable = row >= 0 && selected < 2 && ownTopic;
    ui->edtName->setEnabled(nameable);
    ui->comboGroup->setEnabled(nameable);
    // With a limit of 12, a group of 11 topics still takes a new one and a group of 12 does not.
    ui->btnNew->setEnabled(topics && topics->size() < maxTopicsForNew);
    ui->btnDelete->setEnabled(row >= 0 && ownTopic);
    ui->btnUp->setEnabled(selected < 2 && row > 0);
    // In a list of five, rows 0 to 3 can move down and row 4 cannot.
    ui->btnDown->setEnabled(selected < 2 && row >= 0 && row < count - 1);
    updating = false;
}

void TAdminTopicPage::on_list_itemSelectionChanged()
{
    if (updating)
        return;
    // At this point the list has moved on, but selection, currentTopicNum and the fields still
    // belong to the topic being left, so saveBeforeLeaving stores the right record. Only
    // showDetails brings them up to date.
    if (ui->list->currentRow() < 0 || saveBeforeLeaving()) {
        showDetails();
        return;
    }
    // Stays set until reselectShown runs, so selection changes in between neither save nor replace
    // the refused values.
    updating = true;
    QTimer::singleShot(topicReselectDelayMs, this, &TAdminTopicPage::reselectShown);
}

void TAdminTopicPage::reselectShown()
{
    const bool showNow = TopicEditorList::reselect(*ui->list, currentTopicNum);
    updating = false;
    // When the details need no reload, only the stored selection is refreshed and the fields keep
    // what was typed, ready to be corrected.
    if (showNow)
        showDetails();
    else
        updateSelection();
    ui->list->clearHover();
}

void TAdminTopicPage::on_edtName_textEdited(const QString &text)
{
    if (updating || currentTopicNum == 0)
        return;
    // Typing changes only the list's text; the record waits for saveBeforeLeaving. The signal
    // comes from user edits, not from the setText call in showDetails.
    ui->list->setValueText(currentTopicNum, text);
}

void TAdminTopicPage::groupRenamed(int, int renamedGroupNum, const QString &name)
{
    // Only the combo entry with this number changes, whichever group is shown; the application
    // number is ignored.
    ui->comboGroup->replaceValueName(renamedGroupNum,
                                     name.isEmpty() ? tr("Unnamed group") : name);
}

bool TAdminTopicPage::saveBeforeLeaving()
{
    const TTopicList *topics = groupTopics();
    // With several topics selected, or none, the fields describe no single record, so nothing is
    // stored and leaving is allowed.
    if (currentTopicNum == 0 || selection.size() != 1 || updating || !topics)
        return true;
    const QSharedPointer<TTopic> topic = findTopic(*topics, currentTopicNum);
    if (!topic)
        return true;
    const QString text = ui->edtName->text();
    // The checks below read the record itself, so the new values have to go in first; these copies
    // allow them to be taken out again, including a modified flag that was already set.
    const QString keptFormatted = topic->topicNameFormatted;
    const QString keptName = topic->topicName;
    const int keptMarks = topic->defaultMarks;
    const bool keptModified = topic->modified;
    if (text != topic->topicNameFormatted) {
        topic->topicNameFormatted = text;
        topic->topicName = plainName(text);
        topic->modified = true;
    }
    if (ui->default_marks->value() != topic->defaultMarks) {
        topic->defaultMarks = ui->default_marks->value();
        topic->modified = true;
    }
    QString problem = topic->check();
    // The plain name is compared, so "Major^scales" is tested as "Major scales": moving the wrap
    // mark does not make a name different.
    if (problem.isEmpty() && indexOfTopicName(*topics, topic->topicNum, topic->topicName) >= 0)
        problem = QStringLiteral("You cannot have two or more topics with the same Name");
    if (!problem.isEmpty()) {
        // The refused name and marks stay in the fields only: the record is
        // shared, and the next save of its group (the groups page's too)
        // writes it.
        topic->topicNameFormatted = keptFormatted;
        topic->topicName = keptName;
        topic->defaultMarks = keptMarks;
        topic->modified = keptModified;
        showWarning(problem);
        ui->edtName->setFocus();
        return false;
    }
    return saveTopics();
}

bool TAdminTopicPage::canDiscardChanges() const
{
    return currentGroup() != nullptr;
}

void TAdminTopicPage::discardChanges()
{
    if (!session()->readTopicGroupAgain(appNum, groupNum))
        showError(tr("We couldn't read topic details."), session()->result(), false);
    refreshList();
}

bool TAdminTopicPage::saveTopics()
{
    TTaskResult result;
    TTopicGroup *group = currentGroup();
    // A clean group counts as saved, without opening a transaction.
    if (!group || !group->isDirty())
        return true;
    TAppSession *appSession = session();
    TDbTransaction transaction(appSession->database());
    TSqlQuery query(appSession->database());
    if (!group->save(result, query)) {
        showError(tr("We couldn't save topic details."), result, false);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit topic details."), result, false);
        return false;
    }
    // Topics are sorted again only once the new names and marks are committed.
    appSession->sortTopics();
    return true;
}

void TAdminTopicPage::on_btnNew_clicked()
{
    // The shown topic is stored first, because refreshList replaces the contents of the fields.
    if (!saveBeforeLeaving())
        return;
    int topicNum = 0;
    if (!session()->addTopic(appNum, groupNum, topicNum)) {
        showError(tr("Unable to create new topic."), session()->result(), false);
        return;
    }
    currentTopicNum = topicNum;
    refreshList();
    ui->edtName->selectAll();
    ui->edtName->setFocus();
}

void TAdminTopicPage::on_btnDelete_clicked()
{
    const TTopicList *topics = groupTopics();
    if (selection.isEmpty() || !topics)
        return;
    const int topicNum = selection.first();
    // Looked up while the topic is still in the list; after the deletion there would be no
    // position to find a neighbour from.
    const int neighbour = ui->list->neighbourValue(topicNum, 0);
    const QSharedPointer<TTopic> topic = findTopic(*topics, topicNum);
    if (!topic) {
        selection.removeAll(topicNum);
        return;
    }
    const QString name = ui->list->valueText(topicNum);
    if (!topic->customTopic) {
        showWarning(tr("You cannot delete predefined topic '%1'.").arg(name));
        return;
    }
    // A syllabus that still uses the topic blocks the deletion, and its name goes into the
    // warning.
    const QString syllabusName = session()->syllabi()->syllabusUsingTopic(topicNum);
    if (!syllabusName.isEmpty()) {
        showWarning(tr("You cannot delete topic '%1' as it is used by syllabus '%2'.")
                        .arg(name, syllabusName));
        return;
    }
    if (!question(tr("Are you sure you wish to delete the '%1' topic?").arg(name),
                  QMessageBox::No))
        return;
    bool deleted = false;
    {
        // The inner block ends the progress task before an error message is shown or the list is
        // rebuilt.
        const TLongRunningTask task(true, this, tr("Deleting topics"), true, 0, 0);
        deleted = session()->removeTopics(appNum, groupNum, selection);
    }
    if (!deleted) {
        showError(tr("Deleting topics"), session()->result(), false);
        return;
    }
    currentTopicNum = neighbour;
    refreshList();
}

void TAdminTopicPage::moveTopic(int direction)
{
    // The save comes before the lookup, so the topic is searched for in the group as it stands
    // after saving.
    if (currentTopicNum == 0 || !saveBeforeLeaving() || !groupTopics()
        || !findTopic(*groupTopics(), currentTopicNum))
        return;
    if (session()->swapTopics(appNum, groupNum, currentTopicNum, direction)) {
        refreshList();
        return;
    }
    showError(direction < 0 ? tr("Unable to move topic up.") : tr("Unable to move topic down."),
              session()->result(), false);
}

void TAdminTopicPage::on_btnUp_clicked()
{
    moveTopic(-1);
}

void TAdminTopicPage::on_btnDown_clicked()
{
    // A positive direction moves down and a negative one up; moveTopic also picks its error text
    // by the sign.
    moveTopic(1);
}

void TAdminTopicPage::on_comboGroup_currentIndexChanged(int)
{
    // The combo box chooses where the shown topic goes, not which group is shown: groupNum stays
    // as it is. Pending edits are stored first, while the topic still belongs to the old group.
    if (updating || currentTopicNum == 0 || !saveBeforeLeaving())
        return;
    const int toGroupNum = ui->comboGroup->currentValue(0);
    if (toGroupNum <= 0)
        return;
    if (!session()->moveTopic(currentTopicNum, appNum, groupNum, toGroupNum)) {
        showError(tr("Unable to move the topic to the chosen group."), session()->result(),
                  false);
        return;
    }
    refreshList();
}

void TAdminTopicPage::on_btnHelp_clicked()
{
    helpRequested();
}
