/*
 * Treats a media item and its extracts as one unit: copying, dirty checks, saving, translation and
 * clearing of search marks pass from the file down to its extracts. Title, length and text search
 * rest on the default extract, and the queries that use it cope with a null one. New and
 * duplicated files draw their keys from the database, and their extracts enter the catalogue's
 * index only once their numbers are known. The bytes are not held here; they are fetched from the
 * content store by UUID.
 */
#include "data/content/contentfile.h"

#include "core/base/contenttranslation.h"
#include "core/base/taskresult.h"
#include "data/content/composerdata.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentfilestore.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"

#include <memory>

namespace {

const QString fileTable = QStringLiteral("C_CONTENT_FILE");

// A text that already starts with the prefix, in any letter case, comes back whole, so a copy of a
// copy does not pile prefixes up. Otherwise the result is cut to maxLength, where 0 or less means
// no limit: "Copy of" and "Song" with a limit of 10 give "Copy of So".
QString withCopyPrefix(const QString &prefix, const QString &text, int maxLength)
{
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        return text;
    const QString copy = prefix + QLatin1Char(' ') + text;
    return maxLength > 0 ? copy.left(maxLength) : copy;
}

} // namespace

TContentFile::TContentFile(const TContentFile &other)
    : TDataRecord(other),
      FILE_NUM(other.FILE_NUM),
      FILE_NAME(other.FILE_NAME),
      CONTENT_TYPE(other.CONTENT_TYPE),
      URL(other.URL),
      COMPOSER_NUM(other.COMPOSER_NUM),
      copyright(other.copyright),
      storedCopyright(other.storedCopyright),
      UUID(other.UUID),
      EDITABLE(other.EDITABLE),
      SIZE_KB(other.SIZE_KB),
      searchReached(other.searchReached),
      searchMatched(other.searchMatched),
      searchQuestions(other.searchQuestions),
      usedByQuestion(other.usedByQuestion),
      m_title(other.m_title)
{
    // The new extracts carry the originals' numbers and are not indexed here. Registering one
    // before it is renumbered would displace the original's entry in the catalogue.
    for (const TContentExtract *extract : other.extracts)
        extracts.append(new TContentExtract(*extract));
}

TContentFile::~TContentFile() = default;

bool TContentFile::isDirty() const
{
    if (TDataRecord::isDirty())
        return true;
    // The row does not hold the title or the range, so a change to these shows only in the
    // extracts.
    for (const TContentExtract *extract : extracts) {
        if (extract->isDirty())
            return true;
    }
    return false;
}

bool TContentFile::save(TTaskResult &result, TSqlQuery &query)
{
    // Read before the base save, so that the choice below rests on the state the record had on
    // entry.
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    if (wasDeleted)
        return true;
    // One dirty extract is enough to save the list. This comes after the file's own row, whose
    // FILE_NUM the extracts carry.
    for (const TContentExtract *extract : extracts) {
        if (extract->isDirty())
            return extracts.save(result, query);
    }
    return true;
}

QString TContentFile::keyText() const
{
    return QStringLiteral("%1").arg(FILE_NUM);
}

QString TContentFile::tableName() const
{
    return fileTable;
}

void TContentFile::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(QStringLiteral(":FILE_NUM"), FILE_NUM);
    if (keyOnly)
        return;
    query.bindString(QStringLiteral(":COPYRIGHT"), EDITABLE ? copyright : storedCopyright);
    query.bindString(QStringLiteral(":FILE_NAME"), FILE_NAME);
    query.bindInt(QStringLiteral(":CONTENT_TYPE"), CONTENT_TYPE);
    query.bindString(QStringLiteral(":URL"), URL);
    query.bindInt(QStringLiteral(":COMPOSER_NUM"), COMPOSER_NUM, true, 0);
    query.bindString(QStringLiteral(":UUID"), UUID.toString());
    query.bindBool(QStringLiteral(":EDITABLE"), EDITABLE);
    query.bindInt(QStringLiteral(":SIZE_KB"), SIZE_KB);
}

TContentExtract *TContentFile::defaultExtract() const
{
    for (TContentExtract *extract : extracts) {
        if (extract->IS_DEFAULT)
            return extract;
    }
    return nullptr;
}

bool TContentFile::validate(TTaskResult &result) const
{
    if (deleted || defaultExtract())
        return true;
    return result.setError(tr("File object missing default extract.  Number %1.  FileName '%2'.")
                               .arg(FILE_NUM)
                               .arg(FILE_NAME),
                           TTaskResult::GeneralError, QString());
}

QString TContentFile::lengthText() const
{
    // END_POS of the default extract is the length of the whole file: milliseconds for audio and
    // MIDI, so 59500 shows as "1:00", and bars for notation. Without a default extract it counts
    // as 0.
    const TContentExtract *whole = defaultExtract();
    const int end = whole ? whole->END_POS : 0;
    switch (CONTENT_TYPE) {
    case KindAudio:
    case KindMidi:
        return QStringLiteral("%1").arg(durationText(end));
    case KindNotation:
        return QStringLiteral("%1 %2").arg(end).arg(lengthUnitText(end == 1));
    default:
        return tr("N/A");
    }
}

QString TContentFile::lengthUnitText(bool singular) const
{
    switch (CONTENT_TYPE) {
    case KindAudio:
    case KindMidi:
        return tr(" secs");
    case KindNotation:
        return singular ? tr(" bar") : tr(" bars");
    default:
        return QString();
    }
}

QString TContentFile::kindName() const
{
    return TContentFileList::kindName(CONTENT_TYPE);
}

QString TContentFile::kindAndLengthText() const
{
    return kindName() + QStringLiteral("  ") + lengthText();
}

QString TContentFile::composerName(bool lastFirst) const
{
    return composers().composerName(COMPOSER_NUM, lastFirst);
}

QString TContentFile::uuidText() const
{
    return UUID.toString(QUuid::WithoutBraces);
}

QString TContentFile::extractChoiceText(const TContentExtract *extract) const
{
    return m_title + QLatin1Char(' ') + extract->positionText(CONTENT_TYPE);
}

// An empty text matches any file. Beyond the file name only the default extract is searched, so a
// match in the name or tags of another extract does not find the file.
bool TContentFile::matchesText(const QString &text) const
{
    if (text.isEmpty() || FILE_NAME.contains(text, Qt::CaseInsensitive))
        return true;
    const TContentExtract *whole = defaultExtract();
    return whole
        && (whole->extractName.contains(text, Qt::CaseInsensitive)
            || whole->extractDesc.contains(text, Qt::CaseInsensitive)
            || whole->tags.contains(text, Qt::CaseInsensitive));
}

bool TContentFile::canDelete() const
{
    return EDITABLE && !usedByQuestion;
}

bool TContentFile::canEdit() const
{
    return EDITABLE
        && (!usedByQuestion || TProgramSettings::instance()->media_allow_editing_with_questions);
}

bool TContentFile::isReadOnly() const
{
    return !EDITABLE;
}

// Editable files hold the user's own texts, which are shown as entered. For the others the title
// must be taken after the default extract is translated, or it would stay in the old language.
void TContentFile::translateTexts()
{
    if (EDITABLE)
        return;
    copyright = translateContentText(ccContentFileCopyright, storedCopyright);
    for (TContentExtract *extract : extracts) {
        extract->translateTexts();
        if (extract->IS_DEFAULT)
            m_title = extract->extractName;
    }
}

// Both levels have to be cleared, because the catalogue's findSearchExtract reads the question
// lists of the extracts and of the file.
void TContentFile::clearSearchMarks()
{
    searchReached = false;
    searchMatched = false;
    searchQuestions.clear();
    for (TContentExtract *extract : extracts) {
        extract->searchVisited = false;
        extract->searchMatched = false;
        extract->searchQuestions.clear();
    }
}

void TContentFile::setTitle(const QString &title)
{
    m_title = title;
    TContentExtract *whole = defaultExtract();
    Q_ASSERT(whole);
    // An unchanged name leaves the extract unmarked, so setting the same title again causes no
    // write. The flag goes on the extract because its row stores the name.
    if (whole && whole->extractName != title) {
        whole->extractName = title;
        whole->modified = true;
    }
}

bool TContentFile::isPlayable() const
{
    return CONTENT_TYPE == KindAudio || CONTENT_TYPE == KindNotation || CONTENT_TYPE == KindMidi;
}

bool TContentFile::hasLength() const
{
    return isPlayable();
}

// In the unit of END_POS; 0 for images, unknown kinds and a file without a default extract.
int TContentFile::length() const
{
    const TContentExtract *whole = defaultExtract();
    return hasLength() && whole ? whole->END_POS : 0;
}

QByteArray TContentFile::fileData(TTaskResult &result) const
{
    QByteArray data;
    TContentFileStore *store = contentFileStore();
    if (!store) {
        result.setError(tr("No content store is open."), TTaskResult::GeneralError, uuidText());
        return data;
    }
    // A failed fetch may leave something in the buffer; clearing it keeps the rule that an error
    // comes with empty data.
    if (!store->fetchExisting(UUID, data, result))
        data.clear();
    return data;
}

int TContentFile::fileNameMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, fileTable, QStringLiteral("FILE_NAME"));
}

int TContentFile::copyrightMaxLength(const QSqlDatabase &database)
{
    return schemaColumnLength(database, fileTable, QStringLiteral("COPYRIGHT"));
}

int TContentFile::extractNameMaxLength(const QSqlDatabase &database)
{
    return TContentExtract::maxNameLength(database);
}

int TContentFile::nextFileNum(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, fileTable);
}

// Both keys are drawn before anything is allocated, so a failure leaves nothing to free or to take
// out of the index.
TContentFile *TContentFile::createNew(TTaskResult &result, const QSqlDatabase &database)
{
    const int fileNum = nextFileNum(result, database);
    if (fileNum < 0)
        return nullptr;
    const int extractNum = TContentExtract::newExtractNumber(result, database);
    if (extractNum < 0)
        return nullptr;
    auto file = std::make_unique<TContentFile>();
    file->isNew = true;
    file->FILE_NUM = fileNum;
    auto *extract = new TContentExtract;
    extract->isNew = true;
    extract->IS_DEFAULT = true;
    extract->FILE_NUM = fileNum;
    extract->EXTRACT_NUM = extractNum;
    extract->file = file.get();
    file->extracts.append(extract);
    // The index is keyed by EXTRACT_NUM, so this has to follow the assignment of the number. The
    // file itself is not added to the catalogue's list here.
    contentFiles().registerExtract(extract);
    return file.release();
}

// The copy starts with the original's numbers and gets its own step by step. If a key fails
// midway, the extracts not yet renumbered are still unregistered; deleting them leaves the index
// alone, since unregisterExtract removes an entry only when it points to that very extract.
TContentFile *TContentFile::duplicate(TTaskResult &result, const QSqlDatabase &database) const
{
    const QString prefix = tr("Copy of");
    auto *copy = new TContentFile(*this);
    copy->UUID = QUuid();
    copy->isNew = true;
    copy->EDITABLE = true;
    copy->usedByQuestion = false;
    copy->clearSearchMarks();
    copy->FILE_NAME = withCopyPrefix(prefix, copy->FILE_NAME, fileNameMaxLength(database));
    copy->FILE_NUM = nextFileNum(result, database);
    if (copy->FILE_NUM < 0)
        return copy;
    const int nameLength = extractNameMaxLength(database);
    for (TContentExtract *extract : copy->extracts) {
        // Stops after the first failed key; the extracts that follow keep their old number and
        // file pointer.
        if (!result.isOk())
            break;
        extract->file = copy;
        extract->FILE_NUM = copy->FILE_NUM;
        extract->isNew = true;
        extract->EDITABLE = true;
        extract->usedByQuestions = false;
        // The title has to follow the default extract's new name, cut to the column's length. A
        // name that already has the prefix stays, and with it the title copied from the original.
        if (extract->IS_DEFAULT && !extract->extractName.startsWith(prefix, Qt::CaseInsensitive)) {
            extract->extractName = withCopyPrefix(prefix, extract->extractName, nameLength);
            copy->m_title = extract->extractName;
        }
        extract->EXTRACT_NUM = TContentExtract::newExtractNumber(result, database);
        // A failed draw gives -1, which must not become a key of the index.
        if (extract->EXTRACT_NUM > 0)
            contentFiles().registerExtract(extract);
    }
    return copy;
}
