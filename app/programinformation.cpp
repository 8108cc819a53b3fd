/*
 * Answers the version and help options from the argument list alone, before an application object
 * exists. The first matching option decides the text, and an empty result tells the caller to go
 * on with the start.
 */
#include "app/programinformation.h"

#include "core/base/applicationidentity.h"
#include "core/base/programversion.h"

namespace {

const QString versionOption = QStringLiteral("--version");
const QString helpOption = QStringLiteral("--help");
const QString shortHelpOption = QStringLiteral("-h");

} // namespace

QString TProgramInformation::forArguments(const QStringList &arguments, int application)
{
    const QString name = TApplicationIdentity::nameOf(application).toLower();
    // Skips the program's path; an empty argument list gives an empty rest and so no text.
    for (const QString &argument : arguments.mid(1)) {
        if (argument == versionOption)
            return QStringLiteral("%1 %2\n").arg(name, TProgramVersion::instance()->version());
        if (argument == helpOption || argument == shortHelpOption) {
            // The single arg call fills in the name at both places of %1.
            return QStringLiteral("Usage: %1 [launch-URL...]\n"
                                  "       %1 --version | --help\n"
                                  "The aural-skills tutor. A launch URL logs its user in on the\n"
                                  "configured cloud service.\n\n"
                                  "  --version   Prints the version and ends.\n"
                                  "  -h, --help  Prints this text and ends.\n")
                .arg(name);
        }
    }
    return QString();
}
