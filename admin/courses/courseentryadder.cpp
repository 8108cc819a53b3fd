/*
 * Adds entries at the end of a course's entry list, either freshly made or copied from another
 * entry. Both ways first ask for a free number and stop without touching the list when there is
 * none. They then hand the finished entry to one shared step that appends it, updates the course's
 * count and signals. The list lives in edit state held by reference, so an added entry shows there
 * at once.
 */
#include "admin/courses/courseentryadder.h"

#include "admin/adminpage.h"
#include "admin/courses/courseentrieseditstate.h"
#include "admin/courses/courseentrydrillparams.h"
#include "data/courses/course.h"
#include "data/session/appsession.h"
#include "data/session/class.h"
#include "data/topics/topic.h"
#include "data/topics/topiclist.h"
#include "data/topics/topicmanager.h"
#include "widgets/combobox.h"

#include <QLineEdit>
#include <QSpinBox>

namespace {

// The topic of a new drill when nothing names one.
constexpr int noTopic = -1;

} // namespace

TCourseEntryAdder::TCourseEntryAdder(TAdminPage *page, TAppSession *session,
                                     TCourseEntriesEditState &state,
                                     TCourseEntryDrillParams *drillPanel, QLineEdit *title)
    : QObject(page), m_page(page), m_session(session), m_state(state), m_drillPanel(drillPanel),
      m_title(title)
{
}

int TCourseEntryAdder::nextEntryNum() const
{
    // An empty list starts at 1, and a list ending in entry 7 gives 8. Just the last entry is
    // looked at, so a list ending 3, 2 gives 3, which the search below finds taken.
    const int newNum = m_state.entries.isEmpty() ? 1 : m_state.entries.last()->ENTRY_NUM + 1;
    const int taken = m_state.entries.indexOfEntry(newNum);
    if (taken >= 0) {
        m_page->showError(tr("Internal error: The next entry number %1 is already in the list at "
                             "index %2")
                              .arg(newNum)
                              .arg(taken));
        return 0;
    }
    return newNum;
}

void TCourseEntryAdder::append(TCourse *course, TCourseEntry *entry)
{
    // The count and the signal come after the append, so the count includes the new entry and a
    // receiver finds it last in the list.
    m_state.entries.append(entry);
    if (course != nullptr)
        course->initialEntryCount = m_state.entries.size();
    emit entryAppended();
}

void TCourseEntryAdder::insert(TCourse &course, const TCourseEntry *current)
{
    // Fallbacks for a current entry that is null or has no drill; one with a drill overrides both
    // values.
    int syllabusNum = m_session->currentClass() ? m_session->currentClass()->SYLLABUS_NUM : 0;
    int topicNum = m_drillPanel->topicLookup->currentValue(noTopic);
    if (current != nullptr) {
        if (const TCourseEntryDrill *drill = current->drill()) {
            syllabusNum = drill->syllabusNum;
            topicNum = drill->topicNum;
        }
    }
    // The number is settled before anything is allocated, so a failure leaves no half-made entry
    // behind.
    const int newNum = nextEntryNum();
    if (newNum == 0)
        return;

    auto *entry = new TCourseEntry;
    entry->COURSE_NUM = course.COURSE_NUM;
    entry->ENTRY_NUM = newNum;
    entry->isNew = true;
    entry->ENTRY_TITLE = TCourseEntry::newEntryTitle();
    entry->ENTRY_TITLE_IS_AUTO = true;
    if (course.COURSE_TYPE == TCourse::LessonsType) {
        entry->setEntryType(LessonEntry);
    } else {
        entry->setEntryType(LevelDrillEntry);
        TCourseEntryDrill *drill = entry->drill();
        drill->COURSE_NUM = course.COURSE_NUM;
        drill->ENTRY_NUM = newNum;
        drill->isNew = true;
        drill->syllabusNum = syllabusNum;
        const QSharedPointer<TTopic> topic =
            m_session->topicManager() ? findTopic(m_session->topicManager()->topics(), topicNum)
                                      : QSharedPointer<TTopic>();
        // When the topic is not found, the drill keeps its initial topic and marks, and the entry
        // keeps its automatic title.
        if (topic) {
            drill->topicNum = topicNum;
            drill->MARKS_PER_QUESTION = topic->defaultMarks;
            entry->ENTRY_TITLE = topic->topicName;
        }
    }
    append(&course, entry);
    if (entry->entryType() == LevelDrillEntry) {
        m_drillPanel->questions->setFocus(Qt::OtherFocusReason);
    } else {
        m_title->selectAll();
        m_title->setFocus(Qt::OtherFocusReason);
    }
}

bool TCourseEntryAdder::copy(TCourse *course, const TCourseEntry &current)
{
    const int newNum = nextEntryNum();
    if (newNum == 0)
        return false;
    append(course, TCourseEntry::duplicate(current, newNum));
    return true;
}
