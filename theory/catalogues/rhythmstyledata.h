#ifndef THEORY_CATALOGUES_RHYTHMSTYLEDATA_H
#define THEORY_CATALOGUES_RHYTHMSTYLEDATA_H

#include "data/db/ownedpointerlist.h"
#include "theory/catalogues/rhythmstylefile.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QString>

#include <array>

class TTaskResult;

// The rhythm-style recordings in 17 named styles.
class TRhythmStyleData
{
    Q_DECLARE_TR_FUNCTIONS(TRhythmStyleData)
    Q_DISABLE_COPY(TRhythmStyleData)

public:
    static constexpr int StyleCount = 17;

    TRhythmStyleData() = default;

    // Names every style and reads c_rhythmstyle; rows of an unknown style
    // are skipped and logged. False with the error when the statement fails.
    bool load(TTaskResult &result, const QSqlDatabase &database);

    // Null when the style has none or is not a style.
    TRhythmStyleFile *randomFile(int style) const;
    // The name the last load gave the style; empty outside the styles.
    QString styleName(int style) const;
    // The style's English name, untranslated; null outside the styles.
    static const char *sourceName(int style);
    int fileCount() const;

private:
    struct Slot
    {
        TOwnedPointerList<TRhythmStyleFile> files;
        QString name;
    };

    std::array<Slot, StyleCount> m_slots;
};

// The process-wide catalogue; empty until the start-up data load fills it.
TRhythmStyleData &rhythmStyles();

#endif // THEORY_CATALOGUES_RHYTHMSTYLEDATA_H
