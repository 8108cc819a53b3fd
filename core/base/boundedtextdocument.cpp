#include "core/base/boundedtextdocument.h"

#include <QRegularExpression>

TBoundedTextDocument::TBoundedTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

bool TBoundedTextDocument::nestsTooDeep(const QString &html)
{
    static const QRegularExpression tableTag(QStringLiteral("<(/?)table\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    int depth = 0;
    QRegularExpressionMatchIterator tag = tableTag.globalMatch(html);
    while (tag.hasNext()) {
        if (tag.next().capturedLength(1) > 0)
            depth = qMax(0, depth - 1);
        else if (++depth > maximumTableDepth)
            return true;
    }
    return false;
}

QString TBoundedTextDocument::shownHtml(const QString &html)
{
    return nestsTooDeep(html) ? Qt::convertFromPlainText(html) : html;
}

QVariant TBoundedTextDocument::loadResource(int type, const QUrl &name)
{
    const QVariant resource = m_policy.load(type, baseUrl().resolved(name));
    // Kept, as the toolkit keeps what it loads, so that a picture decodes
    // once and not at each painting.
    addResource(type, name, resource);
    return resource;
}
