/*
 * Holds one extract of a content file: its row in C_CONTENT_EXTRACT, its meta items and the texts
 * that describe its position, length and key. Meta items live in maps while in use and in the
 * metaInfo XML for storage; setMetaInfo reads the XML, and save rebuilds it when metaInfoDirty is
 * set. Texts of extracts that are not EDITABLE are kept both stored and translated, and the stored
 * ones are written. START_POS and END_POS change meaning with the file's kind: pixels for images,
 * milliseconds for audio and MIDI, bars for notation.
 */
#include "data/content/contentextract.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "core/base/texthelpers.h"
#include "core/base/xmlstreamreader.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "sound/media/mediasource.h"
#include "theory/key.h"
#include "theory/notename.h"
#include "theory/timesigdata.h"
#include "theory/tonalitydata.h"

#include <QXmlStreamWriter>

namespace {

const QString extractTable = QStringLiteral("C_CONTENT_EXTRACT");
const QString metaInfoElement = QStringLiteral("ContentExtractMetaInfo");
const QString metaItemElement = QStringLiteral("MetaItem");
const QString versionAttribute = QStringLiteral("version");
const QString typeAttribute = QStringLiteral("type");
constexpr int metaInfoVersion = 1;
constexpr int defaultTempo = 90;
constexpr int atonalTonic = -1;
constexpr int msPerSecond = 1000;
constexpr int extractSecondsPerMinute = 60;
constexpr int msPerMinute = msPerSecond * extractSecondsPerMinute;

// Only the seconds are padded, and minutes are not turned into hours: 3 and 5 give "3:05", 75 and
// 0 give "75:00".
QString minutesAndSeconds(int minutes, int seconds)
{
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

// Raises the flag on a real difference and does not lower it, so several calls can share one flag
// and report whether at least one value changed.
template <class T>
void change(T &member, const T &value, bool &modified)
{
    if (member == value)
        return;
    member = value;
    modified = true;
}

} // namespace

// The copy refers to the same file and keeps EXTRACT_NUM, so both objects then stand for one row.
// A new member has to be added to this list by hand, or copies will hold its default.
TContentExtract::TContentExtract(const TContentExtract &other)
    : TDataRecord(other),
      metaItems(other.metaItems),
      untranslatedMetaItems(other.untranslatedMetaItems),
      metaInfo(other.metaInfo),
      metaInfoDirty(other.metaInfoDirty),
      EXTRACT_NUM(other.EXTRACT_NUM),
      FILE_NUM(other.FILE_NUM),
      START_POS(other.START_POS),
      END_POS(other.END_POS),
      IS_DEFAULT(other.IS_DEFAULT),
      START_BEAT(other.START_BEAT),
      END_AFTER_BEAT(other.END_AFTER_BEAT),
      extractName(other.extractName),
      storedExtractName(other.storedExtractName),
      extractDesc(other.extractDesc),
      storedExtractDesc(other.storedExtractDesc),
      tags(other.tags),
      storedTags(other.storedTags),
      START_TONALITY(other.START_TONALITY),
      START_KEY_SIG(other.START_KEY_SIG),
      START_TONIC_NOTE(other.START_TONIC_NOTE),
      START_TEMPO(other.START_TEMPO),
      timeSig(other.timeSig),
      NUM_PARTS(other.NUM_PARTS),
      EDITABLE(other.EDITABLE),
      file(other.file),
      searchVisited(other.searchVisited),
      searchMatched(other.searchMatched),
      searchQuestions(other.searchQuestions),
      usedByQuestions(other.usedByQuestions)
{
}

// Extracts without a positive number are not reported to the store. For the others, contentFiles()
// must still be usable when they are destroyed.
TContentExtract::~TContentExtract()
{
    if (EXTRACT_NUM > 0)
        contentFiles().unregisterExtract(this);
}

bool TContentExtract::save(TTaskResult &result, TSqlQuery &query)
{
    // bindValues writes the metaInfo string and not the map, so pending changes have to be turned
    // into XML before the base class saves. A deletion does not need the XML.
    if (metaInfoDirty && !deleted)
        writeMetaInfo();
    return TDataRecord::save(result, query);
}

QString TContentExtract::keyText() const
{
    return QStringLiteral("%1").arg(EXTRACT_NUM);
}

QString TContentExtract::tableName() const
{
    return extractTable;
}

void TContentExtract::bindValues(TSqlQuery &query, bool keyOnly) const
{
    // File and extract number are both bound even for keyOnly, whereas keyText gives the extract
    // number alone.
    query.bindInt(QStringLiteral(":FILE_NUM"), FILE_NUM);
    query.bindInt(QStringLiteral(":EXTRACT_NUM"), EXTRACT_NUM);
    if (keyOnly)
        return;
    // For an extract that is not EDITABLE the plain members hold translations, so the stored texts
    // are bound instead.
    query.bindString(QStringLiteral(":EXTRACT_NAME"), EDITABLE ? extractName : storedExtractName);
    query.bindString(QStringLiteral(":EXTRACT_DESC"), EDITABLE ? extractDesc : storedExtractDesc);
    query.bindString(QStringLiteral(":TAGS"), EDITABLE ? tags : storedTags);
    query.bindInt(QStringLiteral(":START_POS"), START_POS);
    query.bindInt(QStringLiteral(":END_POS"), END_POS);
    query.bindBool(QStringLiteral(":IS_DEFAULT"), IS_DEFAULT);
    query.bindInt(QStringLiteral(":START_BEAT"), START_BEAT);
    query.bindInt(QStringLiteral(":END_AFTER_BEAT"), END_AFTER_BEAT);
    query.bindInt(QStringLiteral(":START_TONALITY"), START_TONALITY);
    query.bindInt(QStringLiteral(":START_KEY_SIG"), START_KEY_SIG);
    query.bindInt(QStringLiteral(":START_TONIC_NOTE"), START_TONIC_NOTE);
    query.bindInt(QStringLiteral(":START_TEMPO"), START_TEMPO);
    // The column takes the number from the time signature table, not the enum value held in
    // timeSig.
    query.bindInt(QStringLiteral(":START_TIME_SIG_NUM"),
                  TTimeSigData::timeSigItem(timeSig).timeSigNum);
    query.bindInt(QStringLiteral(":NUM_PARTS"), NUM_PARTS);
    query.bindBool(QStringLiteral(":EDITABLE"), EDITABLE);
    query.bindString(QStringLiteral(":META_INFO"), metaInfo);
}

int TContentExtract::newExtractNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, extractTable);
}

int TContentExtract::maxNameLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, extractTable, QStringLiteral("EXTRACT_NAME"));
}

int TContentExtract::maxDescLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, extractTable, QStringLiteral("EXTRACT_DESC"));
}

int TContentExtract::maxTagsLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, extractTable, QStringLiteral("TAGS"));
}

QString TContentExtract::check() const
{
    // An END_POS of 0 is let through, as notation uses it for an open end. Equal positions pass
    // too: bars 3 to 3 are one bar.
    if (END_POS > 0 && END_POS < START_POS)
        return tr("Start position must be before end position.");
    return QString();
}

bool TContentExtract::isReadOnly() const
{
    return !EDITABLE;
}

bool TContentExtract::canEdit() const
{
    // The setting can open an extract for editing although questions use it; canDelete has no such
    // exception.
    return EDITABLE
        && (!usedByQuestions
            || TProgramSettings::instance()->media_allow_editing_with_questions);
}

bool TContentExtract::canDelete() const
{
    return EDITABLE && !usedByQuestions;
}

bool TContentExtract::isTranslatableMetaItem(int type, const QString &text)
{
    // These types are excluded by kind because their text may hold letters, as in "K. 525", and
    // would pass the digit test below.
    if (type == MetaCatalog || type == MetaDateComposed || type == MetaDatePremiered)
        return false;
    // A year or a number reads the same in every language.
    return !text.isEmpty() && !isAllDigits(text);
}

// Replaces the meta items with those in the XML. The maps hold untranslated text until
// translateTexts runs. On an error the items read before it remain in the maps, so a caller must
// go by the return value.
bool TContentExtract::setMetaInfo(TTaskResult &result, const QString &xml)
{
    metaItems.clear();
    untranslatedMetaItems.clear();
    metaInfo = xml;
    // The string and the maps now agree, so a save without further edits writes the XML back
    // exactly as it was read.
    metaInfoDirty = false;
    if (xml.isEmpty())
        return true;

    TXmlStreamReader reader(xml);
    QString publicId;
    if (!reader.readToRootElement(metaInfoElement, publicId)
        || reader.stream.name() != metaInfoElement) {
        reader.raiseError(tr("Missing top-level element."));
    } else {
        reader.intAttribute(versionAttribute, metaInfoVersion, metaInfoVersion);
        while (reader.readNextStartElement()) {
            if (reader.stream.name() != metaItemElement) {
                reader.raiseError(tr("Unexpected element."));
                break;
            }
            const int type = reader.intAttribute(typeAttribute, 0, MetaLastType);
            const QString text = reader.readElementText();
            // Checked before the insert, so the text of a broken element does not end up in the
            // maps.
            if (reader.hasError())
                break;
            metaItems.insert(type, text);
            if (isTranslatableMetaItem(type, text))
                untranslatedMetaItems.insert(type, text);
        }
    }
    if (reader.hasError())
        return result.setError(tr("Reading meta info"), TTaskResult::GeneralError,
                               reader.errorText());
    return true;
}

void TContentExtract::writeMetaInfo()
{
    // The writer appends to the string it is given, so the former XML has to go first.
    metaInfo.clear();
    QXmlStreamWriter writer(&metaInfo);
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(metaInfoElement);
    writer.writeAttribute(versionAttribute, QString::number(metaInfoVersion));
    for (auto it = metaItems.cbegin(); it != metaItems.cend(); ++it) {
        writer.writeStartElement(metaItemElement);
        writer.writeAttribute(typeAttribute, QString::number(it.key()));
        // metaItems holds the translation of such an item when the extract is not EDITABLE; the
        // original is written in its place. Items that are not translatable come from metaItems in
        // either case.
        const bool stored = !EDITABLE && untranslatedMetaItems.contains(it.key());
        writer.writeCharacters(stored ? untranslatedMetaItems.value(it.key()) : it.value());
        writer.writeEndElement();
    }
    // This also closes the root element, which has no writeEndElement of its own.
    writer.writeEndDocument();
    metaInfoDirty = false;
}

QString TContentExtract::metaItem(int type) const
{
    return metaItems.value(type);
}

void TContentExtract::setMetaItem(int type, const QString &text)
{
    // The contains test matters for empty text: value gives an empty string for a missing item
    // too, so comparing alone would keep an empty item from being added.
    if (metaItems.contains(type) && metaItems.value(type) == text)
        return;
    metaItems.insert(type, text);
    metaInfoDirty = true;
    modified = true;
}

int TContentExtract::metaItemInt(int type, int defaultValue) const
{
    bool ok = false;
    // A missing item yields an empty string, which fails to convert like any other text that is
    // not a number: "12" gives 12, "about 12" gives defaultValue.
    const int value = metaItems.value(type).toInt(&ok, 10);
    return ok ? value : defaultValue;
}

void TContentExtract::setMetaItemInt(int type, int value)
{
    setMetaItem(type, QString::number(value));
}

// Works from the stored texts, so it can run again after each language change. It sets neither
// modified nor metaInfoDirty, as a translation is not an edit to be saved.
void TContentExtract::translateTexts()
{
    if (EDITABLE)
        return;
    extractName = translateContentText(ccContentExtractName, storedExtractName);
    extractDesc = translateContentText(ccContentExtractDesc, storedExtractDesc);
    tags = translateContentText(ccContentExtractTags, storedTags);
    for (auto it = untranslatedMetaItems.cbegin(); it != untranslatedMetaItems.cend(); ++it)
        metaItems.insert(it.key(), translateContentText(ccContentExtractMetaInfo, it.value()));
}

QByteArray TContentExtract::fileData(TTaskResult &result) const
{
    return file ? file->fileData(result) : QByteArray();
}

// Takes over what a media source reports. Tonality and key signature keep their values when not
// reported, while tempo falls back to 90 and the time signature to 4/4. The extract is marked
// modified only if a value really differs.
void TContentExtract::readMediaInfo(TMediaSource *source)
{
    bool changed = false;
    change(END_POS, source->durationMs(), changed);
    int value = 0;
    if (source->intInfo(TMediaSource::InfoTonality, value))
        change(START_TONALITY, value, changed);
    if (source->intInfo(TMediaSource::InfoKeySignature, value))
        change(START_KEY_SIG, value, changed);
    // The tonic follows from the signature and the mode together: no accidentals means C in major
    // and A in harmonic minor. This uses the current members, whether or not the source has just
    // set them. Tonalities other than these and atonal leave the tonic as it was.
    if (START_TONALITY == TTonalityClass::tonMajor
        || START_TONALITY == TTonalityClass::tonHarmonicMinor) {
        const TKey key = TKey::fromSignedAccidentals(
            START_KEY_SIG, TTonalityClass::Type(START_TONALITY));
        change(START_TONIC_NOTE, int(key.tonicNoteName()), changed);
    } else if (START_TONALITY == TTonalityClass::tonAtonal) {
        change(START_TONIC_NOTE, atonalTonic, changed);
    }
    // A source clears the value of an item it does not report.
    int tempo = 0;
    if (!source->intInfo(TMediaSource::InfoTempo, tempo))
        tempo = defaultTempo;
    change(START_TEMPO, tempo, changed);
    int signature = 0;
    if (!source->intInfo(TMediaSource::InfoTimeSignature, signature))
        signature = TTimeSigClass::ts44;
    change(timeSig, TTimeSigClass::Type(signature), changed);
    if (changed)
        modified = true;
    // The extract's own values are complete by now; what follows belongs to the file and its
    // default extract.
    if (!file)
        return;

    QString text;
    if (source->textInfo(TMediaSource::InfoTitle, text)) {
        file->m_title = text;
        // The default extract carries the file's title as its name. It may be another object than
        // this one, so it gets its own modified flag.
        if (TContentExtract *whole = file->defaultExtract()) {
            bool named = false;
            change(whole->extractName, text, named);
            if (named)
                whole->modified = true;
        }
    }
    if (source->textInfo(TMediaSource::InfoCopyright, text)) {
        bool copyrightChanged = false;
        change(file->copyright, text, copyrightChanged);
        if (copyrightChanged)
            file->modified = true;
    }
}

QString TContentExtract::fileTitle() const
{
    return file ? file->title() : tr("Extract with no file.");
}

QString TContentExtract::fileSuffix() const
{
    return file ? file->URL.right(3) : QString();
}

int TContentExtract::fileLength() const
{
    return file ? file->length() : 0;
}

QString TContentExtract::positionText(int contentType) const
{
    const int total = fileLength();
    const int s = START_POS;
    const int e = END_POS;
    const int b = START_BEAT;
    const int a = END_AFTER_BEAT;
    switch (contentType) {
    case TContentFile::KindImage:
        if (s > 0 && e > 0)
            return tr("width %1, height %2").arg(s).arg(e);
        return tr("size unknown");
    case TContentFile::KindAudio:
    case TContentFile::KindMidi:
        // An extract that covers the whole file reads like the default one. With a length of
        // 90000, positions 0 to 30000 give "from beginning to 0:30", and 30000 to 90000 give "from
        // 0:30 to end".
        if (!IS_DEFAULT && (e < total || s != 0)) {
            if (s == 0)
                return tr("from beginning to %1").arg(millisecondsText(e));
            if (e < total)
                return tr("from %1 to %2").arg(millisecondsText(s), millisecondsText(e));
            return tr("from %1 to end").arg(millisecondsText(s));
        }
        if (total != 0)
            return tr("all %1").arg(millisecondsText(total));
        return tr("all, length unknown");
    case TContentFile::KindNotation:
        if (!IS_DEFAULT && (s != 0 || e != 0 || b != 0 || a != 0)) {
            if (s == 0) {
                // No start bar and no end bar but an end beat denotes the anacrusis; barCount
                // counts it as one bar.
                if (e == 0 && a > 0)
                    return tr("only the anacrusis bar");
                if (a != 0)
                    return tr("from beginning to end of bar %1, beat %2").arg(e).arg(a);
                return tr("from beginning to end of bar %1").arg(e);
            }
            if (e != 0 || a != 0) {
                // Beat 1 is the start of the bar and goes unmentioned: bars 5 to 8 from beat 1
                // read "from bar 5 to end of bar 8", from beat 3 "from bar 5, beat 3 to end of bar
                // 8".
                if (b > 1) {
                    if (a != 0)
                        return tr("from bar %1, beat %2 to end of bar %3, beat %4")
                            .arg(s)
                            .arg(b)
                            .arg(e)
                            .arg(a);
                    return tr("from bar %1, beat %2 to end of bar %3").arg(s).arg(b).arg(e);
                }
                if (a != 0)
                    return tr("from bar %1 to end of bar %2, beat %3").arg(s).arg(e).arg(a);
                return tr("from bar %1 to end of bar %2").arg(s).arg(e);
            }
            if (b > 1)
                return tr("from bar %1, beat %2 to the end").arg(s).arg(b);
            return tr("from bar %1 to the end").arg(s);
        }
        if (total == 1)
            return tr("all, %1 bar").arg(1);
        if (total == 0)
            return tr("all, length unknown");
        return tr("all, %1 bars").arg(total);
    default:
        return QString();
    }
}

int TContentExtract::barCount() const
{
    if (!file || file->CONTENT_TYPE != TContentFile::KindNotation)
        return 0;
    const int total = file->length();
    if (IS_DEFAULT)
        return total;
    // Both ends are included, hence the + 1: bars 5 to 8 are 4 bars. With an open end the file's
    // length takes the place of END_POS, so bar 5 onwards in a file of 20 bars makes 16.
    if (START_POS != 0)
        return ((END_POS != 0 || END_AFTER_BEAT != 0) ? END_POS : total) - START_POS + 1;
    if (START_BEAT == 0 && END_POS == 0 && END_AFTER_BEAT == 0)
        return total;
    if (END_POS != 0)
        return END_POS;
    if (END_AFTER_BEAT > 0)
        return 1;
    return total;
}

QString TContentExtract::lengthText() const
{
    if (!file)
        return tr("N/A");
    const int total = file->length();
    switch (file->CONTENT_TYPE) {
    case TContentFile::KindAudio:
    case TContentFile::KindMidi: {
        int length = total;
        // The end is capped at the file's length: from 10000 to 90000 in a file of 60000 leaves
        // 50000, shown as "0:50".
        if (!IS_DEFAULT)
            length = START_POS != 0 ? qMin(END_POS, total) - START_POS : qMin(total, END_POS);
        return durationText(length);
    }
    case TContentFile::KindNotation: {
        const int bars = barCount();
        return QStringLiteral("%1 %2").arg(bars).arg(file->lengthUnitText(bars == 1));
    }
    default:
        return tr("N/A");
    }
}

QString TContentExtract::tonalityText() const
{
    // Tested first, because readMediaInfo stores -1 as the tonic of atonal music and the next test
    // would catch it.
    if (START_TONALITY == TTonalityClass::tonAtonal)
        return tr("Atonal");
    // Without a tonic only the tonality's name can be shown; the test also keeps such values from
    // being turned into a TNoteName.
    if (START_TONIC_NOTE < 0 || START_TONIC_NOTE == TNoteNameClass::nnNone)
        return TTonalityData::tonalityItem(START_TONALITY).displayName();
    return keyNameText(TNoteName(START_TONIC_NOTE), TTonalityClass::Type(START_TONALITY));
}

QString TContentExtract::summaryText() const
{
    return lengthText() + QStringLiteral(", ") + TTimeSigData::timeSigText(timeSig)
        + QStringLiteral(", ") + tonalityText();
}

QString TContentExtract::detailsText() const
{
    const QString blanks = QStringLiteral("  ");
    // An image has no length, time signature or key, so its two positions are shown as width and
    // height, such as "800x600px".
    if (file && file->CONTENT_TYPE == TContentFile::KindImage)
        return blanks + QStringLiteral("%1x%2px").arg(START_POS).arg(END_POS) + blanks;
    return blanks + summaryText() + blanks;
}

// Cuts the time into minutes, seconds and a remainder shown only when it is not zero: 83450 gives
// "1:23.450", 5005 gives "0:05.005" and 120000 gives "2:00".
QString millisecondsText(int ms)
{
    QString text = minutesAndSeconds(ms / msPerMinute, (ms % msPerMinute) / msPerSecond);
    if (ms % msPerSecond > 0)
        text += QStringLiteral(".%1").arg(ms % msPerSecond, 3, 10, QLatin1Char('0'));
    return text;
}

QString durationText(int ms)
{
    // Rounds up to whole seconds, so a short sound does not show as "0:00": 1 gives "0:01", 61000
    // gives "1:01" and 61001 gives "1:02".
    const int seconds = (ms + msPerSecond - 1) / msPerSecond;
    return minutesAndSeconds(seconds / extractSecondsPerMinute, seconds % extractSecondsPerMinute);
}
