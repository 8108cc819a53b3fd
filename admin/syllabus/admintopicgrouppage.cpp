// The topic groups page: the groups in their order, the name of a school's
// own group, and the moves that reorder them.

#include "admin/syllabus/admintopicgrouppage.h"
#include "ui_admintopicgrouppage.h"

#include "admin/adminpagefactory.h"
#include "admin/syllabus/admintopicpage.h"
#include "admin/syllabus/topiceditorlist.h"
#include "core/base/taskresult.h"
#include "core/formutilities.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "data/topics/topicmanager.h"

#include <QTimer>

#include <algorithm>

namespace {

constexpr int groupReselectDelayMs = 10;

// Gives the base class the page's key, its identifier and its translatable title, and builds the
// page on request with that same key.
class TAdminTopicGroupPageADMIN_TOPIC_GROUP : public TAdminPageFactory
{
public:
    TAdminTopicGroupPageADMIN_TOPIC_GROUP()
        : TAdminPageFactory(TAdminTopicGroupPage::adminKeyTopicGroup,
                            QStringLiteral("topic_group"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Topic Groups"))
    {
    }

    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminTopicGroupPage(adminKey, owner, parent);
    }
};

// Nothing refers to this object by name; it is constructed with the program's other static
// objects, and that runs the base class constructor.
const TAdminTopicGroupPageADMIN_TOPIC_GROUP topicGroupPageFactory;

// A group's name as shown: the stored form doubles every "&".
QString shownName(const QString &formatted)
{
    // A stored "R&&B" is shown as "R&B"; saveGroup doubles the sign again before it compares or
    // stores the name.
    QString shown = formatted;
    shown.replace(QLatin1String("&&"), QLatin1String("&"));
    return shown;
}

} // namespace

// The owner must be the application session, as the list is taken from it at once. groups refers
// to the session's own list and is no copy, so changes made there are seen here and edits made
// here are seen by others.
TAdminTopicGroupPage::TAdminTopicGroupPage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent),
      appNum(TProgramSettings::instance()->appNum()),
      groups(qobject_cast<TAppSession *>(owner)->topicManager()->groups()),
      ui(new Ui::adminTopicGroupPage)
{
    ui->setupUi(this);
    addButtonImages(this);
    retranslate();
    // A length of zero or less leaves the limit set in the form.
    const int nameLength = TTopicGroup::nameMaxLength(session()->database());
    if (nameLength > 0)
        ui->edtName->setMaxLength(nameLength);
    // Raised since construction, so the slots ignored whatever the set-up triggered; user input
    // counts from here on.
    updating = false;
}

// Defined here because the header only declares the form type, and the unique_ptr needs the
// complete type to delete it.
TAdminTopicGroupPage::~TAdminTopicGroupPage() = default;

TAppSession *TAdminTopicGroupPage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

void TAdminTopicGroupPage::retranslate()
{
    ui->retranslateUi(this);
}

// An object that is not a topics page clears the link and leaves the list unfilled. The signals
// are connected before the list is filled, so the first group shown already reaches the topics
// page.
void TAdminTopicGroupPage::setTopicPage(QObject *page)
{
    auto *topics = qobject_cast<TAdminTopicPage *>(page);
    topicPage = topics;
    if (!topics)
        return;
    connect(this, &TAdminTopicGroupPage::groupSelected, topics, &TAdminTopicPage::groupSelected);
    connect(this, &TAdminTopicGroupPage::groupRenamed, topics, &TAdminTopicPage::groupRenamed);
    // Groups that are already changed are written first; if that fails, the list is not filled.
    if (saveGroups())
        refreshList();
}

// Returns the shared record itself, which saveGroup edits in place, or null when no group has the
// current number.
TTopicGroup *TAdminTopicGroupPage::shownGroup() const
{
    return groups.findGroup(appNum, currentGroupNum);
}

void TAdminTopicGroupPage::refreshList()
{
    // Filling the list may change its selection; the flag keeps the selection slot from saving or
    // showing anything halfway.
    updating = true;
    const int row = ui->list->setItems(groups.formattedNameList(), currentGroupNum, 0, false);
    updating = false;
    // Either the details are shown at once, or selecting the row is left to bring them up through
    // on_list_itemSelectionChanged.
    if (TopicEditorList::showsDirectly(*ui->list, row))
        showDetails();
    else
        ui->list->selectRow(row);
}

void TAdminTopicGroupPage::updateSelection()
{
    selection = TopicEditorList::selection(*ui->list);
}

void TAdminTopicGroupPage::showDetails()
{
    updateSelection();
    const int row = ui->list->currentRow();
    // From here on the page stands for the newly selected group, so the previous one must have
    // been saved before this method is called.
    currentGroupNum = ui->list->currentValue(0);
    updating = true;
    const TTopicGroup *found = shownGroup();
    // Stands in when no group is found: the name is emptied and disabled, and the topics page is
    // sent the blank group's numbers.
    const TTopicGroup blank;
    const TTopicGroup &group = found ? *found : blank;
    ui->edtName->setText(shownName(group.groupNameFormatted));
    const int count = ui->list->count();
    const int selected = selection.size();
    ui->edtName->setEnabled(selected <= 1 && row >= 0 && group.customGroup);
    // With three groups, row 0 can only move down (0 < 2) and row 2 only up. A multiple selection
    // cannot be moved at all.
    ui->btnUp->setEnabled(row > 0 && selected < 2);
    ui->btnDown->setEnabled(selected < 2 && row >= 0 && row < count - 1);
    updating = false;
    emit groupSelected(group.appNum, group.groupNum);
}

void TAdminTopicGroupPage::on_list_itemSelectionChanged()
{
    if (updating)
        return;
    // The current number, the stored selection and the name field still belong to the previous
    // group here, so the save writes that one. Only then does showDetails switch over.
    if (ui->list->currentRow() < 0 || saveBeforeLeaving()) {
        showDetails();
        return;
    }
    // Stays raised until reselectShown has run, so selection changes in between are ignored and
    // saveGroup does not try the refused name again.
    updating = true;
    // Put off so that the selection is not changed from within the list's own selection signal.
    QTimer::singleShot(groupReselectDelayMs, this, &TAdminTopicGroupPage::reselectShown);
}

void TAdminTopicGroupPage::reselectShown()
{
    const bool showNow = TopicEditorList::reselect(*ui->list, currentGroupNum);
    updating = false;
    // Without showDetails the refused text stays in the name field for correction; calling it
    // would put the stored name back.
    if (showNow)
        showDetails();
    else
        updateSelection();
    ui->list->clearHover();
}

// While typing, only the list and the topics page follow; the record is unchanged until saveGroup
// accepts the name.
void TAdminTopicGroupPage::on_edtName_textEdited(const QString &text)
{
    if (updating || currentGroupNum <= 0)
        return;
    ui->list->setValueText(currentGroupNum, text);
    emit groupRenamed(appNum, currentGroupNum, text);
}

// A refused group name stops here, before the topics page is asked to save. With no topics page,
// or once it has been destroyed, the group alone decides.
bool TAdminTopicGroupPage::saveBeforeLeaving()
{
    if (!saveGroup())
        return false;
    return topicPage ? topicPage->saveBeforeLeaving() : true;
}

bool TAdminTopicGroupPage::canDiscardChanges() const
{
    return shownGroup() != nullptr;
}

void TAdminTopicGroupPage::discardChanges()
{
    if (!session()->readTopicGroupAgain(appNum, currentGroupNum))
        showError(tr("We couldn't read group details."), session()->result(), false);
    // Runs after a failed read too, so the list and the name field show whatever the records now
    // hold.
    refreshList();
}

bool TAdminTopicGroupPage::saveGroup()
{
    // True means that nothing stands in the way of leaving: there is no single group whose name
    // could be stored.
    if (currentGroupNum <= 0 || selection.size() != 1 || updating)
        return true;
    TTopicGroup *group = shownGroup();
    if (!group)
        return true;
    QString formatted = ui->edtName->text();
    formatted.replace(QLatin1String("&"), QLatin1String("&&"));
    const QString keptFormatted = group->groupNameFormatted;
    const QString keptName = group->groupName;
    const bool keptModified = group->modified;
    // Compared in the stored form, with "&" doubled, so an untouched name containing that sign
    // does not count as a change.
    if (formatted != group->groupNameFormatted) {
        group->groupNameFormatted = formatted;
        // The plain name has a space for each "^": "Basic^Scales" becomes "Basic Scales".
        group->groupName = QString(formatted).replace(QLatin1Char('^'), QLatin1Char(' '));
        group->modified = true;
    }
    // The check reads the record, so the new name has to be in it already; the kept values undo
    // this if it is refused.
    QString problem = group->check();
    if (problem.isEmpty()
        && groups.indexOfGroupName(group->appNum, group->groupNum, group->groupName) >= 0)
        problem = QStringLiteral("You cannot have two or more groups with the same Name");
    if (!problem.isEmpty()) {
        // The refused name stays in the field only: the record is shared,
        // and the next save of its group (the topics page's too) writes it.
        group->groupNameFormatted = keptFormatted;
        group->groupName = keptName;
        group->modified = keptModified;
        showWarning(problem);
        ui->edtName->setFocus();
        return false;
    }
    return saveGroups();
}

// Writes the groups in one transaction, so a failure on any of them returns before the commit.
// Without a changed group it succeeds without touching the database.
bool TAdminTopicGroupPage::saveGroups()
{
    TTaskResult result;
    const bool dirty = std::any_of(groups.begin(), groups.end(),
                                   [](const TTopicGroup *group) { return group->isDirty(); });
    if (!dirty)
        return true;
    TAppSession *appSession = session();
    TDbTransaction transaction(appSession->database());
    TSqlQuery query(appSession->database());
    // Groups are never deleted here: each is written in list order.
    for (TTopicGroup *group : groups) {
        if (!group->save(result, query)) {
            showError(tr("We couldn't save group details."), result, false);
            return false;
        }
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit group details."), result, false);
        return false;
    }
    // Announced only after the commit, so listeners never hear of groups whose saving failed.
    appSession->notifyTopicsReloaded();
    return true;
}

// direction is -1 for up and 1 for down. Pending edits are saved before the swap, and the group is
// looked up again after that save.
void TAdminTopicGroupPage::moveGroup(int direction)
{
    if (currentGroupNum <= 0 || !saveBeforeLeaving() || !shownGroup())
        return;
    if (session()->swapGroups(appNum, currentGroupNum, direction)) {
        // currentGroupNum is unchanged, so the refreshed list selects the moved group in its new
        // place and another click moves it further.
        refreshList();
        return;
    }
    showError(direction < 0 ? tr("Unable to move group up.") : tr("Unable to move group down."),
              session()->result(), false);
}

void TAdminTopicGroupPage::on_btnUp_clicked()
{
    moveGroup(-1);
}

void TAdminTopicGroupPage::on_btnDown_clicked()
{
    moveGroup(1);
}
