#ifndef THEORY_GENERATORS_HARMONY_HARDBSEQVOICE_H
#define THEORY_GENERATORS_HARMONY_HARDBSEQVOICE_H

#include "theory/generators/harmony/harpointerlist.h"
#include "theory/scadeglist.h"

#include <QString>

// A melodic line prescribed for one voice over a stretch of chords around a
// sequence (a row of C_CHOPRO_SEQ_VOICE). Entry k falls on chord position
// position + k of the sequence. The text holds one entry per character:
// "1" to "7" a degree, "_" a gap (degree -1), "+" or "-" raise or lower the
// next degree.
class THar_DBSeqVoice
{
    Q_DISABLE_COPY(THar_DBSeqVoice)

public:
    // The degree that marks a gap.
    static constexpr int Gap = -1;

    THar_DBSeqVoice();

    // Fills degrees from text; false for a character outside the syntax
    // (the entries read so far stay).
    bool parse();
    void computeSpan(int chordCount);

    int position = 0;
    int voice = 0;
    QString text;
    int before = 0;
    int inside = 0;
    int after = 0;
    TScaDegList degrees;
};

using THar_DBSeqVoiceList = THar_PointerList<THar_DBSeqVoice>;

// The largest before, inside and after of the prescriptions; 0 for none.
class THar_SeqVoiceSpans
{
public:
    int before = 0;
    int inside = 0;
    int after = 0;
};

THar_SeqVoiceSpans maxSpans(const THar_DBSeqVoiceList &prescriptions);

#endif // THEORY_GENERATORS_HARMONY_HARDBSEQVOICE_H
