/*
 * Implements the record of one question: which of its extracts are in use, how it matches filters,
 * whether it may be changed, and how it is translated and saved. Saving writes the question's row
 * first, then its category and rating links, then its choices and extracts. The links exist as
 * current, written and saved lists, and the saved ones follow the written ones only once the write
 * stands. A question that is not editable shows translations but saves its stored texts.
 */
#include "data/content/contentquestion.h"

#include "core/base/applicationidentity.h"
#include "core/base/contenttranslation.h"
#include "data/content/contentquestiondata.h"
#include "data/content/mediausage.h"
#include "data/db/schemacache.h"
#include "data/db/sqlquery.h"
#include "theory/timesigdata.h"

#include <algorithm>

using namespace TMediaUsage;

namespace {

const QString questionRecordTable = QStringLiteral("C_CONTENT_QUESTION");
const QString questionKeyColumn = QStringLiteral("QUESTION_NUM");

// The limits come from the database schema, so the length methods below follow the column widths
// and hold no numbers of their own.
int questionColumnLength(const QSqlDatabase &database, const char *column)
{
    return schemaColumnLength(database, questionRecordTable, QLatin1String(column));
}

} // namespace

TContentQuestion::TContentQuestion(int questionNum) : QUESTION_NUM(questionNum) {}

TContentQuestion::~TContentQuestion() = default;

// The prompt fields hold usage numbers themselves, so comparing them with the usage is enough.
// With PROMPT_PLAY_TYPE set to PromptMidi, PromptMidi is active while PromptAudio and
// PlaybackNotation are not. Usages that belong to a choice end in the default and give false.
bool TContentQuestion::isExtractActive(int usage) const
{
    switch (usage) {
    case PromptAudio:
    case PlaybackNotation:
    case PromptMidi:
        return PROMPT_PLAY_TYPE == usage;
    case PromptImage:
    case DisplayNotation:
        return PROMPT_SHOW_TYPE == usage;
    case QuestionNotation:
        return QUESTION_TYPE == NotateOnNotation || QUESTION_TYPE == Highlight
               || QUESTION_TYPE == ChordSymbols;
    case EntryDetails:
        return QUESTION_TYPE == EnterNotation;
    case CompareNotation:
        return ASSESS_TYPE == CompareWithNotation;
    case TMediaUsage::StartingNotation:
        return STARTING_TYPE == StartingType::StartingNotation;
    case TMediaUsage::StartingAudio:
        return STARTING_TYPE == StartingType::StartingAudio;
    case TMediaUsage::StartingMidi:
        return STARTING_TYPE == StartingType::StartingMidi;
    default:
        return false;
    }
}

// A result extract counts only if the choices do not already use the same medium. With
// CHOICE_EXTRACT_TYPE set to Audio, ResultAudio is inactive whatever RESULT_PLAY_TYPE says.
bool TContentQuestion::isChoiceExtractActive(const TQuestionChoice *choice, int usage) const
{
    switch (usage) {
    case ChoiceAudio:
    case ChoiceImage:
    case ChoiceNotation:
    case ChoiceMidi:
        return CHOICE_EXTRACT_TYPE == usage;
    case ResultAudio:
        return CHOICE_EXTRACT_TYPE != Audio && choice->RESULT_PLAY_TYPE == usage;
    case ResultImage:
        return CHOICE_EXTRACT_TYPE != Image && choice->RESULT_SHOW_TYPE == usage;
    // Notation can be both shown and played as a result. The two usages follow different fields,
    // but both are off when the choices themselves are notation.
    case ResultNotationShown:
        return CHOICE_EXTRACT_TYPE != Notation && choice->RESULT_SHOW_TYPE == usage;
    case ResultNotationPlayed:
        return CHOICE_EXTRACT_TYPE != Notation && choice->RESULT_PLAY_TYPE == usage;
    case ResultMidi:
        return CHOICE_EXTRACT_TYPE != Midi && choice->RESULT_PLAY_TYPE == usage;
    default:
        return false;
    }
}

// Choice numbers count from 1, and anything below means the question itself. With three choices,
// number 2 looks in the choice at index 1 and number 4 gives null.
TQuestionExtract *TContentQuestion::questionExtract(int usage, int choiceNumber) const
{
    if (choiceNumber < 1)
        return extracts.find(usage, 0);
    if (choiceNumber > choices.count())
        return nullptr;
    return choices.at(choiceNumber - 1)->extracts.find(usage, choiceNumber);
}

int TContentQuestion::extractNumber(int usage) const
{
    return extracts.extractNumber(usage, 0);
}

TContentExtract *TContentQuestion::extractFor(int usage, int choiceNumber) const
{
    return extracts.contentExtract(usage, choiceNumber);
}

QByteArray TContentQuestion::extractFileData(int usage, TTaskResult &result) const
{
    return extracts.extractData(usage, 0, result);
}

bool TContentQuestion::isVisibleToApp(int appNum) const
{
    return TApplicationIdentity::seesEveryApplication(appNum) || appNum == APP_NUM;
}

bool TContentQuestion::matchesText(const QString &text) const
{
    return questionName.contains(text, Qt::CaseInsensitive)
           || instructions.contains(text, Qt::CaseInsensitive)
           || tags.contains(text, Qt::CaseInsensitive);
}

// An empty list of categories matches no question.
bool TContentQuestion::hasAnyCategory(const QList<int> &categoryNums) const
{
    return std::any_of(categoryNums.begin(), categoryNums.end(),
                       [this](int category) { return categories.contains(category); });
}

// An empty set turns the question round: the result is then true only if neither the question nor
// a correct choice has an extract. With numbers given, one match is enough. For the set {12}, a
// question whose correct choice uses 12 matches, but one that has 12 only in a wrong choice does
// not.
bool TContentQuestion::usesAnyExtract(const QSet<int> &extractNums) const
{
    const bool withNumbers = !extractNums.isEmpty();
    for (const TQuestionExtract *entry : extracts) {
        if (!withNumbers || extractNums.contains(entry->EXTRACT_NUM))
            return withNumbers;
    }
    for (const TQuestionChoice *choice : choices) {
        if (!choice->IS_CORRECT_ANSWER)
            continue;
        for (const TQuestionExtract *entry : choice->extracts) {
            if (!withNumbers || extractNums.contains(entry->EXTRACT_NUM))
                return withNumbers;
        }
    }
    return !withNumbers;
}

// Gives the first correct choice if there are several, and -1 if there is none.
int TContentQuestion::correctChoiceIndex() const
{
    for (int i = 0; i < choices.count(); ++i) {
        if (choices.at(i)->IS_CORRECT_ANSWER)
            return i;
    }
    return -1;
}

// Makes the current links count as saved, so that isDirty no longer reports them and writeLinks
// does not write them.
void TContentQuestion::commitLinkSnapshots()
{
    savedCategories = categories;
    savedRatings = ratings;
}

bool TContentQuestion::isEditable() const
{
    // Has to come before the flags are tested, since usage still waiting to be read can change
    // them.
    TContentQuestionData::instance()->readPendingUsage();
    return EDITABLE && !usedByCourseResults;
}

// Stricter than isEditable: use in statistics, course entries or levels still allows changes but
// prevents deletion.
bool TContentQuestion::isDeletable() const
{
    TContentQuestionData::instance()->readPendingUsage();
    return EDITABLE && !usedByCourseResults && !usedByStats && !usedByCourseEntries
        && !usedByLevels;
}

int TContentQuestion::nameMaxLength(const QSqlDatabase &database)
{
    return questionColumnLength(database, "QUESTION_NAME");
}

int TContentQuestion::textMaxLength(const QSqlDatabase &database)
{
    return questionColumnLength(database, "QUESTION_TEXT");
}

int TContentQuestion::drillTitleMaxLength(const QSqlDatabase &database)
{
    return questionColumnLength(database, "DRILL_TITLE");
}

int TContentQuestion::instructionsMaxLength(const QSqlDatabase &database)
{
    return questionColumnLength(database, "INSTRUCTIONS");
}

int TContentQuestion::newQuestionNumber(TTaskResult &result, const QSqlDatabase &database)
{
    TSqlQuery query(database);
    return query.getTableKey(result, questionRecordTable);
}

void TContentQuestion::translateTexts()
{
    // The shown texts of an editable question are the ones bindValues saves, so they must not be
    // overwritten by the stored ones. The choices are skipped with them.
    if (EDITABLE)
        return;
    questionName = translateContentText(ccContentQuestionName, storedQuestionName);
    questionText = translateContentText(ccContentQuestionText, storedQuestionText);
    drillTitle = translateContentText(ccContentQuestionDrillTitle, storedDrillTitle);
    instructions = translateContentText(ccContentQuestionInstructions, storedInstructions);
    tags = translateContentText(ccContentQuestionTags, storedTags);
    for (TQuestionChoice *choice : choices)
        choice->translateTexts();
}

QString TContentQuestion::typeName() const
{
    return TContentQuestionData::instance()->typeName(QUESTION_TYPE);
}

void TContentQuestion::updateTapMetronomeMode()
{
    tapMetronomeMode = TAP_DRILL_TYPE == TapDuringPlayback ? NoTapMetronome
                                                           : AccentedTapMetronome;
}

// The link lists are compared element by element, so their order counts too: {2, 1} differs from a
// saved {1, 2} until writeLinks sorts it.
bool TContentQuestion::isDirty() const
{
    return TDataRecord::isDirty() || choices.anyDirty() || extracts.anyDirty()
           || categories != savedCategories || ratings != savedRatings;
}

bool TContentQuestion::save(TTaskResult &result, TSqlQuery &query)
{
    // Copied before the base class saves, so that the test below does not depend on what that call
    // does to the flag.
    const bool wasDeleted = deleted;
    if (!TDataRecord::save(result, query))
        return false;
    // The database removes the choices, links and media links with the row.
    if (wasDeleted)
        return true;
    if (!writeLinks(result, query))
        return false;
    // Within an open transaction the write may still be rolled back, so the saved lists wait for
    // transactionEnded. Otherwise the links just written count as saved at once.
    if (!joinOpenTransaction(query.database()))
        takeWrittenLinks();
    if (choices.anyDirty() && !choices.save(result, query))
        return false;
    if (extracts.anyDirty() && !extracts.save(result, query))
        return false;
    return true;
}

bool TContentQuestion::writeLinks(TTaskResult &result, TSqlQuery &query)
{
    // Sorting first means that a mere change of order writes nothing: {5, 2} becomes {2, 5} and
    // equals a saved {2, 5}.
    std::sort(categories.begin(), categories.end());
    if (categories != savedCategories) {
        if (!query.replaceLinkRows(result, QStringLiteral("C_QUESTION_CATEGORY"),
                                   questionKeyColumn, QUESTION_NUM,
                                   QStringLiteral("CATEGORY_NUM"), categories))
            return false;
        // What was written is kept apart from the current list, which may be edited again before
        // the transaction ends. The flag is needed because an empty list can also have been
        // written.
        m_writtenCategories = categories;
        m_categoriesWritten = true;
    }
    std::sort(ratings.begin(), ratings.end());
    if (ratings != savedRatings) {
        if (!query.replaceLinkRows(result, QStringLiteral("C_QUESTION_RATING"), questionKeyColumn,
                                   QUESTION_NUM, QStringLiteral("RATING_NUM"), ratings))
            return false;
        m_writtenRatings = ratings;
        m_ratingsWritten = true;
    }
    return true;
}

// Takes the lists as they were written and not as they are now. If {1, 4} was written and 6 was
// added before the commit, the saved list becomes {1, 4} and the question stays dirty because of
// the 6.
void TContentQuestion::takeWrittenLinks()
{
    if (m_categoriesWritten)
        savedCategories = m_writtenCategories;
    if (m_ratingsWritten)
        savedRatings = m_writtenRatings;
    m_categoriesWritten = false;
    m_ratingsWritten = false;
}

void TContentQuestion::transactionEnded(bool committed)
{
    TDataRecord::transactionEnded(committed);
    if (committed) {
        takeWrittenLinks();
    } else {
        // After a rollback the saved lists keep their former content. The links still differ from
        // them, so the next save writes them again.
        m_categoriesWritten = false;
        m_ratingsWritten = false;
    }
}

QString TContentQuestion::keyText() const
{
    return QString::number(QUESTION_NUM);
}

QString TContentQuestion::tableName() const
{
    return questionRecordTable;
}

// With keyOnly set, just the key is bound, which is enough to address the row.
void TContentQuestion::bindValues(TSqlQuery &query, bool keyOnly) const
{
    query.bindInt(questionKeyColumn, QUESTION_NUM);
    if (keyOnly)
        return;
    // For a question that is not editable the shown texts may be translations. Binding the stored
    // ones keeps a save from writing a translation over the original text.
    query.bindString(QStringLiteral("QUESTION_NAME"), EDITABLE ? questionName : storedQuestionName);
    query.bindString(QStringLiteral("QUESTION_TEXT"), EDITABLE ? questionText : storedQuestionText);
    query.bindString(QStringLiteral("DRILL_TITLE"), EDITABLE ? drillTitle : storedDrillTitle);
    query.bindString(QStringLiteral("INSTRUCTIONS"), EDITABLE ? instructions : storedInstructions);
    query.bindString(QStringLiteral("TAGS"), EDITABLE ? tags : storedTags);
    query.bindInt(QStringLiteral("APP_NUM"), APP_NUM);
    // The column has the opposite sense of the field, so the value is inverted here.
    query.bindBool(QStringLiteral("SHOW_KEY_SIG"), !hideKeySig);
    query.bindBool(QStringLiteral("DISPLAY_FIRST_NOTE"), DISPLAY_FIRST_NOTE);
    query.bindBool(QStringLiteral("SHOW_PLAY_ANSWER"), SHOW_PLAY_ANSWER);
    query.bindInt(QStringLiteral("CHOICE_EXTRACT_TYPE"), CHOICE_EXTRACT_TYPE);
    query.bindBool(QStringLiteral("CHOICE_POSITION_RANDOM"), CHOICE_POSITION_RANDOM);
    query.bindInt(QStringLiteral("CHOICE_NOTATION_OPTION"), CHOICE_NOTATION_OPTION);
    query.bindBool(QStringLiteral("CHOICE_NOTATION_SHOW_PART_NAMES"),
                   CHOICE_NOTATION_SHOW_PART_NAMES);
    query.bindInt(QStringLiteral("QUESTION_TYPE"), QUESTION_TYPE);
    query.bindInt(QStringLiteral("ASSESS_TYPE"), ASSESS_TYPE);
    query.bindInt(QStringLiteral("TAP_ACCURACY"), TAP_ACCURACY);
    query.bindInt(QStringLiteral("TAP_COUNTIN_BARS"), TAP_COUNTIN_BARS);
    query.bindInt(QStringLiteral("TAP_DRILL_TYPE"), TAP_DRILL_TYPE);
    query.bindInt(QStringLiteral("PROMPT_PLAY_TYPE"), PROMPT_PLAY_TYPE);
    query.bindInt(QStringLiteral("PROMPT_SHOW_TYPE"), PROMPT_SHOW_TYPE);
    query.bindInt(QStringLiteral("STARTING_TYPE"), STARTING_TYPE);
    query.bindInt(QStringLiteral("STARTING_TONALITY"), STARTING_TONALITY);
    query.bindInt(QStringLiteral("STARTING_TONIC"), STARTING_TONIC);
    query.bindInt(QStringLiteral("STARTING_INSTRUMENT"), STARTING_INSTRUMENT);
    query.bindInt(QStringLiteral("COUNTIN_BARS"), COUNTIN_BARS);
    // In memory this is a time signature type, but the column takes its number, which is looked up
    // in the time signature table.
    query.bindInt(QStringLiteral("COUNTIN_TIME_SIG"),
                  TTimeSigData::timeSigItem(COUNTIN_TIME_SIG).timeSigNum);
    query.bindInt(QStringLiteral("COUNTIN_TEMPO"), COUNTIN_TEMPO);
    query.bindBool(QStringLiteral("PLAY_METRONOME"), PLAY_METRONOME);
    query.bindInt(QStringLiteral("ENTER_CHORD_SYMBOL_TYPE"), ENTER_CHORD_SYMBOL_TYPE);
    query.bindInt(QStringLiteral("ENTER_HIGHLIGHT_TYPE"), ENTER_HIGHLIGHT_TYPE);
    query.bindInt(QStringLiteral("CHOICE_COLUMNS"), CHOICE_COLUMNS);
    query.bindBool(QStringLiteral("ALLOW_ENHARMONIC_NOTES"), ALLOW_ENHARMONIC_NOTES);
    query.bindInt(QStringLiteral("DRILL_SHOW_LABELS"), DRILL_SHOW_LABELS);
    query.bindInt(QStringLiteral("MIN_IMAGE_HEIGHT"), MIN_IMAGE_HEIGHT);
    query.bindBool(QStringLiteral("RESULT_SHOW_LABELS"), RESULT_SHOW_LABELS);
    query.bindBool(QStringLiteral("EDITABLE"), EDITABLE);
    query.bindInt(QStringLiteral("EDIT_MODE_DURATIONS"), EDIT_MODE_DURATIONS);
    query.bindInt(QStringLiteral("EDIT_MODE_PITCHES"), EDIT_MODE_PITCHES);
    query.bindInt(QStringLiteral("EDIT_ALLOWED_VOICES"), EDIT_ALLOWED_VOICES);
    query.bindBool(QStringLiteral("PLAY_PIANO_INSTEAD"), PLAY_PIANO_INSTEAD);
    query.bindBool(QStringLiteral("ALLOW_DIFFERENT_OCTAVES"), ALLOW_DIFFERENT_OCTAVES);
}
