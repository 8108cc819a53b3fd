// The type-specific set-up of a library question: the choice items with
// their media, the tapping set-up, and the checks that a notation
// question's notations fit together, in a drill and in the editor.

#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfilestore.h"
#include "data/content/contentquestion.h"
#include "data/content/questionchoice.h"
#include "data/content/questionextract.h"
#include "data/topics/drill.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillinfo.h"
#include "notation/model/notationbar.h"
#include "notation/model/notationpart.h"
#include "student/longrunningtask.h"
#include "theory/duration.h"
#include "theory/notes/midiplaypart.h"
#include "theory/timesigdata.h"

#include <QApplication>
#include <QCoreApplication>

namespace {

// Extract usages of a question's own media links.
constexpr int genericChoicesDisplayUsage = 22;
constexpr int genericChoicesPlayUsage = 23;
constexpr int genericChoicesQuestionUsage = 24;
constexpr int genericChoicesBlankUsage = 25;
constexpr int genericChoicesAssessmentUsage = 26;
// Extract usages of a choice's media links.
constexpr int genericChoicesAudioUsage = 1;
constexpr int genericChoicesImageUsage = 2;
constexpr int genericChoicesNotationUsage = 3;
constexpr int genericChoicesMidiUsage = 4;
// A missing question link for this usage makes loadChoiceNotation stop with an error; for the
// other usages the link may be absent.
constexpr int genericChoicesResultNotationUsage = 12;
// CHOICE_EXTRACT_TYPE: the media kind of the choices (0: text only).
constexpr int genericChoicesAudio = 1;
constexpr int genericChoicesImage = 2;
constexpr int genericChoicesNotation = 3;
constexpr int genericChoicesMidi = 4;
// CHOICE_NOTATION_OPTION: the choices' notations are not played.
constexpr int genericChoicesNotationNotPlayed = 1;
// The fetch of the choices' media shows its progress after this delay.
constexpr int genericChoicesFetchShowDelayMs = 100;
constexpr int genericChoicesPercent = 100;

// loadChoiceNotation is a free function and has no tr() of its own, so its texts are looked up
// here under the class's context. The caller must mark each literal with QT_TRANSLATE_NOOP,
// because a text passed in a variable is not picked up for translation.
QString genericChoicesText(const char *text)
{
    return QCoreApplication::translate("TGenericDrillInfo", text);
}

// The time signature the score starts in.
int genericChoicesTimeSig(const TNotationScore &score)
{
    // barAt(0) may only be asked for when there is a bar; an empty score answers with its default
    // signature.
    return score.barCount() > 0 ? score.barAt(0)->timeSigOr(score.defaultTimeSignature)
                                : score.defaultTimeSignature;
}

// The parts marked editable or for highlight, in score order.
QList<TNotationPart *> genericChoicesMarkedParts(const TNotationScore &score)
{
    // Highlight and entry questions share the editable flag, so one list serves both. The pointers
    // stay owned by the score, and although the score comes in const the parts can be changed
    // through them, which validateAssessmentNotation does.
    QList<TNotationPart *> marked;
    for (int i = 0; i < score.partCount(); ++i) {
        if (score.part(i)->editable)
            marked.append(score.part(i));
    }
    return marked;
}

// The shortest and the longest sounding note, tied notes counted together;
// both 0 without notes.
void genericChoicesNoteRange(const QList<TMidiPlayNote> &notes, int &shortest, int &longest)
{
    // Zero doubles as "nothing found yet" for the shortest length, so it is tested explicitly
    // below rather than compared as a length.
    shortest = 0;
    longest = 0;
    int sum = 0;
    for (const TMidiPlayNote &note : notes) {
        if (note.callBack || note.rest || note.duration <= 0)
            continue;
        // Ticks add up across a tie and are judged at the note that ends it. With notes of 24
        // ticks tied, 24 and 12, the sums judged are 48 and 12, giving shortest 12 and longest 48.
        // Skipped entries such as rests leave the running sum as it is.
        sum += note.ticks();
        if (note.tied)
            continue;
        if (shortest == 0 || sum < shortest)
            shortest = sum;
        longest = qMax(longest, sum);
        sum = 0;
    }
}

} // namespace

// Returns an empty string when the choices are ready, otherwise the text to show. The media are
// fetched before the order is drawn, so a failed fetch leaves displayedItems empty and
// firstCorrectItem null.
QString TGenericDrillInfo::prepareChoices()
{
    // Set ahead of the early returns, so the flag matches this question even when its choices turn
    // out to be unusable. Audio, image, midi and text choices get no tempo control.
    tempoControl = question->CHOICE_EXTRACT_TYPE == genericChoicesNotation
        && question->CHOICE_NOTATION_OPTION != genericChoicesNotationNotPlayed;
    firstCorrectItem = nullptr;
    // Both this list and firstCorrectItem hold plain pointers to items owned by choiceItems. They
    // are dropped first because fetchMissingChoiceMedia may empty that table, which would leave
    // them dangling.
    displayedItems.clear();
    const int n = question->choices.count();
    if (n < 2)
        return tr("Less than 2 choices available.");

    const QString error = fetchMissingChoiceMedia();
    if (!error.isEmpty())
        return error;

    // Indices are shuffled, not the items: choiceItems has to stay in the order of
    // question->choices, since fetchMissingChoiceMedia compares the two position by position.
    QList<int> order;
    for (int i = 0; i < n; ++i)
        order.append(i);
    if (question->CHOICE_POSITION_RANDOM)
        order = randomDraw(order, n);
    for (int i : qAsConst(order)) {
        TGenericChoiceItem *item = choiceItems.at(size_t(i)).get();
        displayedItems.append(item);
        // "First" means first as displayed. With choices 0 and 1 both correct and a drawn order of
        // 2, 1, 0, the item of choice 1 is kept.
        if (!firstCorrectItem && item->choice->IS_CORRECT_ANSWER)
            firstCorrectItem = item;
    }
    if (!firstCorrectItem)
        return tr("No answer is marked as correct, or the correct answer's extract cannot be "
                  "loaded.");
    return QString();
}

// Decides both whether a fetch is needed at all and which items it covers, so a new media kind
// needs a case here as well as in the fetch. Text choices have no medium and are never missing.
bool TGenericDrillInfo::choiceMediumMissing(const TGenericChoiceItem &item) const
{
    switch (question->CHOICE_EXTRACT_TYPE) {
    case genericChoicesAudio:
    case genericChoicesMidi:
        return !item.extractToPlay;
    case genericChoicesImage:
        return item.imageBytes.isEmpty();
    case genericChoicesNotation:
        return !item.score;
    default:
        return false;
    }
}

QString TGenericDrillInfo::fetchMissingChoiceMedia()
{
    // The table belongs to this question (selectQuestion empties it for
    // another one): it keeps what earlier generations fetched, so only what
    // is still missing, after a failed fetch for example, is fetched again.
    const int n = question->choices.count();
    // A catalogue read again holds new choice records: the items would
    // point at the old ones.
    bool stale = choiceItems.size() != size_t(n);
    // Starting from the size comparison matters: if the counts differ, stale is already true and
    // the loop does not run, so question->choices is not read past its end when the table holds
    // more items than the question has choices.
    for (size_t i = 0; i < choiceItems.size() && !stale; ++i)
        stale = choiceItems.at(i)->choice != question->choices.at(int(i));
    if (stale)
        choiceItems.clear();
    // After a clear this builds the whole table; when the table was still valid its size equals n
    // and the loop does nothing, keeping the media already fetched.
    for (int i = int(choiceItems.size()); i < n; ++i) {
        auto item = std::make_unique<TGenericChoiceItem>();
        item->choice = question->choices.at(i);
        choiceItems.push_back(std::move(item));
    }
    bool missing = false;
    for (const auto &item : choiceItems) {
        // Rebuilt on each call, also for items that were kept, so the text follows the present
        // value of usDurationNames.
        item->displayText = expandDurationMarkup(item->choice->choiceText, usDurationNames);
        missing = missing || choiceMediumMissing(*item);
    }
    // Leaving here means the progress task below is not created when everything is already at
    // hand, or when the choices are text.
    if (!missing)
        return QString();

    TLongRunningTask fetching(true, QApplication::activeWindow(), tr("Fetching media"), true, 0,
                              genericChoicesFetchShowDelayMs);
    if (TContentFileStore *store = contentFileStore()) {
        // The task is also the connection's context object, so Qt drops the connection when the
        // task is destroyed. This is needed because the lambda holds a reference to this local
        // object while the store may live on past each return below.
        connect(store, &TContentFileStore::transferProgress, &fetching,
                [&fetching](qlonglong received, qlonglong total) {
                    // A total of 0 would divide by zero. Multiplying before dividing keeps the
                    // fraction in integer arithmetic: 512 of 2048 gives 51200 / 2048 = 25, while
                    // dividing first would give 0.
                    if (total > 0)
                        fetching.setProgressPercent(int(received * genericChoicesPercent / total));
                });
    }
    for (const auto &item : choiceItems) {
        if (!choiceMediumMissing(*item))
            continue;
        TQuestionChoice *choice = item->choice;
        switch (question->CHOICE_EXTRACT_TYPE) {
        case genericChoicesAudio:
            item->extractToPlay = choice->extract(genericChoicesAudioUsage);
            break;
        case genericChoicesMidi:
            item->extractToPlay = choice->extract(genericChoicesMidiUsage);
            break;
        case genericChoicesImage: {
            TTaskResult result;
            item->imageBytes = choice->extractData(genericChoicesImageUsage, result);
            // The first failure ends the fetch. Items filled before it keep their media, so the
            // next call goes on with the ones still missing.
            if (!result.isOk())
                return result.fullText();
            break;
        }
        case genericChoicesNotation: {
            // The score is loaded into a local object and handed to the item after success. A
            // half-loaded score stored in the item would make choiceMediumMissing report it as
            // present, and it would not be fetched again.
            auto score = std::make_unique<TNotationScore>();
            score->jazzSymbolMap = chordSymbolTexts;
            QString error;
            loadChoiceNotation(error, this, score.get(), genericChoicesNotationUsage, choice);
            if (!error.isEmpty())
                return error;
            item->score = std::move(score);
            break;
        }
        default:
            break;
        }
    }
    return QString();
}

// The outcome is in error: empty from the start and filled on failure. The score is left untouched
// when the link or the extract is missing. A null questionExtract is passed on to the loader for
// usages that can do without the link.
void loadChoiceNotation(QString &error, TGenericDrillInfo *info, TNotationScore *score,
                        int usage, TQuestionChoice *choice)
{
    error.clear();
    TQuestionExtract *questionExtract = choice->questionExtract(usage);
    if (!questionExtract && usage == genericChoicesResultNotationUsage) {
        error = genericChoicesText(QT_TRANSLATE_NOOP("TGenericDrillInfo",
                "loadChoiceNotation: usage %1 not required")).arg(usage);
        return;
    }
    TContentExtract *extract = choice->extract(usage);
    if (!extract) {
        error = genericChoicesText(QT_TRANSLATE_NOOP("TGenericDrillInfo",
                "loadChoiceNotation: usage %1 extract not found")).arg(usage);
        return;
    }
    loadExtractNotation(error, extract, score, questionExtract, info->question, false);
}

// The tapping file is filled twice. It first holds the tapped part alone, from which the expected
// taps and the end are read, and then receives the music to be played. The steps in between must
// stay in this order. Returns an empty string on success.
QString TGenericDrillInfo::prepareTapping()
{
    tempoControl = true;
    displayNotation.justified = TNotationJustification::Multi;
    const int drillType = question->TAP_DRILL_TYPE;
    switch (drillType) {
    case TContentQuestion::TapAfterPlayback:
    case TContentQuestion::TapDuringPlayback:
        // These two kinds play the prompt, so it must be there; the remaining kind rests on the
        // displayed notation instead, checked in the default case.
        if (promptPlayback.parts.isEmpty())
            return drillType == TContentQuestion::TapAfterPlayback
                ? tr("Play notation not specified for tapping after playback.")
                : tr("Play notation not specified for tapping during playback.");
        questionPlayback = true;
        // During playback the student taps along with the music.
        tapping->usingMetronome = drillType == TContentQuestion::TapAfterPlayback;
        break;
    default:
        if (displayNotation.partCount() == 0)
            return tr("Display notation not specified for tapping.");
        questionPlayback = false;
        tapping->usingMetronome = true;
        break;
    }

    // Later editable parts are ignored here; validateTappingAssessment insists on exactly one in
    // the editor.
    tappedPart = assessmentNotation.firstEditablePart();
    if (tappedPart < 0)
        return tr("Part to be tapped has not been specified in the assessment.");
    // The taps are worked out at the default tempo and in the assessment notation's default time
    // signature, whatever tempo the prompt has.
    TMidiPlayScore tapped;
    tapped.tempo = TNotationScore::defaultTempo;
    tapped.timeSig = assessmentNotation.defaultTimeSignature;
    assessmentNotation.toMusicTracks(tapped, tappedPart);
    // The conversion may yield no part at all, and first() must not be called on an empty list. An
    // empty note list is then reported further down as an empty part.
    const QList<TMidiPlayNote> notes =
        tapped.parts.isEmpty() ? QList<TMidiPlayNote>() : tapped.parts.first().notes;
    int shortest = 0;
    int longest = 0;
    genericChoicesNoteRange(notes, shortest, longest);
    // The pickup comes in notation units while the tapping file and the tap generator count in
    // play ticks, so it is converted once here for both.
    const int pickupTicks = notationToPlayTicks(tapped.pickup);

    tappingMidiFile.clear();
    tappingMidiFile.setTimeSig(tapped.timeSig);
    tappingMidiFile.setTempo(tapped.tempo);
    tappingMidiFile.setNotes(notes, pickupTicks);
    tapping->expectedTaps.clear();
    tappingMidiFile.tapItems(tapping->expectedTaps, 0, TTapEnums::tkLeft);
    if (tapping->expectedTaps.isEmpty())
        return tr("Part to be tapped is empty.");
    // Read while the file still holds just the tapped notes; after the prompt or the shown
    // notation is put in, the end could be that of other parts.
    const int endTicks = tappingMidiFile.endTick();

    if (drillType != TContentQuestion::TapWithoutPlayback) {
        tappingMidiFile.setParts(promptPlayback);
        // The count-in clicks go into the playback file itself in this branch. With 0 count-in
        // bars no metronome is added.
        if (question->TAP_COUNTIN_BARS > 0)
            tappingMidiFile.addMetronome(0, question->TAP_COUNTIN_BARS,
                                         drill->options.metronomeStart,
                                         drill->options.metronomeBeat, true);
    } else {
        TMidiPlayScore shown;
        displayNotation.toMusicTracks(shown, -1);
        if (question->PLAY_PIANO_INSTEAD)
            resetPartPrograms(shown.parts);
        tappingMidiFile.setParts(shown);
    }

    // The second argument is the same condition that set usingMetronome above: false when tapping
    // along with the playback. The shortest and longest lengths are those of the tapped part with
    // ties joined.
    const QString error = tapping->generate(
        tapped.timeSig, drillType != TContentQuestion::TapDuringPlayback, question->TAP_ACCURACY,
        shortest, longest, endTicks, drill->options.tap, false, pickupTicks, 0);
    if (!error.isEmpty())
        return error;
    // Play positions then count from the end of the count-in.
    if (drillType == TContentQuestion::TapDuringPlayback)
        tapping->firstTapTicksAdjust +=
            question->TAP_COUNTIN_BARS * tapping->ticksPerBar - pickupTicks;
    return QString();
}

// Used in a drill on notations that are already loaded. The question notation is checked first,
// because the assessment check compares against it and takes over its voices.
QString TGenericDrillInfo::checkNotationQuestion()
{
    const QString error = validateQuestionNotation(true);
    if (!error.isEmpty() || question->ASSESS_TYPE != TContentQuestion::CompareWithNotation)
        return error;
    return validateAssessmentNotation();
}

// Besides checking, this sets maxEditableVoices, which is 0 for chord-symbol and highlight
// questions since they return before the parts are counted. With inDrill false, a highlight
// question must also have something highlighted.
QString TGenericDrillInfo::validateQuestionNotation(bool inDrill)
{
    maxEditableVoices = 0;
    const QString &name = questionNotationName;
    if (questionNotation.barCount() == 0) {
        // An empty name stands for "nothing selected"; a name with no bars stands for a notation
        // that was chosen but is empty.
        if (name.isEmpty())
            return tr("The notation for the question is not selected.");
        return tr("The notation selected for the question ('%1') does not have any bars.")
            .arg(name);
    }
    switch (question->QUESTION_TYPE) {
    case TContentQuestion::ChordSymbols:
        // Type 1 counts jazz symbols and type 0 figured ones. Other values pass here and are
        // turned down in validateAssessmentNotation when the answer is compared with a notation.
        if (question->ENTER_CHORD_SYMBOL_TYPE == 1 && questionNotation.barChordCount(true) == 0)
            return tr("The notation selected for the question ('%1') does not have any jazz "
                      "chord symbols.")
                .arg(name);
        if (question->ENTER_CHORD_SYMBOL_TYPE == 0 && questionNotation.barChordCount(false) == 0)
            return tr("The notation selected for the question ('%1') does not have any figured "
                      "chord symbols.")
                .arg(name);
        return QString();
    case TContentQuestion::Highlight: {
        const QList<TNotationPart *> marked = genericChoicesMarkedParts(questionNotation);
        if (marked.isEmpty())
            return tr("The notation selected for the question ('%1') does not have any parts "
                      "marked for highlight.")
                .arg(name);
        if (inDrill)
            return QString();
        // One highlighted measure in one marked part is enough; the measure number written to
        // first is not used.
        for (const TNotationPart *part : marked) {
            int first = 0;
            if (part->firstHighlightedMeasure(first))
                return QString();
        }
        return tr("In the notation selected for the question ('%1'), please select at least one "
                  "item in one of parts to be highlighted.")
            .arg(name);
    }
    default:
        break;
    }
    if (questionNotation.editablePartCount() == 0)
        return tr("The notation selected for the question ('%1') does not have any parts marked "
                  "editable.")
            .arg(name);
    for (int i = 0; i < questionNotation.partCount(); ++i) {
        const TNotationPart *part = questionNotation.part(i);
        if (!part->editable)
            continue;
        // Both voice limits apply to each editable part on its own, and the first part that breaks
        // one is the one named in the message.
        if (part->usedVoices == 0)
            return tr("In the notation selected for the question ('%1'), part '%2' is marked "
                      "editable, please select at least one item in the part to be edited.")
                .arg(name, part->displayName(i));
        if (part->usedVoices > maxEditableVoicesAllowed)
            return tr("In the notation selected for the question ('%1'), part '%2' has %3 voices "
                      "marked editable, which is more than the maximum allowed of 2.")
                .arg(name, part->displayName(i))
                .arg(part->usedVoices);
        // The largest count over the editable parts is kept, not the sum: parts with 1 and 2
        // voices give 2.
        maxEditableVoices = qMax(maxEditableVoices, part->usedVoices);
    }
    return QString();
}

// Compares the assessment notation with questionNotation, which must be loaded beforehand. It is
// more than a check: for NotateOnNotation it also writes the question's voices into the assessment
// notation.
QString TGenericDrillInfo::validateAssessmentNotation()
{
    if (question->ASSESS_TYPE != TContentQuestion::CompareWithNotation)
        return QString();
    assessmentNotation.relayout();
    const QString &name = assessmentNotationName;
    const QString &questionName = questionNotationName;
    const QString suffix = QStringLiteral("\n\n")
        + tr("The question will not work correctly with these settings.");
    if (assessmentNotation.barCount() != questionNotation.barCount())
        return tr("The notation selected for assessment ('%1') has a different number of bars "
                  "(%2) than the notation selected for the question ('%3') with %4.")
                   .arg(name)
                   .arg(assessmentNotation.barCount())
                   .arg(questionName)
                   .arg(questionNotation.barCount())
            + suffix;
    // Only the signatures the two scores start in are compared, each falling back to its score's
    // default.
    const int assessmentTimeSig = genericChoicesTimeSig(assessmentNotation);
    const int questionTimeSig = genericChoicesTimeSig(questionNotation);
    if (assessmentTimeSig != questionTimeSig)
        return tr("The notation selected for assessment ('%1') has a different time signature "
                  "%2 than the notation selected for the question ('%3') with %4.")
                   .arg(name, TTimeSigData::timeSigText(assessmentTimeSig), questionName,
                        TTimeSigData::timeSigText(questionTimeSig))
            + suffix;
    if (question->QUESTION_TYPE == TContentQuestion::ChordSymbols) {
        const int kind = question->ENTER_CHORD_SYMBOL_TYPE;
        // Rejected before the flag below is formed, because any value other than 1 would otherwise
        // be counted as figured.
        if (kind != 0 && kind != 1)
            return tr("Unhandled enter chord symbol type %1.").arg(kind);
        const bool jazz = kind == 1;
        const int assessed = assessmentNotation.barChordCount(jazz);
        const int asked = questionNotation.barChordCount(jazz);
        // Tested ahead of the comparison so that a notation without symbols gets its own message
        // rather than one about differing counts.
        if (assessed == 0)
            return (jazz ? tr("The notation selected for assessment ('%1') does not have any jazz "
                              "chord symbols.")
                         : tr("The notation selected for assessment ('%1') does not have any "
                              "figured chord symbols."))
                       .arg(name)
                + suffix;
        if (assessed != asked)
            return (jazz ? tr("The notation selected for assessment ('%1') has a different number "
                              "of jazz chord symbols %2 than the notation selected for the "
                              "question ('%3') with %4.")
                         : tr("The notation selected for assessment ('%1') has a different number "
                              "of figured chord symbols %2 than the notation selected for the "
                              "question ('%3') with %4."))
                       .arg(name)
                       .arg(assessed)
                       .arg(questionName)
                       .arg(asked)
                + suffix;
        // Chord symbols are compared by their number, so these questions need no marked parts and
        // skip the checks below.
        return QString();
    }
    const QList<TNotationPart *> asked = genericChoicesMarkedParts(questionNotation);
    const QList<TNotationPart *> assessed = genericChoicesMarkedParts(assessmentNotation);
    // Parts are paired by their place among the marked ones, not by their index in the score:
    // marks on parts 0 and 2 in the question pair with marks on 1 and 2 in the assessment. Equal
    // counts also keep assessed.at(i) below within range.
    if (asked.count() != assessed.count())
        return tr("The notation selected for assessment ('%1') has a different number of parts "
                  "for assessing (%2) than the notation selected for the question ('%3') has "
                  "parts marked editable %4.")
                   .arg(name)
                   .arg(assessed.count())
                   .arg(questionName)
                   .arg(asked.count())
            + suffix;
    if (question->QUESTION_TYPE == TContentQuestion::NotateOnNotation) {
        for (int i = 0; i < asked.count(); ++i)
            assessed.at(i)->usedVoices = asked.at(i)->usedVoices;
    }
    return QString();
}

// Loads the assessment notation as well as checking it. The cheap comparison of extract numbers
// comes first, so a wrong choice is reported without loading anything.
QString TGenericDrillInfo::validateTappingAssessment()
{
    if (question->ASSESS_TYPE != TContentQuestion::CompareWithNotation)
        return tr("Unexpected tapping assess type %1").arg(question->ASSESS_TYPE);
    // The assessment must be the very extract the student works from: the played one when tapping
    // after playback, the displayed one for the other kinds. A displayed extract 140 with an
    // assessment extract 141 is refused.
    const int expectedUsage = question->TAP_DRILL_TYPE == TContentQuestion::TapAfterPlayback
        ? genericChoicesPlayUsage
        : genericChoicesDisplayUsage;
    const int assessed = question->extractNumber(genericChoicesAssessmentUsage);
    const int expected = question->extractNumber(expectedUsage);
    if (assessed != expected)
        return tr("Unexpected assess extract number %1, exepcetd %2").arg(assessed).arg(expected);
    TContentExtract *extract = question->extractFor(genericChoicesAssessmentUsage, 0);
    if (!extract)
        return tr("The notation for assessment is not selected.");
    QString error;
    loadExtractForCheck(error, extract, &assessmentNotation, nullptr, false);
    if (!error.isEmpty())
        return tr("Unable to load the notation selected for tapping question assessment %1.")
                   .arg(extractTitle(extract))
            + QStringLiteral("  ") + error;
    assessmentNotationName = extractTitle(extract);
    const int marked = assessmentNotation.editablePartCount();
    if (marked == 0)
        return tr("You must select one part to be used to assess tapping.");
    // prepareTapping takes the first editable part, so a second mark would have no effect on the
    // taps.
    if (marked > 1)
        return tr("You must select only one part to be used to assess tapping..");
    return QString();
}

// Works for the editor: it loads the notation afresh instead of relying on what a drill has
// prepared, and asks for the stricter highlight check.
QString TGenericDrillInfo::checkQuestion()
{
    const QString error = loadQuestionNotationForCheck(
        question->QUESTION_TYPE == TContentQuestion::Highlight,
        QT_TR_NOOP("Unable to load notation selected for question %1."));
    if (!error.isEmpty())
        return error;
    return validateQuestionNotation(false);
}

// Tapping has its own rules and does not need the question notation. For other questions compared
// with a notation, the question notation is loaded first because validateAssessmentNotation
// measures the assessment against it.
QString TGenericDrillInfo::checkAssessment()
{
    if (question->QUESTION_TYPE == TContentQuestion::Tapping)
        return validateTappingAssessment();
    if (question->ASSESS_TYPE != TContentQuestion::CompareWithNotation)
        return QString();
    QString error = loadQuestionNotationForCheck(
        false, QT_TR_NOOP("Unable to load the notation selected for question %1."));
    if (!error.isEmpty())
        return error;
    TContentExtract *extract = question->extractFor(genericChoicesAssessmentUsage, 0);
    if (!extract)
        return tr("The notation for assessment is not selected.");
    // A null link is passed, which also means no question reaches the loader; the assessment is
    // read purely from its extract.
    loadExtractForCheck(error, extract, &assessmentNotation, nullptr, false);
    if (!error.isEmpty())
        return tr("Unable to load the notation selected for assessment %1.")
                   .arg(extractTitle(extract))
            + QStringLiteral("  ") + error;
    assessmentNotationName = extractTitle(extract);
    return validateAssessmentNotation();
}

// Returns an empty string both on success and when no notation is selected. In the second case
// questionNotationName stays empty, which validateQuestionNotation uses to word its message. The
// failure text must contain %1 and be marked with QT_TR_NOOP by the caller, since tr() receives it
// in a variable.
QString TGenericDrillInfo::loadQuestionNotationForCheck(bool highlightKey, const char *failure)
{
    // A notation-entry question may start from a blank notation, held in
    // its link's OPTIONS, in place of a question notation.
    questionNotation.reset();
    questionNotationName.clear();
    TContentExtract *extract = question->extractFor(genericChoicesQuestionUsage, 0);
    TQuestionExtract *link = question->questionExtract(genericChoicesQuestionUsage);
    // The link decides which way to go, not the extract: the blank notation is tried when there is
    // no question link, and an existing link without an extract does not fall back to it.
    if (!link) {
        link = question->questionExtract(genericChoicesBlankUsage);
        if (!link)
            return QString();
        QString error;
        loadExtractForCheck(error, nullptr, &questionNotation, link, highlightKey);
        if (!error.isEmpty())
            return tr("Unable to load blank notation.") + QStringLiteral("  ") + error;
        questionNotationName = tr("Blank notation");
        return QString();
    }
    // Returning here leaves the name empty, so the case counts as nothing selected instead of as a
    // failed load.
    if (!extract)
        return QString();
    QString error;
    loadExtractForCheck(error, extract, &questionNotation, link, highlightKey);
    if (!error.isEmpty())
        return tr(failure).arg(extractTitle(extract)) + QStringLiteral("  ") + error;
    questionNotationName = extractTitle(extract);
    return QString();
}

// Callers pass an empty error and test it afterwards. The score is reset even when loading then
// fails, so nothing from an earlier check remains to be compared.
void TGenericDrillInfo::loadExtractForCheck(QString &error, TContentExtract *extract,
                                            TNotationScore *score, TQuestionExtract *link,
                                            bool highlightKey)
{
    score->reset();
    score->jazzSymbolMap = chordSymbolTexts;
    // A blank notation is the one case where the extract may be null, because its content comes
    // from the link. Any other null extract is refused before the loader is called.
    const bool blank = link && link->EXTRACT_USAGE == genericChoicesBlankUsage;
    if (!extract && !blank) {
        error = tr("The extract cannot be found.");
        return;
    }
    // The question goes along only together with a link, so a load without a link gets neither.
    loadExtractNotation(error, extract, score, link, link ? question : nullptr, highlightKey);
}

QString TGenericDrillInfo::extractTitle(const TContentExtract *extract)
{
    // Accepts null, so the messages above can name an extract without testing it first.
    return extract ? extract->fileTitle() : tr("Extract with no file.");
}
