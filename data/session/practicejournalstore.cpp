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

Q_LOGGING_CATEGORY(lcPracticeJournal, "korvel.session.practicejournal")

namespace {
// What the entries add to one statistics row.
struct DayTotals
{
    TDrillScore score;
    qint64 elapsedMsecs = 0;
    QList<int> questionNums;
};
} // namespace

bool TPracticeJournalStore::store(TTaskResult &result, const QSqlDatabase &database, TUser &user,
                                  const TPracticeJournal &journal)
{
    if (!journal.exists())
        return true;
    QList<TPracticeJournal::Entry> entries;
    int refused = 0;
    if (!journal.read(result, entries, refused))
        return false;

    QMap<QPair<int, QDate>, DayTotals> days;
    // By syllabus and topic, the level of the last entry.
    QMap<QPair<int, int>, int> levels;
    QDateTime firstAnswer;
    for (const TPracticeJournal::Entry &entry : qAsConst(entries)) {
        if (entry.userNum != user.USER_NUM) {
            ++refused;
            continue;
        }
        DayTotals &day = days[qMakePair(entry.levelDefNum, entry.statsDate)];
        day.score += entry.score;
        day.elapsedMsecs += entry.elapsedMsecs;
        for (int questionNum : entry.questionNums) {
            if (!day.questionNums.contains(questionNum))
                day.questionNums << questionNum;
        }
        levels[qMakePair(entry.syllabusNum, entry.topicNum)] = entry.levelDefNum;
        if (entry.score.attempted > 0 && (firstAnswer.isNull() || entry.answeredAt < firstAnswer))
            firstAnswer = entry.answeredAt;
    }
    if (refused > 0)
        qCWarning(lcPracticeJournal) << "Practice journal" << journal.path() << "dropped" << refused
                              << "damaged or foreign entries";

    // The user's record in memory changes with the rows: when they do not
    // commit it goes back, so that the next store records them again.
    const QDateTime firstResultTime = user.FIRST_RESULT_TIME;
    const QMap<int, QMap<int, int>> progress = user.progress;
    bool written = true;
    {
        TDbTransaction transaction(database);
        TSqlQuery query(database);
        for (auto day = days.cbegin(); written && day != days.cend(); ++day) {
            const TPracticeDayStats stats(day.key().first, user.USER_NUM, day.key().second);
            const DayTotals &totals = day.value();
            written = ((totals.score.attempted <= 0 && totals.elapsedMsecs <= 0)
                       || stats.addPractice(result, query, totals.score, totals.elapsedMsecs))
                && stats.writeQuestions(result, query, totals.questionNums);
        }
        if (written && firstAnswer.isValid())
            written = user.recordFirstResultTime(result, query, firstAnswer);
        for (auto level = levels.cbegin(); written && level != levels.cend(); ++level) {
            const int syllabusNum = level.key().first;
            const int topicNum = level.key().second;
            if (user.progressLevel(syllabusNum, topicNum) != level.value())
                written = user.setProgress(result, query, syllabusNum, topicNum, level.value());
        }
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
