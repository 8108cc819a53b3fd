/*
 * Keeps the catalogue of percussion sounds, loaded from the database with a sample for each, and
 * offers lookup, choice lists and a check of single entries. Loading ends with the same translate
 * and sort step that a language change needs, so the list is in name order afterwards.
 */
#include "theory/catalogues/mididrum.h"

#include "core/base/contenttranslation.h"
#include "core/base/filehelpers.h"
#include "data/db/sqlquery.h"

namespace {

// Every drum's sample is the first take of its note in the program's sounds.
QString drumSamplePath(int number)
{
    // Number 35 gives ":/wave/midi_drum/35-0.ogg", a path in the Qt resources.
    return QStringLiteral(":/wave/midi_drum/%1-%2.ogg").arg(number).arg(0);
}

} // namespace

TMidiDrumList &midiDrums()
{
    // Created on the first call, so it does not depend on the order in which global objects are
    // set up.
    static TMidiDrumList drums;
    return drums;
}

bool loadMidiDrums(TMidiDrumList &drums, TTaskResult &result, const QSqlDatabase &database)
{
    drums.clear();
    TSqlQuery query(database);
    // The column order is fixed here, as the loop below reads the number at 0 and the name at 1.
    if (!query.exec(result, QStringLiteral("select drum_number, drum_name from G_MIDIDRUM")))
        return false;
    while (query.next()) {
        auto *drum = new TMidiDrum;
        drum->number = query.valueIntAt(0);
        drum->untranslatedName = query.valueStringAt(1);
        drum->name = drum->untranslatedName;
        drum->sample = readFileBytes(drumSamplePath(drum->number));
        drums.append(drum);
    }
    retranslateMidiDrums(drums);
    return true;
}

// Starts from the untranslated name each time, so repeated calls do not translate a translation.
// Positions from indexOfMidiDrum may no longer hold after the sort.
void retranslateMidiDrums(TMidiDrumList &drums)
{
    for (TMidiDrum *drum : drums)
        drum->name = translateContentText(ccMidiDrumName, drum->untranslatedName);
    drums.sort([](const TMidiDrum *a, const TMidiDrum *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
}

TIntTextList midiDrumChoices(const TMidiDrumList &drums, bool withSampleOnly)
{
    TIntTextList choices(drums.count());
    for (const TMidiDrum *drum : drums) {
        if (!withSampleOnly || !drum->sample.isEmpty())
            choices.append(TIntText(drum->number, drum->name));
    }
    return choices;
}

TMidiDrum *findMidiDrum(const TMidiDrumList &drums, int number)
{
    const int index = indexOfMidiDrum(drums, number);
    return index < 0 ? nullptr : drums.at(index);
}

int indexOfMidiDrum(const TMidiDrumList &drums, int number)
{
    for (int i = 0; i < drums.count(); ++i) {
        if (drums.at(i)->number == number)
            return i;
    }
    return -1;
}

QString validateMidiDrum(const TMidiDrum &drum)
{
    // 0 is the value of a new drum and stands for a missing number. A number used twice is not
    // detected here.
    if (drum.number == 0)
        return TMidiDrum::tr("Each drum instrument must have a number!");
    if (drum.name.trimmed().isEmpty())
        return TMidiDrum::tr("Each drum instrument must have a name!");
    return QString();
}
