#ifndef DATA_CONTENT_MEDIAUSAGE_H
#define DATA_CONTENT_MEDIAUSAGE_H

// The media-usage codes that tie a library question's media links
// (C_QUESTION_EXTRACT.EXTRACT_USAGE) to its settings: 1 to 4 and 10 to 14
// belong to answer choices, 20 to 30 to the question itself.
namespace TMediaUsage {

enum Code : int {
    None = 0,
    ChoiceAudio = 1,
    ChoiceImage = 2,
    ChoiceNotation = 3,
    ChoiceMidi = 4,
    ResultAudio = 10,
    ResultImage = 11,
    ResultNotationShown = 12,
    ResultNotationPlayed = 13,
    ResultMidi = 14,
    PromptAudio = 20,
    PromptImage = 21,
    DisplayNotation = 22,
    PlaybackNotation = 23,
    QuestionNotation = 24,
    EntryDetails = 25,
    CompareNotation = 26,
    StartingNotation = 27,
    StartingAudio = 28,
    PromptMidi = 29,
    StartingMidi = 30
};

// The content kinds (CONTENT_TYPE) of media files.
enum ContentKind : int { AnyKind = 0, Audio = 1, Image = 2, Notation = 3, Midi = 4 };

} // namespace TMediaUsage

// The content kind a media link of that usage expects; 0 when any kind
// will do and for codes outside 1..30.
int usageContentType(int usage);
// True for the codes of answer choices' media links.
bool isChoiceUsage(int usage);

#endif // DATA_CONTENT_MEDIAUSAGE_H
