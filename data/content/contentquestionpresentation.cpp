// What other parts take from a library question to present it: the
// highlight and voice-editing settings of the notation view, the type test
// and the type icon.

#include "data/content/contentquestion.h"

#include "data/content/questiontypeicons.h"

#include <iterator>

namespace {

// Highlight kinds and selection masks of the notation view.
const int noteHighlightKind = 3;
const int barOrPartHighlightKind = 2;
const int noteSelectionMask = 40;
const int barOrPartSelectionMask = 15;

// The values are compared directly with ENTER_HIGHLIGHT_TYPE as read from the database, so they
// must not be renumbered.
enum HighlightType { HighlightNotes = 0, HighlightBarsOrParts = 1 };

} // namespace

// Only 0 and 1 have a message of their own; another value gets the general text, although
// highlightKind and highlightSelectionMask treat it as notes.
QString TContentQuestion::highlightMissingText() const
{
    switch (ENTER_HIGHLIGHT_TYPE) {
    case HighlightNotes:
        return tr("You must highlight at least one note.");
    case HighlightBarsOrParts:
        return tr("You must highlight at least one bar or part.");
    default:
        return tr("Unhandled highlight type in validation.");
    }
}

int TContentQuestion::highlightSelectionMask() const
{
    // Anything but bars or parts selects like notes. The test is the same as in highlightKind, so
    // that mask and kind belong together.
    return ENTER_HIGHLIGHT_TYPE == HighlightBarsOrParts ? barOrPartSelectionMask
                                                        : noteSelectionMask;
}

int TContentQuestion::highlightKind() const
{
    return ENTER_HIGHLIGHT_TYPE == HighlightBarsOrParts ? barOrPartHighlightKind
                                                        : noteHighlightKind;
}

// Fills the five settings from one table row. For a value outside the table none of them is
// written, so the caller must set its defaults beforehand.
void TContentQuestion::voiceEditSettings(bool &firstVoiceEditable, bool &secondVoiceEditable,
                                         int &voiceSelection, int &firstVoiceMode,
                                         int &secondVoiceMode) const
{
    struct VoiceSettings
    {
        bool first;
        bool second;
        int selection;
        int firstMode;
        int secondMode;
    };
    // By EDIT_ALLOWED_VOICES 0 to 4.
    static const VoiceSettings table[] = {{true, false, 0, 0, 0},
                                          {false, true, 1, 2, 1},
                                          {true, true, 2, 2, 1},
                                          {true, false, 0, 0, 0},
                                          {true, false, 2, 2, 2}};
    // The table has five rows, so 4 is the last valid value and 5 returns here. The size is
    // unsigned; the cast keeps the comparison between ints.
    if (EDIT_ALLOWED_VOICES < 0 || EDIT_ALLOWED_VOICES >= int(std::size(table)))
        return;
    // With EDIT_ALLOWED_VOICES 1, for example, only the second voice is editable, the selection is
    // 1 and the modes are 2 and 1.
    const VoiceSettings &settings = table[EDIT_ALLOWED_VOICES];
    firstVoiceEditable = settings.first;
    secondVoiceEditable = settings.second;
    voiceSelection = settings.selection;
    firstVoiceMode = settings.firstMode;
    secondVoiceMode = settings.secondMode;
}

bool TContentQuestion::isNotationType() const
{
    // A range test, so it depends on the order of the type values: a new notation type has to lie
    // between EnterNotation and LastNotationType to be recognised.
    return QUESTION_TYPE >= EnterNotation && QUESTION_TYPE <= LastNotationType;
}

QIcon TContentQuestion::icon() const
{
    return typeIcon(QUESTION_TYPE, ENTER_CHORD_SYMBOL_TYPE);
}

// Static, so that an icon can be had for a type without a question at hand; icon passes the
// question's own two values through here.
QIcon TContentQuestion::typeIcon(int questionType, int chordSymbolType)
{
    return TQuestionTypeIcons::typeIcon(questionType, chordSymbolType);
}
