/*
 * Turns the choices made on the page into report requests and fills two linked grids with the
 * answers. Both requests go through setParams, so topics and levels share the same class, dates
 * and syllabus. The levels request also takes its topic from the current row of the topics grid,
 * so the topics must be filled first. setup is to run before either load, as it fills the syllabus
 * selector and date presets they read.
 */
#include "student/pages/studenthomepractice.h"

#include "core/base/busyflag.h"
#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/topics/syllabuslist.h"
#include "editors/selectors/selectallsingle.h"
#include "editors/selectors/selectdaterange.h"
#include "reports/reportparams.h"
#include "student/pages/studenthomegrid.h"
#include "student/pages/studenthomereads.h"
#include "widgets/combobox.h"

#include "ui_mainpagestudenthome.h"

TStudentHomePractice::TStudentHomePractice(const TStudentHomeReads &reads, TAppSession *session,
                                           const Ui::MainPageStudentHome &ui, TBusyFlag &busy)
    : m_reads(reads), m_session(session), m_ui(ui), m_busy(busy)
{
}

bool TStudentHomePractice::setup()
{
    if (!m_session || !m_session->syllabi())
        return false;
    const TSyllabusList &syllabi = *m_session->syllabi();
    QList<int> translated;
    for (const TSyllabus *syllabus : syllabi) {
        if (syllabus->translatesTexts())
            translated.append(syllabus->syllabusNum);
    }
    // Only the levels grid gets this list, which has to be in place before showPracticeLevels
    // draws its rows.
    m_ui.pracLevels->translatedSyllabi = translated;
    m_ui.selectSyllabusPractise->comboBox1()->setItems(
        syllabi.availableSyllabi(m_session->countryCode(), TSyllabusList::AllSyllabi, 0, false),
        m_session->practiseSyllabus(), 0);
    m_ui.selectDateRangePractise->showPresets();
    return true;
}

// Each filter is written only when it applies; otherwise the value left by newReportParams stands,
// as with the dates when all are chosen.
void TStudentHomePractice::setParams(TReportParams &params) const
{
    if (m_session && m_session->currentUser())
        params.classNum = m_session->currentUser()->CLASS_NUM;
    const TSelectDateRange *dates = m_ui.selectDateRangePractise;
    if (!dates->isAll()) {
        params.dateFrom = dates->startDate();
        params.dateTo = dates->finishDate();
    }
    const TSelectAllSingle *syllabi = m_ui.selectSyllabusPractise;
    if (syllabi->checkedRadio() == TSelectAllSingle::SingleChoice)
        params.syllabusNum = syllabi->selectedValue();
}

std::unique_ptr<TReportParams> TStudentHomePractice::topicsParams() const
{
    std::unique_ptr<TReportParams> params =
        m_reads.newReportParams(TReportParams::PracticeTopicReport);
    setParams(*params);
    // Unchecked, the action leaves the switch false and puts a special value, not a real topic, in
    // topicNum.
    params->practiceQuerySwitch = m_ui.actionHideTopicsNoResultsPractise->isChecked();
    if (!params->practiceQuerySwitch)
        params->topicNum = TReportParams::allTopicsWithoutResults;
    return params;
}

bool TStudentHomePractice::loadTopics(TTaskResult &result)
{
    if (!m_session)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params = topicsParams();
    if (!m_ui.pracTopics->openReport(*params, result, m_session->database()))
        return result.wrap(tr("Error running practice topics"));
    {
        // Filling the grid emits a selection signal, so busy covers just this block; loadLevels is
        // then called directly, once the guard is gone.
        TBusyGuard busy(&m_busy);
        m_ui.pracTopics->showPracticeTopics();
    }
    return loadLevels(result);
}

bool TStudentHomePractice::loadLevels(TTaskResult &result)
{
    if (!m_session)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params =
        m_reads.newReportParams(TReportParams::PracticeDetailedReport);
    setParams(*params);
    // Column 0 of the topics grid holds the topic number.
    params->topicNum = m_ui.pracTopics->currentRowValue(0);
    if (!m_ui.pracLevels->openReport(*params, result, m_session->database()))
        return result.wrap(tr("Error running practice levels"));
    m_ui.pracLevels->showPracticeLevels();
    return true;
}
