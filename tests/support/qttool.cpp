/*
 * Prepares input files for tests and runs the toolkit's command line tools on them, reporting
 * failure as false with a text in error when the caller passes one.
 */
#include "qttool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

bool writeTestFile(const QString &path, const QByteArray &content, QString *error)
{
    // QFile creates the file but not its folders, so those are made first.
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    // A partial write counts as a failure too, as the byte counts must agree.
    if (file.open(QIODevice::WriteOnly) && file.write(content) == content.size())
        return true;
    if (error)
        *error = QStringLiteral("cannot write ") + path;
    return false;
}

bool runQtTool(const QString &tool, const QStringList &arguments, QString *error,
               QString *output)
{
    QProcess process;
    // Standard error joins standard output, so the one readAll below also picks up the tool's
    // messages.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QLatin1Char('/') + tool,
                  arguments);
    // False after 30 seconds, and also when the tool could not be started; the text is then
    // whatever had arrived.
    const bool finished = process.waitForFinished(30000);
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    // The exit code means something only after a normal exit, so a crash is ruled out first.
    if (finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return true;
    if (error)
        *error = tool + QStringLiteral(" failed: ") + text;
    return false;
}
