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
    // A level's stores all add to the row of the day it was first stored.
    const QDate statsDate = m_statsDate.isValid() ? m_statsDate : now.date();
    // A clock set back adds no time.
    const qint64 elapsed = qMax<qint64>(0, m_storedUntil.msecsTo(now));
    const TDrillScore &score = m_drill->score;
    const QList<int> &asked = level->usedQuestionNums;
    const int storedQuestions = qMin(m_storedQuestions, int(asked.size()));

    if (score.attempted > 0) {
        const TPracticeDayStats stats(levelDefNum, userNum, statsDate);
        if (!stats.addPractice(taskResult, query, score - m_storedScore, elapsed))
            return false;
        m_lastResultTopicNum = topicNum;
        if (!stats.writeQuestions(taskResult, query, asked.mid(storedQuestions)))
            return false;
    }

    // The user's record in memory changes with the rows: when they do not
    // commit it goes back, so that the next write records them again.
    const QDateTime firstResultTime = user->FIRST_RESULT_TIME;
    const int progressLevel = user->progressLevel(m_drill->syllabusNum, topicNum);
    // The level's first store writes the progress, the later ones of the
    // level (every answer stores) not again: each row a commit writes costs
    // the disk a synchronous page write or two.
    const bool progressStored = m_statsDate.isValid() && progressLevel == levelDefNum;
    if ((score.attempted <= 0 || user->recordFirstResultTime(taskResult, query, now))
        && (progressStored
            || user->setProgress(taskResult, query, m_drill->syllabusNum, topicNum,
                                 levelDefNum))) {
        if (transaction.commit(taskResult)) {
            if (score.attempted > 0) {
                m_storedScore = score;
                m_storedUntil = qMax(m_storedUntil, now);
                m_storedQuestions = asked.size();
                m_statsDate = statsDate;
            }
            return true;
        }
        taskResult.wrap(tr("Unable to commit changes to stats and progress"));
    }
    user->FIRST_RESULT_TIME = firstResultTime;
    user->progress[m_drill->syllabusNum][topicNum] = progressLevel;
    return false;
}
