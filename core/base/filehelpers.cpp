#include "core/base/filehelpers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>

QByteArray readFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

namespace {

// Turns every carriage return that is not followed by a line feed into one.
QByteArray normalisedLineEnds(QByteArray data)
{
    for (int i = 0; i < data.size(); ++i) {
        if (data.at(i) == '\r' && (i + 1 == data.size() || data.at(i + 1) != '\n'))
            data[i] = '\n';
    }
    return data;
}

QString readUtf8Lines(QIODevice &source, QTextCodec *codec, const QString &fileName,
                      QStringList &lines)
{
    QTextCodec::ConverterState state;
    while (!source.atEnd()) {
        QByteArray line = source.readLine();
        if (line.endsWith('\n')) {
            line.chop(1);
            if (line.endsWith('\r'))
                line.chop(1);
        } else if (line.endsWith('\r')) {
            line.chop(1);
        }
        const QString text = codec->toUnicode(line.constData(), line.size(), &state);
        if (state.invalidChars > 0) {
            // One multi-argument call, so that a "%" in the file name or in
            // the line is never taken for a place marker.
            return QCoreApplication::translate("readUtf8File",
                                               "File %1 contains invalid utf-8 on line %2\n%3\nhex %4")
                .arg(fileName, QString::number(lines.size() + 1),
                     QString::fromLatin1(line.constData()), QString::fromLatin1(line.toHex()));
        }
        lines.append(text);
    }
    return QString();
}

} // namespace

QString readUtf8File(const QString &fileName, QStringList &lines, bool normaliseLineEnds)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("readUtf8File", "Cannot open file %1").arg(fileName);

    QTextCodec *codec = QTextCodec::codecForUtfText(file.peek(512), QTextCodec::codecForName("UTF-8"));

    if (!normaliseLineEnds)
        return readUtf8Lines(file, codec, fileName, lines);

    const QByteArray data = normalisedLineEnds(file.readAll());
    QBuffer buffer;
    buffer.setData(data);
    if (!buffer.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("readUtf8File", "Cannot open internal buffer for %1")
            .arg(fileName);
    return readUtf8Lines(buffer, codec, fileName, lines);
}

bool ensureDirectoryOfFile(const QString &filePath)
{
    QString folder = QFileInfo(filePath).path();
    if (QDir::isRelativePath(folder))
        folder = QDir::home().filePath(folder);
    if (QDir(folder).exists())
        return true;
    return QDir().mkpath(folder);
}

bool removeDirectoryContents(const QString &folder)
{
    const QDir dir(folder);
    const QDir::Filters hiddenToo = QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

    const QFileInfoList subfolders = dir.entryInfoList(QDir::Dirs | hiddenToo, QDir::Unsorted);
    for (int i = subfolders.size() - 1; i >= 0; --i) {
        const QFileInfo &entry = subfolders.at(i);
        if (entry.isSymLink()) {
            // A link to a folder goes, the folder it points to stays.
            if (!QFile::remove(entry.filePath()))
                return false;
            continue;
        }
        if (!removeDirectoryContents(entry.filePath()) || !dir.rmdir(entry.fileName()))
            return false;
    }

    const QFileInfoList files = dir.entryInfoList(QDir::Files | hiddenToo, QDir::Unsorted);
    for (int i = files.size() - 1; i >= 0; --i) {
        if (!QFile::remove(files.at(i).filePath()))
            return false;
    }
    return true;
}

QString expandHomePath(const QString &path)
{
    if (!path.startsWith(QLatin1Char('~')))
        return path;
    QString home = QDir::homePath();
    while (home.endsWith(QLatin1Char('/')))
        home.chop(1);
    return home + path.mid(1);
}

QString replaceSuffix(const QString &path, const QString &suffix)
{
    const QFileInfo info(path);
    if (info.suffix().compare(suffix, Qt::CaseInsensitive) == 0)
        return path;
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QLatin1Char('.') + suffix;
}

QString documentsDirectory()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QDir(documents).exists())
        return QDir::cleanPath(documents);
    return QDir::cleanPath(QDir::homePath());
}

QString documentsFilePath(const QString &fileName)
{
    if (QDir::isAbsolutePath(fileName))
        return fileName;
    return documentsDirectory() + QLatin1Char('/') + fileName;
}

QTextCodec *codecForName(const char *name)
{
    return QTextCodec::codecForName(name);
}
