/*
 * Loads the program catalogue from the database, names it in the interface language and answers
 * lookups over it. Loading reads each row through readMidiInstrument and ends with
 * retranslateMidiInstruments, which derives the shown names from the stored ones and sorts by
 * them. Retranslating can reorder the records, so a position from midiInstrumentIndex holds only
 * until the next retranslation, while MIDI_NUMBER stays the same.
 */
#include "theory/catalogues/midiinstrument.h"

#include "core/base/contenttranslation.h"
#include "core/base/random.h"
#include "data/db/sqlquery.h"

TMidiInstrumentList &midiInstruments()
{
    static TMidiInstrumentList instruments;
    return instruments;
}

bool loadMidiInstruments(TMidiInstrumentList &instruments, TTaskResult &result,
                         const QSqlDatabase &database)
{
    instruments.clear();
    TSqlQuery query(database);
    // The list has already been emptied here, so a failed statement leaves no records behind.
    if (!query.exec(result, QStringLiteral("select * from G_MIDI")))
        return false;
    while (query.next()) {
        auto *instrument = new TMidiInstrument;
        readMidiInstrument(*instrument, query);
        instruments.append(instrument);
    }
    retranslateMidiInstruments(instruments);
    return true;
}

void readMidiInstrument(TMidiInstrument &instrument, const TSqlQuery &query)
{
    instrument.MIDI_NUMBER = query.valueInt(QStringLiteral("MIDI_NUMBER"));
    instrument.untranslatedName = query.valueString(QStringLiteral("MIDI_NAME"));
    // The stored name stands in until the list is retranslated, which a record read on its own has
    // not been.
    instrument.name = instrument.untranslatedName;
}

void retranslateMidiInstruments(TMidiInstrumentList &instruments)
{
    // Starts from the stored name, not the shown one, so that repeated language changes never
    // translate a translation.
    for (TMidiInstrument *instrument : instruments)
        instrument->name = translateContentText(ccMidiName, instrument->untranslatedName);
    instruments.sort([](const TMidiInstrument *a, const TMidiInstrument *b) {
        return a->name.compare(b->name, Qt::CaseInsensitive) < 0;
    });
}

TIntTextList midiInstrumentChoices(const TMidiInstrumentList &instruments)
{
    TIntTextList choices(instruments.count());
    for (const TMidiInstrument *instrument : instruments)
        choices.append(TIntText(instrument->MIDI_NUMBER, instrument->name));
    return choices;
}

TMidiInstrument *findMidiInstrument(const TMidiInstrumentList &instruments, int number)
{
    const int index = midiInstrumentIndex(instruments, number);
    return index < 0 ? nullptr : instruments.at(index);
}

int midiInstrumentIndex(const TMidiInstrumentList &instruments, int number)
{
    for (int i = 0; i < instruments.count(); ++i) {
        if (instruments.at(i)->MIDI_NUMBER == number)
            return i;
    }
    return -1;
}

int getRadomInstrumentNum(const TMidiInstrumentList &instruments)
{
    return instruments.at(randomInt(instruments.count()))->MIDI_NUMBER;
}

QString validateMidiInstrument(const TMidiInstrument &instrument)
{
    // Zero is the value of a new record, so it stands for a number not yet given.
    if (instrument.MIDI_NUMBER == 0)
        return TMidiInstrument::tr("Each midi instrument must have a number!");
    if (instrument.name.trimmed().isEmpty())
        return TMidiInstrument::tr("Each midi instrument must have a name!");
    return QString();
}
