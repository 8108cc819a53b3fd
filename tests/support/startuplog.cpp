#include "support/startuplog.h"

#include <QLoggingCategory>
#include <QString>

namespace {

const char *const startupCategory = "program_startup";
QStringList keptLines;
QtMessageHandler passOn = nullptr;

void keepStartupLines(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtDebugMsg && context.category && qstrcmp(context.category, startupCategory) == 0) {
        keptLines.append(text);
        return;
    }
    if (passOn)
        passOn(type, context, text);
}

} // namespace

StartupLog::StartupLog()
{
    keptLines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("program_startup.debug=true"));
    m_previous = qInstallMessageHandler(keepStartupLines);
    passOn = m_previous;
}

StartupLog::~StartupLog()
{
    qInstallMessageHandler(m_previous);
    passOn = nullptr;
}

const QStringList &StartupLog::lines() const
{
    return keptLines;
}

QStringList StartupLog::steps() const
{
    QStringList names;
    for (const QString &line : keptLines)
        names.append(line.section(QStringLiteral(" - "), 1));
    return names;
}
