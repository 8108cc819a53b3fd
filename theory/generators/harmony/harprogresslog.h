#ifndef THEORY_GENERATORS_HARMONY_HARPROGRESSLOG_H
#define THEORY_GENERATORS_HARMONY_HARPROGRESSLOG_H

#include <QPlainTextEdit>
#include <QPointer>
#include <QString>
#include <QStringList>

// Where a harmony generation run reports what it does: the kept lines, a
// text widget and the process-wide log file, each written only while on.
// Nothing is written while the log is disabled.
class THar_ProgressLog
{
    Q_DISABLE_COPY(THar_ProgressLog)

public:
    THar_ProgressLog() = default;

    void write(const QString &line);
    // The generator writes its step names and listings.
    bool detailed() const { return enabled && trace; }
    bool atLevel(int minimum) const { return enabled && level >= minimum; }
    bool atExactLevel(int exact) const { return enabled && level == exact; }

    bool enabled = false;
    bool trace = false;
    bool keepLines = true;
    QStringList lines;
    QPointer<QPlainTextEdit> textEdit;
    int level = 0;
};

// Opens the shared log file, closing it first when open. An empty name
// means "harmony_progress.log"; a relative name lies in the program's
// writable data folder. Appends to an existing file when asked, else
// starts it empty. False when it cannot be opened; the file sink stays off.
bool openProgressLogFile(const QString &fileName, bool append);
void closeProgressLogFile();
// The full name of the shared file last opened or tried; empty before.
QString progressLogFilePath();

#endif // THEORY_GENERATORS_HARMONY_HARPROGRESSLOG_H
