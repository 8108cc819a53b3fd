#ifndef DATA_SESSION_CLASSLIST_H
#define DATA_SESSION_CLASSLIST_H

#include "core/base/inttextlist.h"
#include "data/db/datarecordlist.h"
#include "data/session/class.h"

#include <QList>
#include <QSet>
#include <QSqlDatabase>
#include <QStringList>

// The school's classes in name order, the default class under its
// translated name, read from G_CLASS and, with details, from its level,
// syllabus and topic tables.
class TClassList : public TDataRecordList<TClass>
{
public:
    explicit TClassList(bool owns = true) : TDataRecordList<TClass>(owns) {}

    // Refills the list with every class, or those of classNumbers when it is
    // not empty; with into given the one selected row is read into it
    // instead. A class whose default syllabus is missing or not among its
    // syllabi is repaired and written back, the one read into as well.
    bool read(TTaskResult &result, const QSqlDatabase &database, bool loadDetails,
              const QList<int> &classNumbers, TClass *into);
    // Refills the list with a copy of a class read with its details on its
    // own, as read would hold it: its name translated, its default
    // syllabus repaired and written back.
    bool readCopyOf(TTaskResult &result, const QSqlDatabase &database, const TClass &source);
    // The selects read sends, for a read ahead of it.
    static QStringList readStatements(const QList<int> &classNumbers, bool loadDetails);
    void retranslate();
    void sortByName();

    TClass *findClass(int classNum) const;
    int indexOfClass(int classNum) const;
    int indexOfName(const QString &name) const;
    // Another class, not deleted, with the name in any case.
    int duplicateNameIndex(int classNum, const QString &name) const;
    TIntTextList classChoices(bool includeHidden) const;
    QSet<int> syllabusNumbersOf(const QList<int> &classNumbers) const;

private:
    // The places of read's selects in readStatements.
    enum Statement { ClassRows, LevelRows, SyllabusRows, TopicRows };

    bool readDetails(TTaskResult &result, TSqlQuery &query, const QStringList &statements,
                     TClass *into);
    bool repairDefaultSyllabi(TTaskResult &result, const QSqlDatabase &database,
                              const QList<TClass *> &classes);
    QList<TClass *> items() const { return QList<TClass *>(begin(), end()); }
    // The class of a detail row: the previous row's when the number is the
    // same, else the first with the number.
    TClass *rowClass(TClass *previous, int classNum) const;
};

#endif // DATA_SESSION_CLASSLIST_H
