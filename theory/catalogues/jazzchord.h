#ifndef THEORY_CATALOGUES_JAZZCHORD_H
#define THEORY_CATALOGUES_JAZZCHORD_H

#include "theory/key.h"
#include "theory/scadeg.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>

class TChord;

// A chord of the catalogue placed on a scale degree of a key, optionally
// over a bass on another degree (slash degree 0: none), with a duration.
// Its symbol is the root, the quality and the bass; in the separated form
// "|" parts them and each "!" of the quality switches superscript.
class TJazzChord
{
    Q_DECLARE_TR_FUNCTIONS(TJazzChord)

public:
    // The catalogue chord whose symbol is the root alone.
    static constexpr int RootAloneChordNumber = 17;

    QString symbolText(const TKey &key, const QMap<int, QString> &symbolMap, bool compact) const;
    QString qualityText(const QMap<int, QString> &symbolMap) const;
    void setExtension(int extension);
    void setTonality(int tonality);

    bool changed = false;
    int DURATION = 1;
    TChord *chord = nullptr;
    TScaDeg root;
    TScaDeg slash;
    bool wrong = false;
};

#endif // THEORY_CATALOGUES_JAZZCHORD_H
