// Gives the drill feedback (data/topics/drillfeedback.h) its notations:
// scores filled with the assessors' notes and laid out on one centred line.

#include "data/topics/drillfeedbacknotationhooks.h"
#include "notation/model/notationscore.h"
#include "theory/notes/noteoperations.h"

#include <QCoreApplication>

namespace {

void fillFeedbackNotation(QSharedPointer<TNotationScore> &score,
                          const QList<TMidiPlayNote> &notes, int clef, const TKeySignature &key,
                          int timeSig)
{
    if (!score)
        score = QSharedPointer<TNotationScore>::create();
    score->clear();
    TClefTypeClass::Type type = TClefTypeClass::Type(clef);
    if (type == TClefTypeClass::ctNone)
        type = chooseClefForNotes(notes, true, false, false, true);
    score->defaultTimeSignature = timeSig;
    score->justified = TNotationJustification::SingleMiddle;
    TNotationPart *part = score->addPart(-1);
    // One staff line for percussion, five for every chosen clef.
    part->setClefType(type);
    part->setKeySignature(key);
    part->setVoiceFromMusicEvents(notes, score.data(), 0, 0, true);
    score->linkMeasuresToBars();
    score->relayout();
}

void clearFeedbackNotation(TNotationScore &score)
{
    score.clear();
}

void installFeedbackNotationHooks()
{
    TDrillFeedbackNotationHooks hooks;
    hooks.fill = fillFeedbackNotation;
    hooks.clear = clearFeedbackNotation;
    TDrillFeedbackNotationHooks::install(hooks);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installFeedbackNotationHooks)
