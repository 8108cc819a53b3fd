#ifndef LISTINGLINES_H
#define LISTINGLINES_H

// The line reader shared by the build tools that turn text listings into
// binary resources. A '#' at the start of a word begins a comment, runs of
// white space count as one blank and empty lines are skipped.

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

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

// The main of a tool that reads one listing into an output folder made for
// it: "<tool> <source> <output folder>". Writer takes the folder and has
// readLine(fields) and error(); a refused line is reported with its
// number. Answers the process's exit code.
template<typename Writer>
int runListingTool(int argc, char *argv[], const char *usage)
{
    if (argc != 3) {
        std::fputs(usage, stderr);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[2]);
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(folder) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "%s: cannot read the file\n", argv[1]);
        return 1;
    }
    Writer writer(folder);
    int line = 0;
    if (!readListingLines(file, line, [&writer](const QStringList &fields) { return writer.readLine(fields); })) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], line, writer.error().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

#endif // LISTINGLINES_H
