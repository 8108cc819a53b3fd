// The messages page: the list of school messages, the details of the
// selected one, and the users of the chosen class who receive it.

#include "admin/people/adminmessagepage.h"

#include "admin/adminpagefactory.h"
#include "core/base/taskresult.h"
#include "core/datetimeeditformat.h"
#include "core/formutilities.h"
#include "core/i18nsystem.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/user.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"

#include "ui_adminmessagepage.h"

#include <QDateTime>
#include <QItemSelectionModel>
#include <QMenu>
#include <QMessageBox>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int messagesPageKey = 44;
// The pause before a refused message is selected again, so that the event
// being handled ends first.
constexpr int messagesPageReselectMs = 10;
// The value of the first row in the class list. It is no class number: showMessageTargets filters
// by class for every other value.
constexpr int allUsersEntry = 0;
// Real message numbers are above this. It also serves as the value read from the list when no row
// is current.
constexpr int noMessage = 0;
constexpr int everyClass = 0;
constexpr int everyKind = 0;
constexpr int userColumn = 0;
constexpr int viewedColumn = 1;
// A least width, not a fixed one: showMessageTimes widens the column when a viewing time needs
// more.
constexpr int viewedColumnWidth = 100;
constexpr int leftColumnStretch = 5;
constexpr int rightColumnStretch = 2;
// Counted from the start, so a window that opens on the 3rd at midnight closes on the 10th at
// midnight.
constexpr int displayWindowDays = 7;

class TAdminMessagePageADMIN_SCHOOL_MESSAGES : public TAdminPageFactory
{
public:
    // The title is only marked for translation here, in the context TAdminPage; the text itself
    // stays untranslated until it is looked up, as this runs before any language is chosen.
    TAdminMessagePageADMIN_SCHOOL_MESSAGES()
        : TAdminPageFactory(messagesPageKey, QStringLiteral("message"),
                            QT_TRANSLATE_NOOP("TAdminPage", "Messages"))
    {
    }
    TAdminPage *create(QObject *owner, QWidget *parent) override
    {
        return new TAdminMessagePage(adminKey, owner, parent);
    }
};

// Constructed with the program's static objects, before main runs; nothing else in this file
// refers to it.
TAdminMessagePageADMIN_SCHOOL_MESSAGES messagesPageFactory;

// Where a new message's display window starts: today at midnight.
QDateTime windowStartToday()
{
    return QDateTime(QDate::currentDate(), QTime(0, 0), Qt::LocalTime);
}

// The stored time in local time; a message without one shows the fallback.
QDateTime localDateTime(const QDateTime &utc, const QDateTime &fallback)
{
    // The fallback is expected in local time already, as it is returned unconverted.
    return utc.isValid() ? utc.toLocalTime() : fallback;
}

} // namespace

// The order matters: the user rows must exist before a message is shown, because showing one
// ticks, hides and labels existing rows. Signals sent while the widgets are being set up find
// m_refreshing raised and are ignored.
TAdminMessagePage::TAdminMessagePage(int adminKey, QObject *owner, QWidget *parent)
    : TAdminPage(adminKey, owner, parent), ui(std::make_unique<Ui::AdminMessagePage>())
{
    m_refreshing = true;
    ui->setupUi(this);
    ui->createdDate->clear();
    ui->mainLayout->setColumnStretch(0, leftColumnStretch);
    ui->mainLayout->setColumnStretch(1, rightColumnStretch);

    m_usersMenu = new QMenu(this);
    m_usersMenu->addAction(ui->actionSelectAll);
    m_usersMenu->addAction(ui->actionSelectNone);
    ui->btnMiscSyllabus->setMenu(m_usersMenu);

    applyDateFormats();
    ui->users->horizontalHeader()->setSectionResizeMode(userColumn, QHeaderView::Stretch);
    ui->users->setColumnWidth(viewedColumn, viewedColumnWidth);

    // The lengths are static, so only the first page built with a session asks the database. A
    // length of zero or less leaves the field's own limit in place.
    if (TAppSession *session = this->session()) {
        // The lengths are the schema's, looked up once for the run.
        static const int nameLength = TSchoolMessage::maxNameLength(session->database());
        static const int titleLength = TSchoolMessage::maxTitleLength(session->database());
        if (nameLength > 0)
            ui->messageName->setMaxLength(nameLength);
        if (titleLength > 0)
            ui->messageTitle->setMaxLength(titleLength);
    }
    addButtonImages(this);
    const bool filled = fillClassesAndUsers();
    // Lowered before the first message is shown, since fillMessageList relies on the selection
    // handler, which does nothing while the flag is up.
    m_refreshing = false;
    // If classes or users could not be read, no messages are loaded and showMessage presents an
    // empty, disabled form.
    if (filled)
        refreshMessages(noMessage);
    else
        showMessage();
}

TAdminMessagePage::~TAdminMessagePage() = default;

// Null when the owner is not an application session, which is why callers test the result before
// using it.
TAppSession *TAdminMessagePage::session() const
{
    return qobject_cast<TAppSession *>(owner());
}

// Runs once, from the constructor. Classes and users are read before any row is added, so a
// failure leaves both lists empty instead of half filled.
bool TAdminMessagePage::fillClassesAndUsers()
{
    TAppSession *session = this->session();
    if (!session)
        return false;
    if (!session->reloadClasses(false)) {
        showError(tr("We couldn't read class details."), session->result());
        return false;
    }
    if (!session->reloadUsers(false, -1)) {
        showError(tr("We couldn't read user details."), session->result());
        return false;
    }
    ui->classes->addItem(tr("All users"), allUsersEntry);
    for (const TClass *schoolClass : *session->classes())
        ui->classes->addItem(schoolClass->CLASS_NAME, schoolClass->CLASS_NUM);
    ui->classes->setCurrentRow(0);

    const TProgramSettings *settings = TProgramSettings::instance();
    const bool lti = settings->ltiLaunched();
    // A launch through LTI overrides the setting that shows login names only.
    const TIntTextList users = session->userChoices(settings->FORMS_ONLY_LOGIN_NAME && !lti, lti,
                                                    everyClass, everyKind);
    // One row per user, kept for the page's life; choosing a class later only hides and shows
    // rows. The second cell is created empty because showMessageTimes writes to it without
    // checking that it exists.
    ui->users->setRowCount(users.count());
    for (int row = 0; row < users.count(); ++row) {
        ui->users->setCell(row, userColumn, users.at(row).text, users.at(row).value, true, false);
        ui->users->setCell(row, viewedColumn, QString(), users.at(row).value, false, false);
    }
    return true;
}

QString TAdminMessagePage::helpPath() const
{
    return QStringLiteral("/main/messages.html");
}

// Renews texts only. Ticks and edited fields are not filled again, so changes the teacher has not
// saved survive a change of language.
void TAdminMessagePage::retranslate()
{
    ui->retranslateUi(this);
    applyDateFormats();
    // The creation and viewing times are plain text in the old language's format and have to be
    // written again. With no message found they are blanked.
    showMessageTimes(m_messages.findMessage(m_currentNum));
    // The first row and the built-in classes' names in the new language.
    ui->classes->setValueText(allUsersEntry, tr("All users"));
    if (const TAppSession *session = this->session()) {
        for (const TClass *schoolClass : *session->classes())
            ui->classes->setValueText(schoolClass->CLASS_NUM, schoolClass->CLASS_NAME);
    }
}

// The window's dates and times in the interface language's conventions.
void TAdminMessagePage::applyDateFormats()
{
    const QLocale locale = Ti18nSystem::instance()->locale();
    for (QDateEdit *edit : {ui->dateFrom, ui->dateTo})
        applyDateFormat(edit, locale, true);
    for (QTimeEdit *edit : {ui->timeFrom, ui->timeTo})
        applyTimeFormat(edit, locale);
}

// False keeps the teacher on the page: the message was refused by the checks or could not be
// saved, and a notice has been shown.
bool TAdminMessagePage::saveBeforeLeaving()
{
    return storeAndSaveMessage();
}

// Saves first and reads afterwards, because reading replaces the list in memory and with it any
// unsaved change. If the save fails, the list stays as it is and can be tried again.
void TAdminMessagePage::refreshMessages(int selectNum)
{
    if (selectNum <= noMessage)
        selectNum = ui->messages->currentValue(noMessage);
    if (!saveMessages())
        return;
    // Set before the list is filled, so that the form and the number kept for storing refer to the
    // same message.
    if (selectNum > noMessage)
        m_currentNum = selectNum;
    readMessages(selectNum);
}

// Reads without saving, so changes in memory are lost. refreshMessages saves beforehand;
// discardChanges calls this directly because losing them is its purpose.
void TAdminMessagePage::readMessages(int selectNum)
{
    TAppSession *session = this->session();
    TTaskResult result;
    if (!session || !m_messages.read(result, session->database())) {
        showError(tr("Loading school messages."), result);
        return;
    }
    fillMessageList(selectNum);
}

// Discarding means reading the messages again, which needs a session's database.
bool TAdminMessagePage::canDiscardChanges() const
{
    return session() != nullptr;
}

void TAdminMessagePage::discardChanges()
{
    // The messages as the database holds them; a new one is gone.
    readMessages(m_currentNum);
}

void TAdminMessagePage::fillMessageList(int selectNum)
{
    // Replacing the rows moves the selection. With the flag down, the handler would take that for
    // the teacher leaving a message and store the form.
    m_refreshing = true;
    const int row = ui->messages->setItems(m_messages.nameList(),
                                           selectNum > noMessage ? selectNum : m_currentNum,
                                           noMessage);
    m_refreshing = false;
    // Making a row current that already is so sends no selection change, so the form is filled
    // directly. In the other case on_messages_itemSelectionChanged does it.
    if (row == ui->messages->currentRow())
        showMessage();
    else
        ui->messages->setCurrentRow(row);
}

// The list decides what is shown: m_currentNum follows its current row from here on, and later
// stores go to that message. Every field is set each time, so nothing of the message shown before
// remains in them.
void TAdminMessagePage::showMessage()
{
    m_currentNum = ui->messages->currentValue(noMessage);
    m_refreshing = true;
    const TSchoolMessage *found = m_messages.findMessage(m_currentNum);
    // Stands in when no message is found, so the fields are emptied by the same code that fills
    // them.
    const TSchoolMessage empty;
    const TSchoolMessage &message = found ? *found : empty;
    const bool exists = found != nullptr;
    for (QWidget *widget : {static_cast<QWidget *>(ui->groupMessageDetails),
                            static_cast<QWidget *>(ui->classes),
                            static_cast<QWidget *>(ui->users)})
        widget->setEnabled(exists);
    ui->actionSelectAll->setEnabled(exists);
    ui->actionSelectNone->setEnabled(exists);

    ui->messageName->setText(message.MESSAGE_NAME);
    ui->messageTitle->setText(message.MESSAGE_TITLE);
    ui->messageText->setPlainText(message.MESSAGE_TEXT);
    ui->timeRange->setChecked(message.DELIVER_TYPE == TSchoolMessage::DeliveredBetween);
    // Called explicitly because the check box reports only a change: if it was already in the
    // right state, no signal arrives to set the date fields.
    enableTimeRange(ui->timeRange->isChecked());
    // Without a window of its own a message shows the one a new message
    // gets, not the fields' earliest date.
    const QDateTime start = localDateTime(message.DELIVER_START_UTC, windowStartToday());
    // The missing end is counted from the start actually shown, which must therefore be worked out
    // first. A start on the 3rd at 08:00 without an end shows the 10th at 08:00.
    const QDateTime finish =
        localDateTime(message.DELIVER_FINISH_UTC, start.addDays(displayWindowDays));
    ui->dateFrom->setDate(start.date());
    ui->timeFrom->setTime(start.time());
    ui->dateTo->setDate(finish.date());
    ui->timeTo->setTime(finish.time());
    ui->showPopup->setChecked(message.SHOW_POPUP);
    ui->showVelmora->setChecked(message.applications.contains(TSchoolMessage::ThisApplication));
    ui->showDravenix->setChecked(
        message.applications.contains(TSchoolMessage::SiblingApplication));

    showMessageTargets(found);
    showMessageTimes(found);
    ui->btnDeleteMessage->setEnabled(!m_messages.isEmpty());
    m_refreshing = false;
}

// Decides for each row whether it belongs to the chosen class and whether its user receives the
// message. Rows are hidden, not removed, and a hidden row keeps its old tick until it is shown
// again; storeMessageTargets therefore leaves hidden rows out.
void TAdminMessagePage::showMessageTargets(const TSchoolMessage *message)
{
    TAppSession *session = this->session();
    if (!message || !session)
        return;
    const int classNum = ui->classes->currentValue(allUsersEntry);
    for (int row = 0; row < ui->users->rowCount(); ++row) {
        const int userNum = ui->users->cellValue(row, userColumn);
        const TUser *user = session->users().findUser(userNum);
        // A user no longer in the session's list is hidden as well, whatever class is chosen.
        if (!user || (classNum != allUsersEntry && !user->classes.contains(classNum))) {
            ui->users->setRowHidden(row, true);
            continue;
        }
        ui->users->setRowHidden(row, false);
        const TUserMessage *copy = message->userMessages.find(message->MESSAGE_NUM, userNum);
        const bool viewed = copy && copy->MESSAGE_VIEWED_UTC.isValid();
        // A copy marked as deleted counts as not received, though it is still in memory until the
        // save.
        ui->users->setCellChecked(row, userColumn, copy && !copy->deleted);
        // Once a user has viewed the message the row is locked. The missing enabled flag is also
        // what storeMessageTargets and setAllUsersChecked look at to pass over it.
        for (int column : {userColumn, viewedColumn})
            ui->users->setCellFlag(row, column, Qt::ItemIsEnabled, !viewed);
    }
}

// Written again after a language change, which only the date fields follow
// by themselves.
void TAdminMessagePage::showMessageTimes(const TSchoolMessage *message)
{
    const QLocale locale = Ti18nSystem::instance()->locale();
    ui->createdDate->setText(message ? message->createdText(locale) : QString());
    // Goes through hidden rows too, so a row shown later by another class already has its text.
    for (int row = 0; row < ui->users->rowCount(); ++row) {
        const int userNum = ui->users->cellValue(row, userColumn);
        const TUserMessage *copy =
            message ? message->userMessages.find(message->MESSAGE_NUM, userNum) : nullptr;
        const bool viewed = copy && copy->MESSAGE_VIEWED_UTC.isValid();
        ui->users->item(row, viewedColumn)->setText(viewed ? copy->viewedText(locale) : QString());
    }
    // A viewing time is read whole on one line.
    ui->users->resizeColumnToContents(viewedColumn);
    // Fitted to its contents first, then raised if too narrow: a column fitted to 60 goes back to
    // 100, one fitted to 140 stays.
    if (ui->users->columnWidth(viewedColumn) < viewedColumnWidth)
        ui->users->setColumnWidth(viewedColumn, viewedColumnWidth);
}

// Turns ticks into copies of the message, one per user. An existing copy is marked or unmarked as
// deleted, so removing a tick and setting it again before the save leaves it as it was; a tick
// without a copy adds a new one; no tick and no copy needs nothing.
void TAdminMessagePage::storeMessageTargets(TSchoolMessage *message)
{
    if (!message || message->MESSAGE_NUM == noMessage)
        return;
    for (int row = 0; row < ui->users->rowCount(); ++row) {
        // Hidden rows may carry ticks left from another message, and locked rows belong to users
        // who have viewed this one. Neither may change the message.
        if (ui->users->isRowHidden(row)
            || !ui->users->item(row, userColumn)->flags().testFlag(Qt::ItemIsEnabled))
            continue;
        const int userNum = ui->users->cellValue(row, userColumn);
        const bool checked = ui->users->isCellChecked(row, userColumn);
        TUserMessage *copy = message->userMessages.find(message->MESSAGE_NUM, userNum);
        if (copy) {
            copy->deleted = !checked;
        } else if (checked) {
            auto *added = new TUserMessage;
            added->USER_NUM = userNum;
            added->MESSAGE_NUM = message->MESSAGE_NUM;
            added->isNew = true;
            message->userMessages.append(added);
        }
    }
}

// Copies the form into the message in memory without checking or saving it.
void TAdminMessagePage::storeDetails(TSchoolMessage &message) const
{
    // Marks the message as modified only when a value differs, so that looking at a message and
    // leaving it unchanged does not cause a save.
    const auto take = [&message](auto &field, const auto &value) {
        if (field != value) {
            field = value;
            message.modified = true;
        }
    };
    take(message.MESSAGE_NAME, ui->messageName->text());
    take(message.MESSAGE_TITLE, ui->messageTitle->text());
    take(message.MESSAGE_TEXT, ui->messageText->toPlainText());
    take(message.DELIVER_TYPE, ui->timeRange->isChecked() ? int(TSchoolMessage::DeliveredBetween)
                                                          : int(TSchoolMessage::AlwaysDelivered));
    // The fields show local time while the message holds UTC. Both ends are taken even when the
    // range is not ticked, so the window is still there if it is switched on again.
    take(message.DELIVER_START_UTC,
         QDateTime(ui->dateFrom->date(), ui->timeFrom->time(), Qt::LocalTime).toUTC());
    take(message.DELIVER_FINISH_UTC,
         QDateTime(ui->dateTo->date(), ui->timeTo->time(), Qt::LocalTime).toUTC());
    take(message.SHOW_POPUP, ui->showPopup->isChecked());

    const bool velmora = message.applications.contains(TSchoolMessage::ThisApplication);
    const bool dravenix = message.applications.contains(TSchoolMessage::SiblingApplication);
    // The applications have a flag of their own, apart from modified. The set is rebuilt only if a
    // box differs from it, and then holds just what the two boxes say.
    if (velmora != ui->showVelmora->isChecked() || dravenix != ui->showDravenix->isChecked()) {
        message.applications.clear();
        if (ui->showVelmora->isChecked())
            message.applications << TSchoolMessage::ThisApplication;
        if (ui->showDravenix->isChecked())
            message.applications << TSchoolMessage::SiblingApplication;
        message.applicationsModified = true;
    }
}

// An empty text means that the message may be saved. The message's own checks come first, then the
// comparison of its name with the others, for which its number is passed along so that it does not
// clash with itself.
QString TAdminMessagePage::validationText(const TSchoolMessage &message) const
{
    const QString check = message.check();
    if (!check.isEmpty())
        return check;
    if (m_messages.indexOfName(message.MESSAGE_NUM, message.MESSAGE_NAME) >= 0)
        return QStringLiteral("You cannot have two messages with the same Name");
    return QString();
}

// The common gate before the form is given to another message or left. True means the caller may
// go on, which includes having nothing to store; false means a notice was shown and the form
// should stay.
bool TAdminMessagePage::storeAndSaveMessage()
{
    if (m_currentNum <= noMessage || m_refreshing)
        return true;
    TSchoolMessage *message = m_messages.findMessage(m_currentNum);
    if (!message)
        return true;
    // The values go into the message before they are checked, so after a refusal the message in
    // memory already holds them and they match the form.
    storeDetails(*message);
    storeMessageTargets(message);
    const QString invalid = validationText(*message);
    if (!invalid.isEmpty()) {
        showWarning(invalid);
        ui->messageText->setFocus();
        return false;
    }
    return saveMessages();
}

// Saves all changed messages, not only the one shown, in one transaction. With nothing changed it
// returns true without opening a transaction or telling other pages.
bool TAdminMessagePage::saveMessages()
{
    TAppSession *session = this->session();
    const bool dirty = std::any_of(m_messages.cbegin(), m_messages.cend(),
                                   [](const TSchoolMessage *message) {
                                       return message->isDirty();
                                   });
    if (!session || !dirty)
        return true;
    TTaskResult result;
    TDbTransaction transaction(session->database());
    TSqlQuery query(session->database());
    // Returning here or below leaves the transaction without a commit, so the messages are not
    // stored in part.
    if (!m_messages.save(result, query)) {
        showError(tr("We couldn't save message details."), result);
        return false;
    }
    if (!transaction.commit(result)) {
        showError(tr("We couldn't commit message details."), result);
        return false;
    }
    // Sent only after the commit, so that listeners who read the messages again find the new
    // state.
    emit session->messagesChanged();
    return true;
}

// The current message is stored first, since the form is about to be filled with the new one. If
// it is refused, no new message is made.
void TAdminMessagePage::on_btnNewMessage_clicked()
{
    if (!storeAndSaveMessage())
        return;
    TAppSession *session = this->session();
    if (!session)
        return;
    TTaskResult result;
    const int number = TSchoolMessage::nextMessageNum(result, session->database());
    if (number <= noMessage) {
        showError(tr("Unable to get new message number."), result);
        return;
    }
    auto *message = new TSchoolMessage;
    message->MESSAGE_NUM = number;
    message->isNew = true;
    message->MESSAGE_CREATED_UTC = QDateTime::currentDateTimeUtc();
    // Taken once, so both ends come from the same day even if the clock passes midnight in
    // between.
    const QDateTime midnight = windowStartToday();
    message->DELIVER_START_UTC = midnight.toUTC();
    message->DELIVER_FINISH_UTC = midnight.addDays(displayWindowDays).toUTC();
    m_messages.insert(0, message);
    // Filled from memory and not through refreshMessages, which would save and read everything
    // again before the teacher has typed a name.
    fillMessageList(number);
    ui->messageName->selectAll();
    ui->messageName->setFocus();
}

void TAdminMessagePage::on_btnDeleteMessage_clicked()
{
    TSchoolMessage *message = m_messages.findMessage(m_currentNum);
    if (!message)
        return;
    if (!question(tr("Are you sure you wish to delete message \"%1\"?").arg(message->MESSAGE_NAME),
                  QMessageBox::No))
        return;
    // Looked up while the deleted message still has its row to count from.
    const int neighbour = ui->messages->neighbourValue(m_currentNum, noMessage);
    // Only a mark; refreshMessages saves it and then reads the list without the message.
    message->deleted = true;
    m_currentNum = neighbour;
    refreshMessages(neighbour);
}

// Keeps the list's row in step while the teacher types. The message itself receives the name
// later, in storeDetails.
void TAdminMessagePage::on_messageName_textChanged()
{
    if (m_refreshing || m_currentNum <= noMessage)
        return;
    ui->messages->setValueText(m_currentNum, ui->messageName->text());
}

// When this runs the list is already on the new row, but m_currentNum still names the message
// being left, and that is the one stored. showMessage then moves the number on.
void TAdminMessagePage::on_messages_itemSelectionChanged()
{
    if (m_refreshing)
        return;
    if (ui->messages->currentRow() < 0 || storeAndSaveMessage()) {
        showMessage();
        return;
    }
    // Stays raised until reselectMessage lowers it, so selection changes in the meantime neither
    // store nor show anything and the refused edits remain in the form.
    m_refreshing = true;
    // The page is given as context, so the call is dropped if the page is destroyed first.
    QTimer::singleShot(messagesPageReselectMs, this, &TAdminMessagePage::reselectMessage);
}

void TAdminMessagePage::reselectMessage()
{
    {
        // The blocker covers the reset alone. It must be gone before the row is set below, or the
        // view would not hear of the selection and would not draw it.
        const QSignalBlocker blocker(ui->messages->selectionModel());
        ui->messages->selectionModel()->reset();
    }
    // The refused message's row becomes current again. As the flag is still up, the handler does
    // not fill the form from it.
    ui->messages->setCurrentRow(ui->messages->rowOfValue(m_currentNum));
    m_refreshing = false;
    ui->messages->clearHover();
}

// The rows still show the users of the class chosen before, so their ticks are stored before the
// rows are hidden and shown for the new class.
void TAdminMessagePage::on_classes_itemSelectionChanged()
{
    if (m_refreshing)
        return;
    TSchoolMessage *message = m_messages.findMessage(m_currentNum);
    if (message && storeAndSaveMessage())
        showMessageTargets(message);
}

// The casts give the list one element type; a braced list of different widget classes would not
// compile in this loop.
void TAdminMessagePage::enableTimeRange(bool enabled)
{
    for (QWidget *widget : {static_cast<QWidget *>(ui->dateFrom),
                            static_cast<QWidget *>(ui->dateTo),
                            static_cast<QWidget *>(ui->timeFrom),
                            static_cast<QWidget *>(ui->timeTo),
                            static_cast<QWidget *>(ui->labelAnd)})
        widget->setEnabled(enabled);
}

// Also runs when showMessage sets the box, which does no harm as it only enables or disables the
// fields.
void TAdminMessagePage::on_timeRange_stateChanged(int state)
{
    enableTimeRange(state == Qt::Checked);
}

// Touches only rows that are visible and not locked. With a class chosen, users outside it keep
// their state, and so do those who have viewed the message. The ticks reach the message when it is
// next stored.
void TAdminMessagePage::setAllUsersChecked(bool checked)
{
    if (!ui->users->isEnabled())
        return;
    for (int row = 0; row < ui->users->rowCount(); ++row) {
        if (!ui->users->isRowHidden(row)
            && ui->users->item(row, userColumn)->flags().testFlag(Qt::ItemIsEnabled))
            ui->users->setCellChecked(row, userColumn, checked);
    }
}

void TAdminMessagePage::on_actionSelectAll_triggered()
{
    setAllUsersChecked(true);
}

void TAdminMessagePage::on_actionSelectNone_triggered()
{
    setAllUsersChecked(false);
}
