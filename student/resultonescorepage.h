#ifndef STUDENT_RESULTONESCOREPAGE_H
#define STUDENT_RESULTONESCOREPAGE_H

#include "theory/notes/midiplaynote.h"

#include <QList>
#include <QWidget>

class QLabel;
class TKeySignature;
class TNotation;
class TNotationPart;
class TTapItem;
class TTapTally;

// The result page's one-score page: the drill's message with the tally of
// taps beside it, one score of the parts a topic adds, and a message below.
class TResultOneScorePage : public QWidget
{
    Q_OBJECT

public:
    explicit TResultOneScorePage(QWidget *parent);

    // The score reset for a result: single-line justification, centred
    // systems, no minimum room above and below, and the given time
    // signature and beat and beam groupings for the bars added later; the
    // message above it, no tally.
    void reset(int timeSig, const QString &beatGrouping, const QString &beamGrouping,
               const QString &message);
    // A part of the given clef, key and staff lines appended to the score,
    // voice 0 filled from the notes, named with the caption.
    void addPart(const QString &caption, const QList<TMidiPlayNote> &notes, int clef,
                 const TKeySignature &key, int staffLines);
    // A copy of the part (its bars too, but editable nowhere) appended and
    // named with the caption.
    void addPartCopy(const QString &caption, const TNotationPart *source);
    void setMessage(const QString &text);
    // Hidden while empty.
    void setMessageBottom(const QString &text);
    // The taps on part 0 (and part 1) and the tally's legend beside the
    // message.
    void setTaps(const QList<TTapItem> &taps, const TTapTally &counts);
    void setTapsTwoParts(const QList<TTapItem> &tapsPart1, const QList<TTapItem> &tapsPart0,
                         const TTapTally &counts);
    // The message above the score shows only with a text.
    void showMessageIfAny();

    TNotation *score() const { return m_score; }
    QLabel *message() const { return m_message; }
    QLabel *messageBottom() const { return m_messageBottom; }
    QLabel *tapCounts() const { return m_tapCounts; }

private:
    QLabel *m_message;
    QLabel *m_tapCounts;
    TNotation *m_score;
    QLabel *m_messageBottom;
};

#endif // STUDENT_RESULTONESCOREPAGE_H
