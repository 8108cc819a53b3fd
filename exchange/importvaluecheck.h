#ifndef EXCHANGE_IMPORTVALUECHECK_H
#define EXCHANGE_IMPORTVALUECHECK_H

#include <QCoreApplication>
#include <QSqlField>
#include <QString>
#include <QStringList>
#include <QVector>

// Whether the text of an exchange file's attribute is a value its column
// holds as meant: a number of the column's type within the type's range
// and, for the counts, percentages and choices of courses, their
// timeslots, level settings and drill options, within theirs, a flag 0 or
// 1; a date, time or timestamp that exists; a text no longer than the
// column, and one of a text choice's. The database would turn a word into
// 0 and an impossible date into its day zero without a word.
class TImportValueCheck
{
    Q_DECLARE_TR_FUNCTIONS(TImportValueCheck)

public:
    // A column whose meaning narrows its type's range: a count, a
    // percentage or a choice, whose values are the listed ones when there
    // are any; a text column's choices are its texts.
    struct NarrowedColumn
    {
        QString table;
        QString column;
        qint64 minimum;
        qint64 maximum;
        QVector<qint64> choices;
        QStringList texts;
    };
    static const QVector<NarrowedColumn> &narrowedColumns();
    // The tables whose small whole-number columns are all flags, 0 or 1,
    // as the schema says of them: the people, classes, syllabi, levels,
    // courses and drill options, and every table of level settings.
    static const QStringList &flagTables();

    // What the value ought to be ("a whole number from 1 to 7", ...),
    // empty when it is one. An empty text (NULL) always passes. A text
    // column holds at most maxCharacters characters, 0 setting no limit.
    static QString problem(const QSqlField &field, int maxCharacters, const QString &text);
};

#endif // EXCHANGE_IMPORTVALUECHECK_H
