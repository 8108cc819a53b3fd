#include "core/base/helpers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTextCodec>
#include <QTime>
#include <QXmlStreamReader>

const QString agreementPageAddress =
    QStringLiteral("http://downloads.velmora.net/support/licence_%1.html");
const QString privacyPageAddress =
    QStringLiteral("http://downloads.velmora.net/support/privacy_%1.html");

QString secondsToText(int seconds)
{
    if (seconds > 60000)
        return QStringLiteral("******");
    if (seconds <= 0)
        return QString();
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString attemptResultText(int attemptNumber, int resultCode)
{
    switch (resultCode) {
    case 0:
        return QCoreApplication::translate("TReportJS", "%1 - INCOMPLETE").arg(attemptNumber);
    case 1:
        return QCoreApplication::translate("TReportJS", "%1 - COMPLETED").arg(attemptNumber);
    case 2:
        return QCoreApplication::translate("TReportJS", "%1 - TIMED OUT").arg(attemptNumber);
    case 3:
        return QCoreApplication::translate("TReportJS", "NOT ATTEMPTED");
    default:
        return QString();
    }
}

QString zeroPaddedNumber(int value, int width)
{
    if (value >= 0)
        return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
    const qint64 magnitude = -qint64(value);
    return QLatin1Char('-') + QStringLiteral("%1").arg(magnitude, width - 1, 10, QLatin1Char('0'));
}

const QString &boolText(bool value)
{
    static const QString trueText = QStringLiteral("true");
    static const QString falseText = QStringLiteral("false");
    return value ? trueText : falseText;
}

bool textToBool(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return false;
    static const char *const falseWords[] = {"false", "f", "no", "n"};
    for (const char *word : falseWords) {
        if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0)
            return false;
    }
    return true;
}

QString joinWithOr(const QStringList &items)
{
    if (items.isEmpty())
        return QString();
    if (items.size() == 1)
        return items.first();
    return items.mid(0, items.size() - 1).join(QLatin1String(", "))
           + QCoreApplication::translate("QCoreApplication", " or ") + items.last();
}

void removePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs)
{
    if (text.startsWith(prefix, cs))
        text.remove(0, prefix.size());
}

void removeSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs)
{
    if (text.endsWith(suffix, cs))
        text.chop(suffix.size());
}

void ensurePrefix(QString &text, const QString &prefix, Qt::CaseSensitivity cs)
{
    if (!text.startsWith(prefix, cs))
        text.prepend(prefix);
}

void ensureSuffix(QString &text, const QString &suffix, Qt::CaseSensitivity cs)
{
    if (!text.endsWith(suffix, cs))
        text.append(suffix);
}

QByteArray intVectorToBytes(const QVector<int> &values)
{
    QByteArray result;
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            result.append(',');
        result.append(QByteArray::number(values.at(i)));
    }
    return result;
}

QString intVectorToString(const QVector<int> &values)
{
    return QString::fromLatin1(intVectorToBytes(values));
}

QVector<int> intVectorFromString(const QString &text)
{
    QVector<int> result;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &part : parts) {
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 10);
        if (ok)
            result.append(value);
    }
    return result;
}

QVector<int> intVectorFromBytes(const QByteArray &bytes)
{
    QVector<int> result;
    const QList<QByteArray> parts = bytes.split(',');
    for (const QByteArray &part : parts) {
        if (part.isEmpty())
            continue;
        bool ok = false;
        const int value = part.trimmed().toInt(&ok, 10);
        if (ok)
            result.append(value);
    }
    return result;
}

bool isBuiltInNumber(int number)
{
    return number < 1000000;
}

bool isUpperBuiltInNumber(int number)
{
    return number >= 900000 && number <= 999999;
}

QString builtInNumberFilter(const QString &column)
{
    return QStringLiteral(" (") + column + QStringLiteral(" < 1000000)");
}

QString customNumberFilter(const QString &column)
{
    return QStringLiteral(" (") + column + QStringLiteral(" >= 1000000)");
}

int compareWithTolerance(double a, double b, double tolerance)
{
    if (qAbs(a - b) <= tolerance)
        return 0;
    return a < b ? -1 : 1;
}

bool isOdd(int value)
{
    return value % 2 == 1;
}

bool isAllDigits(const QString &text)
{
    for (const QChar c : text) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

QString toHtmlText(const QString &text)
{
    QString result = text;
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    result.remove(QLatin1Char('\r'));
    result.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
    return result;
}

QString simplifyName(const QString &text)
{
    static const QString removed = QStringLiteral("`~!@#$%^&*()+={}[]:;\"'?/,.");
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (!removed.contains(c))
            result.append(c);
    }
    return result.simplified();
}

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

QString currentTimeText()
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
}

QString xmlRootName(QIODevice *device, bool *ok)
{
    QXmlStreamReader reader(device);
    QString name;
    if (!reader.atEnd() && reader.readNextStartElement())
        name = reader.name().toString();
    if (ok)
        *ok = !reader.hasError();
    return name;
}

QString xmlRootName(const QByteArray &data, bool *ok)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return xmlRootName(&buffer, ok);
}

QString xmlFileRootName(const QString &fileName, bool *ok)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return xmlRootName(&file, ok);
}
