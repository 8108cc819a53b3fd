#include "admin/courses/courseentryparamsview.h"

#include "admin/courses/courseentrydrilllookups.h"
#include "admin/courses/courseentrydrillparams.h"
#include "admin/courses/courseentrylessonparams.h"
#include "admin/courses/courseentrytestparams.h"
#include "admin/courses/courseentrytextparams.h"
#include "admin/courses/courseentrytypetitle.h"
#include "admin/courses/entryparamwidgets.h"
#include "data/content/lessonlist.h"
#include "data/courses/courseentry.h"
#include "data/courses/courselist.h"
#include "data/session/appsession.h"

#include <QStackedWidget>

TCourseEntryParamsView::TCourseEntryParamsView(TAppSession *session, const Panels &panels,
                                               TCourseEntryDrillLookups *lookups,
                                               QObject *parent)
    : QObject(parent), m_session(session), m_panels(panels), m_lookups(lookups)
{
}

void TCourseEntryParamsView::show(const TCourseEntry &entry, const TCourseEntryDrill &drill,
                                  bool percentages)
{
    m_panels.typeTitle->showEntry(entry);
    switch (entry.entryType()) {
    case LessonEntry:
        showPanel(m_panels.lesson);
        emit copyrightChanged(QString());
        // The callback ignores the value it is given, because showLessonDescription reads the
        // lesson from the lookup itself.
        bringLookupTo(m_panels.lesson->lessonLookup, entry.LESSON_NUM,
                      [this](int) { showLessonDescription(); });
        break;
    case TestEntry:
        showPanel(m_panels.test);
        // The notice follows the test shown, not the last one chosen.
        emit copyrightChanged(m_session->courses()->copyrightMessage(entry.TEST_NUM));
        m_panels.test->showEntry(entry, m_session->courses()->findCourse(entry.TEST_NUM));
        break;
    case DisplayEntry:
        showPanel(m_panels.text);
        emit copyrightChanged(QString());
        m_panels.text->showEntry(entry);
        break;
    // Level drills, library drills and any kind without a case above end here.
    default:
        showDrill(entry, drill, percentages);
        break;
    }
}

void TCourseEntryParamsView::showDrill(const TCourseEntry &entry, const TCourseEntryDrill &drill,
                                       bool percentages)
{
    showPanel(m_panels.drill);
    emit copyrightChanged(m_lookups->syllabusCopyright());
    // Course and drill must both agree: a drill with USE_ASSESSMENT_PERCENTAGES set is still shown
    // without its own percentages when the course does not let it have them.
    m_panels.drill->showDrill(entry, drill, percentages && drill.USE_ASSESSMENT_PERCENTAGES);
    // Leaves early, so the level lookups are not touched for a library drill.
    if (entry.entryType() == LibraryDrillEntry) {
        m_lookups->updatePlays(entry, 0);
        m_panels.drill->showLibraryDrill(drill);
        return;
    }
    m_panels.drill->showLevelDrill();
    m_lookups->showLevelLookups(drill);
}

void TCourseEntryParamsView::showPanel(QWidget *panel) const
{
    // Only the panel shown takes room, so that a long text on another one
    // does not widen the details.
    for (int index = 0; index < m_panels.stack->count(); ++index) {
        QWidget *page = m_panels.stack->widget(index);
        // A stacked layout takes the largest size hint of its pages and counts an Ignored one as
        // zero. Every page is set anew on each call, so the panel shown before goes back to
        // Ignored.
        const QSizePolicy::Policy policy =
            page == panel ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        page->setSizePolicy(policy, policy);
    }
    m_panels.stack->setCurrentWidget(panel);
}

void TCourseEntryParamsView::showLessonDescription() const
{
    // Reads the lookup, not the entry, so a choice that has not been stored yet is described too.
    // When no lesson is found, the null pointer clears the description.
    m_panels.lesson->showDescription(
        lessons().findLesson(m_panels.lesson->lessonLookup->currentValue(noLookupValue)));
}

void TCourseEntryParamsView::storeType(TCourseEntry *entry) const
{
    const int type = m_panels.typeTitle->checkedType();
    // An unchanged kind never reaches setEntryType. With no button checked, checkedType gives
    // DisplayEntry, and that is the kind compared and stored.
    if (type != entry->entryType())
        entry->setEntryType(type);
}

void TCourseEntryParamsView::store(TCourseEntry *entry) const
{
    m_panels.typeTitle->storeTitle(entry);
    switch (entry->entryType()) {
    case LessonEntry:
        m_panels.lesson->storeEntry(entry);
        break;
    case TestEntry:
        m_panels.test->storeEntry(entry);
        break;
    case DisplayEntry:
        m_panels.text->storeEntry(entry);
        break;
    default:
        // When the entry has no drill, the drill panel is not read and only the title has been
        // stored.
        if (TCourseEntryDrill *drill = entry->drill())
            m_panels.drill->storeDrill(entry, drill, m_lookups->playsAllowed(),
                                       m_lookups->secondaryPlaysAllowed(),
                                       m_lookups->currentSyllabus());
        break;
    }
}
