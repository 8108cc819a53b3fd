/*
 * Fills and keeps the shared catalogue of questions, with their categories and ratings, and
 * answers lookups on it. A full read loads the rows through TContentQuestionReader, reads the
 * usage flags or puts them off, takes the link snapshots, marks the content that questions use,
 * and ends by translating and sorting. Marking and collecting media look extracts up in
 * contentFiles(), so that catalogue has to be loaded first. Usage put off by a read is fetched
 * later by readPendingUsage, and until then the flags do not tell where a question is used.
 */
#include "data/content/contentquestiondata.h"

#include "core/base/applicationidentity.h"
#include "core/base/singleton.h"
#include "core/base/taskresult.h"
#include "data/content/contentextract.h"
#include "data/content/contentfile.h"
#include "data/content/contentfilelist.h"
#include "data/content/contentquestionreader.h"
#include "data/db/databaseconstants.h"
#include "data/db/sqlquery.h"
#include "data/settings/programsettings.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcContentQuestionData, "content_questions")

namespace {

TSingleton<TContentQuestionData> questionDataHolder;

const int bytesPerKilobyte = 1024;

// Where a question is used: the usage table's alias and name, and the flag.
struct TUsageSource
{
    const char *alias;
    const char *table;
    // A pointer to member lets the same loop clear or set whichever flag belongs to the table.
    bool TContentQuestion::*flag;
};

// The order matters: usageStatements builds one statement for each entry in this order, and
// readUsage pairs statement and entry by index.
const TUsageSource usageSources[] = {
    {"crq", "V_COURSE_RESULT_QUESTION", &TContentQuestion::usedByCourseResults},
    {"sq", "V_STATS_QUESTION", &TContentQuestion::usedByStats},
    {"ceq", "G_COURSE_ENTRY_QUESTION", &TContentQuestion::usedByCourseEntries},
    {"lcq", "L_CONTENT_QUESTION", &TContentQuestion::usedByLevels},
};

void clearUsage(TContentQuestion *question)
{
    for (const TUsageSource &source : usageSources)
        question->*source.flag = false;
}

} // namespace

TContentQuestionData *TContentQuestionData::instance()
{
    return questionDataHolder.instance();
}

bool TContentQuestionData::read(TTaskResult &result, const QSqlDatabase &database, int appNum,
                                int questionNum, UsageRead usage)
{
    // A single question is read into the existing catalogue. Nothing is cleared, and the usage
    // flags, the pending usage and the content marks are not touched here. The texts are refreshed
    // even after a failure, since part of the data may have been replaced.
    if (questionNum > 0) {
        const bool ok = TContentQuestionReader(*this, database, TContentQuestionReader::OneQuestion,
                                               questionNum)
                            .read(result);
        refreshTexts();
        return ok;
    }

    categories.clear();
    questions.clear();
    bool ok;
    if (TProgramSettings::instance()->useLocalStockData()) {
        const QSqlDatabase local = QSqlDatabase::database(localConnectionName);
        // Both readers fill the same catalogue, so it is cleared once before them and not in
        // between. The custom rows are read only when the built-in ones succeeded.
        ok = TContentQuestionReader(*this, local, TContentQuestionReader::BuiltInRows).read(result)
             && TContentQuestionReader(*this, database, TContentQuestionReader::CustomRows)
                    .read(result);
    } else {
        ok = TContentQuestionReader(*this, database, TContentQuestionReader::AllRows).read(result);
    }
    // A failed row reading still leaves a usable catalogue of what was read.
    m_pendingUsageSource.clear();
    if (usage == UsageWhenNeeded) {
        // Only the connection's name is kept, and readPendingUsage looks the connection up again
        // by it. The application number is kept with it so that the later reading uses the same
        // filter.
        m_pendingUsageSource = database.connectionName();
        m_pendingUsageAppNum = appNum;
    } else if (!readUsage(result, database, appNum, 0)) {
        // A failed usage reading ends the read before the snapshots, marks and texts below,
        // whereas failed rows are reported through ok after those steps.
        return false;
    }
    // The links just read become the saved state, against which later edits count as changes.
    for (TContentQuestion *question : questions)
        question->commitLinkSnapshots();
    markUsedContent();
    refreshTexts();
    return ok;
}

// A question number goes before the application filter. With questionNum 57 each statement ends in
// "where cq.question_num = 57" plus the ordering, whatever appNum is. With 0 the filter is on
// APP_NUM, or absent for an application that sees every question.
QStringList TContentQuestionData::usageStatements(int appNum, int questionNum)
{
    QString filter;
    if (questionNum > 0)
        filter = QStringLiteral(" where cq.question_num = %1").arg(questionNum);
    else if (!TApplicationIdentity::seesEveryApplication(appNum))
        filter = QStringLiteral(" where (cq.APP_NUM = %1)").arg(appNum);
    QStringList statements;
    for (const TUsageSource &source : usageSources) {
        const QString alias = QLatin1String(source.alias);
        statements << QStringLiteral("select distinct %1.question_num from %2 %1 join "
                                     "C_CONTENT_QUESTION cq on cq.question_num = "
                                     "%1.question_num")
                              .arg(alias, QLatin1String(source.table))
                          + filter + QStringLiteral(" order by %1.question_num").arg(alias);
    }
    return statements;
}

QStringList TContentQuestionData::readStatements(int appNum, UsageRead usage)
{
    // With local stock data the built-in rows come from the local connection, so the statements
    // for the main database cover the custom rows only.
    const TContentQuestionReader::Mode mode = TProgramSettings::instance()->useLocalStockData()
                                                  ? TContentQuestionReader::CustomRows
                                                  : TContentQuestionReader::AllRows;
    // The reader is asked only for the text of its statements, so a default, unconnected database
    // is enough.
    const QStringList rows = TContentQuestionReader(*this, QSqlDatabase(), mode).statements();
    return usage == UsageNow ? rows + usageStatements(appNum, 0) : rows;
}

void TContentQuestionData::readPendingUsage()
{
    if (m_pendingUsageSource.isEmpty())
        return;
    // Taken first: the read's own questions ask again.
    const QString source = m_pendingUsageSource;
    m_pendingUsageSource.clear();
    TTaskResult result;
    // The argument false keeps Qt from opening a closed connection here; the queries then fail and
    // the usage stays pending.
    if (readUsage(result, QSqlDatabase::database(source, false), m_pendingUsageAppNum, 0))
        return;
    // Putting the name back lets the next call try again. The failure is only logged, as this
    // method has no result to pass it on.
    m_pendingUsageSource = source;
    qCWarning(lcContentQuestionData, "Where the library's questions are used could not be read: %s",
              qPrintable(result.fullText()));
}

// Drops unsaved edits: new questions have no row to return to and are removed, while the others
// are read again by number. A failure stops at that question, with those before it already
// restored.
bool TContentQuestionData::readChangedAgain(TTaskResult &result, const QSqlDatabase &database)
{
    QList<int> changed;
    // Going backwards keeps the indexes still to be visited valid: removing entry 4 moves only the
    // entries after it.
    for (int i = questions.count() - 1; i >= 0; --i) {
        const TContentQuestion *question = questions.at(i);
        if (!question->isDirty())
            continue;
        if (question->isNew)
            questions.removeAt(i);
        else
            changed << question->QUESTION_NUM;
    }
    for (int questionNum : qAsConst(changed)) {
        if (!TContentQuestionReader(*this, database, TContentQuestionReader::OneQuestion,
                                    questionNum)
                 .read(result))
            return false;
        // The question is looked up by number after the read, so nothing relies on a pointer taken
        // before it.
        if (TContentQuestion *question = questions.findQuestion(questionNum)) {
            question->modified = false;
            question->deleted = false;
            question->commitLinkSnapshots();
        }
    }
    refreshTexts();
    return true;
}

// The statements return only used questions and can only set flags, so the flags are cleared
// first. If a statement fails, the flags of its table and of later ones may stay false, so after a
// failure a false flag does not prove that a question is unused.
bool TContentQuestionData::readUsage(TTaskResult &result, const QSqlDatabase &database,
                                     int appNum, int questionNum)
{
    if (questionNum > 0) {
        if (TContentQuestion *question = questions.findQuestion(questionNum))
            clearUsage(question);
    } else {
        for (TContentQuestion *question : questions)
            clearUsage(question);
    }

    const QStringList statements = usageStatements(appNum, questionNum);
    TSqlQuery query(database);
    for (int i = 0; i < statements.size(); ++i) {
        const TUsageSource &source = usageSources[i];
        if (!query.exec(result, statements.at(i)))
            return false;
        while (query.next()) {
            // Numbers that the catalogue does not hold are skipped.
            if (TContentQuestion *question = questions.findQuestion(query.valueIntAt(0)))
                question->*source.flag = true;
        }
    }
    return true;
}

// The names are fetched through tr on each call, so calling this again after a change of language
// renews them. Sorting comes last because translation can change the names that the order depends
// on.
void TContentQuestionData::refreshTexts()
{
    m_typeNames.clear();
    m_typeNames.insert(TContentQuestion::MultipleChoice, tr("Multiple choice"));
    m_typeNames.insert(TContentQuestion::TextEntry, tr("Text"));
    m_typeNames.insert(TContentQuestion::EnterNotation, tr("Notation"));
    m_typeNames.insert(TContentQuestion::NotateOnNotation, tr("Notation"));
    m_typeNames.insert(TContentQuestion::Highlight, tr("Highlight"));
    m_typeNames.insert(TContentQuestion::Tapping, tr("Tapping"));
    m_typeNames.insert(TContentQuestion::ChordSymbols, tr("Chords"));
    for (TContentRating *rating : ratings)
        rating->translateTexts();
    for (TContentQuestion *question : questions)
        question->translateTexts();
    categories.sortByName();
    questions.sortByName();
}

void TContentQuestionData::markUsedContent()
{
    TContentFileList &files = contentFiles();
    // All marks are cleared first, so content that lost its last active link does not keep an old
    // mark.
    for (TContentFile *file : files) {
        file->usedByQuestion = false;
        for (TContentExtract *extract : file->extracts)
            extract->usedByQuestions = false;
    }
    auto markUsed = [&files](const TQuestionExtract *link) {
        if (link->EXTRACT_NUM <= 0)
            return;
        if (TContentExtract *extract = files.findExtract(link->EXTRACT_NUM)) {
            extract->usedByQuestions = true;
            // A used extract marks its whole file as used.
            if (extract->file)
                extract->file->usedByQuestion = true;
        }
    };
    for (const TContentQuestion *question : questions) {
        for (const TQuestionExtract *link : question->extracts) {
            if (question->isExtractActive(link->EXTRACT_USAGE))
                markUsed(link);
        }
        // Choices matter only for multiple choice, so links stored under the choices of another
        // type do not mark anything.
        if (question->QUESTION_TYPE != TContentQuestion::MultipleChoice)
            continue;
        for (const TQuestionChoice *choice : question->choices) {
            for (const TQuestionExtract *link : choice->extracts) {
                if (question->isChoiceExtractActive(choice, link->EXTRACT_USAGE))
                    markUsed(link);
            }
        }
    }
}

// Gathers the files that the given questions need, leaving out those in known. Question numbers
// that the catalogue lacks are skipped, and out is added to without being cleared.
void TContentQuestionData::collectMediaFiles(const QSet<int> &questionNums,
                                             const QSet<QUuid> &known, bool withResultMedia,
                                             QSet<QUuid> &out, int &totalBytes) const
{
    const TContentFileList &files = contentFiles();
    auto collect = [&](const TQuestionExtract *link) {
        if (link->EXTRACT_NUM <= 0)
            return;
        const TContentExtract *extract = files.findExtract(link->EXTRACT_NUM);
        const TContentFile *file = extract ? extract->file : nullptr;
        // Files are told apart by UUID, so one without a UUID cannot be requested and is passed
        // over.
        if (!file || file->UUID.isNull() || known.contains(file->UUID))
            return;
        out.insert(file->UUID);
        totalBytes += file->SIZE_KB * bytesPerKilobyte;
    };
    for (int questionNum : questionNums) {
        const TContentQuestion *question = questions.findQuestion(questionNum);
        if (!question)
            continue;
        for (const TQuestionExtract *link : question->extracts) {
            if (question->isExtractActive(link->EXTRACT_USAGE))
                collect(link);
        }
        if (question->QUESTION_TYPE != TContentQuestion::MultipleChoice)
            continue;
        for (const TQuestionChoice *choice : question->choices) {
            for (const TQuestionExtract *link : choice->extracts) {
                // With result media, every active link of the choice counts. Without it, only
                // links of the kind in which the choices are presented do.
                const bool needed = withResultMedia
                                        ? question->isChoiceExtractActive(choice,
                                                                          link->EXTRACT_USAGE)
                                        : link->EXTRACT_USAGE == question->CHOICE_EXTRACT_TYPE;
                if (needed)
                    collect(link);
            }
        }
    }
}

QString TContentQuestionData::typeName(int questionType) const
{
    // A type without an entry gives an empty string.
    return m_typeNames.value(questionType);
}

TContentRating *TContentQuestionData::findRating(int ratingNum) const
{
    // For an unknown rating the index is -1, which value turns into a null pointer.
    return ratings.value(indexOfRating(ratingNum));
}

int TContentQuestionData::indexOfRating(int ratingNum) const
{
    for (int i = 0; i < ratings.count(); ++i) {
        if (ratings.at(i)->RATING_NUM == ratingNum)
            return i;
    }
    return -1;
}

TIntTextList TContentQuestionData::ratingChoices(int nameKind) const
{
    TIntTextList choices(ratings.count());
    for (const TContentRating *rating : ratings) {
        QString text = QString::number(rating->RATING_NUM);
        // The number always starts the text, and a name follows only for a known kind: rating 3
        // reads "3 - " and its name, or just "3" when nameKind is out of range or the rating has
        // no name.
        if (!rating->name.isEmpty() && nameKind >= TContentRating::GeneralName
            && nameKind <= TContentRating::UsName)
            text += QStringLiteral(" - %1").arg(rating->ratingName(nameKind));
        choices.append(TIntText(rating->RATING_NUM, text));
    }
    return choices;
}
