/*
 * Turns a record into text and back through one shared list of fields, so the writer and the
 * reader agree on names and order. Reading accepts a text only in the exact form that writing
 * gives it, and assigns the caller's record once everything has passed. Equality compares the
 * written texts, so it covers just the fields in that list.
 */
#include "sound/midi/soundfontcacherecord.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace {

constexpr char FormLine[] = "velmora-sound-font-cache 1";
constexpr int Sha256HexLength = 64;

// The record's fields by their names, in the order they are written.
template <typename Record, typename Visit>
void visitFields(Record &record, Visit visit)
{
    visit("source-size", record.sourceSize);
    visit("source-modified-ms", record.sourceModifiedMs);
    visit("source-sha256", record.sourceSha256);
    visit("cache-size", record.cacheSize);
    visit("sample-data-offset", record.sampleDataOffset);
    visit("sample-data-length", record.sampleDataLength);
    visit("cache-sha256", record.cacheSha256);
}

QByteArray valueText(qint64 value)
{
    return QByteArray::number(value);
}

QByteArray valueText(const QByteArray &value)
{
    return value;
}

bool readValue(const QByteArray &text, qint64 &value)
{
    bool ok = false;
    value = text.toLongLong(&ok);
    // Writing the number back and comparing refuses other spellings that toLongLong takes, such as
    // "007" or "+5". The -1 of an unset field is refused too.
    return ok && value >= 0 && valueText(value) == text;
}

bool readValue(const QByteArray &text, QByteArray &value)
{
    value = text;
    return text.size() == Sha256HexLength
           && std::all_of(text.cbegin(), text.cend(),
                          [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

} // namespace

QByteArray TSoundFontCacheRecord::text() const
{
    QByteArray text = QByteArray(FormLine) + '\n';
    visitFields(*this, [&text](const char *name, const auto &value) {
        text += QByteArray(name) + ' ' + valueText(value) + '\n';
    });
    return text;
}

bool TSoundFontCacheRecord::read(const QByteArray &text, TSoundFontCacheRecord &record)
{
    QList<QByteArray> lines = text.split('\n');
    // The newline that ends the last field leaves an empty last part, so a text cut short within a
    // line fails here.
    if (lines.size() < 2 || lines.takeFirst() != FormLine || lines.takeLast() != QByteArray())
        return false;
    TSoundFontCacheRecord read;
    bool ok = true;
    visitFields(read, [&lines, &ok](const char *name, auto &value) {
        const QByteArray line = lines.isEmpty() ? QByteArray() : lines.takeFirst();
        const QByteArray prefix = QByteArray(name) + ' ';
        ok = ok && line.startsWith(prefix) && readValue(line.mid(prefix.size()), value);
    });
    // Subtracting avoids the overflow that adding offset and length could give: with size 100 and
    // offset 60, a length of 40 passes and 41 fails.
    if (!ok || !lines.isEmpty() || read.sampleDataOffset > read.cacheSize
        || read.sampleDataLength > read.cacheSize - read.sampleDataOffset)
        return false;
    record = std::move(read);
    return true;
}

bool TSoundFontCacheRecord::operator==(const TSoundFontCacheRecord &other) const
{
    return text() == other.text();
}
