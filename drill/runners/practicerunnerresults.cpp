/*
 * Adds the part of the current level's results that is not yet on record to the user's journal and
 * passes that journal on for the database. The m_stored fields and m_statsDate mark how far the
 * records reach; recordResults works out the difference from them and moves them on only after the
 * append has succeeded, so a failed append is repeated in full by the next call. writeResults
 * records first, because the store takes its data from the journal.
 */
#include "drill/runners/practicerunner.h"

#include "data/session/appsession.h"
#include "data/session/practicejournal.h"
#include "data/session/practiceresultswriter.h"
#include "data/session/user.h"
#include "data/topics/drill.h"
#include "data/topics/registeredtopic.h"
#include "data/topics/topiclevel.h"
#include "drill/runners/runnerclock.h"
#include "student/frmlevelsyllabuschoose.h"

bool TPractiseRunner::recordResults()
{
    const TTopicLevel *level = m_drill->currentTopicLevel();
    const QSharedPointer<TUser> user = m_session->currentUser();
    if (!level || !user)
        return true;
    const QDateTime now = TRunnerClock::now();
    const TDrillScore &score = m_drill->score;
    const QList<int> &asked = level->usedQuestionNums;
    // If the list is now shorter than the stored mark, the cap makes the slice below empty.
    const int storedQuestions = qMin(m_storedQuestions, int(asked.size()));

    TPracticeJournal::Entry entry;
    entry.userNum = user->USER_NUM;
    entry.levelDefNum = level->levelDefNum;
    entry.syllabusNum = m_drill->syllabusNum;
    entry.topicNum = m_drill->topic ? m_drill->topic->topicNum : 0;
    // A level's records all add to the row of the day it was first recorded.
    entry.statsDate = m_statsDate.isValid() ? m_statsDate : now.date();
    entry.answeredAt = now;
    if (score.attempted > 0) {
        // With 3 answers stored and 5 attempted by now, the entry holds 2.
        entry.score = score - m_storedScore;
        // A clock set back adds no time.
        entry.elapsedMsecs = qMax<qint64>(0, m_storedUntil.msecsTo(now));
        entry.questionNums = asked.mid(storedQuestions);
        if (m_statsDate.isValid() && entry.score.attempted == 0 && entry.elapsedMsecs == 0
            && entry.questionNums.isEmpty())
            return true;
    }
    // Without an answer the entry holds the level alone, for the progress.
    if (!TPracticeJournal(m_session->database(), user->USER_NUM).append(taskResult, entry))
        return false;
    if (score.attempted > 0) {
        m_storedScore = score;
        // After a clock set back from 10:00 to 09:50 the mark stays at 10:00, so those ten minutes
        // are not counted twice.
        m_storedUntil = qMax(m_storedUntil, now);
        m_storedQuestions = asked.size();
        m_statsDate = entry.statsDate;
        m_lastResultTopicNum = entry.topicNum;
    }
    return true;
}

bool TPractiseRunner::writeResults()
{
    const QSharedPointer<TUser> user = m_session->currentUser();
    if (!recordResults())
        return false;
    if (!user)
        return true;
    const QSqlDatabase &database = m_session->database();
    return m_session->practiceResults()->store(taskResult, database, user,
                                               TPracticeJournal(database, user->USER_NUM));
}
