/*
 * Finds the installed demo scores and converts them by running external programs without a
 * display. runHeadless() does the waiting and the error reports for both the export and the repeat
 * tool. Errors travel as text, and an empty text lets the next step run.
 */
#include "musescoredemos.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {
const QString museScore = QStringLiteral("mscore3");
// Exports of the larger demos take several seconds on a loaded machine.
constexpr int programTimeoutMs = 300000;
} // namespace

QString museScoreDemosFolder()
{
    if (QStandardPaths::findExecutable(museScore).isEmpty())
        return QString();
    // The folder's name may go on after the program's name, hence the wildcard; of several matches
    // the first in the listing is used.
    const QStringList installed =
        QDir(QStringLiteral("/usr/share")).entryList({museScore + QLatin1Char('*')}, QDir::Dirs);
    return installed.isEmpty() ? QString()
                               : QStringLiteral("/usr/share/%1/demos").arg(installed.first());
}

QString runHeadless(const QString &program, const QStringList &arguments,
                    const QString &workingFolder)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty())
        process.setWorkingDirectory(workingFolder);
    // With both channels merged, the failure text below also holds what the program wrote to
    // standard error.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // This is also false when the program could not be started, so that case gives the same
    // message. The wait blocks the caller for up to five minutes.
    if (!process.waitForFinished(programTimeoutMs))
        return program + QStringLiteral(" did not finish");
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return program + QStringLiteral(" failed: ") + QString::fromLocal8Bit(process.readAll());
    return QString();
}

QString exportWithMuseScore(const QString &source, const QString &target)
{
    const QString error = runHeadless(museScore, {QStringLiteral("-o"), target, source});
    if (!error.isEmpty())
        return error;
    // A normal exit alone does not count as success; the target must exist as well.
    return QFileInfo::exists(target) ? QString() : target + QStringLiteral(" was not written");
}

QString makeRepeatedBrassQuartet(const QString &repeatTool, int repetitions,
                                 const QString &target)
{
    const QString demos = museScoreDemosFolder();
    if (demos.isEmpty())
        return QStringLiteral("musescore3 is not installed (scripts/install-deps.sh installs it)");
    // The folder and the exported file vanish when this function returns, so the repeat tool has
    // to finish before then.
    QTemporaryDir folder;
    const QString exported = folder.filePath(QStringLiteral("brass.musicxml"));
    QString error =
        exportWithMuseScore(QDir(demos).filePath(QStringLiteral("Brassed_Up.mscx")), exported);
    if (error.isEmpty())
        error = runHeadless(repeatTool, {exported, QString::number(repetitions), target});
    return error;
}
