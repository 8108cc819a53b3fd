/*
 * Keeps the syllabus, topic and level lookups of a level drill in step, along with the plays,
 * marks and warning times that depend on them. A change runs downwards: a new syllabus refills the
 * topics, the topic sets the plays and marks, and the levels are refilled last. The shared
 * updating flag is held during such a refill, so handlers triggered by it report no edits of their
 * own and one edit signal goes out at the end. The order matters because each fill reads the
 * lookup above it.
 */
#include "admin/courses/courseentrydrilllookups.h"

#include "admin/courses/courseentrieseditstate.h"
#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/entryparamwidgets.h"
#include "admin/storechangedvalue.h"
#include "data/courses/courseentry.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/topics/syllabus.h"
#include "data/topics/syllabuslist.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"

#include <QSpinBox>

TCourseEntryDrillLookups::TCourseEntryDrillLookups(TAppSession *session,
                                                   TCourseEntryDrillParams *params,
                                                   TCourseEntriesEditState &state,
                                                   QObject *parent)
    : QObject(parent), m_session(session), m_params(params), m_state(state)
{
}

void TCourseEntryDrillLookups::setPlatform(const QSet<int> &topics, bool libraryAllowed)
{
    m_platformTopics = topics;
    m_libraryOnPlatform = libraryAllowed;
}

TSyllabus *TCourseEntryDrillLookups::currentSyllabus() const
{
    const QSharedPointer<TSyllabusList> syllabi = m_session->syllabi();
    return syllabi ? syllabi->findSyllabus(m_params->syllabusLookup->currentValue(noLookupValue))
                   : nullptr;
}

void TCourseEntryDrillLookups::refreshSyllabusList()
{
    const QSharedPointer<TSyllabusList> syllabi = m_session->syllabi();
    if (!syllabi)
        return;
    m_params->fillSyllabusLookup(*syllabi, m_session->countryCode());
}

void TCourseEntryDrillLookups::showLevelLookups(const TCourseEntryDrill &drill)
{
    if (m_params->syllabusLookup->count() == 0)
        refreshSyllabusList();
    int syllabusNum = drill.syllabusNum;
    // A number below 1 means the drill names no syllabus. Without a current class it is passed on
    // as it is.
    if (syllabusNum < 1 && m_session->currentClass())
        syllabusNum = m_session->currentClass()->SYLLABUS_NUM;
    // Each lookup is brought to the drill's value before the next is filled, because the topics
    // come from the chosen syllabus and the levels from the chosen topic.
    bringLookupTo(m_params->syllabusLookup, syllabusNum, [this](int) { syllabusChanged(); });
    fillTopicLookup();
    bringLookupTo(m_params->topicLookup, drill.topicNum, [this](int) { topicChanged(); });
    fillLevelLookup();
    bringLookupTo(m_params->levelLookup, drill.LEVEL_DEF_NUM,
                  [this](int row) { levelChanged(row); });
}

void TCourseEntryDrillLookups::syllabusChanged()
{
    const QSharedPointer<TSyllabusList> syllabi = m_session->syllabi();
    m_syllabusCopyright =
        syllabi ? syllabi->copyrightMessage(m_params->syllabusLookup->currentValue(noLookupValue))
                : QString();
    emit copyrightChanged(m_syllabusCopyright);
    if (m_state.updating)
        return;
    m_state.updating = true;
    fillTopicLookup();
    if (const TCourseEntry *entry = m_state.currentEntry())
        updatePlays(*entry, m_params->topicLookup->currentValue(0));
    topicChangedWhileFilling();
    m_state.updating = false;
    emit edited();
}

void TCourseEntryDrillLookups::topicChanged()
{
    const TCourseEntry *entry = m_state.currentEntry();
    if (entry == nullptr)
        return;
    // The plays are refreshed during a fill too, since they are part of what is shown.
    updatePlays(*entry, m_params->topicLookup->currentValue(0));
    if (m_state.updating)
        return;
    m_state.updating = true;
    topicChangedWhileFilling();
    m_state.updating = false;
    emit edited();
    emit topicEdited();
}

void TCourseEntryDrillLookups::levelChanged(int row)
{
    m_params->showLevelDescription(m_params->levelDescriptionAt(row, currentSyllabus()));
    if (!m_state.updating)
        emit edited();
}

void TCourseEntryDrillLookups::timeLimitChanged()
{
    if (m_state.updating)
        return;
    m_state.updating = true;
    // The shown warning is read before its list is rebuilt for the new limit. An 8-minute warning
    // with the limit cut to 5 minutes becomes min(480, 300) / 60 = 5.
    m_params->showWarningTime(m_params->shownWarningSecs());
    m_state.updating = false;
    if (m_params->levelLookup->currentIndex() >= 0 && m_state.currentEntryNum > 0)
        emit edited();
}

void TCourseEntryDrillLookups::topicChangedWhileFilling()
{
    applyTopicDefaultMarks();
    fillLevelLookup();
    selectLevelRowZero();
}

void TCourseEntryDrillLookups::selectLevelRowZero()
{
    // A combo box already on row 0 sends no change signal when set to it again, and an empty one
    // has no row to go to, so in those cases the handler is called directly. With no levels it
    // shows an empty description.
    if (m_params->levelLookup->count() > 0 && m_params->levelLookup->currentIndex() != 0)
        m_params->levelLookup->setCurrentIndex(0);
    else
        levelChanged(0);
}

void TCourseEntryDrillLookups::fillTopicLookup()
{
    m_params->fillTopicLookup(currentSyllabus(), m_platformTopics,
                              m_session->topicManager().data());
}

void TCourseEntryDrillLookups::fillLevelLookup()
{
    m_params->fillLevelLookup(currentSyllabus(), m_libraryOnPlatform);
}

void TCourseEntryDrillLookups::applyTopicDefaultMarks()
{
    TCourseEntry *entry = m_state.currentEntry();
    if (entry == nullptr || entry->entryType() != LevelDrillEntry || entry->drill() == nullptr)
        return;
    const QSharedPointer<TTopicManager> manager = m_session->topicManager();
    const QSharedPointer<TTopic> topic =
        manager ? findTopic(manager->topics(), m_params->topicLookup->currentValue(noLookupValue))
                : QSharedPointer<TTopic>();
    if (!topic)
        return;
    m_params->marksPerQuestion->setValue(topic->defaultMarks);
    // The marks are written to the drill here as well as shown, so they are in place before the
    // callers emit edited.
    storeChangedValue(entry->drill()->MARKS_PER_QUESTION, topic->defaultMarks,
                      entry->drill()->modified);
}

void TCourseEntryDrillLookups::updatePlays(const TCourseEntry &entry, int topicNum)
{
    const TCourseEntryDrill *drill = entry.drill();
    const int shownPlays = drill ? drill->PLAYS : 1;
    const int shownPlays2 = drill ? drill->PLAYS_2 : 0;
    // Without a known topic the first plays stay allowed and the secondary ones do not. The same
    // holds for an entry that is not a level drill.
    m_playsAllowed = true;
    m_secondaryPlaysAllowed = false;
    if (entry.entryType() == LevelDrillEntry) {
        const QSharedPointer<TTopicManager> manager = m_session->topicManager();
        const QSharedPointer<TTopic> topic =
            manager ? findTopic(manager->topics(), topicNum) : QSharedPointer<TTopic>();
        if (topic) {
            m_playsAllowed = topic->replays;
            m_secondaryPlaysAllowed = topic->replays2;
        }
    }
    // The earlier flag is put back rather than cleared: syllabusChanged calls this in the middle
    // of its own fill, and clearing the flag would let the rest of that fill count as edits.
    const bool wasUpdating = m_state.updating;
    m_state.updating = true;
    m_params->showPlays(m_playsAllowed, shownPlays, m_secondaryPlaysAllowed, shownPlays2);
    m_state.updating = wasUpdating;
}
