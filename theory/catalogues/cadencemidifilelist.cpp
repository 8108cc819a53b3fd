/*
 * Keeps one catalogue of cadence recordings for the process and fills it when it is first asked
 * for. setCadenceMidiFileSource stores a connection name, and cadenceMidiFiles reads from that
 * connection as long as the name is not empty. Searches walk the list in order and hand out its
 * own pointers, not copies.
 */
#include "theory/catalogues/cadencemidifilelist.h"

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

#include <QLoggingCategory>

TCadenceMidiFile *TCadenceMidiFileList::randomFile(const TCadenceFilter &filter) const
{
    QList<TCadenceMidiFile *> matching;
    for (TCadenceMidiFile *file : *this) {
        if (file->matches(filter))
            matching.append(file);
    }
    // The empty test comes first because there is no valid index to draw from an empty list.
    return matching.isEmpty() ? nullptr : matching.at(randomInt(matching.size()));
}

TCadenceMidiFile *TCadenceMidiFileList::findByFileName(const QString &name) const
{
    for (TCadenceMidiFile *file : *this) {
        if (file->fileName.compare(name, Qt::CaseInsensitive) == 0)
            return file;
    }
    return nullptr;
}

namespace {

Q_LOGGING_CATEGORY(cadenceCatalogueLog, "korvel.cadences")

TCadenceMidiFileList &cadenceCatalogue()
{
    static TCadenceMidiFileList list;
    return list;
}

// The connection the catalogue is still to be read from; empty once read.
QString &cadenceCatalogueSource()
{
    static QString connectionName;
    return connectionName;
}

} // namespace

TCadenceMidiFileList &cadenceMidiFiles()
{
    TCadenceMidiFileList &list = cadenceCatalogue();
    QString &source = cadenceCatalogueSource();
    if (!source.isEmpty()) {
        TTaskResult result;
        // The false argument keeps Qt from opening a closed connection here. The name is cleared
        // after a successful read alone, so a failure returns an empty list and the next call
        // tries again.
        if (loadCadenceMidiFiles(list, result, QSqlDatabase::database(source, false)))
            source.clear();
        else
            qCWarning(cadenceCatalogueLog, "The cadence recordings could not be read: %s",
                      qPrintable(result.fullText()));
    }
    return list;
}

void setCadenceMidiFileSource(const QString &connectionName)
{
    // Emptied at once, so recordings from the former source are not served while the new one waits
    // to be read.
    cadenceCatalogue().clear();
    cadenceCatalogueSource() = connectionName;
}

bool loadCadenceMidiFiles(TCadenceMidiFileList &list, TTaskResult &result, const QSqlDatabase &database)
{
    list.clear();
    TSqlQuery query(database);
    // This order decides which recording findByFileName returns when names differ in case alone.
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_CADENCE_MIDI_FILES c order by c.FILENAME")))
        return false;
    while (query.next()) {
        auto *file = new TCadenceMidiFile;
        file->fileName = query.valueString(QStringLiteral("FILENAME"));
        file->ukId1 = query.valueInt(QStringLiteral("UK_ID_1"));
        file->ukId2 = query.valueInt(QStringLiteral("UK_ID_2"));
        file->usaPerfAuthId1 = query.valueInt(QStringLiteral("USA_PERF_AUTH_ID_1"));
        file->usaPerfAuthId2 = query.valueInt(QStringLiteral("USA_PERF_AUTH_ID_2"));
        file->usaAuthId1 = query.valueInt(QStringLiteral("USA_AUTH_ID_1"));
        file->usaAuthId2 = query.valueInt(QStringLiteral("USA_AUTH_ID_2"));
        file->chordNumId1 = query.valueInt(QStringLiteral("CHORD_NUM_ID_1"));
        file->chordNumId2 = query.valueInt(QStringLiteral("CHORD_NUM_ID_2"));
        file->major = query.valueBool(QStringLiteral("MAJOR"));
        file->melody = query.valueBool(QStringLiteral("MELODY"));
        file->xml = query.valueVariant(QStringLiteral("XML_BLOB")).toByteArray();
        file->piano = query.valueBool(QStringLiteral("IS_PIANO"));
        list.append(file);
    }
    return true;
}
