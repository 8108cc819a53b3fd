// Creating, copying and deleting classes on the classes page. Each ends by
// saving the session's class list and reading it again, so that every page
// that shows classes follows.

#include "admin/people/adminclassespage.h"

#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/session/classlist.h"
#include "data/session/userlist.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/progressform.h"

#include "ui_adminclassespage.h"

namespace {

// The syllabus a new class takes as default when it is offered.
constexpr int preferredSyllabus = TClass::defaultSyllabusNum;

// Brackets the page's long work with the shared progress window, shown at
// once in cloud mode.
class TClassesTask : public TLongRunningTask
{
public:
    // Used as a local object: the bracket opens where the task is declared and closes on whichever
    // return leaves the method, so no exit path has to end it by hand.
    TClassesTask(QWidget *page, const QString &message)
        : TLongRunningTask(TProgramSettings::instance()->cloudMode(), page, message, true,
                           TProgressForm::connectionAnimation(
                               TProgramSettings::instance()->cloudMode()),
                           0)
    {
    }
};

} // namespace

// Builds the class in memory, adds it to the session's list and leaves the writing to
// saveAndReloadClasses, which is also told to select it. Until then only the number has been asked
// of the database, so the early returns leave no half-made class behind.
void TAdminClassesPage::on_btnNewClass_clicked()
{
    const TClassesTask task(this, tr("Creating new class"));
    // The class being edited is stored first, because the reload further down replaces what the
    // form shows. A refused store keeps the teacher on that class.
    if (!storeCurrentClass())
        return;
    TAppSession *session = this->session();
    TTaskResult result;
    const int classNum = TClass::newClassNumber(result, session->database());
    // Valid class numbers start at 1; anything lower means that no number was obtained, and result
    // carries the reason.
    if (classNum < 1) {
        showError(tr("We couldn't get new class number."), result);
        return;
    }
    auto *schoolClass = new TClass;
    schoolClass->CLASS_NUM = classNum;
    schoolClass->CLASS_NAME = m_newClassName;
    // The number is already set, so this flag is what marks the record as one to be inserted.
    schoolClass->isNew = true;
    // Every syllabus the page offers, not only those of the class selected.
    QList<int> syllabi;
    for (int row = 0; row < ui->classSyllabus->rowCount(); ++row)
        syllabi.append(ui->classSyllabus->cellValue(row, 0));
    // The default has to be one of the class's own syllabi where there are some. If the table
    // offers 4 and 9 and the preferred one is not among them, 4 becomes the default; an empty
    // table still gives the preferred number.
    const int defaultSyllabus =
        syllabi.isEmpty() || syllabi.contains(preferredSyllabus) ? preferredSyllabus
                                                                 : syllabi.first();
    schoolClass->setSyllabi(syllabi, defaultSyllabus);
    session->classes()->append(schoolClass);
    saveAndReloadClasses(classNum);
    // Done after the reload, when the field holds the new class's name, so that typing replaces
    // the provisional name at once.
    ui->class_name->selectAll();
    ui->class_name->setFocus(Qt::OtherFocusReason);
}

// The copy is made from the database: copyClass gets a number and a connection, not the record in
// memory. Edits still in the form must therefore be stored before it runs.
void TAdminClassesPage::on_btnCopyClass_clicked()
{
    if (m_currentClassNum <= 0 || !storeCurrentClass())
        return;
    if (!question(tr("Are you sure you wish to make a copy of this class?  Copying may take some "
                     "time, depending on your system performance and how complex the class "
                     "settings are."),
                  QMessageBox::Yes))
        return;
    TTaskResult result;
    const int copyNum = TClass::copyClass(result, m_currentClassNum, session()->database());
    if (copyNum <= 0) {
        showError(tr("We couldn't copy class details."), result);
        return;
    }
    // The session's list does not know the copied class yet; the reload brings it in and selects
    // it.
    saveAndReloadClasses(copyNum);
}

// Changes nothing itself. One protected class among those selected refuses the whole deletion, and
// the check comes before the question, so the teacher is not asked about something that would be
// turned down afterwards.
bool TAdminClassesPage::confirmDelete() const
{
    const QSharedPointer<TClassList> classes = session()->classes();
    if (m_selectedClasses.count() == 1) {
        const int classNum = m_selectedClasses.first();
        const QString name = ui->classList->textOfValue(classNum, 0);
        const TClass *schoolClass = classes->findClass(classNum);
        // A number missing from the session's list does not count as protected; the deletion loop
        // passes over it later.
        if (schoolClass && !schoolClass->CAN_DELETE) {
            showWarning(tr("You may not delete the class '%1'.").arg(name));
            return false;
        }
        return question(tr("Are you sure you wish to delete the '%1' class?").arg(name)
                            + QLatin1Char('\n')
                            + tr("All users for this class will be reassigned to another class "
                                 "if they have several, or the Default Class."),
                        QMessageBox::No);
    }
    const QString caption = tr("Delete multiple classes");
    for (int classNum : m_selectedClasses) {
        const TClass *schoolClass = classes->findClass(classNum);
        if (schoolClass && !schoolClass->CAN_DELETE) {
            showWarning(caption,
                        tr("You have selected multiple classes to delete, but you may not "
                           "delete class '%1'.")
                                .arg(schoolClass->CLASS_NAME)
                            + QLatin1Char('\n')
                            + tr("You can deselect that class, and try again."));
            return false;
        }
    }
    return question(caption,
                    tr("Are you sure you wish to delete %1 classes?").arg(m_selectedClasses.count())
                        + QLatin1Char('\n')
                        + tr("All users for these classes will be reassigned to another class if "
                             "they have several, or the Default Class."),
                    QMessageBox::No);
}

// Works in two stages: classes are marked and their users moved in memory, then both lists are
// saved together. Either outcome ends with a reload, so the marks do not outlive this call.
void TAdminClassesPage::on_btnDeleteClass_clicked()
{
    if (m_selectedClasses.isEmpty() || !confirmDelete())
        return;
    // Asked while the rows to be deleted are still in the list and selected; after the reload
    // there would be nothing to find the neighbour from.
    const int after = ui->classList->valueAfterDelete(0);
    // Declared after the question, so the progress window does not run while the teacher is
    // deciding.
    const TClassesTask task(this, m_selectedClasses.count() == 1 ? tr("Deleting class")
                                                                 : tr("Deleting classes"));
    TAppSession *session = this->session();
    const QSharedPointer<TClassList> classes = session->classes();
    for (int classNum : qAsConst(m_selectedClasses)) {
        TClass *schoolClass = classes->findClass(classNum);
        if (!schoolClass)
            continue;
        // The record stays in the list with its mark, since the save needs it to know what to
        // delete.
        schoolClass->deleted = true;
        session->users().removeClass(classNum);
    }
    // The moved users and the deleted classes go in one transaction: users
    // are never left on classes that no longer exist.
    const TAppSession::SaveOutcome outcome = session->saveUsersAndClasses();
    if (outcome == TAppSession::AllSaved) {
        // Set before the reload, so that whatever the reload sets off on this page already finds
        // the neighbour as current class.
        m_currentClassNum = after;
        if (!session->reloadClasses(true))
            showError(tr("We couldn't read class details."), session->result());
        return;
    }
    // Copied now because the session has one result for all its operations, and the reloads below
    // may replace it before the save's failure is shown.
    const TTaskResult failure = session->result();
    // Nothing was stored: the lists in memory are read again as they are.
    if (!session->reloadUsers(true, -1) || !session->reloadClasses(true))
        showError(tr("We couldn't read class details."), session->result());
    showError(outcome == TAppSession::UsersNotSaved ? tr("We couldn't modify user details.")
                                                    : tr("We couldn't save class details."),
              failure);
}
