#ifndef CORE_BASE_CONTENTTRANSLATION_H
#define CORE_BASE_CONTENTTRANSLATION_H

#include <QString>

// Database texts are translated in the program's own catalogue under a
// context named after their column ("g_language.language_name"), addressed
// by a fixed index 0 to 77. The indexes never change: callers and the
// translation source files depend on them.
enum TContentContext : int {
    ccChordDesc = 1,
    ccChordName = 2,
    ccComposerNameFirst = 3,
    ccComposerNameLast = 4,
    ccConceptQuestion = 5,
    ccConceptAnswer = 6,
    ccContentExtractDesc = 7,
    ccContentExtractName = 8,
    ccContentExtractMetaInfo = 9,
    ccContentExtractTags = 10,
    ccContentFileCopyright = 11,
    ccContentQuestionDrillTitle = 12,
    ccContentQuestionInstructions = 13,
    ccContentQuestionName = 14,
    ccContentQuestionText = 15,
    ccContentQuestionTags = 16,
    ccContentRatingName = 17,
    ccContentRatingNameEduUk = 18,
    ccContentRatingNameEduUs = 19,
    ccEnsembleName = 20,
    ccInstrumentName = 21,
    ccInstrumentAnswerText = 22,
    ccInstrumentGroupName = 23,
    ccInstrumentQuestionText = 24,
    ccMeterTypeName = 28,
    ccMusicGenreName = 29,
    ccMusicPeriodName = 30,
    ccBroaderPeriodName = 31,
    ccOrnamentQuestionText = 32,
    ccOrnamentDesc = 33,
    ccPolRhyPatternName = 34,
    ccQuestionChoiceText = 35,
    ccScaleName = 36,
    ccScaleDesc = 37,
    ccSymbolQuestionText = 38,
    ccSymbolAnswer = 39,
    ccTermAnswer = 40,
    ccTempoRangeName = 41,
    ccTonalityName = 42,
    ccAccessName = 43,
    ccAdminMenuCaption = 44,
    ccClassName = 45,
    ccContentOptionDescription = 46,
    ccCountryName = 47,
    ccCourseName = 48,
    ccCourseDesc = 49,
    ccCourseCopyright = 50,
    ccCourseGroupName = 51,
    ccCourseEntryTitle = 52,
    ccCourseEntryTypeDesc = 53,
    ccGroupName = 54,
    ccGroupNameFormatted = 55,
    ccLanguageName = 56,
    ccLessonName = 57,
    ccLessonDesc = 58,
    ccLevelName = 59,
    ccLevelDesc = 60,
    ccMidiName = 62,
    ccMidiDrumName = 63,
    ccReportTitle = 64,
    ccReportDesc = 65,
    ccSyllabusName = 66,
    ccSyllabusDesc = 67,
    ccSyllabusCopyright = 68,
    ccTimeZoneName = 69,
    ccTopicName = 70,
    ccTopicNameFormatted = 71,
    ccVoiceName = 72,
    // The labels and page-number patterns of the built-in report layouts.
    ccReportLabel = 74,
    // The chord names a chord drill offers as answers.
    ccChordUserNameClassical = 75,
    ccChordUserNameJazz = 76,
    // The names of a chord's ways of playing, which the chord editor lists.
    ccChordVoicingName = 77,
    ccContentContextCount = 78
};

// The context name of an index, or null outside 0..77.
const char *contentContextName(int index);

// The translation of a stored database text (looked up by its UTF-8 form)
// under the context of that index; the text itself when it has none; a null
// text outside 0..77.
QString translateContentText(int contextIndex, const QString &text);

// What a built-in row writes back for a text it shows translated: the
// stored text while the shown one is still its translation, so the row is
// never rewritten in the user's language; the shown text once edited.
QString storedFormOf(const QString &shown, const QString &untranslated, int contentContext);

class QTranslator;
// The program's own translator of the current language, handed out by the
// language system; null when the language has none. While no provider is
// installed there is none.
using TProgramTranslatorProvider = const QTranslator *(*)();
void setProgramTranslatorProvider(TProgramTranslatorProvider provider);

// Whether the current language leaves the text untranslated: false when no
// program translator is loaded, else true exactly when that translator has
// no entry for the text under the context of that index.
bool isContentTextUntranslated(int contextIndex, const QString &text);

#endif // CORE_BASE_CONTENTTRANSLATION_H
