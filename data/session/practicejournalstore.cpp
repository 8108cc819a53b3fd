#include "data/session/practicejournalstore.h"

#include "core/base/taskresult.h"
#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/practicedaystats.h"
#include "data/session/practicejournal.h"
#include "data/session/user.h"

#include <QLoggingCategory>
#include <QMap>
#include <QPair>

#include <limits>

Q_LOGGING_CATEGORY(lcPracticeJournal, "korvel.session.practicejournal")

namespace {
using DayTotals = TPracticeDayStats::Practice;

bool addsToRow(const DayTotals &day)
{
    return day.score.attempted > 0 || day.elapsedMsecs > 0;
}

int cappedSum(qint64 stored, qint64 added)
{
    return int(qMin<qint64>(stored + added, std::numeric_limits<int>::max()));
}

// The row's totals once the day's are added; the engine caps the time.
TPracticeJournal::RowTotals totalsAfter(const TPracticeDayStats &stored, const DayTotals &added)
{
    TPracticeJournal::RowTotals row;
    row.levelDefNum = stored.LEVEL_DEF_NUM;
    row.statsDate = stored.STATS_DATE;
    row.score.attempted = cappedSum(stored.PRAC_ATTEMPTED, added.score.attempted);
    row.score.correct = cappedSum(stored.PRAC_CORRECT, added.score.correct);
    row.score.complexExpected = cappedSum(stored.COMPLEX_EXPECTED, added.score.complexExpected);
    row.score.complexCorrect = cappedSum(stored.COMPLEX_CORRECT, added.score.complexCorrect);
    row.score.complexIncorrect =
        cappedSum(stored.COMPLEX_INCORRECT, added.score.complexIncorrect);
    row.elapsedMsecs = cappedSum(stored.TIME_SPENT_MSECS, qMax<qint64>(0, added.elapsedMsecs));
    return row;
}

// How many of the journal's first entries the database holds already: those
// of the last commit whose rows are as it left them. A commit of a program
// that ended before the journal's removal, or whose answer from the service
// was lost, is found so.
bool countStoredEntries(TTaskResult &result, TSqlQuery &query, int userNum,
                        const QList<TPracticeJournal::Commit> &commits, int &stored)
{
    stored = 0;
    for (auto commit = commits.crbegin(); commit != commits.crend(); ++commit) {
        if (commit->userNum != userNum)
            continue;
        QList<TPracticeDayStats> rows;
        for (const TPracticeJournal::RowTotals &row : commit->rows)
            rows << TPracticeDayStats(row.levelDefNum, userNum, row.statsDate);
        if (!TPracticeDayStats::readRows(result, query, rows))
            return false;
        bool holds = true;
        for (int row = 0; holds && row < rows.size(); ++row)
            holds = !rows.at(row).isNew
                && totalsAfter(rows.at(row), DayTotals()) == commit->rows.at(row);
        if (holds) {
            stored = commit->entriesBefore;
            return true;
        }
    }
    return true;
}
} // namespace

bool TPracticeJournalStore::store(TTaskResult &result, const QSqlDatabase &database, TUser &user,
                                  const TPracticeJournal &journal)
{
    if (!journal.exists())
        return true;
    TPracticeJournal::Contents contents;
    if (!journal.read(result, contents))
        return false;
    const QList<TPracticeJournal::Entry> &entries = contents.entries;
    int refused = contents.refused;

    // The user's record in memory changes with the rows: when they do not
    // commit it goes back, so that the next store records them again.
    const QDateTime firstResultTime = user.FIRST_RESULT_TIME;
    const QMap<int, QMap<int, int>> progress = user.progress;
    bool written = true;
    {
        TDbTransaction transaction(database);
        TSqlQuery query(database);
        int stored = 0;
        written = countStoredEntries(result, query, user.USER_NUM, contents.commits, stored);

        QMap<QPair<int, QDate>, DayTotals> days;
        // By syllabus and topic, the level of the last entry.
        QMap<QPair<int, int>, int> levels;
        QDateTime firstAnswer;
        for (int index = 0; index < entries.size(); ++index) {
            const TPracticeJournal::Entry &entry = entries.at(index);
            if (entry.userNum != user.USER_NUM) {
                ++refused;
                continue;
            }
            // Questions, progress and the first result time are set, not
            // added: an entry stored before sets them to the same again.
            DayTotals &day = days[qMakePair(entry.levelDefNum, entry.statsDate)];
            if (index >= stored) {
                day.score += entry.score;
                day.elapsedMsecs += entry.elapsedMsecs;
            }
            for (int questionNum : entry.questionNums) {
                if (!day.questionNums.contains(questionNum))
                    day.questionNums << questionNum;
            }
            levels[qMakePair(entry.syllabusNum, entry.topicNum)] = entry.levelDefNum;
            if (entry.score.attempted > 0
                && (firstAnswer.isNull() || entry.answeredAt < firstAnswer))
                firstAnswer = entry.answeredAt;
        }
        if (refused > 0)
            qCWarning(lcPracticeJournal) << "Practice journal" << journal.path() << "dropped"
                                         << refused << "damaged or foreign entries";

        TPracticeJournal::Commit commit;
        commit.userNum = user.USER_NUM;
        commit.entriesBefore = int(entries.size());
        // Each table's rows in one statement: through the service the
        // writes go in one request at the commit, after one read.
        QList<TPracticeDayStats> keys;
        QList<DayTotals> practices;
        QList<TPracticeDayStats> added;
        QList<DayTotals> additions;
        for (auto day = days.cbegin(); day != days.cend(); ++day) {
            const TPracticeDayStats key(day.key().first, user.USER_NUM, day.key().second);
            keys << key;
            practices << day.value();
            if (addsToRow(day.value())) {
                added << key;
                additions << day.value();
            }
        }
        // Read before the addition: through the service a read does not
        // see the writes the commit holds.
        written = written && TPracticeDayStats::readRows(result, query, added);
        for (int row = 0; written && row < added.size(); ++row)
            commit.rows << totalsAfter(added.at(row), additions.at(row));
        written = written && TPracticeDayStats::addPractices(result, query, added, additions)
            && TPracticeDayStats::writeQuestionRows(result, query, keys, practices);
        if (written && firstAnswer.isValid())
            written = user.recordFirstResultTime(result, query, firstAnswer);
        for (auto level = levels.cbegin(); written && level != levels.cend(); ++level) {
            const int syllabusNum = level.key().first;
            const int topicNum = level.key().second;
            if (user.progressLevel(syllabusNum, topicNum) != level.value())
                written = user.setProgress(result, query, syllabusNum, topicNum, level.value());
        }
        // Kept before the commit, so that a store after a lost answer or
        // removal can tell whether the commit was done.
        written = written && (commit.rows.isEmpty() || journal.append(result, commit));
        if (written && !transaction.commit(result)) {
            result.wrap(tr("Unable to commit changes to stats and progress"));
            written = false;
        }
    }
    if (!written) {
        user.FIRST_RESULT_TIME = firstResultTime;
        user.progress = progress;
        return false;
    }
    return journal.remove(result);
}

bool TPracticeJournalStore::storeKept(TTaskResult &result, const QSqlDatabase &database,
                                      TUser &user, const TPracticeJournal &journal)
{
    // In this order: a commit's check of its rows holds only while no later
    // answers are stored.
    return store(result, database, user, journal.storing())
        && store(result, database, user, journal);
}
