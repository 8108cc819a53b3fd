/*
 * Opens the windows that go with a course entry and owns the rules for keeping or replacing them.
 * The preview viewer is replaced each time, while the question picker is kept and refilled for as
 * long as it exists. Both report back through signals, whereas the percentage form runs modally
 * and is gone when its method returns.
 */
#include "admin/courses/courseentrywindows.h"

#include "admin/adminpage.h"
#include "admin/courses/admincoursedrillpercentageform.h"
#include "admin/library/selectcontentquestionsform.h"
#include "core/base/taskresult.h"
#include "data/courses/courseentry.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "drill/runners/courserunnerentry.h"
#include "student/lessonviewer.h"

TCourseEntryWindows::TCourseEntryWindows(TAdminPage *page, TAppSession *session)
    : QObject(page), m_page(page), m_session(session)
{
}

void TCourseEntryWindows::preview(TCourseEntry *entry)
{
    TCourseRunnerEntry runnerEntry(entry);
    TTaskResult result;
    // Loading comes before closePreview, so an entry that can't be loaded leaves an older preview
    // open.
    if (!runnerEntry.load(result)) {
        m_page->showError(QStringLiteral("Unable to view lesson"), result, false);
        return;
    }
    closePreview();
    const int durationNames = TProgramSettings::instance()->LANG_RHYTHM;
    m_lessonViewer = new TLessonViewer(m_page, m_page);
    connect(m_lessonViewer, &TLessonViewer::finished, this, &TCourseEntryWindows::previewFinished);
    m_lessonViewer->showSingleLesson(runnerEntry.displayTitle(durationNames),
                                     runnerEntry.htmlPath(), entry->DISPLAY_DESC, durationNames);
}

void TCourseEntryWindows::closePreview()
{
    if (m_lessonViewer == nullptr)
        return;
    m_lessonViewer->hide();
    // closePreview may run in answer to the viewer's own finished signal, so the deletion waits
    // for the event loop.
    m_lessonViewer->deleteLater();
    m_lessonViewer = nullptr;
}

void TCourseEntryWindows::pickQuestions(const QList<int> &questionNums, bool readOnly)
{
    // The QPointer turns null by itself once the form is destroyed, and the next call then builds
    // and connects a new one. The page is told through created which case it was.
    const bool created = m_questionPicker.isNull();
    if (created) {
        m_questionPicker =
            new TSelectContentQuestionsForm(m_session, m_session->dialogParent.data());
        connect(m_questionPicker, &TSelectContentQuestionsForm::finished, this,
                &TCourseEntryWindows::questionsPicked);
    }
    m_questionPicker->setSelection(questionNums, readOnly,
                                   TProgramSettings::instance()->appNum());
    emit m_page->showAdminForm(m_questionPicker, created);
}

bool TCourseEntryWindows::takePickedQuestions(QList<int> &questionNums) const
{
    if (m_questionPicker.isNull())
        return false;
    m_questionPicker->selection(questionNums);
    return true;
}

void TCourseEntryWindows::editPercentages(TCourse *course, TCourseEntry *entry)
{
    auto *form = new TAdminCourseDrillPercentageForm(m_page);
    form->setCourseEntry(course, entry);
    form->exec();
    form->deleteLater();
}
