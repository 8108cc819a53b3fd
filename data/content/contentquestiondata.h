#ifndef DATA_CONTENT_CONTENTQUESTIONDATA_H
#define DATA_CONTENT_CONTENTQUESTIONDATA_H

#include "core/base/inttextlist.h"
#include "data/content/contentcategorylist.h"
#include "data/content/contentquestionlist.h"
#include "data/content/contentrating.h"
#include "data/db/ownedpointerlist.h"

#include <QCoreApplication>
#include <QMap>
#include <QSet>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QUuid>

class TTaskResult;

// The process-wide catalogue of library questions: the questions with
// their choices, media links and category and rating links, the question
// categories, the ratings and the translated names of the question types.
// The start-up data load reads it whole after each login; the question
// list page re-reads single questions after an edit or a copy.
class TContentQuestionData
{
    Q_DECLARE_TR_FUNCTIONS(TContentQuestionData)

public:
    static TContentQuestionData *instance();

    // How a read of the whole catalogue takes where its questions are used:
    // at once, or at the first question's need of it (readPendingUsage),
    // from the same connection. The usage grows with the school's results
    // and only the library's pages show it: the start-up need not wait.
    enum UsageRead { UsageNow, UsageWhenNeeded };

    // questionNum 0 reads the whole catalogue, a positive number re-reads
    // that question in place. appNum only restricts the usage flags.
    bool read(TTaskResult &result, const QSqlDatabase &database, int appNum, int questionNum,
              UsageRead usage = UsageNow);
    // The changed questions as the database holds them, their edits
    // dropped: a new one not stored yet leaves the catalogue, the others
    // are read again in place; the unchanged ones are kept as they are.
    bool readChangedAgain(TTaskResult &result, const QSqlDatabase &database);
    // The selects a read of the whole catalogue runs on its database, in
    // its order, for a connection to read them ahead in one request.
    QStringList readStatements(int appNum, UsageRead usage = UsageNow);
    // The selects readUsage runs, in its order.
    static QStringList usageStatements(int appNum, int questionNum);
    // Where the questions (or one question) are used: course results,
    // practice statistics, course entries and levels.
    bool readUsage(TTaskResult &result, const QSqlDatabase &database, int appNum,
                   int questionNum);
    // The usage a read left for later, read once; a failure is warned of
    // and the read tried again at the next need.
    void readPendingUsage();
    // Type names, rating names and built-in questions in the current
    // language; then categories and questions sorted by name.
    void refreshTexts();
    // Flags the content files and extracts that questions use.
    void markUsedContent();
    // Adds to out the media files, not known already, that the questions
    // need, and their sizes to totalBytes; with withResultMedia also those
    // of the choices' result pages.
    void collectMediaFiles(const QSet<int> &questionNums, const QSet<QUuid> &known,
                           bool withResultMedia, QSet<QUuid> &out, int &totalBytes) const;

    // The translated name of a question type; empty for an unknown type.
    QString typeName(int questionType) const;

    TContentRating *findRating(int ratingNum) const;
    int indexOfRating(int ratingNum) const;
    // (RATING_NUM, the number followed by " - " and the shown name of the
    // kind) per rating; just the number while the general name is empty.
    TIntTextList ratingChoices(int nameKind) const;

    TContentCategoryList categories;
    TContentQuestionList questions;
    // In RATING_NUM order; read once per process.
    TOwnedPointerList<TContentRating> ratings;

private:
    QMap<int, QString> m_typeNames;
    // The connection and application of the usage still to read; empty for
    // none.
    QString m_pendingUsageSource;
    int m_pendingUsageAppNum = 0;
};

#endif // DATA_CONTENT_CONTENTQUESTIONDATA_H
