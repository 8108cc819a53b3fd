#ifndef DATA_TOPICS_DRILLFEEDBACK_H
#define DATA_TOPICS_DRILLFEEDBACK_H

#include "data/topics/drill.h"
#include "theory/keysignature.h"
#include "theory/midifile/smf.h"
#include "theory/notes/midiplaynote.h"
#include "theory/tapcount.h"
#include "theory/tapitem.h"
#include "theory/tappingoptions.h"

#include <QCoreApplication>
#include <QList>
#include <QMetaType>
#include <QSharedPointer>
#include <QString>

class TNotationScore;

// A marked answer for the result page (TDrill::Feedback): whether it was
// right, a message, the question, the correct answer and the student's
// answer each with captions, picture, notation and music, the part counts,
// the tapping results and the metre. It never allows a retry.
class TDrillFeedback
{
    Q_GADGET
    Q_PROPERTY(bool correct MEMBER correct)
    Q_PROPERTY(bool mayRetry READ mayRetry CONSTANT)
    Q_PROPERTY(QString message MEMBER message)
    Q_PROPERTY(QString questionCaption MEMBER questionCaption)
    Q_PROPERTY(QString questionImage MEMBER questionImage)
    Q_PROPERTY(QString questionPlayCaption MEMBER questionPlayCaption)
    Q_PROPERTY(QSharedPointer<TNotationScore> questionNotation MEMBER questionNotation)
    Q_PROPERTY(QSharedPointer<TSMF> questionSMF MEMBER questionSMF)
    Q_PROPERTY(QString correctCaption MEMBER correctCaption)
    Q_PROPERTY(QString correctPlayCaption MEMBER correctPlayCaption)
    Q_PROPERTY(QSharedPointer<TNotationScore> correctNotation MEMBER correctNotation)
    Q_PROPERTY(QSharedPointer<TSMF> correctSMF MEMBER correctSMF)
    Q_PROPERTY(QString answerCaption MEMBER answerCaption)
    Q_PROPERTY(QString answerImage MEMBER answerImage)
    Q_PROPERTY(QString answerPlayCaption MEMBER answerPlayCaption)
    Q_PROPERTY(QSharedPointer<TNotationScore> answerNotation MEMBER answerNotation)
    Q_PROPERTY(QSharedPointer<TSMF> answerSMF MEMBER answerSMF)
    Q_PROPERTY(int complexExpected MEMBER complexExpected)
    Q_PROPERTY(int complexIncorrect MEMBER complexIncorrect)
    Q_PROPERTY(int complexCorrect MEMBER complexCorrect)
    Q_PROPERTY(QString topicCode MEMBER topicCode)
    Q_PROPERTY(QString continueLabel MEMBER continueLabel)
    Q_PROPERTY(QSharedPointer<TTappingOptions> tappingOptions MEMBER tappingOptions)
    Q_PROPERTY(QList<TTapItem> tappingResults READ getTappingResults WRITE setTappingResults)
    Q_PROPERTY(QList<TTapCount> tappingCounts READ getTappingCounts WRITE setTappingCounts)
    Q_PROPERTY(bool hideSectionHeadings MEMBER hideSectionHeadings)
    Q_PROPERTY(int tempo MEMBER tempo)
    Q_PROPERTY(int tempoNote MEMBER tempoNote)
    Q_PROPERTY(bool timeSigCompound MEMBER timeSigCompound)

public:
    bool mayRetry() const { return false; }
    // Taps have no equality, so their lists are written as they come.
    QList<TTapItem> getTappingResults() const { return tappingResults; }
    void setTappingResults(const QList<TTapItem> &taps) { tappingResults = taps; }
    QList<TTapCount> getTappingCounts() const { return tappingCounts; }
    void setTappingCounts(const QList<TTapCount> &counts) { tappingCounts = counts; }

    // Notations for the assessors (through the notation model's hooks;
    // nothing changes while none is installed). The clef
    // TClefTypeClass::ctNone chooses it from each notation's own notes.
    // The question's, or else the answer's, notation becomes one part
    // holding the notes in the key, laid out anew.
    void setNotationNotes(bool question, const QList<TMidiPlayNote> &notes, int clef,
                          const TKeySignature &key);
    // Both notations at once, sharing key, time signature and clef.
    void setNotationsNotes(const QList<TMidiPlayNote> &questionNotes,
                           const QList<TMidiPlayNote> &answerNotes, const TKeySignature &key,
                           int timeSig, int clef);
    void clearNotations();

    bool correct = false;
    QString message;
    QString questionCaption;
    QString questionImage;
    QString questionPlayCaption;
    QSharedPointer<TNotationScore> questionNotation;
    QSharedPointer<TSMF> questionSMF;
    QString correctCaption;
    QString correctPlayCaption;
    QSharedPointer<TNotationScore> correctNotation;
    QSharedPointer<TSMF> correctSMF;
    QString answerCaption;
    QString answerImage;
    QString answerPlayCaption;
    QSharedPointer<TNotationScore> answerNotation;
    QSharedPointer<TSMF> answerSMF;
    int complexExpected = 0;
    int complexIncorrect = 0;
    int complexCorrect = 0;
    QString topicCode;
    QString continueLabel = QCoreApplication::translate("TDrill", "Continue");
    QSharedPointer<TTappingOptions> tappingOptions;
    QList<TTapItem> tappingResults;
    QList<TTapCount> tappingCounts;
    bool hideSectionHeadings = false;
    int tempo = 0;
    int tempoNote = 0;
    bool timeSigCompound = false;
};

Q_DECLARE_METATYPE(TDrill::Feedback)

#endif // DATA_TOPICS_DRILLFEEDBACK_H
