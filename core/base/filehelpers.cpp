#include "core/base/filehelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>

#include <cstring>

QByteArray readFileBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

namespace {

// One character in the given encoding, without a byte-order mark.
QByteArray encodedCharacter(QTextCodec *codec, QChar character)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return codec->fromUnicode(&character, 1, &state);
}

// The bytes of a text file cut into lines at the line feeds of its own
// encoding. A line feed is one whole code unit (one byte in UTF-8, two in
// UTF-16, four in UTF-32), so a byte 0x0A that is part of another character
// never ends a line.
class TEncodedLines
{
public:
    TEncodedLines(const QByteArray &data, QTextCodec *codec)
        : m_data(data),
          m_lineFeed(encodedCharacter(codec, QLatin1Char('\n'))),
          m_carriageReturn(encodedCharacter(codec, QLatin1Char('\r')))
    {
    }

    // Turns every carriage return that is not followed by a line feed into one.
    void normaliseLineEnds()
    {
        for (int i = 0; i < m_data.size(); i += unitSize()) {
            if (unitAt(i, m_carriageReturn) && !unitAt(i + unitSize(), m_lineFeed))
                m_data.replace(i, unitSize(), m_lineFeed);
        }
    }

    bool atEnd() const { return m_position >= m_data.size(); }

    // The next line without its line feed and without one carriage return
    // before it (or at its end, when no line feed follows).
    QByteArray next()
    {
        int end = m_position;
        while (end < m_data.size() && !unitAt(end, m_lineFeed))
            end += unitSize();
        end = qMin(end, m_data.size());
        const int next = end < m_data.size() ? end + unitSize() : end;
        const int length = end - m_position;
        if (length % unitSize() == 0 && length >= unitSize()
            && unitAt(end - unitSize(), m_carriageReturn))
            end -= unitSize();
        const QByteArray line = m_data.mid(m_position, end - m_position);
        m_position = next;
        return line;
    }

private:
    int unitSize() const { return m_lineFeed.size(); }

    bool unitAt(int position, const QByteArray &unit) const
    {
        return position + unit.size() <= m_data.size()
               && std::memcmp(m_data.constData() + position, unit.constData(), size_t(unit.size()))
                      == 0;
    }

    QByteArray m_data;
    const QByteArray m_lineFeed;
    const QByteArray m_carriageReturn;
    int m_position = 0;
};

} // namespace

QString readUtf8File(const QString &fileName, QStringList &lines, bool normaliseLineEnds)
{
    lines.clear();
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QCoreApplication::translate("readUtf8File", "Cannot open file %1").arg(fileName);

    // A byte-order mark chooses the encoding, and with it the bytes of a
    // line end; without one the file is UTF-8.
    const QByteArray data = file.readAll();
    QTextCodec *codec = QTextCodec::codecForUtfText(data, QTextCodec::codecForName("UTF-8"));
    TEncodedLines source(data, codec);
    if (normaliseLineEnds)
        source.normaliseLineEnds();

    // One state for the whole file, so that the byte-order mark is dropped.
    QTextCodec::ConverterState state;
    while (!source.atEnd()) {
        const QByteArray line = source.next();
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
