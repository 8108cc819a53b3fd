/*
 * Draws a question kind and a modulation type from the level's flags, reads a recording, picks a
 * starting key for it and builds the list of choices. generateQuestion clears the previous
 * question first and returns an error text at the first step that fails. Marking only compares
 * chosenIndex with correctIndex. The result page draws the notes that generateQuestion left in
 * upperNotes and lowerNotes and plays questionMidi, so these must stay as they are until the page
 * has been made.
 */
#include "drill/kit/drillmodulation.h"

#include "core/base/flagarray.h"
#include "core/base/random.h"
#include "data/levels/levelmodulation.h"
#include "notation/geometry/notationnames.h"
#include "notation/model/notationpart.h"
#include "notation/view/notation.h"
#include "student/resultform.h"
#include "theory/catalogues/modulation.h"
#include "theory/notes/notelist.h"

#include <QCoreApplication>

namespace {

constexpr int drillModulationKindCount = 2;
// The type flags are the last ones in the level's array, so the type at index t has its flag at
// firstModulation + t, and t is also its index in modulations().
constexpr int drillModulationTypeCount =
    TLevelModulation::FlagCount - TLevelModulation::firstModulation;

bool drillModulationTypeAllowed(const TLevelModulation &level, int type)
{
    return level.flags[size_t(TLevelModulation::firstModulation + type)];
}

QString drillModulationTypeName(const TModulation &type)
{
    return QCoreApplication::translate("TModulation", type.name);
}

} // namespace

TDrillModulation::TDrillModulation(TRegisteredTopic *topic, QObject *parent)
    : TDrill(topic, parent)
{
}

// Leaves fileNumber, timeSig and grouping alone: generateQuestion assigns them later, and until
// then they keep the previous question's values.
void TDrillModulation::resetQuestion()
{
    questionKind = askModulationType;
    startKey = TKey::cMajor();
    finalKey = TKey::cMajor();
    transposition = 0;
    modulation = nullptr;
    questionMidi.clear();
    upperNotes.clear();
    lowerNotes.clear();
    choices.clear();
    correctIndex = -1;
    chosenIndex = -1;
}

QString TDrillModulation::generateQuestion()
{
    const auto *level = qobject_cast<const TLevelModulation *>(currentTopicLevel());
    resetQuestion();
    // The kinds are neighbouring flags, so the index drawn is the question kind itself: 0 asks for
    // the type, 1 for the final key. A negative index means that nothing could be drawn.
    const int kind = level ? randomSetFlag(&level->flags[TLevelModulation::AskModulationType],
                                           drillModulationKindCount)
                           : -1;
    const int typeIndex =
        level ? randomSetFlag(&level->flags[TLevelModulation::firstModulation], drillModulationTypeCount)
              : -1;
    // Guards the level pointer as well: without a level both indices are -1, so the code below may
    // dereference it.
    if (kind < 0 || typeIndex < 0)
        return tr("The level allows no modulation question.");
    questionKind = kind;
    const TModulation *type = modulations().at(typeIndex);
    fileNumber = randomBetween(1, recordingsPerType);

    const QString error = type->readMidi(questionMidi, database, fileNumber);
    if (!error.isEmpty())
        return error;
    // Set only after a successful read, so a failed one leaves modulation null.
    modulation = type;

    // The substitute goes into the MIDI file itself, and timeSig is then read back from it, so the
    // file and the result page use the same time signature.
    if (questionMidi.timeSig() == TTimeSigClass::tsNone)
        questionMidi.setTimeSig(TTimeSigClass::ts44);
    timeSig = TTimeSigClass::Type(questionMidi.timeSig());
    grouping = options.timeSigGrouping(timeSig);
    if (questionMidi.tempo() == 0)
        questionMidi.setTempo(defaultTempo);

    // The draw covers the overlap of the type's range and the level's. With a type from -5 to 1
    // and a level of 3 flats and 2 sharps it runs from max(-5, -3) = -3 to min(2, 1) = 1.
    transposition = randomBetween(qMax(type->lowestKeySignature, -level->flats),
                                  qMin(level->sharps, type->highestKeySignature));
    startKey = type->fromKey(transposition);
    finalKey = type->toKey(startKey);
    type->prepareParts(questionMidi, startKey, finalKey, upperNotes, lowerNotes);
    fillChoices(*level, typeIndex);
    return QString();
}

// Goes through the types in catalogue order, so correctIndex is a position among the choices and
// not a type index: with types 1, 4 and 6 allowed and type 4 asked by name, it is 1.
void TDrillModulation::fillChoices(const TLevelModulation &level, int typeIndex)
{
    for (int t = 0; t < drillModulationTypeCount; ++t) {
        if (!drillModulationTypeAllowed(level, t))
            continue;
        const TModulation *type = modulations().at(t);
        if (questionKind == askModulationType) {
            if (t == typeIndex)
                correctIndex = choices.count();
            choices.append(drillModulationTypeName(*type));
            continue;
        }
        const TKey reached = type->toKey(startKey);
        if (!reached.isValid())
            continue;
        const QString name = reached.name();
        if (choices.contains(name))
            continue;
        if (t == typeIndex)
            correctIndex = choices.count();
        choices.append(name);
    }
}

QString TDrillModulation::answerText()
{
    return correctIndex >= 0 && correctIndex < choices.count() ? choices.at(correctIndex) : QString();
}

QString TDrillModulation::isAnswerCorrect()
{
    if (chosenIndex < 0)
        return tr("Answer not selected.");
    // value() gives an empty name for an index outside the list, where at() would assert.
    if (chosenIndex != correctIndex)
        return tr("You chose %1.").arg(choices.value(chosenIndex));
    return QString();
}

QWidget *TDrillModulation::createResultWidget(QWidget *parent)
{
    TResultForm *page = TResultForm::instance(this, parent);
    page->showTwoScorePage();
    page->setScoreTwoBottomVisible(false);
    page->setScoreTwoIconsVisible(false);
    const QString caption =
        questionKind == askModulationType
            ? tr("Correct answer - %1").arg(answerText())
            : tr("Correct answer - key change from %1 to %2.").arg(startKey.name(), finalKey.name());
    page->setScoreTwoCaptions(caption, QString());

    TNotation *top = page->scoreTwoTop();
    // The page is shared by every drill: none of another drill's settings
    // may stay.
    top->reset();
    top->defaultTimeSignature = timeSig;
    top->defaultBeamGrouping = grouping.beam;
    top->defaultBeatGrouping = grouping.beat;
    top->setKey(startKey);
    top->justified = TNotationJustification::Single;
    // The pairs point to the member lists, so the notes are not copied for drawing.
    const QList<QPair<TClefTypeClass::Type, const QList<TMidiPlayNote> *>> parts{
        {TClefTypeClass::ctTreble, &upperNotes}, {TClefTypeClass::ctBass, &lowerNotes}};
    for (const auto &shown : parts) {
        TNotationPart *part = top->addPart(-1);
        // A bass that lies low is drawn under the clef an octave below.
        part->setClef(shown.first, clefOctaveSignForNotes(*shown.second, shown.first), 0);
        part->setVoiceFromMusicEvents(*shown.second, top, 0, int(TNotationStemDirection::Either),
                                      true);
    }
    top->relayout();

    if (!answerCorrect)
        page->setDrillMessage(assessmentText);
    page->setPlaySmfs(nullptr, &questionMidi, nullptr, true);
    page->setQuestionNotation(top, -1);
    // Up to 4 bars keep the default zoom, 5 or more are drawn at 80. The zoom changes after the
    // first layout, hence the second one.
    top->setZoom(top->barCount() > resultZoomBarLimit ? resultZoom : TNotationScore::defaultZoom);
    top->relayout();
    return page;
}
