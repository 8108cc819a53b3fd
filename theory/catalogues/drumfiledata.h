#ifndef THEORY_CATALOGUES_DRUMFILEDATA_H
#define THEORY_CATALOGUES_DRUMFILEDATA_H

#include "theory/catalogues/drumfilelist.h"

#include <QSqlDatabase>

#include <array>

class TTaskResult;

// The drum grooves grouped by style, one owning list per style.
class TDrumFileData
{
    Q_DISABLE_COPY(TDrumFileData)

public:
    TDrumFileData() = default;

    // Null when the style has none or is not a style.
    TDrumFile *randomFile(int style) const;
    // Null outside the style's list.
    TDrumFile *file(int style, int index) const;
    int count(int style) const;
    // The first groove of that file name in any case, styles in order.
    TDrumFile *findByMidiFile(const QString &name) const;
    int totalCount() const;

private:
    friend bool loadDrumFiles(TDrumFileData &data, TTaskResult &result, const QSqlDatabase &database);

    const TDrumFileList *listOf(int style) const;

    std::array<TDrumFileList, TDrumFile::StyleCount> m_styles;
};

// The process-wide catalogue; empty until the start-up data load fills it.
TDrumFileData &drumFiles();

// Empties every style and reads C_DRUMMING; rows of an unknown style or
// part are skipped and logged. False with the error when the statement
// fails.
bool loadDrumFiles(TDrumFileData &data, TTaskResult &result, const QSqlDatabase &database);

#endif // THEORY_CATALOGUES_DRUMFILEDATA_H
