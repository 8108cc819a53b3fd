/*
 * Puts an executable shell script in a temporary folder, makes it the help system's viewer, and
 * reads back the bytes it collected. install() has to come first.
 */
#include "support/helpviewerstandin.h"

#include "core/helpsystem.h"
#include "support/qttool.h"

#include <QFile>

namespace {
const QString commandsFile = QStringLiteral("commands.bin");
} // namespace

bool HelpViewerStandIn::install()
{
    if (!m_folder.isValid())
        return false;
    const QString viewer = m_folder.filePath(QStringLiteral("Assistant"));
    // The script appends its standard input to a file beside itself, so the commands of several
    // runs add up.
    if (!writeTestFile(viewer, "#!/bin/sh\nexec cat >> \"$(dirname \"$0\")/commands.bin\"\n",
                       nullptr)
        || !QFile::setPermissions(viewer,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    THelpSystem::instance()->setViewerProgram(viewer);
    return true;
}

QList<QByteArray> HelpViewerStandIn::commands() const
{
    QFile file(m_folder.filePath(commandsFile));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    // Without a final zero the last command may be incomplete, so nothing is reported.
    if (!bytes.endsWith('\0'))
        return {};
    // Otherwise split() would add an empty last entry.
    bytes.chop(1);
    return bytes.split('\0');
}

bool HelpViewerStandIn::received(const QByteArray &page) const
{
    for (const QByteArray &command : commands()) {
        if (command.contains(page))
            return true;
    }
    return false;
}
