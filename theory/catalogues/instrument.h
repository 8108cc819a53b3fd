#ifndef THEORY_CATALOGUES_INSTRUMENT_H
#define THEORY_CATALOGUES_INSTRUMENT_H

#include "theory/catalogues/instrumentkeyrange.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

#include <array>

// An instrument of the catalogue: its General MIDI sound, its samples, its
// groups, the keys it is built in and its answers to the instrument
// questions. It owns its key ranges.
class TInstrument
{
    Q_DECLARE_TR_FUNCTIONS(TInstrument)
    Q_DISABLE_COPY(TInstrument)

public:
    static constexpr int QuestionCount = 9;

    TInstrument() = default;
    ~TInstrument();

    // The shown name, with the key of a range named with its key:
    // "Clarinet in B flat" and "B flat Clarinet".
    QString displayName(const TInstrumentKeyRange *range) const;
    QString partName(const TInstrumentKeyRange *range) const;

    int randomSampleNumber() const;
    // The bytes of sample n (1 .. NUMBER_WAVE_FILES) from the instruments
    // bundle; false when there is no such sample.
    bool sampleData(int n, QByteArray &out) const;

    bool hasKnowledge() const;
    TInstrumentKeyRange *commonKeyRange() const;
    int commonKeyRangeNumber() const;
    int commonKeyRangeIndex() const;
    // The common range when it has a full compass, else one of the ranges
    // that have one; null when none has.
    TInstrumentKeyRange *randomFullKeyRange() const;

    int INSTRUMENT_NUM = 0;
    QString name;
    QString untranslatedName;
    int MIDI_NUMBER = 0;
    QString WAVE_FILE_PREFIX;
    int NUMBER_WAVE_FILES = 0;
    QString IMAGE_NAME;
    bool UNPITCHED = false;
    int MIDI_DRUM_NUMBER = 0;
    bool IS_MIDI_DEFAULT = false;
    bool USES_GRAND_STAFF = false;
    TInstrumentKeyRanges keyRanges;
    // The answer position per question; -1 where the instrument has none.
    std::array<int, QuestionCount> knowledge = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    QList<int> groupNumbers;
};

#endif // THEORY_CATALOGUES_INSTRUMENT_H
