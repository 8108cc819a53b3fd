#ifndef NOTATION_MODEL_NOTATIONNOTE_H
#define NOTATION_MODEL_NOTATIONNOTE_H

#include "notation/model/notationaccidental.h"

#include <QCoreApplication>

class INotationReader;
class INotationWriter;

// A note of a rhythmic event: a pitch with its sign, editable flag and tie,
// and the head, dots and tie placement that the event's layout fills in.
class TNotationNote : public TNotationAccidental
{
    Q_DECLARE_TR_FUNCTIONS(TNotationNote)

public:
    // Tie states: a non-zero state read or edited is a request to tie.
    enum TieState : int { NotTied = 0, TiedInSystem = 1, TiedAcrossBreak = 2, TieSuppressed = 3 };

    // Clears the last layout's dots and tie links, then the position as for
    // a pitch; the tie curves below from the middle line down.
    int setClef(TClefTypeClass::Type clef, int clefShift, bool unpitched) override;

    TNotationNote *clone() const;
    // The head's rectangle, widened by 2 on both sides on ledger lines.
    TNotationRect headBoxForCollision() const;
    bool hasDisplayChanges() const;

    // The "note" element; empty on success, else the message.
    QString read(INotationReader *reader);
    void write(INotationWriter *writer, bool withPitch) const;

    bool editable = true;
    int tieState = NotTied;
    int dotCount = 0;
    TNotationRect dotsRect;
    int dotsX = 0;
    int dotsY = 0;
    TNotationGlyph head;
    // 0 the tie curves above, 1 below.
    int tieSide = 0;
    bool tieIn = false;
    // The next event's note that this note's tie reaches; not owned.
    TNotationNote *tieTarget = nullptr;

private:
    QString readAttribute(const QString &name, const QString &value);
};

#endif // NOTATION_MODEL_NOTATIONNOTE_H
