// The Home page's practice results: the topics and levels the student
// practised, for the chosen syllabus and dates.

#include "student/pages/mainpagestudenthome.h"

#include "core/base/taskresult.h"
#include "data/session/appsession.h"
#include "data/session/user.h"
#include "data/topics/syllabuslist.h"
#include "editors/selectors/selectallsingle.h"
#include "editors/selectors/selectdaterange.h"
#include "reports/reportparams.h"
#include "student/pages/studenthomegrid.h"
#include "widgets/combobox.h"

#include "ui_mainpagestudenthome.h"


// The filters shared by both practice reports. A field is written only where the page has a choice
// for it: without a current user, with all dates chosen or with no single syllabus, the field
// keeps what newReportParams() gave it. Callers therefore pass freshly made parameters, or a
// filter from an earlier report would linger.
void TMainPageStudentHome::setPractiseParams(TReportParams &params) const
{
    const TAppSession *appSession = session();
    if (appSession && appSession->currentUser())
        params.classNum = appSession->currentUser()->CLASS_NUM;
    const TSelectDateRange *dates = ui->selectDateRangePractise;
    if (!dates->isAll()) {
        params.dateFrom = dates->startDate();
        params.dateTo = dates->finishDate();
    }
    const TSelectAllSingle *syllabi = ui->selectSyllabusPractise;
    if (syllabi->checkedRadio() == TSelectAllSingle::SingleChoice)
        params.syllabusNum = syllabi->selectedValue();
}

std::unique_ptr<TReportParams> TMainPageStudentHome::practiseTopicsParams() const
{
    std::unique_ptr<TReportParams> params = m_reads.newReportParams(TReportParams::PracticeTopicReport);
    setPractiseParams(*params);
    // With the action checked the switch alone is set. Unchecked, topicNum carries the marker
    // allTopicsWithoutResults instead of a topic's number; loadPractiseLevels() uses the same
    // field for the selected topic.
    params->practiceQuerySwitch = ui->actionHideTopicsNoResultsPractise->isChecked();
    if (!params->practiceQuerySwitch)
        params->topicNum = TReportParams::allTopicsWithoutResults;
    return params;
}

// Fills the topics first and the levels second, because the levels report asks the topics grid for
// its current row. A failure in the topics ends here and leaves the levels as they were.
bool TMainPageStudentHome::loadPractiseTopics(TTaskResult &result)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params = practiseTopicsParams();
    if (!ui->pracTopics->openReport(*params, result, appSession->database()))
        return result.wrap(tr("Error running practice topics"));
    {
        // Filling the grid can change its selection, and the selection handler returns while this
        // flag is set, so the fill does not run a levels report of its own. The block ends the
        // guard before the single levels load below.
        TBusyGuard busy(&m_busyFlag);
        ui->pracTopics->showPracticeTopics();
    }
    return loadPractiseLevels(result);
}

bool TMainPageStudentHome::loadPractiseLevels(TTaskResult &result)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    std::unique_ptr<TReportParams> params =
        m_reads.newReportParams(TReportParams::PracticeDetailedReport);
    setPractiseParams(*params);
    // Key 0 of the current topics row is the topic's number. Without a current row the value is 0,
    // and the report still runs with that.
    params->topicNum = ui->pracTopics->currentRowValue(0);
    if (!ui->pracLevels->openReport(*params, result, appSession->database()))
        return result.wrap(tr("Error running practice levels"));
    ui->pracLevels->showPracticeLevels();
    return true;
}

// Fills the controls and then connects them. Each call adds its connections anew, so a second call
// would make one change load the grids twice. Without a session or its syllabuses nothing is
// filled or connected.
void TMainPageStudentHome::setupPractisePage()
{
    TAppSession *appSession = session();
    if (!appSession || !appSession->syllabi())
        return;
    const TSyllabusList &syllabi = *appSession->syllabi();
    QList<int> translated;
    for (const TSyllabus *syllabus : syllabi) {
        if (syllabus->translatesTexts())
            translated.append(syllabus->syllabusNum);
    }
    ui->pracLevels->translatedSyllabi = translated;
    ui->selectSyllabusPractise->comboBox1()->setItems(
        syllabi.availableSyllabi(appSession->countryCode(), TSyllabusList::AllSyllabi, 0, false),
        appSession->practiseSyllabus(), 0);
    ui->selectDateRangePractise->showPresets();

    // Connected only after the combo box and the date presets are filled; earlier, filling them
    // could already start a reload.
    connect(ui->selectSyllabusPractise, &TSelectAllSingle::radioClicked, this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->selectSyllabusPractise->comboBox1(),
            QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->selectDateRangePractise, &TSelectDateRange::dateRangeChanged, this,
            &TMainPageStudentHome::practisePageChanged);
    connect(ui->actionHideTopicsNoResultsPractise, &QAction::changed, this,
            &TMainPageStudentHome::practisePageChanged);
}

// Any change of a filter reads both grids again, since the topics and the levels share the same
// filters.
void TMainPageStudentHome::practisePageChanged()
{
    if (m_busyFlag.isSet())
        return;
    TTaskResult result;
    if (!loadPractiseTopics(result))
        showError(tr("Unable to reload topic information."), result);
}

// Qt connects this slot by its name. Another topic changes only the levels, so the topics grid is
// not read again and keeps its selection.
void TMainPageStudentHome::on_pracTopics_itemSelectionChanged()
{
    if (m_busyFlag.isSet())
        return;
    TTaskResult result;
    if (!loadPractiseLevels(result))
        showError(tr("Unable to reload level information."), result);
}

