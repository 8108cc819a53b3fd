#ifndef THEORY_TONALITYDATA_H
#define THEORY_TONALITYDATA_H

#include "core/base/inttextlist.h"
#include "core/base/singleton.h"
#include "theory/tonality.h"

#include <QCoreApplication>
#include <QHash>
#include <QSqlDatabase>
#include <QString>
#include <QVector>

class TTaskResult;

// One tonality of the catalogue: its display name, minor flag, number of
// scale steps and the degrees a melody may use.
class TTonalityItem
{
public:
    TTonalityItem() { validDegrees.reserve(7); }

    // Both minor forms show as "Minor".
    QString displayName() const;

    int number = 0;
    QString name;
    QString untranslatedName;
    bool isMinor = false;
    int numSteps = 0;
    QVector<int> validDegrees;
};

// The process-wide tonality catalogue, read from c_tonality by the
// time-signature catalogue's load. Every number it lacks, and every number
// before the load, answers with the built-in default item (major, seven
// steps).
class TTonalityData
{
    Q_DECLARE_TR_FUNCTIONS(TTonalityData)

public:
    // Defined in theory/catalogues/, which reads the database.
    static bool load(TTaskResult &result, const QSqlDatabase &database);
    static const TTonalityItem &tonalityItem(int number);
    static int numSteps(int number);
    // The harmonic minor stands for "Minor"; the melodic minor is left out.
    static TIntTextList tonalityChoices();
    // Names in the current language; also after a language change.
    static void translate();
    static void clear();

    static int count();

private:
    friend class TSingleton<TTonalityData>;
    TTonalityData();
    static TTonalityData *instance();

    int m_count = 0;
    TTonalityItem m_default;
    // Items in table order; the hash points a number at the last of them.
    QList<TTonalityItem> m_items;
    QHash<int, int> m_indexOfNumber;
};

#endif // THEORY_TONALITYDATA_H
