/*
 * Keeps the drum grooves in one list per style and finds them by style, index or file name.
 * loadDrumFiles() puts a row into the list its STYLE names. Lookups by style go through listOf(),
 * whose null for an unknown style becomes their null or 0.
 */
#include "theory/catalogues/drumfiledata.h"

#include "data/db/sqlquery.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(drumCatalogueLog, "korvel.drums")

} // namespace

const TDrumFileList *TDrumFileData::listOf(int style) const
{
    if (style < 0 || style >= TDrumFile::StyleCount)
        return nullptr;
    return &m_styles.at(std::size_t(style));
}

TDrumFile *TDrumFileData::randomFile(int style) const
{
    const TDrumFileList *list = listOf(style);
    return list ? list->randomFile() : nullptr;
}

TDrumFile *TDrumFileData::file(int style, int index) const
{
    const TDrumFileList *list = listOf(style);
    // The index needs no test here: value() answers one outside the list with null.
    return list ? list->value(index) : nullptr;
}

int TDrumFileData::count(int style) const
{
    const TDrumFileList *list = listOf(style);
    return list ? list->count() : 0;
}

TDrumFile *TDrumFileData::findByMidiFile(const QString &name) const
{
    for (const TDrumFileList &list : m_styles) {
        for (TDrumFile *drumFile : list) {
            if (drumFile->midiFile.compare(name, Qt::CaseInsensitive) == 0)
                return drumFile;
        }
    }
    return nullptr;
}

int TDrumFileData::totalCount() const
{
    int total = 0;
    for (const TDrumFileList &list : m_styles)
        total += list.count();
    return total;
}

bool loadDrumFiles(TDrumFileData &data, TTaskResult &result, const QSqlDatabase &database)
{
    // Emptied before the query runs, so a failed statement leaves the catalogue empty rather than
    // with its former grooves.
    for (TDrumFileList &list : data.m_styles)
        list.clear();
    TSqlQuery query(database);
    if (!query.exec(result, QStringLiteral("SELECT * FROM C_DRUMMING")))
        return false;
    while (query.next()) {
        const QString name = query.valueString(QStringLiteral("MIDIFILE"));
        const int style = query.valueInt(QStringLiteral("STYLE"));
        const int part = query.valueInt(QStringLiteral("PART"));
        // Tested before the object is made: style picks the array element below, and part is later
        // an index into the part table. With 14 styles, numbered from 0, style 14 is already
        // skipped.
        if (style < 0 || style >= TDrumFile::StyleCount || part < 0 || part >= TDrumFile::PartCount) {
            qCWarning(drumCatalogueLog, "Drum file %s skipped: style %d or part %d unknown",
                      qUtf8Printable(name), style, part);
            continue;
        }
        auto *drumFile = new TDrumFile;
        drumFile->midiFile = name;
        drumFile->style = style;
        drumFile->part = part;
        drumFile->midiData = query.valueVariant(QStringLiteral("MIDIFILE_BLOB")).toByteArray();
        data.m_styles.at(std::size_t(style)).append(drumFile);
    }
    return true;
}

TDrumFileData &drumFiles()
{
    // Built on the first call and shared by all callers from then on.
    static TDrumFileData data;
    return data;
}
