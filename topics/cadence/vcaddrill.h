#ifndef TOPICS_CADENCE_VCADDRILL_H
#define TOPICS_CADENCE_VCADDRILL_H

#include "core/base/inttextlist.h"
#include "drill/kit/drillcadence.h"
#include "notation/model/notationscore.h"
#include "theory/key.h"
#include "theory/midifile/smf.h"

#include <QString>

class TVCadLevel;

// The questions of the cadence topic: a play mode, one cadence (two in a
// melody that has an inner and a final one), a tonality and a key between
// three flats and three sharps are drawn from the level; a cadence piece
// of that kind from the cadence recordings is read in the key and played,
// after a tonic chord when it is a bare cadence. The student names the
// cadence among the level's, or both cadences. After a wrong answer a
// piece of the chosen kind is read so that the result page can show and
// play what the student chose.
//
// The drill form writes firstAnswer and secondAnswer: positions in the
// choice lists, -1 when nothing is chosen.
class TVCadDrill : public TDrillCadence
{
    Q_OBJECT

public:
    // The widest key signature of a question, in sharps or in flats.
    static constexpr int mostAccidentals = 3;

    TVCadDrill(TRegisteredTopic *topic, QObject *parent);

    QString generateQuestion() override;
    // The question's file and cadences, and the answer's file when one was
    // read.
    QString answerText() override;
    QString isAnswerCorrect() override;
    QWidget *createResultWidget(QWidget *parent) override;

    // Null without a current level.
    TVCadLevel *cadLevel() const;

    QString questionFileName;
    QString instructions;
    // Only for a bare cadence.
    QString extraInstruction;
    TSMF questionMidi;
    int playMode = 0;
    TKey key = TKey::cMajor();
    TNotationScore questionScore;
    int firstCadence = 0;
    TIntTextList firstChoices;
    int firstCorrect = -1;
    int firstAnswer = -1;
    // -1 outside two-cadence questions.
    int secondCadence = -1;
    TIntTextList secondChoices;
    int secondCorrect = -1;
    int secondAnswer = -1;
    // The right answer and the student's, as the result page shows them.
    QString correctText;
    QString chosenText;
    // The piece of the student's wrong answer; empty when the answer is
    // right or no piece of that kind exists.
    QString answerFileName;
    TNotationScore answerScore;
    TSMF answerMidi;

private:
    void resetQuestion();
    // Empties what a marking prepares.
    void resetAnswer();
    // Draws a cadence of the vocabulary that the drawn tonality allows,
    // and the tonality; false when the list has none to draw.
    bool drawCadence(const TVCadLevel &level, bool useNames, bool &useMajor);
    // Sets up a result score copied from the piece.
    static void showPiece(TNotationScore &shown, const TNotationScore &piece,
                          const TGroupingPair &grouping);
};

#endif // TOPICS_CADENCE_VCADDRILL_H
