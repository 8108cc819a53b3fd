// The level operations of the syllabus levels page: new, copy within the
// topic, delete and moving up or down. Each that changes stored rows first
// leaves the shown level (saving every pending change) and then writes in
// a transaction of its own.

#include "admin/syllabus/syllabusentriespage.h"
#include "ui_syllabusentriespage.h"

#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/session/appsession.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topicmanager.h"

#include <memory>

// Keeps the stored levels and the cached list topicLevels in step. Copying and moving write to the
// database first and touch the cache only after the commit, while inserting adds a record flagged
// isNew to the cache, and deleting marks the cached record and leaves the writing to
// saveLevelDetails. Each operation ends in refreshLevelList with the number of the level to show.
// Leaving the shown level can rebuild the lists, so levels and rows used for a change are taken
// after leaveFirst.
void TSyllabusEntriesPage::on_btnInsertLevel_clicked()
{
    if (!modifiable() || !leaveFirst())
        return;
    TAppSession *appSession = session();
    TTaskResult result;
    const int levelDefNum = TLevel::newLevelNumber(result, appSession->database());
    if (levelDefNum < 1) {
        showError(tr("Unable to get new level number."), result, false);
        return;
    }
    const int topicNum = ui->topicList->currentValue(0);
    // A topic can be chosen without its level list being held yet; the list is then asked of the
    // syllabus, so the first level can be added.
    if (topicLevels == nullptr && topicNum > 0)
        topicLevels = syllabus->topicLevels(topicNum, appSession->topicManager());
    if (topicLevels == nullptr)
        return;

    auto level = std::make_unique<TLevel>();
    level->levelDefNum = levelDefNum;
    // The new level goes last and takes its name from its position: when maxSeqNum() gives 3, it
    // becomes number 4 and is called "Level 4" in English.
    level->levelSeqNum = topicLevels->maxSeqNum() + 1;
    level->levelName = tr("Level %1").arg(level->levelSeqNum);
    level->levelNameStored = level->levelName;
    level->topicNum = topicNum;
    level->syllabusNum = syllabus->syllabusNum;
    level->isNew = true;
    const QSharedPointer<TRegisteredTopic> topic = appSession->topicManager()->registeredTopic(topicNum);
    // A custom topic starts with all its questions from the library (100); any other topic, or one
    // that is not registered, starts with 0.
    level->useContentPercentage = topic && topic->customTopic ? allLibraryQuestions : 0;
    topicLevels->append(level.release());

    refreshLevelList(levelDefNum);
    // With the proposed name focused and selected, typing replaces it straight away.
    ui->edtLevelName->setFocus();
    ui->edtLevelName->selectAll();
}

void TSyllabusEntriesPage::on_btnCopyLevel_clicked()
{
    const TLevel *source = currentLevel();
    // leaveFirst stands last because it saves: nothing is stored when no level is shown or the
    // syllabus cannot be modified.
    if (source == nullptr || !modifiable() || !leaveFirst())
        return;
    // Leaving may have rebuilt the lists; take the level again.
    source = currentLevel();
    if (source == nullptr)
        return;
    TAppSession *appSession = session();
    TTaskResult result;
    int newNum = 0;
    {
        TDbTransaction transaction(appSession->database());
        newNum = TLevel::copyLevel(result, source->levelDefNum, topicLevels->maxSeqNum() + 1,
                                   appSession->database());
        if (newNum < 1) {
            showError(tr("Unable to copy level."), result, false);
            return;
        }
        if (!transaction.commit(result)) {
            showError(tr("Unable to commit copy level."), result, false);
            return;
        }
    }
    auto copy = std::make_unique<TLevel>();
    // The copy is read back from the database, so the cache holds what was stored and not a
    // duplicate of the source record in memory.
    if (!copy->read(result, appSession->database(), newNum, syllabus->translatesTexts())) {
        showError(tr("Unable to read copied level."), result, false);
        return;
    }
    topicLevels->append(copy.release());
    refreshLevelList(newNum);
}

void TSyllabusEntriesPage::on_btnDeleteLevel_clicked()
{
    const TLevel *level = currentLevel();
    if (level == nullptr || !modifiable())
        return;
    if (!question(tr("Are you sure you wish to delete this level?\n\n%1\n\nIf you delete this "
                     "level, all tests entries, results, and settings using this level will be "
                     "deleted!\n")
                      .arg(level->levelName),
                  QMessageBox::No))
        return;
    // The level to show next is looked up while the deleted one is still in the list and has a
    // neighbour.
    const int nextNum = ui->levelList->neighbourValue(level->levelDefNum, 0);
    // currentLevelRow indexes topicLevels here, so list rows and cached levels must keep the same
    // order. If the save fails, the list is not refreshed.
    topicLevels->markDeleted(currentLevelRow);
    if (saveLevelDetails())
        refreshLevelList(nextNum);
}

void TSyllabusEntriesPage::on_btnMoveUpLevel_clicked()
{
    moveLevel(true);
}

void TSyllabusEntriesPage::on_btnMoveDownLevel_clicked()
{
    moveLevel(false);
}

// Swaps the shown level with the one above or below it, first in the database and then in the
// cache.
void TSyllabusEntriesPage::moveLevel(bool up)
{
    // With three levels, row 0 cannot move up, and row 2 cannot move down, since 2 + 1 is not
    // below 3. The test runs again after leaveFirst, because leaving can change the current row
    // and the list.
    const auto hasNeighbour = [this, up] {
        if (currentLevel() == nullptr)
            return false;
        return up ? currentLevelRow > 0 : currentLevelRow + 1 < topicLevels->count();
    };
    if (!hasNeighbour() || !modifiable() || !leaveFirst() || !hasNeighbour())
        return;
    TLevel *level = currentLevel();
    const int neighbourRow = up ? currentLevelRow - 1 : currentLevelRow + 1;
    TAppSession *appSession = session();
    TTaskResult result;
    TDbTransaction transaction(appSession->database());
    const bool moved = up ? TLevel::moveUp(result, level->syllabusNum, level->topicNum,
                                           level->levelSeqNum, appSession->database())
                          : TLevel::moveDown(result, level->syllabusNum, level->topicNum,
                                             level->levelSeqNum, appSession->database());
    if (!moved) {
        showError(up ? tr("Unable to move level up.") : tr("Unable to move level down."), result,
                  false);
        return;
    }
    if (!transaction.commit(result)) {
        showError(up ? tr("Unable to commit move level up.")
                     : tr("Unable to commit move level down."),
                  result, false);
        return;
    }
    TLevel *neighbour = topicLevels->at(neighbourRow);
    // Both the sequence numbers and the places in the list are exchanged. Moving the level
    // numbered 4 above the one numbered 3 gives them 3 and 4 and swaps their rows; with only one
    // of the two done, the row order would no longer match the numbers.
    std::swap(level->levelSeqNum, neighbour->levelSeqNum);
    topicLevels->swapItemsAt(currentLevelRow, neighbourRow);
    refreshLevelList(level->levelDefNum);
}
