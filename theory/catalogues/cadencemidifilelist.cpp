#include "theory/catalogues/cadencemidifilelist.h"

#include "core/base/random.h"
#include "data/db/sqlquery.h"

TCadenceMidiFile *TCadenceMidiFileList::randomFile(const TCadenceFilter &filter) const
{
    QList<TCadenceMidiFile *> matching;
    for (TCadenceMidiFile *file : *this) {
        if (file->matches(filter))
            matching.append(file);
    }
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

TCadenceMidiFileList &cadenceMidiFiles()
{
    static TCadenceMidiFileList list;
    return list;
}

bool loadCadenceMidiFiles(TCadenceMidiFileList &list, TTaskResult &result, const QSqlDatabase &database)
{
    list.clear();
    TSqlQuery query(database);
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
