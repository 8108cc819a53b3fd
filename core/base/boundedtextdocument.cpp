#include "core/base/boundedtextdocument.h"

#include <QRegularExpression>
#include <QVector>

TBoundedTextDocument::TBoundedTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

bool TBoundedTextDocument::nestsTooDeep(const QString &html)
{
    static const QRegularExpression tableTag(QStringLiteral("<(/?)(table|tr|td|th)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    // Each open table, innermost last, with whether a row of it is open.
    // A cell outside any open row begins a table of its own inside the
    // cell before it, as the toolkit's reader takes it: "</tr><td>" over
    // and over nests as deep as tables do.
    QVector<bool> rowOpen;
    QRegularExpressionMatchIterator tag = tableTag.globalMatch(html);
    while (tag.hasNext()) {
        const QRegularExpressionMatch match = tag.next();
        const bool closing = match.capturedLength(1) > 0;
        const QString name = match.captured(2).toLower();
        if (name == QLatin1String("table")) {
            if (!closing)
                rowOpen.append(false);
            else if (!rowOpen.isEmpty())
                rowOpen.removeLast();
        } else if (name == QLatin1String("tr")) {
            if (!rowOpen.isEmpty())
                rowOpen.last() = !closing;
        } else if (!closing && (rowOpen.isEmpty() || !rowOpen.last())) {
            rowOpen.append(true);
        }
        if (rowOpen.size() > maximumTableDepth)
            return true;
    }
    return false;
}

QString TBoundedTextDocument::shownHtml(const QString &html)
{
    return nestsTooDeep(html) ? Qt::convertFromPlainText(html) : html;
}

QString TBoundedTextDocument::plainTip(const QString &text)
{
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text;
}

QVariant TBoundedTextDocument::loadResource(int type, const QUrl &name)
{
    const QVariant resource = m_policy.load(type, baseUrl().resolved(name));
    // Kept, as the toolkit keeps what it loads, so that a picture decodes
    // once and not at each painting.
    addResource(type, name, resource);
    return resource;
}
