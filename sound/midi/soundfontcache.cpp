/*
 * Chooses the file to load for a sound font: the font itself, or an unpacked copy kept in a cache
 * folder. fileToLoad() reads and hashes a packed font, compares it with the record beside the
 * copy, and reuses the copy if everything agrees; otherwise build() decodes a new one. The record
 * vouches for the copy, so it is removed before the copy changes and written last. Where the cache
 * cannot help, the font's own path is returned.
 */
#include "sound/midi/soundfontcache.h"

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "data/settings/programsettings.h"
#include "sound/midi/soundfontcacherecord.h"
#include "sound/midi/soundfontdecoder.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr char FolderVariable[] = "KORVEL_SOUND_FONT_CACHE";
constexpr char FolderName[] = "sound-fonts";
// The head that tells a packed font: its INFO list comes first and is
// small.
constexpr qint64 HeadBytes = 65536;
// Copies of fonts of the same name from different folders are told apart
// by this much of their path's hash.
constexpr int PathKeyLength = 16;

QByteArray sha256Hex(const QByteArray &bytes)
{
    TTaskResult result;
    return TContentFileStore::computeHash(bytes, result).toLatin1();
}

// QSaveFile puts the file in place only at commit(), so a failed write leaves what stood at the
// path before.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

QString TSoundFontCache::programFolder()
{
    // An empty variable counts as unset.
    const QString named = qEnvironmentVariable(FolderVariable);
    return named.isEmpty() ? TProgramSettings::cacheDir() + QLatin1Char('/') + QLatin1String(FolderName) : named;
}

TSoundFontCache::TSoundFontCache(const QString &folder) : m_folder(folder) {}

// The same path gives the same name each time: /a/Grand.v2.sf3 becomes Grand.v2-, 16 hex digits
// and .sf2. The hash covers the path, not the content, so an edited font replaces its old copy.
QString TSoundFontCache::copyPath(const QString &fontPath) const
{
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(fontPath), QCryptographicHash::Sha256)
                               .toHex()
                               .left(PathKeyLength);
    return QDir(m_folder).filePath(QFileInfo(fontPath).completeBaseName() + QLatin1Char('-')
                                   + QString::fromLatin1(key) + QStringLiteral(".sf2"));
}

QString TSoundFontCache::recordPath(const QString &fontPath) const
{
    return copyPath(fontPath) + QStringLiteral(".source");
}

TSoundFontCache::Choice TSoundFontCache::fileToLoad(const QString &fontPath) const
{
    Choice choice;
    choice.path = fontPath;
    QFile file(fontPath);
    // peek() leaves the read position at the start, so readAll() below still gets the whole font.
    if (!file.open(QIODevice::ReadOnly) || !TSoundFontDecoder::isPacked(file.peek(HeadBytes)))
        return choice;
    const QFileInfo info(file);
    const QByteArray font = file.readAll();
    // A short read, or a font that changed size meanwhile, must not be recorded as this source.
    if (font.size() != info.size())
        return choice;
    TSoundFontCacheRecord source;
    source.sourceSize = info.size();
    source.sourceModifiedMs = info.lastModified().toMSecsSinceEpoch();
    source.sourceSha256 = sha256Hex(font);

    QFile recordFile(recordPath(fontPath));
    TSoundFontCacheRecord kept;
    // The tests run from cheap to dear: the copy is read and hashed only once size, time and hash
    // of the source agree.
    if (recordFile.open(QIODevice::ReadOnly) && TSoundFontCacheRecord::read(recordFile.readAll(), kept)
        && kept.sourceSize == source.sourceSize && kept.sourceModifiedMs == source.sourceModifiedMs
        && kept.sourceSha256 == source.sourceSha256 && copyMatches(fontPath, kept)) {
        choice.path = copyPath(fontPath);
        choice.outcome = Outcome::Reused;
        return choice;
    }
    if (build(fontPath, font, source)) {
        choice.path = copyPath(fontPath);
        choice.outcome = Outcome::Built;
    }
    return choice;
}

bool TSoundFontCache::copyMatches(const QString &fontPath, const TSoundFontCacheRecord &record) const
{
    const QString copy = copyPath(fontPath);
    // A missing copy has size 0, and a cut one a size that differs from the record, so neither
    // needs hashing.
    return QFileInfo(copy).size() == record.cacheSize && parsedPartHash(copy, record) == record.cacheSha256;
}

// Hashes what lies before and after the sample data and skips the samples, the bulk of a font.
// With an offset of 1000 and a length of 9000 in a file of 10500 bytes, bytes 0 to 999 and 10000
// to 10499 count. Empty means the copy could not be read.
QByteArray TSoundFontCache::parsedPartHash(const QString &copy, const TSoundFontCacheRecord &record)
{
    QFile file(copy);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    QByteArray parsed = file.read(record.sampleDataOffset);
    if (!file.seek(record.sampleDataOffset + record.sampleDataLength))
        return QByteArray();
    parsed += file.readAll();
    return sha256Hex(parsed);
}

// The caller has filled in the source's half of the record; the copy's half is added here. On
// false no new record stands, so the next call builds again.
bool TSoundFontCache::build(const QString &fontPath, const QByteArray &font, TSoundFontCacheRecord &record) const
{
    if (!QDir().mkpath(m_folder))
        return false;
    // A record names only a copy written whole: the old record goes first,
    // the new one comes last.
    QFile::remove(recordPath(fontPath));
    const QString copy = copyPath(fontPath);
    QSaveFile file(copy);
    TSoundFontDecoder decoder;
    // If decoding fails, commit() is not reached and QSaveFile drops the partial output.
    if (!file.open(QIODevice::WriteOnly) || !decoder.decode(font, file) || !file.commit())
        return false;
    // Size and hash are taken from the file in place, which exists under its name only after the
    // commit.
    record.cacheSize = QFileInfo(copy).size();
    record.sampleDataOffset = decoder.sampleDataOffset();
    record.sampleDataLength = decoder.sampleDataLength();
    record.cacheSha256 = parsedPartHash(copy, record);
    return !record.cacheSha256.isEmpty() && writeWhole(recordPath(fontPath), record.text());
}

void TSoundFontCache::discard(const QString &fontPath) const
{
    // The record goes first here too: if only one removal succeeds, a copy without a record is
    // left, and that is not reused.
    QFile::remove(recordPath(fontPath));
    QFile::remove(copyPath(fontPath));
}
