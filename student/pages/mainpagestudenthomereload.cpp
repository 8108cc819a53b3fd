// When the student's Home page reads its data again: session signals mark
// parts stale, the visible page reads the marked parts in a fixed order and
// selects its remembered item again; and the school messages with their
// pop-ups.

#include "student/pages/mainpagestudenthome.h"

#include "cloud/readaheadscope.h"
#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "data/session/appsession.h"
#include "data/settings/programsettings.h"
#include "student/longrunningtask.h"
#include "student/pages/schoolmessagewidget.h"
#include "student/pages/studenthomegrid.h"

#include "ui_mainpagestudenthome.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QTreeWidgetItem>

// The time each reload takes: the first is on the way to the first page.
Q_LOGGING_CATEGORY(lcHomePage, "student.home")

namespace {

// The progress window shows only for a reload that takes longer.
constexpr int homeReloadProgressDelayMs = 500;

} // namespace

void TMainPageStudentHome::activityEnded(int kind)
{
    if (kind == THomeActivity::Practice) {
        m_activityDirty = true;
        m_practiseDirty = true;
    } else if (kind == THomeActivity::Test) {
        m_testResultsDirty = true;
    } else if (kind == THomeActivity::Course) {
        m_courseResultsDirty = true;
    }
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::coursesReloaded()
{
    m_coursesDirty = true;
    m_testsDirty = true;
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::messagesChanged()
{
    m_messagesDirty = true;
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::someResultsCleared()
{
    m_activityDirty = true;
    m_practiseDirty = true;
    m_courseResultsDirty = true;
    m_testResultsDirty = true;
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::checkReloads()
{
    if (!m_activityDirty && !m_coursesDirty && !m_courseResultsDirty && !m_messagesDirty
        && !m_practiseDirty && !m_testsDirty && !m_testResultsDirty)
        return;
    ++m_reloadCount;
    TTaskResult result;
    QString popupText;
    QElapsedTimer clock;
    clock.start();
    if (!reloadInformation(result, popupText))
        showError(tr("Unable to reload home page information."), result);
    qCDebug(lcHomePage).noquote() << QStringLiteral("Reload %1: %2 ms")
                                         .arg(m_reloadCount)
                                         .arg(clock.elapsed());
    if (popupText.isEmpty())
        return;
    showInformation(tr("Message"), popupText);
    TTaskResult markResult;
    if (!ui->messages->markPopupsViewed(markResult))
        showError(tr("Unable to update message details."), markResult);
}

bool TMainPageStudentHome::reloadInformation(TTaskResult &result, QString &popupText)
{
    TLongRunningTask task(true, this, tr("Reloading information"), true, 0,
                          homeReloadProgressDelayMs);
    // The selects of the stale parts go to the service in one request; a
    // step between that writes drops what is left, which is then read on
    // its own.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    TAppSession *appSession = session();
    const THttpIBase::ReadAheadScope readAhead(
        appSession ? appSession->database() : QSqlDatabase(), reloadStatements(now));
    if (!reloadData(result))
        return false;

    if (m_currentTaskType == 0)
        rememberDefaultItem();
    selectRememberedItem();

    if (m_messagesDirty) {
        m_messagesDirty = false;
        return readMessages(result, popupText, now);
    }
    return true;
}

// Steps that fail leave every flag set, so that the next check tries again.
bool TMainPageStudentHome::reloadData(TTaskResult &result)
{
    if (m_coursesDirty && !loadCourseEntries(result, 0))
        return false;
    if (m_coursesDirty || m_courseResultsDirty) {
        if (!loadCourseResults(result))
            return false;
        fillCourseTasks();
    }
    if (m_testsDirty && !loadTestEntries(result, 0))
        return false;
    if (m_testsDirty || m_testResultsDirty) {
        if (!loadTestResults(result))
            return false;
        fillTestTasks();
    }
    if (m_practiseDirty && !loadPractiseTopics(result))
        return false;
    if (m_activityDirty || m_coursesDirty || m_courseResultsDirty || m_practiseDirty
        || m_testsDirty || m_testResultsDirty) {
        if (!loadRecentActivity(result))
            return false;
        ui->latestActivity->showActivity(m_recentActivity);
    }
    m_activityDirty = false;
    m_coursesDirty = false;
    m_courseResultsDirty = false;
    m_practiseDirty = false;
    m_testsDirty = false;
    m_testResultsDirty = false;
    return true;
}

void TMainPageStudentHome::rememberDefaultItem()
{
    // The first task of a visible section, tests before courses; the
    // section itself when neither has a section shown.
    const auto firstTask = [this](int section, int tests, int courses) -> QTreeWidgetItem * {
        for (int type : {tests, courses}) {
            if (isTaskItemShown(type)) {
                QTreeWidgetItem *sectionItem = taskItem(type);
                return sectionItem->childCount() > 0 ? sectionItem->child(0) : nullptr;
            }
        }
        return taskItem(section);
    };
    QTreeWidgetItem *item = nullptr;
    if (isTaskItemShown(PrioritySection))
        item = firstTask(PrioritySection, PriorityTestsSection, PriorityCoursesSection);
    else if (isTaskItemShown(UpcomingSection))
        item = firstTask(UpcomingSection, UpcomingTestsSection, UpcomingCoursesSection);
    else
        item = taskItem(ActivityMessagesSection);
    m_currentTaskType = item ? item->type() : 0;
    m_currentTaskValue = item ? item->data(0, valueRole).toInt() : 0;
}

void TMainPageStudentHome::selectRememberedItem()
{
    QTreeWidgetItem *item = nullptr;
    if (m_currentTaskType > 0) {
        const bool section = m_currentTaskValue == 0 && m_currentTaskType < TaskTypeCount;
        item = section ? taskItem(m_currentTaskType)
                       : ui->homeTasks->findItem(m_currentTaskValue, m_currentTaskType);
    }
    if (!item) {
        const int type = m_currentTaskType;
        const int value = m_currentTaskValue;
        on_homeTasks_currentItemChanged(nullptr);
        // What was remembered stays remembered for the next reload.
        m_currentTaskType = type;
        m_currentTaskValue = value;
        return;
    }
    if (ui->homeTasks->currentItem() == item)
        on_homeTasks_currentItemChanged(item);
    else
        ui->homeTasks->setCurrentItem(item);
}

bool TMainPageStudentHome::readMessages(TTaskResult &result, QString &popupText,
                                        const QDateTime &atUtc)
{
    TAppSession *appSession = session();
    if (!appSession)
        return result.setError(tr("The page has no session."), TTaskResult::GeneralError,
                               QString());
    const bool read = ui->messages->loadMessages(result, *appSession,
                                                 TProgramSettings::instance()->appNum(),
                                                 popupText, atUtc);
    const bool rows = ui->messages->hasMessages();
    ui->labelMessages->setVisible(rows);
    ui->messages->setVisible(rows);
    return read;
}

bool TMainPageStudentHome::saveBeforeLeaving()
{
    TTaskResult result;
    if (ui->messages->saveViewed(result))
        return true;
    showError(tr("Unable to save message details."), result);
    return false;
}
