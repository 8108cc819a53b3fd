/*
 * Sorts media-usage codes purely by number: one function maps a code to the content kind its link
 * expects, the other tells whether it belongs to an answer choice.
 */
#include "data/content/mediausage.h"

using namespace TMediaUsage;

int usageContentType(int usage)
{
    switch (usage) {
    case ChoiceAudio:
    case ResultAudio:
    case PromptAudio:
    case StartingAudio:
        return Audio;
    case ChoiceImage:
    case ResultImage:
    case PromptImage:
        return Image;
    case ChoiceNotation:
    case ResultNotationShown:
    case ResultNotationPlayed:
    case DisplayNotation:
    case PlaybackNotation:
    case QuestionNotation:
    case EntryDetails:
    case CompareNotation:
    case StartingNotation:
        return Notation;
    case ChoiceMidi:
    case ResultMidi:
    case PromptMidi:
    case StartingMidi:
        return Midi;
    // Reached by None, by the gaps 5 to 9 and 15 to 19, and by numbers outside the enum.
    default:
        return AnyKind;
    }
}

bool isChoiceUsage(int usage)
{
    // Relies on both groups staying consecutive in the enum; 7 lies between them and gives false.
    return (usage >= ChoiceAudio && usage <= ChoiceMidi)
           || (usage >= ResultAudio && usage <= ResultMidi);
}
