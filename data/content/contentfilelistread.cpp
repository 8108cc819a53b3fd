/*
 * Fills the media catalogue from the database: one select for the files, one for the extracts and,
 * in passes that take built-in rows, three for the ensembles, genres and periods. The read method
 * empties the catalogue, runs either one pass or a local pass followed by a main one, and then
 * finishes the lists. A pass picks its selects by position, so passStatements and the passes share
 * a fixed order. Files come before extracts because an extract is attached to a file that is
 * already in the list.
 */
#include "data/content/contentfilelist.h"

#include "core/base/taskresult.h"
#include "data/content/contentfilestore.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlfilters.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"
#include "theory/timesigdata.h"

#include <QSqlRecord>

#include <memory>

namespace {

// Ensembles, genres and periods, in the order readReferenceLists reads them.
const QStringList referenceListStatements{
    QStringLiteral("SELECT * FROM C_ENSEMBLE order by ENSEMBLE_NAME"),
    QStringLiteral("SELECT * FROM C_MUSIC_GENRE order by GENRE_NAME"),
    QStringLiteral("SELECT * FROM C_MUSIC_PERIOD order by MUSIC_PERIOD_NAME")};

// The text goes between the table name and the order by clause, so the empty string for AllRows
// leaves a select without a condition. The column is the table's own key: files are split by
// FILE_NUM and extracts by EXTRACT_NUM.
QString whereCondition(TContentFileList::Rows rows, const QString &column)
{
    switch (rows) {
    case TContentFileList::BuiltInRows:
        return QStringLiteral("where ") + builtInNumberFilter(column);
    case TContentFileList::OwnRows:
        return QStringLiteral("where ") + customNumberFilter(column);
    case TContentFileList::AllRows:
        break;
    }
    return QString();
}

} // namespace

bool TContentFileList::read(TTaskResult &result, const QSqlDatabase &database)
{
    clearAll();
    bool ok;
    if (TProgramSettings::instance()->useLocalStockData()) {
        const QSqlDatabase local = QSqlDatabase::database(localConnectionName, true);
        // The built-in rows go first, so an own extract that belongs to a built-in file finds that
        // file in the list. When the local pass fails, the main database is not asked at all.
        ok = readPass(result, local, BuiltInRows) && readPass(result, database, OwnRows);
    } else {
        ok = readPass(result, database, AllRows);
    }
    // Runs after a failed pass too, so that the rows kept still get their kind names, translations
    // and order. The outcome is already held in ok.
    finishRead();
    return ok;
}

bool TContentFileList::readPass(TTaskResult &result, const QSqlDatabase &database, Rows rows)
{
    const QStringList statements = passStatements(rows);
    if (!readFiles(result, database, statements.at(0))
        || !readExtracts(result, database, statements.at(1)))
        return false;
    // The pass for own rows ends here. The reference lists came with the built-in pass, and
    // reading them again would append every item a second time.
    if (rows == OwnRows)
        return true;
    return readReferenceLists(result, database);
}

// Follows the same setting as read. With local stock data the result is the two selects for own
// rows, because the built-in ones run on the local connection; without it there are five, two for
// the library and three for the reference lists.
QStringList TContentFileList::readStatements()
{
    return passStatements(TProgramSettings::instance()->useLocalStockData() ? OwnRows : AllRows);
}

QStringList TContentFileList::passStatements(Rows rows)
{
    // Sorting the extracts by FILE_NUM keeps those of one file together, which readExtracts uses
    // to save lookups. Within a file the default extract comes first: of 20, 21 and 22 with 21 as
    // default, the order is 21, 20, 22.
    QStringList statements{
        QStringLiteral("SELECT * FROM C_CONTENT_FILE ") + whereCondition(rows, QStringLiteral("FILE_NUM"))
            + QStringLiteral(" order by FILE_NUM"),
        QStringLiteral("SELECT * FROM C_CONTENT_EXTRACT ")
            + whereCondition(rows, QStringLiteral("EXTRACT_NUM"))
            + QStringLiteral(" order by FILE_NUM, IS_DEFAULT DESC, EXTRACT_NUM")};
    // This test has to agree with the one in readPass, which reads the reference lists in the same
    // cases.
    if (rows != OwnRows)
        statements << referenceListStatements;
    return statements;
}

bool TContentFileList::readFiles(TTaskResult &result, const QSqlDatabase &database,
                                 const QString &statement)
{
    TSqlQuery query(database);
    if (!query.exec(result, statement))
        return false;
    // The column positions are looked up once, so that each row is read by index and not by name.
    const QSqlRecord record = query.record();
    const int fileNum = record.indexOf(QStringLiteral("FILE_NUM"));
    const int fileName = record.indexOf(QStringLiteral("FILE_NAME"));
    const int contentType = record.indexOf(QStringLiteral("CONTENT_TYPE"));
    const int url = record.indexOf(QStringLiteral("URL"));
    const int composerNum = record.indexOf(QStringLiteral("COMPOSER_NUM"));
    const int copyright = record.indexOf(QStringLiteral("COPYRIGHT"));
    const int uuid = record.indexOf(QStringLiteral("UUID"));
    const int editable = record.indexOf(QStringLiteral("EDITABLE"));
    const int sizeKb = record.indexOf(QStringLiteral("SIZE_KB"));
    while (query.next()) {
        auto *file = new TContentFile;
        file->FILE_NUM = query.valueIntAt(fileNum);
        file->FILE_NAME = query.valueStringAt(fileName);
        file->CONTENT_TYPE = query.valueIntAt(contentType);
        file->URL = query.valueStringAt(url);
        file->COMPOSER_NUM = query.valueIntAt(composerNum);
        file->copyright = query.valueStringAt(copyright);
        file->storedCopyright = file->copyright;
        file->UUID = QUuid(query.valueStringAt(uuid));
        file->EDITABLE = query.valueBoolAt(editable);
        file->SIZE_KB = query.valueIntAt(sizeKb);
        // Files without a valid UUID stay out of the cache, where they would all share the null
        // key. The lengths are what TContentFileStore::hasStatedLength compares against.
        if (!file->UUID.isNull())
            TContentFileStore::contentLengthCache().insert(file->UUID, file->SIZE_KB);
        append(file);
    }
    return true;
}

bool TContentFileList::readExtracts(TTaskResult &result, const QSqlDatabase &database,
                                    const QString &statement)
{
    TSqlQuery query(database);
    if (!query.exec(result, statement))
        return false;
    const QSqlRecord record = query.record();
    const auto column = [&record](const char *name) { return record.indexOf(QLatin1String(name)); };
    const int extractNum = column("EXTRACT_NUM");
    const int fileNum = column("FILE_NUM");
    const int startPos = column("START_POS");
    const int endPos = column("END_POS");
    const int isDefault = column("IS_DEFAULT");
    const int startBeat = column("START_BEAT");
    const int endAfterBeat = column("END_AFTER_BEAT");
    const int name = column("EXTRACT_NAME");
    const int desc = column("EXTRACT_DESC");
    const int tags = column("TAGS");
    const int tonality = column("START_TONALITY");
    const int keySig = column("START_KEY_SIG");
    const int tonic = column("START_TONIC_NOTE");
    const int tempo = column("START_TEMPO");
    const int timeSig = column("START_TIME_SIG_NUM");
    const int parts = column("NUM_PARTS");
    const int metaInfo = column("META_INFO");
    const int editable = column("EDITABLE");

    TContentFile *file = nullptr;
    while (query.next()) {
        const int number = query.valueIntAt(fileNum);
        // The file of the previous row is used again while the number stays the same. Rows with
        // file numbers 3, 3 and 5 need two lookups.
        if (!file || file->FILE_NUM != number)
            file = findFile(number);
        // An extract whose file is not in the catalogue ends the pass with an error; the extracts
        // attached before it stay.
        if (!file)
            return result.setError(QStringLiteral("ContentExtract has unknown file number %1")
                                       .arg(number),
                                   TTaskResult::GeneralError, QString());
        // The pointer owns the extract until it is complete, so that leaving on bad meta
        // information frees it.
        auto extract = std::make_unique<TContentExtract>();
        extract->EXTRACT_NUM = query.valueIntAt(extractNum);
        extract->FILE_NUM = number;
        extract->START_POS = query.valueIntAt(startPos);
        extract->END_POS = query.valueIntAt(endPos);
        extract->IS_DEFAULT = query.valueBoolAt(isDefault);
        extract->START_BEAT = query.valueIntAt(startBeat);
        extract->END_AFTER_BEAT = query.valueIntAt(endAfterBeat);
        extract->storedExtractName = query.valueStringAt(name);
        extract->extractName = extract->storedExtractName;
        extract->storedExtractDesc = query.valueStringAt(desc);
        extract->extractDesc = extract->storedExtractDesc;
        extract->storedTags = query.valueStringAt(tags);
        extract->tags = extract->storedTags;
        extract->START_TONALITY = query.valueIntAt(tonality);
        extract->START_KEY_SIG = query.valueIntAt(keySig);
        extract->START_TONIC_NOTE = query.valueIntAt(tonic);
        extract->START_TEMPO = query.valueIntAt(tempo);
        // The column holds the number of the time signature, which is turned into the type used in
        // memory.
        extract->timeSig = TTimeSigClass::Type(TTimeSigData::timeSigOfNum(query.valueIntAt(timeSig)));
        extract->NUM_PARTS = query.valueIntAt(parts);
        extract->EDITABLE = query.valueBoolAt(editable);
        if (!extract->setMetaInfo(result, query.valueStringAt(metaInfo)))
            return false;
        // The file takes its title from its default extract. Without a default row the title is
        // not set here, and with several the last one read wins.
        if (extract->IS_DEFAULT)
            file->m_title = extract->extractName;
        extract->file = file;
        // Ownership is given up only after the last step that can fail. The file's list and the
        // extract index then hold the same pointer.
        TContentExtract *held = extract.release();
        file->extracts.append(held);
        registerExtract(held);
    }
    return true;
}

// One query object runs the three selects in turn, so each loop must be done before the next
// select replaces its rows. The items are appended to whatever the lists hold, which is why read
// clears them first. If the genres fail, the ensembles already read remain.
bool TContentFileList::readReferenceLists(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    if (!query.exec(result, referenceListStatements.at(0)))
        return false;
    while (query.next()) {
        auto *ensemble = new TNamedReferenceItem;
        ensemble->number = query.valueInt(QStringLiteral("ENSEMBLE_NUM"));
        ensemble->storedName = query.valueString(QStringLiteral("ENSEMBLE_NAME"));
        ensemble->name = ensemble->storedName;
        m_ensembles.append(ensemble);
    }
    if (!query.exec(result, referenceListStatements.at(1)))
        return false;
    while (query.next()) {
        auto *genre = new TNamedReferenceItem;
        genre->number = query.valueInt(QStringLiteral("GENRE_NUM"));
        genre->storedName = query.valueString(QStringLiteral("GENRE_NAME"));
        genre->name = genre->storedName;
        m_genres.append(genre);
    }
    if (!query.exec(result, referenceListStatements.at(2)))
        return false;
    while (query.next()) {
        auto *period = new TMusicPeriodItem;
        period->MUSIC_PERIOD_NUM = query.valueInt(QStringLiteral("MUSIC_PERIOD_NUM"));
        period->storedName = query.valueString(QStringLiteral("MUSIC_PERIOD_NAME"));
        period->name = period->storedName;
        // A period has two names with a stored and a shown text each, its own and that of the
        // broader period.
        period->storedBroaderName = query.valueString(QStringLiteral("BROADER_PERIOD_NAME"));
        period->broaderName = period->storedBroaderName;
        period->START_YEAR = query.valueInt(QStringLiteral("START_YEAR"));
        period->END_YEAR = query.valueInt(QStringLiteral("END_YEAR"));
        period->WIKIPEDIA_TAG = query.valueString(QStringLiteral("WIKIPEDIA_TAG"));
        m_periods.append(period);
    }
    return true;
}
