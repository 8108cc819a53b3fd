// Copying the shown level into another syllabus of the school, under the
// name chosen in the copy-level dialog.

#include "admin/syllabus/syllabusentriespage.h"
#include "ui_syllabusentriespage.h"

#include "admin/syllabus/admincopylevelsyllabusform.h"
#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/topics/syllabuslist.h"

#include <memory>

// Saves pending edits through leaveFirst, asks for a destination and a name, copies the level's
// rows in a transaction and reads the new level back from the database. The cached list of the
// destination gets the copy last, after both the commit and the read have succeeded, so it does
// not show a level that was refused. The shown level is only read here; neither its record nor the
// page's own lists are changed by this method.
void TSyllabusEntriesPage::on_actionCopyToSyllabus_triggered()
{
    if (syllabus == nullptr || currentLevel() == nullptr || !leaveFirst())
        return;
    // Leaving can rebuild the level lists, so the level is fetched anew instead of being kept from
    // the check above.
    const TLevel *level = currentLevel();
    if (level == nullptr)
        return;
    TAppSession *appSession = session();
    const QString topicName = ui->topicList->valueText(topicLevels->topicNum);
    auto *form = new TAdminCopyLevelSyllabusForm(appSession, *syllabus, *topicLevels, topicName,
                                                 level->levelName, this);
    const bool accepted = form->exec() == QDialog::Accepted;
    // The answers are read before the form is scheduled for deletion, and acceptance is tested
    // after it, so a cancelled form is freed too.
    const int destinationNum = form->destinationSyllabus();
    const QString newName = form->newLevelName();
    form->deleteLater();
    if (!accepted)
        return;

    TSyllabus *destination = appSession->syllabi()->findSyllabus(destinationNum);
    if (destination == nullptr) {
        showError(tr("Unable to find to-syllabus %1.").arg(destinationNum));
        return;
    }
    TSyllabusTopic *destinationLevels =
        destination->topicLevels(topicLevels->topicNum, appSession->topicManager());
    if (destinationLevels == nullptr)
        return;
    TTaskResult result;
    int newNum = 0;
    {
        TDbTransaction transaction(appSession->database());
        // The copy goes behind the destination's last level: when maxSeqNum() gives 4, it takes
        // position 5. A number below 1 means that the copy failed.
        newNum = TLevel::copyLevelToSyllabus(result, level->levelDefNum,
                                             destinationLevels->maxSeqNum() + 1, destinationNum,
                                             newName, appSession->database());
        if (newNum < 1) {
            showError(tr("Unable to copy level to syllabus %1.").arg(destination->syllabusName),
                      result, false);
            return;
        }
        if (!transaction.commit(result)) {
            showError(tr("Unable to commit copy level to syllabus %1.")
                          .arg(destination->syllabusName),
                      result, false);
            return;
        }
    }
    auto copy = std::make_unique<TLevel>();
    if (!copy->read(result, appSession->database(), newNum, destination->translatesTexts())) {
        showError(tr("Unable to read copied level."), result, false);
        return;
    }
    // Until here the unique_ptr frees the copy on an early return; release() hands it to the list.
    destinationLevels->append(copy.release());
    showInformation(tr("Copy level to syllabus"),
                    tr("'%1' from syllabus '%2' successfully copied as '%3' to syllabus '%4'.")
                        .arg(level->levelName, syllabus->syllabusName, newName,
                             destination->syllabusName));
}
