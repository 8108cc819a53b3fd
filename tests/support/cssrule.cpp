/*
 * Picks one rule's declarations out of CSS text by a regular expression, with no parser.
 */
#include "cssrule.h"

#include <QRegularExpression>

QString cssRuleOf(const QString &css, const QString &selector)
{
    // The selector is escaped so that its dots and brackets match literally.
    const QRegularExpression rule(QRegularExpression::escape(selector)
                                  + QStringLiteral("\\s*\\{([^}]*)\\}"));
    return rule.match(css).captured(1).simplified();
}
