#ifndef LISTINGTOOL_H
#define LISTINGTOOL_H

// The frame of the build tools that read one source of listing lines and
// write their files into an output folder:
//
//   <tool> <source> <output folder>
//
// The writer is made from the folder; its readLine takes the fields of
// each line (listinglines.h), its finish is called at the end of the
// source, and its error names what it refused.

#include "listinglines.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <cstdio>

// Writes the text as the file; false when it cannot.
inline bool writeListingFile(const QString &path, const QString &text)
{
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    return file.open(QIODevice::WriteOnly | QIODevice::Text) && file.write(bytes) == bytes.size();
}

// The tool's main: 0 when every line was read and written, 1 with the
// source's line and the writer's error on standard error, 2 for a wrong
// call with the usage line.
template<typename Writer>
int runListingWriter(int argc, char *argv[], const char *usage)
{
    if (argc != 3) {
        std::fprintf(stderr, "Usage: %s\n", usage);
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
    if (!readListingLines(file, line, [&writer](const QStringList &fields) { return writer.readLine(fields); })
        || !writer.finish()) {
        std::fprintf(stderr, "%s:%d: %s\n", argv[1], line, writer.error().toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

#endif // LISTINGTOOL_H
