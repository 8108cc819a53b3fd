/*
 * Turns one library question into what the drill form shows, plays and assesses.
 * generateQuestion() drives it: the old state is emptied, a question is picked by the level's
 * rule, its extracts are loaded into scores, image and MIDI files, a step by question type
 * follows, and starting pitch and count-in come last. The steps hand their results on through the
 * object's fields, and the order matters because the count-in takes its timing from files loaded
 * before. A step reports failure as a text, and the first one ends the run. loadExtractNotation()
 * is the shared way from a stored extract to a laid-out score.
 */
#include "drill/kit/genericdrillinfo.h"

#include "core/base/boundedimagereader.h"
#include "core/base/random.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestion.h"
#include "data/content/contentquestionlist.h"
#include "data/content/mediausage.h"
#include "data/content/questionextract.h"
#include "data/session/class.h"
#include "data/topics/drill.h"
#include "data/topics/topiclevel.h"
#include "drill/kit/drilltapping.h"
#include "drill/kit/genericdrillinfoassessment.h"
#include "drill/kit/genericdrillinforesultpage.h"
#include "drill/kit/genericlevel.h"
#include "notation/io/notationdocument.h"
#include "notation/model/notationmeasure.h"
#include "notation/model/notationpart.h"
#include "notation/model/notationscoreselections.h"
#include "student/resultform.h"
#include "theory/catalogues/chordcatalogue.h"
#include "theory/duration.h"
#include "theory/notes/notelist.h"
#include "theory/notes/noteoperations.h"
#include "theory/pitch.h"
#include "theory/scadeg.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// A half note for the starting pitch's chords and notes.
const int genericDrillInfoStartingDuration = 2;
// The starting pitch plays on this channel and track; the count-in plays as
// percussion on its own track.
const int genericDrillInfoStartingChannel = 1;
const int genericDrillInfoStartingTrack = 1;
const int genericDrillInfoCountInProgram = 0;
const int genericDrillInfoCountInTrack = 11;
// The solfege ladder's reference: C in octave 5, scale degree 1 of C major.
const int genericDrillInfoSolfegeOctave = 5;
const int genericDrillInfoJazzSymbols = 1;

// Gives the free functions the class's translation context; their literals are marked with
// QT_TRANSLATE_NOOP so that the translation tools find them.
QString genericDrillInfoText(const char *text)
{
    return QCoreApplication::translate("TGenericDrillInfo", text);
}

QString genericDrillInfoFileTitle(const TContentExtract *extract)
{
    return extract && extract->file ? extract->file->title() : QString();
}

// The selections text an extract of the usage gets when it has none; empty
// for usages without a default.
QString genericDrillInfoDefaultSelections(const TNotationScore &score, int usage,
                                          bool chordQuestion)
{
    QVector<int> parts;
    for (int i = 0; i < score.partCount(); ++i)
        parts.append(i);
    TNotationSelections selections;
    switch (usage) {
    case TMediaUsage::DisplayNotation:
    case TMediaUsage::CompareNotation:
        selections.hasViewParts = true;
        selections.viewParts = parts;
        break;
    case TMediaUsage::PlaybackNotation:
    case TMediaUsage::StartingNotation:
        selections.hasPlayParts = true;
        selections.playParts = parts;
        break;
    case TMediaUsage::QuestionNotation:
        selections.hasViewParts = true;
        selections.viewParts = parts;
        // By default a chord-symbol question lists no editable parts; the other notation questions
        // open the whole score for editing.
        if (!chordQuestion) {
            selections.hasEditParts = true;
            selections.editParts = parts;
        }
        break;
    default:
        return QString();
    }
    return selections.toString();
}

// Every part of the score as playback tracks, in a playback score that
// starts from the default key, tempo and time signature.
void genericDrillInfoToTracks(const TNotationScore &score, TMidiPlayScore &playback,
                              bool pianoInstead)
{
    playback = TMidiPlayScore();
    playback.tempo = TNotationScore::defaultTempo;
    playback.timeSig = TTimeSigClass::ts44;
    score.toMusicTracks(playback, -1);
    if (pianoInstead)
        resetPartPrograms(playback.parts);
}

} // namespace

// The tapping state is owned by m_tapping; the plain pointer tapping is what the form uses, and it
// must be set before reset(), which calls through it.
TGenericDrillInfo::TGenericDrillInfo(TDrill *drill)
    : TLibraryQuestionEngine(drill), promptMidiFile(false), startingMidiFile(false),
      tappingMidiFile(false), m_tapping(std::make_unique<TDrillTapping>()),
      m_assessment(std::make_unique<TGenericDrillInfoAssessment>(*this)),
      m_resultPage(std::make_unique<TGenericDrillInfoResultPage>(*this))
{
    tapping = m_tapping.get();
    reset();
}

// Defaulted here, where the classes held by unique_ptr are complete, as their deletion needs.
TGenericDrillInfo::~TGenericDrillInfo() = default;

QWidget *TGenericDrillInfo::resultWidget(QWidget *parent)
{
    return createResultWidget(parent);
}

TResultForm *TGenericDrillInfo::createResultWidget(QWidget *parent)
{
    return m_resultPage->create(parent);
}

// Brings the object back to having no question, for the constructor and for the start of each
// generateQuestion(). choiceItems and choiceItemsQuestionNum are left alone: selectQuestion()
// clears the items when another question comes up, so a repeat of the same one keeps them.
void TGenericDrillInfo::reset()
{
    promptExtract = nullptr;
    questionImage = QPixmap();
    chordSymbolTexts.clear();
    maxEditableVoices = 0;
    notationQuestion = false;
    questionPlayback = false;
    tempoControl = false;
    assessmentNotation.reset();
    assessmentNotationName.clear();
    questionNotation.reset();
    questionNotationName.clear();
    displayNotation.reset();
    // Read from the QObject parent again; null when the parent is no TDrill, which
    // selectQuestion() reports.
    drill = qobject_cast<TDrill *>(parent());
    playNotationPickup = 0;
    promptPlayback = TMidiPlayScore();
    metronomeBars = 0;
    promptMidiFile.clear();
    question = nullptr;
    usDurationNames = TDuration::settingsNameStyle() == TDuration::American ? 1 : 0;
    startingExtract = nullptr;
    startingMidiFile.clear();
    startingFileGenerated = false;
    playCount = 0;
    firstCorrectItem = nullptr;
    displayedItems.clear();
    selectedItem = nullptr;
    // -1 stands for no choice, as 0 is the first item.
    selectedIndex = -1;
    answerNotation.reset();
    textAnswer.clear();
    resultNotation.reset();
    highlightTally = TTapTally();
    tapping->reset();
    tappedPart = 0;
    tappingMidiFile.clear();
}

// Picks a question number by the level's rule and leaves the record in the question field. Returns
// an empty string on success, otherwise an error text.
QString TGenericDrillInfo::selectQuestion(TTopicLevel *level)
{
    if (!drill || !level)
        return tr("No library questions to select from!");
    const QMap<int, bool> symbols = drill->options.chordSymbolsEnabled;
    if (symbols.isEmpty())
        return tr("Internal error: chord symbols not set");
    chordSymbolTexts = TChordCatalogue::instance()->chordSymbolTexts(symbols);
    // The scores get the symbol map before loadQuestionExtracts() reads notation into them; that
    // method gives it to its local scores itself.
    for (TNotationScore *score : {&assessmentNotation, &questionNotation, &displayNotation,
                                  &answerNotation, &resultNotation})
        score->jazzSymbolMap = chordSymbolTexts;
    usDurationNames = drill->options.pickRhythmUS() ? 1 : 0;

    // The number of questions scored so far is the position in the level. A fixed sequence comes
    // first, then random order, then list order; both ordered forms wrap round, so with 7 answered
    // and 5 numbers index 2 is next.
    const int answered = drill->score.questions;
    int questionNum = 0;
    if (!level->questionSequence.isEmpty()) {
        questionNum = level->questionSequence.at(answered % level->questionSequence.count());
    } else if (level->questionNums.isEmpty()) {
        return tr("No library questions to select from!");
    } else if (level->randomQuestionOrder) {
        // Each draw stands alone: usedQuestionNums is not looked at, so a question can come twice
        // in a row.
        questionNum = level->questionNums.at(randomInt(level->questionNums.count()));
    } else {
        questionNum = level->questionNums.at(answered % level->questionNums.count());
    }

    question = TContentQuestionList::library()->findQuestion(questionNum);
    if (!question)
        return tr("Question with internal id %1, not found!").arg(questionNum);
    if (!level->usedQuestionNums.contains(questionNum))
        level->usedQuestionNums.append(questionNum);
    if (questionNum != choiceItemsQuestionNum) {
        choiceItems.clear();
        choiceItemsQuestionNum = questionNum;
    }
    return QString();
}

// selectQuestion() fails without a drill or level, and a question is in place when it succeeds, so
// the steps after it use drill and question without asking again. check() comes before the
// extracts are read.
QString TGenericDrillInfo::generateQuestion()
{
    TTopicLevel *level = drill ? drill->currentTopicLevel() : nullptr;
    reset();
    QString error = selectQuestion(level);
    if (!error.isEmpty())
        return error;
    error = question->check();
    if (!error.isEmpty())
        return error;
    error = loadQuestionExtracts();
    if (!error.isEmpty())
        return error;

    switch (question->QUESTION_TYPE) {
    case TContentQuestion::MultipleChoice:
        error = prepareChoices();
        break;
    case TContentQuestion::EnterNotation:
    case TContentQuestion::NotateOnNotation:
    case TContentQuestion::Highlight:
    case TContentQuestion::ChordSymbols:
        notationQuestion = true;
        error = checkNotationQuestion();
        break;
    case TContentQuestion::Tapping:
        error = prepareTapping();
        break;
    default:
        break;
    }
    if (!error.isEmpty())
        return error;
    error = prepareStartingPitch();
    if (!error.isEmpty())
        return error;

    resolveControllers();
    // tempoControl was set while loading, when the prompt or the starting pitch is a notation
    // turned into MIDI here. An audio or MIDI extract leaves it false.
    drill->tempoAdjustable = tempoControl;
    // The parts are in promptMidiFile by now; the rest of promptPlayback, such as its tempo,
    // stays.
    promptPlayback.parts.clear();
    return QString();
}

// A row whose usage is not the one chosen in PROMPT_PLAY_TYPE, PROMPT_SHOW_TYPE or STARTING_TYPE
// is passed over, so a question may keep rows for settings it does not use now. The first load
// error ends the loop.
QString TGenericDrillInfo::loadQuestionExtracts()
{
    QString error;
    for (TQuestionExtract *row : question->extracts) {
        // Rows with a choice number belong to single choices and are not the question's own.
        if (row->CHOICE_SEQ_NUM != 0 || row->deleted)
            continue;
        const int usage = row->EXTRACT_USAGE;
        TContentExtract *extract = contentFiles().findExtract(row->EXTRACT_NUM);
        // An extract that is not found is passed over without an error. Blank entry notation can
        // do without one, as its score is in the row's OPTIONS.
        if (!extract && usage != TMediaUsage::EntryDetails)
            continue;
        const QString title = genericDrillInfoFileTitle(extract);
        switch (usage) {
        case TMediaUsage::PromptAudio:
        case TMediaUsage::PromptMidi:
            if (question->PROMPT_PLAY_TYPE == usage) {
                promptExtract = extract;
                questionPlayback = true;
            }
            break;
        case TMediaUsage::PromptImage: {
            if (question->PROMPT_SHOW_TYPE != usage)
                break;
            TTaskResult result;
            const QByteArray data = extract->fileData(result);
            if (!result.isOk())
                return result.fullText();
            const QImage image = TBoundedImageReader::fromData(data);
            if (image.isNull())
                return tr("Unrecognised image in %1.")
                    .arg(extract->file ? extract->file->FILE_NAME : QString());
            questionImage = QPixmap::fromImage(image);
            break;
        }
        case TMediaUsage::DisplayNotation:
            if (question->PROMPT_SHOW_TYPE != usage)
                break;
            loadExtractNotation(error, extract, &displayNotation, row, question, false);
            if (!error.isEmpty())
                return tr("Unable to load display notation %1.").arg(title) + "  " + error;
            // The display score is there to be looked at: no part can be edited and the mouse does
            // nothing.
            for (int i = 0; i < displayNotation.partCount(); ++i)
                displayNotation.part(i)->editable = false;
            displayNotation.setMouseMode(TNotationMouseMode::Nothing, true);
            if (displayNotation.justified == TNotationJustification::Multi)
                displayNotation.justified = TNotationJustification::Single;
            break;
        case TMediaUsage::PlaybackNotation: {
            if (question->PROMPT_PLAY_TYPE != usage)
                break;
            TNotationScore score;
            score.jazzSymbolMap = chordSymbolTexts;
            loadExtractNotation(error, extract, &score, row, question, false);
            if (!error.isEmpty())
                return tr("Unable to load play notation %1.").arg(title) + "  " + error;
            playNotationPickup = score.anacrusisLength;
            // The pickup bar gets no metronome bar of its own: 9 bars with a pickup give 8,
            // without one 9.
            if (question->PLAY_METRONOME)
                metronomeBars = score.anacrusisLength > 0 ? score.barCount() - 1
                                                          : score.barCount();
            genericDrillInfoToTracks(score, promptPlayback, question->PLAY_PIANO_INSTEAD);
            promptMidiFile.setParts(promptPlayback);
            questionPlayback = true;
            tempoControl = true;
            break;
        }
        case TMediaUsage::QuestionNotation: {
            // For a highlight question the same extract is loaded twice, once as the score the
            // student marks and once as the key; CompareNotation rows are ignored for it further
            // down, or they would replace that key.
            const bool highlight = question->QUESTION_TYPE == TContentQuestion::Highlight;
            loadExtractNotation(error, extract, &questionNotation, row, question, false);
            if (!error.isEmpty())
                return tr("Unable to load update notation %1.").arg(title) + "  " + error;
            questionNotationName = extract->fileTitle();
            if (highlight) {
                loadExtractNotation(error, extract, &assessmentNotation, row, question, true);
                if (!error.isEmpty())
                    return tr("Unable to load highlight correct notation %1.").arg(title) + "  "
                        + error;
                assessmentNotationName = questionNotationName;
            }
            break;
        }
        case TMediaUsage::EntryDetails:
            loadExtractNotation(error, extract, &questionNotation, row, question, false);
            if (!error.isEmpty())
                return tr("Unable to load blank notation.") + "  " + error;
            questionNotationName = tr("Blank notation");
            break;
        case TMediaUsage::CompareNotation:
            if (question->QUESTION_TYPE == TContentQuestion::Highlight)
                break;
            loadExtractNotation(error, extract, &assessmentNotation, row, nullptr, false);
            if (!error.isEmpty())
                return tr("Unable to load correct notation %1.").arg(title) + "  " + error;
            assessmentNotationName = extract->fileTitle();
            break;
        case TMediaUsage::StartingNotation: {
            if (question->STARTING_TYPE != TContentQuestion::StartingNotation)
                break;
            TNotationScore score;
            score.jazzSymbolMap = chordSymbolTexts;
            loadExtractNotation(error, extract, &score, row, question, false);
            if (!error.isEmpty())
                return tr("Unable to load starting notation %1.").arg(title) + "  " + error;
            TMidiPlayScore playback;
            genericDrillInfoToTracks(score, playback, question->PLAY_PIANO_INSTEAD);
            // startingFileGenerated stays false here, so the form pauses between this notation and
            // the prompt unless prepareStartingPitch() adds a count-in.
            startingMidiFile.setParts(playback);
            questionPlayback = true;
            tempoControl = true;
            break;
        }
        case TMediaUsage::StartingAudio:
        case TMediaUsage::StartingMidi:
            // The row's usage and the question's starting type come from two enumerations, so they
            // are matched pair by pair and not compared with each other.
            if ((usage == TMediaUsage::StartingAudio
                 && question->STARTING_TYPE == TContentQuestion::StartingAudio)
                || (usage == TMediaUsage::StartingMidi
                    && question->STARTING_TYPE == TContentQuestion::StartingMidi)) {
                startingExtract = extract;
                questionPlayback = true;
            }
            break;
        default:
            break;
        }
    }
    return QString();
}

// Must run after loadQuestionExtracts(), whose MIDI files give the timing. The count-in uses the
// question's own time signature and tempo unless a played prompt notation, or else a starting
// notation, brings its own. Generated pitches and count-in go into startingMidiFile, except that
// the count-in for a prompt notation is put into the prompt's file.
QString TGenericDrillInfo::prepareStartingPitch()
{
    int timeSig = question->COUNTIN_TIME_SIG;
    int tempo = question->COUNTIN_TEMPO;
    bool followsPlayNotation = false;
    if (promptMidiFile.eventCount() > 0
        && question->PROMPT_PLAY_TYPE == TMediaUsage::PlaybackNotation) {
        timeSig = promptMidiFile.timeSig();
        tempo = promptMidiFile.tempo();
        followsPlayNotation = true;
    }

    if (question->STARTING_TYPE != TContentQuestion::NoStartingPitch) {
        // Stays without notes for a starting notation, whose file was loaded before; the test for
        // empty notes below then keeps that file from being overwritten.
        TMidiPlayPart part(genericDrillInfoStartingChannel, question->STARTING_INSTRUMENT,
                           genericDrillInfoStartingTrack);
        const auto tonic = static_cast<TNoteName>(question->STARTING_TONIC);
        TKey key(TTonalityClass::tonNone, 0, true);
        switch (question->STARTING_TYPE) {
        case TContentQuestion::StartingNotation:
            if (!followsPlayNotation && startingMidiFile.eventCount() > 0) {
                timeSig = startingMidiFile.timeSig();
                tempo = startingMidiFile.tempo();
            }
            break;
        case TContentQuestion::StartingNote:
            // Only the tonic is heard, so a tonic without a valid major key can take the harmonic
            // minor one instead.
            key = TKey::fromTonic(TTonalityClass::tonMajor, tonic);
            if (!key.isValid())
                key = TKey::fromTonic(TTonalityClass::tonHarmonicMinor, tonic);
            if (key.isValid())
                appendKeyContext(part.notes, key, ContextTonicNote, true,
                             genericDrillInfoStartingDuration);
            break;
        case TContentQuestion::StartingChord:
            // Any tonality other than harmonic minor is played as major.
            key = TKey::fromTonic(question->STARTING_TONALITY == TTonalityClass::tonHarmonicMinor
                                      ? TTonalityClass::tonHarmonicMinor
                                      : TTonalityClass::tonMajor,
                                  tonic);
            if (key.isValid())
                appendKeyContext(part.notes, key, ContextTonicTriad, true,
                             genericDrillInfoStartingDuration);
            break;
        case TContentQuestion::StartingCadence: {
            // The question editor offers 2 and 3 as "V7-I" and "V7-i".
            const int tonality = question->STARTING_TONALITY;
            // Here STARTING_TONALITY is read as a cadence code. The two flags are independent:
            // CadenceSeventhMinor sets both, and a code that matches none of the three tested
            // gives the plain major cadence.
            const bool minor = tonality == TContentQuestion::CadenceMinor || tonality == TContentQuestion::CadenceSeventhMinor;
            const bool seventh =
                tonality == TContentQuestion::CadenceSeventhMajor || tonality == TContentQuestion::CadenceSeventhMinor;
            key = TKey::fromTonic(minor ? TTonalityClass::tonHarmonicMinor
                                        : TTonalityClass::tonMajor,
                                  tonic);
            if (key.isValid())
                appendKeyContext(part.notes, key,
                             seventh ? ContextSeventhTonic : ContextDominantTonic, true,
                             genericDrillInfoStartingDuration);
            break;
        }
        default:
            break;
        }
        // An invalid key also leaves the part empty; then no pitch is generated and the question
        // goes on without one.
        if (!part.notes.isEmpty()) {
            TMidiPlayScore playback;
            playback.key = key.isValid() ? key : TKey::cMajor();
            playback.timeSig = timeSig;
            playback.tempo = tempo;
            part.applyChannel();
            playback.parts.append(part);
            if (question->PLAY_PIANO_INSTEAD)
                resetPartPrograms(playback.parts);
            startingMidiFile.setParts(playback);
            startingFileGenerated = true;
        }
    }

    if (question->COUNTIN_BARS > 0 || metronomeBars > 0) {
        const int accent = drill->options.metronomeStart;
        const int beat = drill->options.metronomeBeat;
        // The prompt's own file takes count-in and metronome together, so that the beats stay tied
        // to its music.
        if (followsPlayNotation) {
            promptMidiFile.addMetronome(metronomeBars, question->COUNTIN_BARS, accent, beat,
                                        true);
        } else if (question->PROMPT_PLAY_TYPE != 0 && question->COUNTIN_BARS > 0) {
            // Built empty: a percussion part made with its notes would play
            // them all on the drum of program 0, which is none.
            TMidiPlayPart countIn(TMidiPlayPart::PercussionChannel,
                                  genericDrillInfoCountInProgram, genericDrillInfoCountInTrack);
            countIn.notes = metronomeBarNotes(timeSig, question->COUNTIN_BARS, accent, beat);
            // A starting file still without a time signature takes that of the count-in, as when
            // there is no starting pitch and the count-in is all it holds.
            if (startingMidiFile.timeSig() == TTimeSigClass::tsNone) {
                startingMidiFile.setTimeSig(timeSig);
                startingMidiFile.setTempo(question->COUNTIN_TEMPO);
            }
            // Placed at the end tick, the count-in begins when the starting pitch is over.
            startingMidiFile.addPart(countIn, startingMidiFile.endTick());
            startingMidiFile.sortEvents();
            // Also set for a loaded starting notation: midiPlayStopped() then goes to the prompt
            // without a pause, right on the count.
            startingFileGenerated = true;
        }
    }
    return QString();
}

// The level's controllers are resolved only for a TGenericLevel in a class; otherwise
// drill->controllers stay as they are and showSolfege follows them. The syllables are keyed to C
// major whatever the question's key.
void TGenericDrillInfo::resolveControllers()
{
    const auto *level = qobject_cast<const TGenericLevel *>(drill->currentTopicLevel());
    if (level && drill->schoolClass)
        drill->controllers.resolve(drill->schoolClass.data(), level->controllers,
                                   drill->fixedLevel);
    drill->showSolfege = drill->controllers.enabled[TLevelControllers::Solfege];
    drill->options.syllables.setKey(TKey::cMajor(),
                                    TPitch(TNoteNameClass::nnC, genericDrillInfoSolfegeOctave),
                                    true, 0, 0, TScaDeg(1));
}

QString TGenericDrillInfo::unavailableText()
{
    return tr("Questions from the question library cannot be asked in this version.");
}

namespace {

// A blank notation is stored with its editable parts marked but carries no
// selection: each editable part is open for entry in all its bars, with the
// voices its bars hold (at least one), as a whole-part selection would be.
void markBlankPartsEditable(TNotationScore &score)
{
    for (int p = 0; p < score.partCount(); ++p) {
        TNotationPart *part = score.part(p);
        if (!part->editable)
            continue;
        // The fullest bar decides: bars with 1, 2 and 1 voices open 2, and a part without bars
        // still opens 1.
        int voices = 1;
        for (int m = 0; m < part->measureCount(); ++m)
            voices = qMax(voices, part->measureAt(m)->voiceCount());
        part->usedVoices = voices;
    }
}

} // namespace

// Fills score from an extract and applies the row's selections. An empty error means success;
// after a failure the score may be partly loaded and is not to be used. questionExtract and
// question may be null: without a row the cut bars are just laid out, without a question the
// chord, highlight and jazz handling stay off.
void loadExtractNotation(QString &error, TContentExtract *extract, TNotationScore *score,
                         TQuestionExtract *questionExtract, TContentQuestion *question,
                         bool highlightKey)
{
    error.clear();
    const int usage = questionExtract ? questionExtract->EXTRACT_USAGE : TMediaUsage::None;
    // Handled before extract is tested, since this usage takes its whole notation from the row and
    // its extract can be null.
    if (usage == TMediaUsage::EntryDetails) {
        error = TNotationDocument::loadFromData(*score, questionExtract->OPTIONS.toUtf8());
        if (error.isEmpty()) {
            markBlankPartsEditable(*score);
            score->relayout();
        }
        return;
    }
    if (!extract) {
        error = genericDrillInfoText(QT_TRANSLATE_NOOP("TGenericDrillInfo",
                "The extract is not in the content library."));
        return;
    }
    TTaskResult result;
    const QByteArray data = extract->fileData(result);
    if (!result.isOk()) {
        error = result.fullText();
        return;
    }
    error = TNotationDocument::loadFromData(*score, data);
    if (!error.isEmpty())
        return;
    // The bars are cut out before any selection is applied, so the selections work on the extract
    // and not on the whole file.
    score->extractBars(extract->START_POS, extract->END_POS, extract->START_BEAT,
                       extract->END_AFTER_BEAT);
    if (!questionExtract) {
        score->relayout();
        return;
    }

    const bool chordQuestion = question && question->QUESTION_TYPE == TContentQuestion::ChordSymbols;
    const bool keepFirst =
        usage == TMediaUsage::QuestionNotation && chordQuestion && question->DISPLAY_FIRST_NOTE;
    const bool jazz = question && question->ENTER_CHORD_SYMBOL_TYPE == genericDrillInfoJazzSymbols;
    QString options = questionExtract->OPTIONS;
    if (options.isEmpty()) {
        options = genericDrillInfoDefaultSelections(*score, usage, chordQuestion);
        // Stored by an editor that saves the question; a locked question
        // is never saved, so its record stays as read.
        if (!question || question->isEditable()) {
            questionExtract->OPTIONS = options;
            questionExtract->modified = true;
        }
    }
    QString badItem;
    TNotationSelections selections(options, badItem);
    if (!badItem.isEmpty()) {
        error = genericDrillInfoText(QT_TRANSLATE_NOOP("TGenericDrillInfo",
                "Unrecognised notation option item '%1'")).arg(badItem);
        return;
    }
    if (question && usage == TMediaUsage::QuestionNotation
        && question->QUESTION_TYPE == TContentQuestion::Highlight) {
        // The question's highlight kind replaces any style from the options, in the score and the
        // selections alike, so that the two agree when apply() runs. highlightKey tells the key
        // from the student's copy by mouse mode.
        score->selectionStyle = question->highlightKind();
        selections.selectionStyle = score->selectionStyle;
        score->setMouseMode(highlightKey ? TNotationMouseMode::HighlightEventFG
                                         : TNotationMouseMode::HighlightEventBG,
                            true);
    }
    // Tested before apply(), so that an unfit view list costs a warning and not the question. Play
    // and edit lists are kept as stored.
    const QString viewProblem = score->viewListProblem(selections);
    if (!viewProblem.isEmpty()) {
        // A stored list that does not fit its extract: the whole score shows.
        qWarning().noquote() << "Question extract" << questionExtract->EXTRACT_NUM << viewProblem;
        selections.viewParts.clear();
        for (int i = 0; i < score->partCount(); ++i)
            selections.viewParts.append(i);
    }
    if (!TNotationScoreSelections(*score).apply(selections, keepFirst, jazz, false)) {
        error = genericDrillInfoText(QT_TRANSLATE_NOOP("TGenericDrillInfo",
                "Unable to apply selections to the extract."));
        return;
    }
    if (usage == TMediaUsage::PlaybackNotation || usage == TMediaUsage::StartingNotation) {
        // Runs from the last part down, as a deletion shifts the parts behind it: of parts 0 to 3
        // with 1 and 2 not playable, 2 goes first and 1 keeps its index.
        for (int i = score->partCount() - 1; i >= 0; --i) {
            if (!score->part(i)->playable)
                score->deletePart(i);
        }
    }
    // Comes last, after parts may have gone, so the layout matches what is left.
    score->relayout();
}
