#include "topiclevelanswer.h"

int firstAnswerLevel(const QDomDocument &document)
{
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
