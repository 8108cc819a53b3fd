// The validation of a library question and its description for pickers.

#include "data/content/contentquestion.h"

#include "core/base/applicationidentity.h"
#include "core/base/texthelpers.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/mediausage.h"
#include "theory/tonality.h"
#include "theory/tonalitydata.h"

using namespace TMediaUsage;

namespace {

// The application whose drills must play something.
const int playingApplication = 1;

// The content extract behind a media link; null without a link, for a
// link naming no extract, or for an extract the catalogue lacks.
TContentExtract *contentExtractOf(const TQuestionExtract *link)
{
    // Callers pass the result of a lookup straight in, so an absent link is an ordinary case here
    // and not an error.
    if (!link || link->EXTRACT_NUM <= 0)
        return nullptr;
    return contentFiles().findExtract(link->EXTRACT_NUM);
}

} // namespace

QString TContentQuestion::checkName() const
{
    if (questionName.isEmpty())
        return tr("You must provide a name for the question.");
    return QString();
}

QString TContentQuestion::checkChoices() const
{
    // Choices count only for multiple choice, so choices left in a question of another type cannot
    // make it fail.
    if (QUESTION_TYPE != MultipleChoice)
        return QString();
    return choices.check(CHOICE_EXTRACT_TYPE);
}

// The rules run from general to particular and stop at the first failure, so their order decides
// which message the user sees when several things are missing. The choices are checked last, once
// everything else has passed.
QString TContentQuestion::check() const
{
    const QString nameMessage = checkName();
    if (!nameMessage.isEmpty())
        return nameMessage;
    if (instructions.isEmpty())
        return tr("You must provide some instructions that will be displayed in the drill.");
    if (QUESTION_TYPE == EnterNotation && !extracts.hasOwnUsage(EntryDetails))
        return tr("You have selected question type 'Enter notation', you must choose a notation "
                  "extract with the details.");
    if (QUESTION_TYPE == MultipleChoice && choices.count() < 2)
        return tr("You have selected question type 'Multiple Choice', you must specify at least "
                  "two answers.");

    // The link is followed into the catalogue here, so a link whose extract cannot be found counts
    // as no notation at all.
    const TContentExtract *questionNotation = contentExtractOf(extracts.find(QuestionNotation, 0));
    if (!questionNotation
        && (QUESTION_TYPE == NotateOnNotation || QUESTION_TYPE == Highlight
            || QUESTION_TYPE == ChordSymbols))
        return tr("You must select a question notation extract to be used in the drill.");
    // Tonalities are compared by their order in the enum: tonMelodicMinor and everything after it
    // is refused. A new tonality placed before it would therefore be accepted without a change
    // here.
    if (QUESTION_TYPE == ChordSymbols && ENTER_CHORD_SYMBOL_TYPE == 0 && questionNotation
        && questionNotation->START_TONALITY >= TTonalityClass::tonMelodicMinor)
        return tr("You have selected question type 'Enter figured chord symbols', you must choose "
                  "a notation extract with Major or Minor tonality in the details.  The selected "
                  "extract has tonality '%1'.")
            .arg(TTonalityData::tonalityItem(questionNotation->START_TONALITY).displayName());

    // PROMPT_PLAY_TYPE is itself a media usage, with 0 for nothing to play. Choosing a usage is
    // not enough: the question must also own a link of that usage.
    if (APP_NUM == playingApplication
        && (PROMPT_PLAY_TYPE == 0 || !extracts.hasOwnUsage(PROMPT_PLAY_TYPE)))
        return tr("You must select an extract to be played in this %1 drill.")
            .arg(TApplicationIdentity::nameOf(APP_NUM));

    // Playing during the taps needs both a piece to show and a piece to play, while the other two
    // modes need one each. If both are missing, the message about the shown piece comes first. An
    // unknown drill type passes.
    if (QUESTION_TYPE == Tapping) {
        const bool shows = extracts.hasOwnUsage(DisplayNotation);
        const bool plays = extracts.hasOwnUsage(PlaybackNotation);
        switch (TAP_DRILL_TYPE) {
        case TapWithoutPlayback:
            if (!shows)
                return tr("You must select a notation piece to be used in the drill.");
            break;
        case TapAfterPlayback:
            if (!plays)
                return tr("You must select a notation piece to be played in the drill.");
            break;
        case TapDuringPlayback:
            if (!shows)
                return tr("You must select a notation piece to be shown in the drill.");
            if (!plays)
                return tr("You must select a notation piece to be played in the drill.");
            break;
        default:
            break;
        }
    }

    // This rule depends on the way of assessment alone and so applies to every question type.
    if (ASSESS_TYPE == CompareWithNotation && !extracts.hasOwnUsage(CompareNotation))
        return tr("You must select the notation piece to compare against.");

    // A starting pitch matters only when the question plays something.
    if (extracts.hasOwnUsage(PlaybackNotation) || extracts.hasOwnUsage(PromptAudio)
        || extracts.hasOwnUsage(PromptMidi)) {
        // The class and TMediaUsage both have a StartingNotation, StartingAudio and StartingMidi.
        // Without a qualifier the class's enumerator would be found first inside this method, and
        // the link lookup would be given a starting type in place of a media usage.
        if (STARTING_TYPE == StartingType::StartingNotation
            && !extracts.hasOwnUsage(TMediaUsage::StartingNotation))
            return tr("You must select the notation piece to play as your 'starting pitch'.");
        if (STARTING_TYPE == StartingType::StartingAudio
            && !extracts.hasOwnUsage(TMediaUsage::StartingAudio))
            return tr("You must select the audio extract to play as your 'starting pitch'.");
        if (STARTING_TYPE == StartingType::StartingMidi
            && !extracts.hasOwnUsage(TMediaUsage::StartingMidi))
            return tr("You must select a MIDI file to play as your 'starting pitch'.");
    }

    return checkChoices();
}

// One main link is chosen from the settings, then turned into text by the kind of its file. When
// no link applies or its extract has no file, the italic part stays empty unless a choice's text
// fills it.
QString TContentQuestion::htmlDescription() const
{
    const TQuestionExtract *mainLink = nullptr;
    QString label;
    QString mediaText;
    // A played prompt goes before everything that the question type would suggest.
    if (PROMPT_PLAY_TYPE != 0) {
        mainLink = extracts.find(PROMPT_PLAY_TYPE, 0);
    } else if (QUESTION_TYPE == Tapping) {
        // The other tapping modes get no media text when PROMPT_PLAY_TYPE is 0.
        if (TAP_DRILL_TYPE == TapWithoutPlayback)
            mainLink = extracts.find(PROMPT_SHOW_TYPE, 0);
    } else if (QUESTION_TYPE >= NotateOnNotation && QUESTION_TYPE <= LastNotationType) {
        // The range starts at NotateOnNotation (3), so EnterNotation (2) does not come here and is
        // described by its name alone when nothing is played.
        mainLink = extracts.find(QuestionNotation, 0);
    } else if (QUESTION_TYPE == MultipleChoice) {
        const int correct = correctChoiceIndex();
        if (correct >= 0) {
            const TQuestionChoice *choice = choices.at(correct);
            label = choice->choiceText;
            // With AnyKind the choice's text is the whole description. With a particular kind the
            // choice's link is described instead, and its text is added only when the file is an
            // image.
            if (CHOICE_EXTRACT_TYPE == AnyKind)
                mediaText = label;
            else
                mainLink = choice->questionExtract(CHOICE_EXTRACT_TYPE);
        }
    }

    const TContentExtract *extract = contentExtractOf(mainLink);
    const TContentFile *file = extract ? extract->file : nullptr;
    if (file && file->CONTENT_TYPE == Image) {
        mediaText = file->title();
        if (!label.isEmpty())
            mediaText += QStringLiteral(" (%1)").arg(label);
    } else if (file) {
        // The parts are composer, title, extract name in brackets and summary, as in "Composer -
        // Title (Extract) - summary". An empty composer drops its dash too, and an extract named
        // like its file is not repeated.
        mediaText = file->composerName(true);
        if (!mediaText.isEmpty())
            mediaText += QLatin1String(" - ");
        mediaText += file->title();
        if (!extract->extractName.isEmpty() && extract->extractName != file->title())
            mediaText += QStringLiteral(" (%1)").arg(extract->extractName);
        mediaText += QLatin1String(" - ") + extract->summaryText();
    }

    // Both texts pass through toHtmlText because the result is markup, in which only the tags
    // written here should take effect.
    return QLatin1String("<b>") + toHtmlText(questionName) + QLatin1String("</b><br/><i>")
           + toHtmlText(mediaText) + QLatin1String("</i>");
}
