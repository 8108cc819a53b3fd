#ifndef LISTINGLINES_H
#define LISTINGLINES_H

// The line reader shared by the build tools that turn text listings into
// binary resources. A '#' at the start of a word begins a comment, runs of
// white space count as one blank and empty lines are skipped.

#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

// Hands readLine the fields of each line, counting lines in lineNumber so
// that the caller can name the line it refuses. Stops at the first line
// readLine refuses and returns false; returns true at the end of the input.
template<typename ReadLine>
bool readListingLines(QIODevice &device, int &lineNumber, ReadLine readLine)
{
    static const QRegularExpression comment(QStringLiteral("(^|\\s)#.*$"));
    QTextStream in(&device);
    while (!in.atEnd()) {
        ++lineNumber;
        const QString line = in.readLine().remove(comment).simplified();
        if (!line.isEmpty() && !readLine(line.split(QLatin1Char(' '))))
            return false;
    }
    return true;
}

#endif // LISTINGLINES_H
