#include "drill/runners/practicerunner.h"

#include "data/db/dbtransaction.h"
#include "data/db/sqlquery.h"
#include "data/session/appsession.h"
#include "data/session/practicedaystats.h"
#include "data/session/user.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"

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
        const TPracticeDayStats stats(levelDefNum, userNum, statsDate);
        if (!stats.addPractice(taskResult, query, score, elapsed))
            return false;
        m_lastResultTopicNum = topicNum;
        if (!stats.writeQuestions(taskResult, query, level->usedQuestionNums))
            return false;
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
