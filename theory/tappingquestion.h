#ifndef THEORY_TAPPINGQUESTION_H
#define THEORY_TAPPINGQUESTION_H

#include "theory/tapitem.h"
#include "theory/tappingoptions.h"
#include "theory/taptally.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>

// One tapping question: the rhythm to tap, the taps the student made and
// their analysis. Whoever prepares the question fills expectedTaps (in time
// order) and calls setup; the recorded taps come from the drill side
// (TDrillTapping); analyse merges and classifies both lists.
class TTappingQuestion : public TTappingOptions
{
    Q_GADGET
    Q_DECLARE_TR_FUNCTIONS(TTappingQuestion)

public:
    TTappingQuestion() = default;

    // Fills the options from the question; empty on success, else the
    // error text. The accuracy is a TTapEnums::TRhyTap_Accuracy.
    QString setup(int timeSig, bool alignToBar, int accuracy, int shortestNoteTicks,
                  int longestNoteTicks, int expectedTicks, int leftDrum, bool bothHands,
                  int anacrusisTicks, int rightDrum);


    // Classifies the taps: analysedTaps and tally.
    void analyse();
    // Runs the analysis; empty when it classified every tap, else why not.
    QString assess(int &expected, int &errors, int &onTime, bool &perfect);

    // The rhythm to tap, in time order.
    QList<TTapItem> expectedTaps;
    // The student's taps in the order made.
    QList<TTapItem> recordedTaps;
    // Both lists merged in tap order and classified.
    QList<TTapItem> analysedTaps;
    TTapTally tally;
    // The cached sound data of the two drums; empty until loaded.
    QByteArray leftTapSound;
    QByteArray rightTapSound;
};

// The tapping tolerance in ticks (1024 to a whole note) of a
// TTapEnums::TRhyTap_Accuracy: half the smallest value's length for
// TRhyTap_HalfSmallest, 0 for an unknown accuracy.
int tapAccuracyTicks(int accuracy, int smallestLength);

#endif // THEORY_TAPPINGQUESTION_H
