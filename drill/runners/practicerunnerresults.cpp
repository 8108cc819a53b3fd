#include "drill/runners/practicerunner.h"

#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"

#include <limits>

namespace {
// The running totals of one G_STATS row.
struct DayStats
{
    int attempted = 0;
    int correct = 0;
    int complexExpected = 0;
    int complexCorrect = 0;
    int complexIncorrect = 0;
    int timeSpentMsecs = 0;
};

int addClamped(int total, qint64 amount)
{
    return int(qBound<qint64>(0, qint64(total) + amount, std::numeric_limits<int>::max()));
}
} // namespace

bool TPractiseRunner::writeResults()
{
    const QSqlDatabase &database = m_session->database();
    TDbTransaction transaction(database);
    TSqlQuery query(database);

    const TTopicLevel *level = m_drill->currentTopicLevel();
    const QSharedPointer<TUser> user = m_session->currentUser();
    if (!level || !user)
        return true;
    const int levelDefNum = level->levelDefNum;
    const int userNum = user->USER_NUM;
    const int topicNum = m_drill->topic ? m_drill->topic->topicNum : 0;
    const QDateTime now = TRunnerClock::now();
    const QDate statsDate = now.date();
    // A clock set back adds no time.
    const qint64 elapsed = qMax<qint64>(0, m_levelStart.msecsTo(now));
    const TDrillScore &score = m_drill->score;

    if (score.attempted > 0) {
        if (!query.prepare(taskResult,
                           QStringLiteral("select PRAC_ATTEMPTED, PRAC_CORRECT, "
                                          "COMPLEX_EXPECTED, COMPLEX_CORRECT, COMPLEX_INCORRECT, "
                                          "TIME_SPENT_MSECS from G_STATS where LEVEL_DEF_NUM = "
                                          ":LEVEL_DEF_NUM and USER_NUM = :USER_NUM and "
                                          "STATS_DATE = :STATS_DATE")))
            return false;
        query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelDefNum);
        query.bindInt(QStringLiteral("USER_NUM"), userNum);
        query.bindDate(QStringLiteral("STATS_DATE"), statsDate);
        if (!query.exec(taskResult))
            return false;

        DayStats stats;
        const bool stored = query.next();
        if (stored) {
            stats.attempted = query.valueInt(QStringLiteral("PRAC_ATTEMPTED"));
            stats.correct = query.valueInt(QStringLiteral("PRAC_CORRECT"));
            stats.complexExpected = query.valueInt(QStringLiteral("COMPLEX_EXPECTED"));
            stats.complexCorrect = query.valueInt(QStringLiteral("COMPLEX_CORRECT"));
            stats.complexIncorrect = query.valueInt(QStringLiteral("COMPLEX_INCORRECT"));
            stats.timeSpentMsecs = query.valueInt(QStringLiteral("TIME_SPENT_MSECS"));
        }
        const bool prepared = stored
            ? query.prepareUpdate(taskResult, QStringLiteral("G_STATS"))
            : query.prepareInsert(taskResult, QStringLiteral("G_STATS"));
        if (!prepared)
            return false;
        query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelDefNum);
        query.bindInt(QStringLiteral("USER_NUM"), userNum);
        query.bindDate(QStringLiteral("STATS_DATE"), statsDate);
        query.bindInt(QStringLiteral("PRAC_ATTEMPTED"), stats.attempted + score.attempted);
        query.bindInt(QStringLiteral("PRAC_CORRECT"), stats.correct + score.correct);
        query.bindInt(QStringLiteral("COMPLEX_EXPECTED"),
                      stats.complexExpected + score.complexExpected);
        query.bindInt(QStringLiteral("COMPLEX_CORRECT"),
                      stats.complexCorrect + score.complexCorrect);
        query.bindInt(QStringLiteral("COMPLEX_INCORRECT"),
                      stats.complexIncorrect + score.complexIncorrect);
        query.bindInt(QStringLiteral("TIME_SPENT_MSECS"),
                      addClamped(stats.timeSpentMsecs, elapsed));
        if (!query.exec(taskResult))
            return false;
        m_lastResultTopicNum = topicNum;

        if (!level->usedQuestionNums.isEmpty()) {
            if (!query.prepareInsert(taskResult, QStringLiteral("G_STATS_QUESTION"), true))
                return false;
            query.bindInt(QStringLiteral("LEVEL_DEF_NUM"), levelDefNum);
            query.bindInt(QStringLiteral("USER_NUM"), userNum);
            query.bindDate(QStringLiteral("STATS_DATE"), statsDate);
            for (int questionNum : level->usedQuestionNums) {
                query.bindInt(QStringLiteral("QUESTION_NUM"), questionNum);
                if (!query.exec(taskResult))
                    return false;
            }
        }
    }

    // The user's record in memory changes with the rows: when they do not
    // commit it goes back, so that the next write records them again.
    const QDateTime firstResultTime = user->FIRST_RESULT_TIME;
    const int progressLevel = user->progressLevel(m_drill->syllabusNum, topicNum);
    if ((score.attempted <= 0 || user->recordFirstResultTime(taskResult, query, now))
        && user->setProgress(taskResult, query, m_drill->syllabusNum, topicNum, levelDefNum)) {
        if (transaction.commit(taskResult))
            return true;
        taskResult.wrap(tr("Unable to commit changes to stats and progress"));
    }
    user->FIRST_RESULT_TIME = firstResultTime;
    user->progress[m_drill->syllabusNum][topicNum] = progressLevel;
    return false;
}
