/*
 * Sends log lines to up to three sinks and manages the one file that all log objects share.
 * Opening or closing that file switches the file sink for every log at once; writing a line never
 * opens it.
 */
#include "theory/generators/harmony/harprogresslog.h"

#include "core/base/filehelpers.h"
#include "data/settings/programsettings.h"

#include <QDir>
#include <QFile>

namespace {

constexpr char kDefaultFileName[] = "harmony_progress.log";

// The one log file of the process, named when it is first opened.
QFile &sharedLogFile()
{
    static QFile file;
    return file;
}

QString resolvedFileName(const QString &fileName)
{
    const QString name = fileName.isEmpty() ? QString::fromLatin1(kDefaultFileName) : fileName;
    if (QDir::isAbsolutePath(name))
        return name;
    return QDir(TProgramSettings::dataDir()).filePath(name);
}

} // namespace

void THar_ProgressLog::write(const QString &line)
{
    if (!enabled)
        return;
    if (keepLines)
        lines.append(line);
    // The guarded pointer turns null when the widget is destroyed, so a log may outlive its
    // widget.
    if (textEdit)
        textEdit->appendPlainText(line);
    QFile &file = sharedLogFile();
    if (file.isOpen()) {
        file.write(line.toUtf8());
        file.write("\n");
        // Flushed line by line, so the file can be followed during a run and keeps its lines if
        // the run breaks off.
        file.flush();
    }
}

bool openProgressLogFile(const QString &fileName, bool append)
{
    QFile &file = sharedLogFile();
    // Must come before setFileName, since a QFile may not be renamed while open.
    closeProgressLogFile();
    const QString path = resolvedFileName(fileName);
    file.setFileName(path);
    if (!ensureDirectoryOfFile(path))
        return false;
    QIODevice::OpenMode mode = QIODevice::WriteOnly | QIODevice::Text;
    mode |= append && file.exists() ? QIODevice::Append : QIODevice::Truncate;
    return file.open(mode);
}

void closeProgressLogFile()
{
    QFile &file = sharedLogFile();
    if (file.isOpen())
        file.close();
}

QString progressLogFilePath()
{
    return sharedLogFile().fileName();
}
