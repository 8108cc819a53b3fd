/*
 * Runs the start-up as a fixed chain of steps in runStartupSteps, with defaults for the hooks that
 * a subclass may leave alone. One task result passes through the steps, and the first that fails
 * ends the chain. Settings come before the launch arguments, these before the databases, and the
 * later steps read from the two connections opened there. A single clock, restarted at each log
 * line, supplies the step times.
 */
#include "app/programstartupbase.h"

#include "core/base/programversion.h"
#include "core/base/quitsignals.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "data/db/resourcesearchpaths.h"
#include "data/session/countrylist.h"
#include "data/settings/programsettings.h"

#include <QDateTime>

Q_LOGGING_CATEGORY(lcProgramStartup, "program_startup")

namespace {

const QString organisationName = QStringLiteral("Korvel Software");
// Field widths of a "Time:" line.
const int timeFieldWidth = 5;
const int countFieldWidth = 4;

} // namespace

TProgramStartupBase::TProgramStartupBase()
{
    // The array has no initialiser, so its flags are indeterminate until this fill.
    m_loadFlags.fill(true);
    // The settings folders are named after the organisation, and the
    // resource prefixes must be in place before anything opens a file.
    QCoreApplication::setOrganizationName(organisationName);
    initResourceSearchPaths();
}

TProgramStartupBase::~TProgramStartupBase()
{
    TProgramVersion::destroyInstance();
    TContentFileStore *store = contentFileStore();
    // The shared pointer is cleared before the delete, so contentFileStore() never hands out a
    // destroyed store.
    setContentFileStore(nullptr);
    delete store;
}

bool TProgramStartupBase::beginStartup(QWidget *splash, TTaskResult &result)
{
    Q_UNUSED(splash)
    Q_UNUSED(result)
    return true;
}

bool TProgramStartupBase::loadLanguageSupport(QSqlDatabase db, TTaskResult &result)
{
    Q_UNUSED(db)
    Q_UNUSED(result)
    return true;
}

bool TProgramStartupBase::loadAdminManager(QSqlDatabase db, TTaskResult &result)
{
    Q_UNUSED(db)
    Q_UNUSED(result)
    return true;
}

bool TProgramStartupBase::startSounds(TTaskResult &result)
{
    Q_UNUSED(result)
    return true;
}

bool TProgramStartupBase::waitForSounds(TTaskResult &result)
{
    Q_UNUSED(result)
    return true;
}

void TProgramStartupBase::readLaunchArguments() {}

void TProgramStartupBase::applyLanguage() {}

void TProgramStartupBase::setStep(const QString &text)
{
    // While the text is being shown, currentStep() still names the previous step.
    showStepMessage(text);
    m_currentStep = text;
}

QString TProgramStartupBase::stepTimeLine(const QString &step, qint64 milliseconds, int count)
{
    const QString time = QStringLiteral("Time: %1ms").arg(milliseconds, timeFieldWidth);
    // Zero is a real quantity and is printed; only a negative count drops the "Qty:" field. Both
    // texts go into one arg call, so a percent sign in a step's name is not taken for a
    // placeholder.
    if (count < 0)
        return QStringLiteral("%2 - %1").arg(step, time);
    return QStringLiteral("%2 Qty: %3 - %1")
        .arg(step, time, QStringLiteral("%1").arg(count, countFieldWidth));
}

void TProgramStartupBase::logStepTime(int count)
{
    // A step timed outside a run starts the clock.
    qint64 elapsed = 0;
    // The time runs from the previous log line, not from setStep, so unlogged work in between
    // counts towards this step.
    if (m_stepClock.isValid())
        elapsed = m_stepClock.restart();
    else
        m_stepClock.start();
    qCDebug(lcProgramStartup).noquote() << stepTimeLine(m_currentStep, elapsed, count);
}

quint32 TProgramStartupBase::randomSeedOf(const QDateTime &localTime)
{
    const QDate date = localTime.date();
    const QTime time = localTime.time();
    // Mixed-radix packing keeps each moment of a month distinct. The largest value, day 31 at
    // 23:59:59.999, gives 2764799999, which still fits in 32 bits. Month and year are left out, so
    // seeds can recur in another month.
    quint32 seed = quint32(date.day());
    seed = seed * 24u + quint32(time.hour());
    seed = seed * 60u + quint32(time.minute());
    seed = seed * 60u + quint32(time.second());
    seed = seed * 1000u + quint32(time.msec());
    return seed;
}

void TProgramStartupBase::seedRandomGenerator()
{
    seedRandom(randomSeedOf(QDateTime::currentDateTime()));
}

bool TProgramStartupBase::runStartupSteps(QWidget *splash)
{
    TTaskResult result;
    m_stepClock.start();
    seedRandomGenerator();

    const auto stop = [this, &result]() {
        stepFailed(result);
        return false;
    };
    // A quit signal that came during a step ends the sequence after it: the
    // steps keep the event loop from the signal, and none is left half done.
    const auto quitting = [] { return TQuitSignals::quitPending(); };

    if (!beginStartup(splash, result))
        return stop();
    if (quitting())
        return false;

    setStep(tr("Loading Fonts"));
    if (!loadFonts(result))
        return stop();
    logStepTime();
    if (quitting())
        return false;

    setStep(tr("Loading Settings"));
    TProgramSettings *settings = TProgramSettings::instance();
    settings->readIni();
    logStepTime();
    if (quitting())
        return false;

    // A launch URL can switch on cloud mode, which the connection step reads, so this must come
    // before connectDatabases.
    readLaunchArguments();

    QSqlDatabase main;
    QSqlDatabase local;
    // No task result is passed here and stepFailed is not called, so connectDatabases must report
    // its own failure.
    if (!connectDatabases(main, local) || quitting())
        return false;

    setStep(tr("Reading Database Settings"));
    if (!settings->readDatabaseSettings(result, main))
        return stop();
    logStepTime();
    if (quitting())
        return false;

    applyLanguage();

    setStep(tr("Loading Countries"));
    if (!TCountryList::read(result, local))
        return stop();
    logStepTime(TCountryList::count());
    if (quitting())
        return false;

    if (settings->fluidsynth_load_fonts && !startSounds(result))
        return stop();
    if (quitting())
        return false;

    if (!loadLanguageSupport(local, result))
        return stop();
    // False covers both a failure and a quit; the caller cannot tell them apart.
    return !quitting();
}
