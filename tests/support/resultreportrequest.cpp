/*
 * Turns a line of key=value choices into report parameters, and turns the rows of a query into
 * plain text lines that can be compared. The two functions share no state: the first only fills in
 * fields and runs no query, the second reads a query that has already been executed.
 */
#include "support/resultreportrequest.h"

#include "data/topics/syllabuslist.h"
#include "reports/reportparams.h"

#include <QDate>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

std::unique_ptr<TReportParams> resultReportRequest(const QString &choices)
{
    auto params = std::make_unique<TReportParams>(QSharedPointer<TSyllabusList>::create(),
                                                  QStringLiteral("US"));
    // Kind and number are collected here and applied after the loop, because the setters take both
    // at once and the choices may come in any order.
    int attemptKind = TReportParams::LatestAttempt;
    int attemptNum = 0;
    // Extra blanks are skipped, and a key given twice keeps its last value. A key that matches no
    // branch ends the process through qFatal, so a misspelt choice cannot go unnoticed.
    for (const QString &choice : choices.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString key = choice.section(QLatin1Char('='), 0, 0);
        const QString text = choice.section(QLatin1Char('='), 1);
        // "cut=-50" gives the key "cut" and the value -50. Text that is no number gives 0, so an
        // ISO date has to be read from text instead, and a flag counts as set only for a nonzero
        // number.
        const int value = text.toInt();
        if (key == QLatin1String("type"))
            params->reportType = value;
        else if (key == QLatin1String("index"))
            params->reportIndex = value;
        else if (key == QLatin1String("user"))
            params->userNum = value;
        else if (key == QLatin1String("class"))
            params->classNum = value;
        else if (key == QLatin1String("test"))
            params->testNum = value;
        else if (key == QLatin1String("course"))
            params->courseNum = value;
        else if (key == QLatin1String("syllabus"))
            params->syllabusNum = value;
        else if (key == QLatin1String("topic"))
            params->topicNum = value;
        else if (key == QLatin1String("attempt"))
            attemptKind = value;
        else if (key == QLatin1String("num"))
            attemptNum = value;
        else if (key == QLatin1String("detailed"))
            params->detailed = value != 0;
        else if (key == QLatin1String("cut"))
            params->percentage = value;
        else if (key == QLatin1String("completed"))
            params->completedOnly = value != 0;
        else if (key == QLatin1String("incomplete"))
            params->incompleteUse = value;
        else if (key == QLatin1String("notattempted"))
            params->includeNotAttempted = value != 0;
        else if (key == QLatin1String("regular"))
            params->includeRegular = value != 0;
        else if (key == QLatin1String("coursetests"))
            params->includeCourse = value != 0;
        else if (key == QLatin1String("hidelessons"))
            params->hideLessons = value != 0;
        else if (key == QLatin1String("inactive"))
            params->inactiveKind = value;
        else if (key == QLatin1String("latest"))
            params->latestActivityCount = value;
        else if (key == QLatin1String("from"))
            params->dateFrom = QDate::fromString(text, Qt::ISODate);
        else if (key == QLatin1String("to"))
            params->dateTo = QDate::fromString(text, Qt::ISODate);
        else
            qFatal("Unknown report choice %s", qPrintable(choice));
    }
    // Needs the final value of detailed, so it must stay behind the loop. Tests and courses get
    // the same attempt kind and number.
    params->setTestAttempt(attemptKind, attemptNum, params->detailed);
    params->setCourseAttempt(attemptKind, attemptNum);
    return params;
}

// Starts from the query's current position and reads to the end, so the rows are used up
// afterwards.
QStringList projectedRows(QSqlQuery &query, const QStringList &columns)
{
    QStringList rows;
    while (query.next()) {
        const QSqlRecord record = query.record();
        QList<int> indexes;
        if (columns.isEmpty()) {
            for (int i = 0; i < record.count(); ++i)
                indexes << i;
        } else {
            // Keeps the order in which the caller names the columns, not the order of the select.
            // An unknown name gives index -1, which becomes a visible marker below, so the row
            // keeps its number of values.
            for (const QString &column : columns)
                indexes << record.indexOf(column);
        }
        QStringList values;
        for (const int index : indexes) {
            const QVariant value = index < 0 ? QVariant(QStringLiteral("<no column>"))
                                             : query.value(index);
            // The null test has to come first: a null number still carries its type and would
            // otherwise print as 0.00. A row of 7, null and 12.5 (a double) becomes
            // "7|NULL|12.50". Other text is trimmed, which drops the padding of fixed-width
            // columns.
            if (value.isNull())
                values << QStringLiteral("NULL");
            else if (value.type() == QVariant::Double)
                values << QString::number(value.toDouble(), 'f', 2);
            else if (value.type() == QVariant::Date)
                values << value.toDate().toString(Qt::ISODate);
            else
                values << value.toString().trimmed();
        }
        rows << values.join(QLatin1Char('|'));
    }
    return rows;
}
