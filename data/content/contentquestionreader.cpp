/*
 * Loads library questions from the database into the shared catalogue, one select per table. The
 * mode given at construction becomes a where clause that each question and detail select carries,
 * so all of them cover the same questions. Questions come first, then their choices, then the
 * media links and the category and rating links, because each later step attaches its rows to
 * objects made before. Detail rows find their question through owningQuestion, which relies on the
 * sort by question number to be quick. The statement builders serve both read and statements, so a
 * list of selects prepared ahead has the same texts as those run later.
 */
#include "data/content/contentquestionreader.h"

#include "core/base/taskresult.h"
#include "data/content/contentquestiondata.h"
#include "data/db/sqlfilters.h"
#include "data/db/sqlquery.h"
#include "theory/timesigdata.h"

#include <QHash>
#include <QLoggingCategory>
#include <QSqlRecord>

Q_LOGGING_CATEGORY(lcContentQuestions, "korvel.content.questions")

namespace {

const QString categoriesSelect = QStringLiteral("SELECT * FROM C_CONTENT_CATEGORY");
const QString ratingsStatement =
    QStringLiteral("SELECT * FROM C_CONTENT_RATING ORDER BY RATING_NUM");
// The questions' links to categories and ratings.
const QString categoryLinkAlias = QStringLiteral("qc");
const QString categoryLinkTable = QStringLiteral("C_QUESTION_CATEGORY");
const QString categoryLinkColumn = QStringLiteral("CATEGORY_NUM");
const QString ratingLinkAlias = QStringLiteral("qr");
const QString ratingLinkTable = QStringLiteral("C_QUESTION_RATING");
const QString ratingLinkColumn = QStringLiteral("RATING_NUM");

// Columns found by name once per statement; a column the result lacks, and
// a NULL value, read as 0, false or an empty text. The names are the
// literals of the reading code, remembered by their address.
class TColumnPositions
{
public:
    // Takes the record of the result as it is now, so the query must have been executed before.
    // The query itself is held by reference: it has to outlive this object and must not run
    // another statement while the object is in use.
    explicit TColumnPositions(const TSqlQuery &query) : m_query(query), m_record(query.record()) {}

    int intOf(const char *column) const
    {
        // The record gives -1 for a column it lacks, which becomes 0 here and so false in boolOf.
        const int index = positionOf(column);
        return index < 0 ? 0 : m_query.valueIntAt(index);
    }
    bool boolOf(const char *column) const { return intOf(column) != 0; }
    QString textOf(const char *column) const
    {
        const int index = positionOf(column);
        return index < 0 ? QString() : m_query.valueStringAt(index);
    }

private:
    // Looks a name up in the record once and by pointer from then on. The same text at another
    // address only costs a second entry, but an address must not come to hold another name while
    // this object lives, or the old column would be read.
    int positionOf(const char *column) const
    {
        // A missing column is remembered too, as -1, and not searched for again in every row.
        auto found = m_positions.constFind(column);
        if (found == m_positions.constEnd())
            found = m_positions.insert(column, m_record.indexOf(QLatin1String(column)));
        return found.value();
    }

    const TSqlQuery &m_query;
    const QSqlRecord m_record;
    // Mutable because the reading methods are const and yet fill it.
    mutable QHash<const char *, int> m_positions;
};

// Copies one row into the question. The texts go into the stored and the shown member alike, so
// that both agree after a read, and anything changed in the shown text since is overwritten.
void readQuestionColumns(const TColumnPositions &row, TContentQuestion &question)
{
    question.storedQuestionName = question.questionName = row.textOf("QUESTION_NAME");
    question.storedQuestionText = question.questionText = row.textOf("QUESTION_TEXT");
    question.storedDrillTitle = question.drillTitle = row.textOf("DRILL_TITLE");
    question.storedInstructions = question.instructions = row.textOf("INSTRUCTIONS");
    question.storedTags = question.tags = row.textOf("TAGS");
    question.APP_NUM = row.intOf("APP_NUM");
    // The column says show, the member says hide: 1 gives false, while 0, NULL or a missing column
    // gives true.
    question.hideKeySig = !row.boolOf("SHOW_KEY_SIG");
    question.DISPLAY_FIRST_NOTE = row.boolOf("DISPLAY_FIRST_NOTE");
    question.SHOW_PLAY_ANSWER = row.boolOf("SHOW_PLAY_ANSWER");
    question.CHOICE_EXTRACT_TYPE = row.intOf("CHOICE_EXTRACT_TYPE");
    question.CHOICE_POSITION_RANDOM = row.boolOf("CHOICE_POSITION_RANDOM");
    question.CHOICE_NOTATION_OPTION = row.intOf("CHOICE_NOTATION_OPTION");
    question.CHOICE_NOTATION_SHOW_PART_NAMES = row.boolOf("CHOICE_NOTATION_SHOW_PART_NAMES");
    question.QUESTION_TYPE = row.intOf("QUESTION_TYPE");
    question.ASSESS_TYPE = row.intOf("ASSESS_TYPE");
    question.TAP_ACCURACY = row.intOf("TAP_ACCURACY");
    question.TAP_COUNTIN_BARS = row.intOf("TAP_COUNTIN_BARS");
    question.TAP_DRILL_TYPE = row.intOf("TAP_DRILL_TYPE");
    question.PROMPT_PLAY_TYPE = row.intOf("PROMPT_PLAY_TYPE");
    question.PROMPT_SHOW_TYPE = row.intOf("PROMPT_SHOW_TYPE");
    question.STARTING_TYPE = row.intOf("STARTING_TYPE");
    question.STARTING_TONALITY = row.intOf("STARTING_TONALITY");
    question.STARTING_TONIC = row.intOf("STARTING_TONIC");
    question.STARTING_INSTRUMENT = row.intOf("STARTING_INSTRUMENT");
    question.COUNTIN_BARS = row.intOf("COUNTIN_BARS");
    // The column holds a number, which is translated into the time signature here; the other
    // COUNTIN columns are taken as they are.
    question.COUNTIN_TIME_SIG = TTimeSigData::timeSigOfNum(row.intOf("COUNTIN_TIME_SIG"));
    question.COUNTIN_TEMPO = row.intOf("COUNTIN_TEMPO");
    question.PLAY_METRONOME = row.boolOf("PLAY_METRONOME");
    question.ENTER_CHORD_SYMBOL_TYPE = row.intOf("ENTER_CHORD_SYMBOL_TYPE");
    question.ENTER_HIGHLIGHT_TYPE = row.intOf("ENTER_HIGHLIGHT_TYPE");
    question.CHOICE_COLUMNS = row.intOf("CHOICE_COLUMNS");
    question.ALLOW_ENHARMONIC_NOTES = row.boolOf("ALLOW_ENHARMONIC_NOTES");
    question.DRILL_SHOW_LABELS = row.intOf("DRILL_SHOW_LABELS");
    question.MIN_IMAGE_HEIGHT = row.intOf("MIN_IMAGE_HEIGHT");
    question.RESULT_SHOW_LABELS = row.boolOf("RESULT_SHOW_LABELS");
    question.EDITABLE = row.boolOf("EDITABLE");
    question.EDIT_MODE_DURATIONS = row.intOf("EDIT_MODE_DURATIONS");
    question.EDIT_MODE_PITCHES = row.intOf("EDIT_MODE_PITCHES");
    question.EDIT_ALLOWED_VOICES = row.intOf("EDIT_ALLOWED_VOICES");
    question.PLAY_PIANO_INSTEAD = row.boolOf("PLAY_PIANO_INSTEAD");
    question.ALLOW_DIFFERENT_OCTAVES = row.boolOf("ALLOW_DIFFERENT_OCTAVES");
    // Called last, once the tap and metronome columns of this row are in place.
    question.updateTapMetronomeMode();
}

} // namespace

// Builds the filter once for all selects. It names the column through the alias cq, so each
// statement that appends it must have C_CONTENT_QUESTION under that alias. questionNum counts only
// in OneQuestion mode, and AllRows leaves the filter empty.
TContentQuestionReader::TContentQuestionReader(TContentQuestionData &data,
                                               const QSqlDatabase &database, Mode mode,
                                               int questionNum)
    : m_data(data), m_database(database), m_mode(mode)
{
    const QString questionColumn = QStringLiteral("cq.question_num");
    switch (mode) {
    case AllRows:
        break;
    case BuiltInRows:
        m_filter = QLatin1String(" where ") + builtInNumberFilter(questionColumn);
        break;
    case CustomRows:
        m_filter = QLatin1String(" where ") + customNumberFilter(questionColumn);
        break;
    case OneQuestion:
        m_filter = QStringLiteral(" where cq.question_num = %1").arg(questionNum);
        break;
    }
}

// Runs the steps in the order that statements lists them and stops at the first failure, with the
// error in result. What was read up to then stays in the catalogue, so after false it may be only
// partly filled.
bool TContentQuestionReader::read(TTaskResult &result)
{
    TSqlQuery query(m_database);
    // Re-reading one question leaves the categories and ratings of the catalogue alone; a second
    // read of the categories would append them again.
    if (m_mode != OneQuestion && !readCategoriesAndRatings(result, query))
        return false;
    // The order matters: choices need their questions, and media links are placed by choice
    // number, so the choices have to be there before them.
    return readQuestions(result, query) && readChoices(result, query)
           && readExtracts(result, query)
           && readLinks(result, query, categoryLinkAlias, categoryLinkTable, categoryLinkColumn,
                        QStringLiteral("ContentCategory has unknown question number %1"),
                        &TContentQuestion::categories)
           && readLinks(result, query, ratingLinkAlias, ratingLinkTable, ratingLinkColumn,
                        QStringLiteral("ContentRating has unknown question number %1"),
                        &TContentQuestion::ratings);
}

QString TContentQuestionReader::categoriesStatement() const
{
    // A school's own categories live in its database, the built-in ones
    // also in the local stock data.
    const QString column = QStringLiteral("CATEGORY_NUM");
    // The filter is written out here because this select has no cq alias for m_filter to refer to.
    switch (m_mode) {
    case BuiltInRows:
        return categoriesSelect + QLatin1String(" WHERE ") + builtInNumberFilter(column);
    case CustomRows:
        return categoriesSelect + QLatin1String(" WHERE ") + customNumberFilter(column);
    default:
        return categoriesSelect;
    }
}

// Appends categories without looking for ones already there, so the caller sees to it that no
// number is read twice. Both selects share the one query object, one after the other.
bool TContentQuestionReader::readCategoriesAndRatings(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, categoriesStatement()))
        return false;
    {
        // The block ends the life of these positions before the query is executed again for the
        // ratings, whose columns lie elsewhere.
        const TColumnPositions row(query);
        while (query.next()) {
            auto *category = new TContentCategory;
            category->CATEGORY_NUM = row.intOf("CATEGORY_NUM");
            category->CATEGORY_NAME = row.textOf("CATEGORY_NAME");
            m_data.categories.append(category);
        }
    }
    // Ratings are left out for custom rows and once the list holds some: reading built-in rows and
    // then custom rows fills them one time. The same condition, turned round, stands in statements
    // and must change with this one.
    if (m_mode == CustomRows || !m_data.ratings.isEmpty())
        return true;
    if (!query.exec(result, ratingsStatement))
        return false;
    const TColumnPositions row(query);
    while (query.next()) {
        auto *rating = new TContentRating;
        rating->RATING_NUM = row.intOf("RATING_NUM");
        // The stored and the shown name start out equal, as with the question texts.
        rating->storedName = rating->name = row.textOf("RATING_NAME");
        rating->storedNameUk = rating->nameUk = row.textOf("RATING_NAME_EDU_UK");
        rating->storedNameUs = rating->nameUs = row.textOf("RATING_NAME_EDU_US");
        m_data.ratings.append(rating);
    }
    return true;
}

// Creates or refreshes the questions without their details. No row is not an error: a OneQuestion
// read of a number that the database lacks changes nothing and returns true.
bool TContentQuestionReader::readQuestions(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, questionsStatement()))
        return false;
    const TColumnPositions row(query);
    while (query.next()) {
        const int questionNum = row.intOf("QUESTION_NUM");
        // Only the single read looks for an existing question. The other modes append each row
        // unseen, which saves a walk through the list per row but requires that the questions they
        // cover are not in it yet.
        TContentQuestion *question = m_mode == OneQuestion
                                         ? m_data.questions.findQuestion(questionNum)
                                         : nullptr;
        if (question) {
            // Refreshed in place, keeping its usage flags and its position.
            question->categories.clear();
            // The later selects only append, so the old details must go first: with three choices
            // left over, the row of choice 1 would become the fourth entry.
            question->ratings.clear();
            question->choices.clear();
            question->extracts.clear();
        } else {
            // Also reached in OneQuestion mode for a question new to the catalogue, such as a
            // fresh copy; it goes to the end of the list, not to its place by name.
            question = new TContentQuestion(questionNum);
            m_data.questions.append(question);
        }
        readQuestionColumns(row, *question);
    }
    return true;
}

// Gives the question a detail row belongs to, or null with the error set, upon which the callers
// give up the read. To be called only after readQuestions, since the index is built from the list
// at the first need and questions added later would not be found.
TContentQuestion *TContentQuestionReader::owningQuestion(TTaskResult &result, int questionNum,
                                                         const QString &unknownMessage)
{
    // Detail rows arrive sorted by question, so most often the last question is still the right
    // one: ten choices of one question need a single look-up.
    if (!m_lastQuestion || m_lastQuestion->QUESTION_NUM != questionNum) {
        // Built once and then kept for choices, media links and both kinds of links. It covers the
        // whole catalogue, also in OneQuestion mode.
        if (m_questionIndex.isEmpty()) {
            for (TContentQuestion *question : m_data.questions)
                m_questionIndex.insert(question->QUESTION_NUM, question);
        }
        m_lastQuestion = m_questionIndex.value(questionNum);
    }
    if (!m_lastQuestion)
        result.setError(unknownMessage.arg(questionNum), TTaskResult::GeneralError, QString());
    return m_lastQuestion;
}

// Tells which selects read would run, without running them. Order and conditions must follow read
// step by step. The answer depends on the ratings being loaded or not, so it holds only as long as
// that does not change before the read.
QStringList TContentQuestionReader::statements() const
{
    QStringList statements;
    if (m_mode != OneQuestion) {
        statements << categoriesStatement();
        if (m_mode != CustomRows && m_data.ratings.isEmpty())
            statements << ratingsStatement;
    }
    // Questions, choices, media links, categories, ratings: the same chain as in read.
    return statements << questionsStatement() << choicesStatement() << extractsStatement()
                      << linksStatement(categoryLinkAlias, categoryLinkTable, categoryLinkColumn)
                      << linksStatement(ratingLinkAlias, ratingLinkTable, ratingLinkColumn);
}

QString TContentQuestionReader::questionsStatement() const
{
    return QLatin1String("select cq.* from C_CONTENT_QUESTION cq") + m_filter
           + QLatin1String(" order by QUESTION_NUM");
}

// The sort by choice number is needed by readChoices, which accepts a number only up to one past
// the choices it already has.
QString TContentQuestionReader::choicesStatement() const
{
    return detailStatement(QStringLiteral("qc"), QStringLiteral("C_QUESTION_CHOICE"),
                           QStringLiteral("QUESTION_NUM, CHOICE_SEQ_NUM"));
}

// Sorting by question first lets owningQuestion reuse its last result; within a question the links
// of choice 0, the question itself, come before those of its choices.
QString TContentQuestionReader::extractsStatement() const
{
    return detailStatement(QStringLiteral("qe"), QStringLiteral("C_QUESTION_EXTRACT"),
                           QStringLiteral("QUESTION_NUM, CHOICE_SEQ_NUM, EXTRACT_USAGE"));
}

QString TContentQuestionReader::linksStatement(const QString &alias, const QString &table,
                                               const QString &valueColumn) const
{
    return detailStatement(alias, table, QLatin1String("QUESTION_NUM, ") + valueColumn);
}

// Selects the rows of a detail table for the questions of this mode. The join brings in cq for
// m_filter and leaves out rows whose question does not exist. Alias qe and table
// C_QUESTION_EXTRACT, for example, give "select qe.* from C_QUESTION_EXTRACT qe inner join
// C_CONTENT_QUESTION cq on (cq.QUESTION_NUM = qe.QUESTION_NUM)", then the filter and the order.
QString TContentQuestionReader::detailStatement(const QString &alias, const QString &table,
                                                const QString &order) const
{
    // The two-argument arg replaces each %1 with the alias in one pass. The filter is added
    // afterwards and takes no part in the replacement.
    return QStringLiteral("select %1.* from %2 %1 inner join C_CONTENT_QUESTION cq on "
                          "(cq.QUESTION_NUM = %1.QUESTION_NUM)")
               .arg(alias, table)
           + m_filter + QLatin1String(" order by ") + order;
}

// Attaches the choices to their questions in number order. An unknown question or a gap in the
// numbers ends the whole read with an error.
bool TContentQuestionReader::readChoices(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, choicesStatement()))
        return false;
    const TColumnPositions row(query);
    while (query.next()) {
        TContentQuestion *question = owningQuestion(
            result, row.intOf("QUESTION_NUM"),
            QStringLiteral("QuestionChoice has unknown question number %1"));
        if (!question)
            return false;
        const int choiceNumber = row.intOf("CHOICE_SEQ_NUM");
        const int choiceCount = question->choices.count();
        // Other code finds a choice at its number minus one, so gaps cannot be accepted: with two
        // choices read, 3 is the highest number allowed and 4 is refused.
        if (choiceNumber < 1 || choiceNumber > choiceCount + 1)
            return result.setError(QStringLiteral("QuestionChoice for question number %1 has "
                                                  "invalid choice number %2, count is %3.")
                                       .arg(question->QUESTION_NUM)
                                       .arg(choiceNumber)
                                       .arg(choiceCount),
                                   TTaskResult::GeneralError, QString());
        auto *choice = new TQuestionChoice;
        choice->QUESTION_NUM = question->QUESTION_NUM;
        choice->CHOICE_SEQ_NUM = choiceNumber;
        choice->storedChoiceText = choice->choiceText = row.textOf("CHOICE_TEXT");
        choice->IS_CORRECT_ANSWER = row.boolOf("IS_CORRECT_ANSWER");
        choice->CONTENT_NUM = row.intOf("CONTENT_NUM");
        choice->RESULT_PLAY_TYPE = row.intOf("RESULT_PLAY_TYPE");
        choice->RESULT_SHOW_TYPE = row.intOf("RESULT_SHOW_TYPE");
        choice->question = question;
        question->choices.append(choice);
    }
    return true;
}

// Attaches media links to the question or to one of its choices. An unknown question fails the
// read, but a link to a choice that the question lacks is only logged and skipped, so one stray
// row does not keep the catalogue from loading.
bool TContentQuestionReader::readExtracts(TTaskResult &result, TSqlQuery &query)
{
    if (!query.exec(result, extractsStatement()))
        return false;
    const TColumnPositions row(query);
    while (query.next()) {
        TContentQuestion *question = owningQuestion(
            result, row.intOf("QUESTION_NUM"),
            QStringLiteral("QuestionExtract has unknown question number %1"));
        if (!question)
            return false;
        const int choiceNumber = row.intOf("CHOICE_SEQ_NUM");
        const int usage = row.intOf("EXTRACT_USAGE");
        if (choiceNumber < 0 || choiceNumber > question->choices.count()) {
            // No choice to go to: dropped, never attached elsewhere.
            qCWarning(lcContentQuestions,
                      "Question %d: media link of usage %d names choice %d, which it lacks",
                      question->QUESTION_NUM, usage, choiceNumber);
            continue;
        }
        auto *entry = new TQuestionExtract;
        entry->QUESTION_NUM = question->QUESTION_NUM;
        entry->CHOICE_SEQ_NUM = choiceNumber;
        entry->EXTRACT_USAGE = usage;
        entry->EXTRACT_NUM = row.intOf("EXTRACT_NUM");
        entry->OPTIONS = row.textOf("OPTIONS");
        // Choice 0 means the question's own list; choice 2 means the list of the entry at index 1.
        // The check above has made sure that this entry exists.
        TQuestionExtractList &list = choiceNumber == 0
                                         ? question->extracts
                                         : question->choices.at(choiceNumber - 1)->extracts;
        list.append(entry);
    }
    return true;
}

// Reads categories or ratings with the same code: links says which list of the question receives
// the numbers. They are appended as they come, sorted by value within a question, without a check
// that the category or rating itself is known.
bool TContentQuestionReader::readLinks(TTaskResult &result, TSqlQuery &query,
                                       const QString &alias, const QString &table, const QString &valueColumn,
                                       const QString &unknownMessage,
                                       QList<int> TContentQuestion::*links)
{
    if (!query.exec(result, linksStatement(alias, table, valueColumn)))
        return false;
    const TColumnPositions row(query);
    // Converted once, outside the loop, because row remembers columns by address: the bytes must
    // stay in one place until the last row is read.
    const QByteArray valueName = valueColumn.toLatin1();
    while (query.next()) {
        TContentQuestion *question = owningQuestion(result, row.intOf("QUESTION_NUM"),
                                                    unknownMessage);
        if (!question)
            return false;
        (question->*links).append(row.intOf(valueName.constData()));
    }
    return true;
}
