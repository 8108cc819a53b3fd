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
#include "reports/reportparams.h"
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

// Only sets flags for the parts that this kind of activity affects; an unknown kind sets none. A
// hidden page keeps its flags, so several activities can add up to one later reload.
void TMainPageStudentHome::activityEnded(int kind)
{
    if (kind == THomeActivity::Practice) {
        m_stale.activity = true;
        m_stale.practise = true;
    } else if (kind == THomeActivity::Test) {
        m_stale.testResults = true;
    } else if (kind == THomeActivity::Course) {
        m_stale.courseResults = true;
    }
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::coursesReloaded()
{
    // Setting the lists alone is enough: reloadData() reads the results along with a stale list.
    m_stale.courses = true;
    m_stale.tests = true;
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::messagesChanged()
{
    m_stale.messages = true;
    if (isVisible())
        checkReloads();
}

void TMainPageStudentHome::someResultsCleared()
{
    m_stale.activity = true;
    m_stale.practise = true;
    m_stale.courseResults = true;
    m_stale.testResults = true;
    if (isVisible())
        checkReloads();
}

// Makes one reload of whatever is marked, then shows the pop-up text that the messages left
// behind. With nothing marked it returns before counting or timing anything.
void TMainPageStudentHome::checkReloads()
{
    if (!m_stale.any())
        return;
    // Raised before the reload because fillTasks() compares it with 1 to tell the first reload
    // from later ones.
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
    // The pop-ups are marked as viewed after the user has seen the text, and with a result of
    // their own, so that an error from the reload is not reported twice.
    showInformation(tr("Message"), popupText);
    TTaskResult markResult;
    if (!ui->messages->markPopupsViewed(markResult))
        showError(tr("Unable to update message details."), markResult);
}

// Reads the data, then selects the item, then reads the messages. If the data fails, the selection
// is left alone and the messages stay marked.
bool TMainPageStudentHome::reloadInformation(TTaskResult &result, QString &popupText)
{
    TLongRunningTask task(true, this, tr("Reloading information"), true, 0,
                          homeReloadProgressDelayMs);
    // The selects of the stale parts go to the service in one request; a
    // step between that writes drops what is left, which is then read on
    // its own.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    TAppSession *appSession = session();
    // Built while the flags are still set, since they decide which statements are read ahead;
    // reloadData() clears them. The object has a name so that it lives to the end of the function
    // and also covers the messages, which are read with the same time.
    const THttpIBase::ReadAheadScope readAhead(
        appSession ? appSession->database() : QSqlDatabase(),
        m_reads.reloadStatements(m_stale, now, m_practice.topicsParams()));
    if (!reloadData(result))
        return false;

    // Type 0 means that nothing is remembered yet. The default can be asked for only now, when the
    // tree has been filled.
    if (m_currentTaskType == 0)
        rememberDefaultItem();
    selectRememberedItem();

    if (m_stale.messages) {
        m_stale.messages = false;
        return readMessages(result, popupText, now);
    }
    return true;
}

// Steps that fail leave every flag set, so that the next check tries again.
bool TMainPageStudentHome::reloadData(TTaskResult &result)
{
    if (m_stale.courses && !m_reads.loadEntries(result, 0, false))
        return false;
    // New results alone come here too, but a stale list always brings its results with it. After
    // coursesReloaded(), for example, only courses and tests are set, yet both kinds of results
    // are read and both parts of the tree are filled.
    if (m_stale.courses || m_stale.courseResults) {
        if (!m_reads.loadCourseResults(result))
            return false;
        fillTasks(false);
    }
    if (m_stale.tests && !m_reads.loadEntries(result, 0, true))
        return false;
    if (m_stale.tests || m_stale.testResults) {
        if (!m_reads.loadTestResults(result))
            return false;
        fillTasks(true);
    }
    if (m_stale.practise && !m_practice.loadTopics(result))
        return false;
    if (m_stale.activityRead()) {
        if (!m_reads.loadRecentActivity(result))
            return false;
        ui->latestActivity->showActivity(m_reads.recentActivity());
    }
    // Cleared together, after the last step. If the practice read fails after the courses were
    // read, the courses are read again next time as well. The messages flag is not touched here;
    // reloadInformation() handles it.
    m_stale.activity = false;
    m_stale.courses = false;
    m_stale.courseResults = false;
    m_stale.practise = false;
    m_stale.tests = false;
    m_stale.testResults = false;
    return true;
}

// The busy flag is held during the fill, so handlers that check it ignore the selection changes
// the fill causes.
void TMainPageStudentHome::fillTasks(bool tests)
{
    TBusyGuard busy(&m_busyFlag);
    m_tasks->fill(tests ? m_reads.tests() : m_reads.courses(), m_reads.resultOnly(tests), tests,
                  m_reloadCount == 1);
}

// An empty tree leaves both values 0, so the next reload looks for a default again.
void TMainPageStudentHome::rememberDefaultItem()
{
    const QTreeWidgetItem *item = m_tasks->defaultItem();
    m_currentTaskType = item ? item->type() : 0;
    m_currentTaskValue = item ? item->data(0, valueRole).toInt() : 0;
}

void TMainPageStudentHome::selectRememberedItem()
{
    QTreeWidgetItem *item = nullptr;
    if (m_currentTaskType > 0) {
        // A value of 0 with a type below TaskTypeCount stands for a section and is found by type
        // alone. With type 2 below that count, value 0 gives taskItem(2), while value 15 gives
        // findItem(15, 2).
        const bool section = m_currentTaskValue == 0 && m_currentTaskType < TaskTypeCount;
        item = section ? m_tasks->taskItem(m_currentTaskType)
                       : ui->homeTasks->findItem(m_currentTaskValue, m_currentTaskType);
    }
    // Nothing is remembered, or the item is no longer in the tree. The handler is told that there
    // is no item, and since it may overwrite the remembered pair, the pair is put aside first and
    // restored after.
    if (!item) {
        const int type = m_currentTaskType;
        const int value = m_currentTaskValue;
        on_homeTasks_currentItemChanged(nullptr);
        // What was remembered stays remembered for the next reload.
        m_currentTaskType = type;
        m_currentTaskValue = value;
        return;
    }
    // Qt sends no signal when the current item is set again, so the handler is called directly to
    // show the newly read data. Otherwise setting the item triggers it.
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
    // The label and the list are shown or hidden by the rows now present, even when the read
    // failed; the outcome is returned only afterwards.
    const bool rows = ui->messages->hasMessages();
    ui->labelMessages->setVisible(rows);
    ui->messages->setVisible(rows);
    return read;
}

// False tells the caller that the viewed messages were not saved; the user has then already seen
// the error.
bool TMainPageStudentHome::saveBeforeLeaving()
{
    TTaskResult result;
    if (ui->messages->saveViewed(result))
        return true;
    showError(tr("Unable to save message details."), result);
    return false;
}
