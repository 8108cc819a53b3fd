/*
 * Reads values out of a cloud answer's XML and makes such XML for a single level row.
 * readLevelRow() ties the making to the reading: it builds the table with levelRowTable(), has
 * THttpIBase::readRecords() parse it into a result, and steps a query onto the row.
 */
#include "topiclevelanswer.h"

#include "cloud/httpibaseresult.h"
#include "core/base/taskresult.h"
#include "data/db/sqlquery.h"

int firstAnswerLevel(const QDomDocument &document)
{
    // A missing element yields a null one, whose children and attributes are empty in turn, so an
    // answer without this path gives 0 and needs no checks on the way.
    return document.documentElement()
        .firstChildElement()
        .firstChildElement(QStringLiteral("record"))
        .firstChildElement(QStringLiteral("value"))
        .attribute(QStringLiteral("v"))
        .toInt();
}

bool answerTableHasColumns(const QDomDocument &document, const QString &table,
                           const QStringList &columns)
{
    const QDomElement element = document.documentElement().firstChildElement(table);
    if (element.isNull())
        return true;
    // A table without a fields element leaves this list empty, and then any column asked for
    // counts as missing.
    QStringList names;
    for (QDomElement field = element.firstChildElement(QStringLiteral("fields"))
                                 .firstChildElement(QStringLiteral("field"));
         !field.isNull(); field = field.nextSiblingElement(QStringLiteral("field")))
        names << field.attribute(QStringLiteral("name"));
    for (const QString &column : columns) {
        if (!names.contains(column))
            return false;
    }
    return true;
}

QDomElement levelRowTable(QDomDocument &document, const QStringList &columns,
                          const QStringList &values)
{
    QDomElement table = document.createElement(QStringLiteral("T"));
    table.setAttribute(QStringLiteral("fieldcount"), columns.size());
    table.setAttribute(QStringLiteral("recordcount"), 1);
    QDomElement fields = document.createElement(QStringLiteral("fields"));
    QDomElement record = document.createElement(QStringLiteral("record"));
    for (int i = 0; i < columns.size(); ++i) {
        QDomElement field = document.createElement(QStringLiteral("field"));
        field.setAttribute(QStringLiteral("name"), columns.at(i));
        field.setAttribute(QStringLiteral("type"), QStringLiteral("string"));
        fields.appendChild(field);
        QDomElement value = document.createElement(QStringLiteral("value"));
        // The value is written as text, not in the attribute "v" that firstAnswerLevel() reads, so
        // that function would give 0 for this table.
        value.appendChild(document.createTextNode(values.at(i)));
        record.appendChild(value);
    }
    table.appendChild(fields);
    table.appendChild(record);
    document.appendChild(table);
    return table;
}

std::unique_ptr<TSqlQuery> readLevelRow(const QStringList &columns, const QStringList &values)
{
    QDomDocument document;
    const QDomElement table = levelRowTable(document, columns, values);
    auto *rows = new THttpIBase::Result(nullptr);
    // The query is built on the result, while the raw pointer stays in use below to set it up;
    // nothing here deletes it.
    auto query = std::make_unique<TSqlQuery>(rows);
    rows->setSelect(true);
    TTaskResult result;
    if (!THttpIBase::readRecords(result, *rows, table, -1, QVariant()))
        return nullptr;
    // A Qt query steps through a result only when it is active and a select, so both flags must be
    // set before next().
    rows->setActive(true);
    // A fresh query stands before the first row; this moves it onto the row that the caller will
    // read.
    if (!query->next())
        return nullptr;
    return query;
}
