#ifndef DATA_CONTENT_CONTENTQUESTIONREADER_H
#define DATA_CONTENT_CONTENTQUESTIONREADER_H

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

class TContentQuestion;
class TContentQuestionData;
class TSqlQuery;
class TTaskResult;

// Reads the rows of library questions from one connection into the
// catalogue: the categories and ratings (unless reading the school's own
// rows or one question), then the questions with their choices, media
// links and category and rating links. Each statement runs as it is; the
// first one that fails, or a row that names an unknown question or skips
// a choice number, ends the reading with false.
class TContentQuestionReader
{
public:
    enum Mode { AllRows, BuiltInRows, CustomRows, OneQuestion };

    // questionNum is used in mode OneQuestion only.
    TContentQuestionReader(TContentQuestionData &data, const QSqlDatabase &database, Mode mode,
                           int questionNum = 0);

    bool read(TTaskResult &result);
    // The selects read runs, in its order, for a connection to read them
    // ahead in one request.
    QStringList statements() const;
    // The categories this mode reads.
    QString categoriesStatement() const;

private:
    bool readCategoriesAndRatings(TTaskResult &result, TSqlQuery &query);
    bool readQuestions(TTaskResult &result, TSqlQuery &query);
    bool readChoices(TTaskResult &result, TSqlQuery &query);
    bool readExtracts(TTaskResult &result, TSqlQuery &query);
    bool readLinks(TTaskResult &result, TSqlQuery &query, const QString &alias,
                   const QString &table,
                   const QString &valueColumn, const QString &unknownMessage,
                   QList<int> TContentQuestion::*links);
    // The question a row of a detail table belongs to; null with the
    // result set when the catalogue lacks it.
    TContentQuestion *owningQuestion(TTaskResult &result, int questionNum,
                                     const QString &unknownMessage);
    QString questionsStatement() const;
    QString choicesStatement() const;
    QString extractsStatement() const;
    QString linksStatement(const QString &alias, const QString &table,
                           const QString &valueColumn) const;
    // The statement over a detail table, restricted as the mode says.
    QString detailStatement(const QString &alias, const QString &table,
                            const QString &order) const;

    TContentQuestionData &m_data;
    QSqlDatabase m_database;
    Mode m_mode;
    QString m_filter;
    TContentQuestion *m_lastQuestion = nullptr;
    // The catalogue's questions by number, made when the first detail row
    // asks for its question.
    QHash<int, TContentQuestion *> m_questionIndex;
};

#endif // DATA_CONTENT_CONTENTQUESTIONREADER_H
