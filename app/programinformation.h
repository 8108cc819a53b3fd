#ifndef APP_PROGRAMINFORMATION_H
#define APP_PROGRAMINFORMATION_H

#include <QString>
#include <QStringList>

// The command-line options that ask the program about itself instead of
// starting it: --version, and --help or -h. They are answered before any
// window or display is needed.
class TProgramInformation
{
public:
    // The text to print for the first such option among the arguments (the
    // program's path first), or an empty string when the program is to
    // start: launch URLs and the toolkit's own options pass through.
    static QString forArguments(const QStringList &arguments, int application);
};

#endif // APP_PROGRAMINFORMATION_H
