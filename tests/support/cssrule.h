#ifndef TESTS_SUPPORT_CSSRULE_H
#define TESTS_SUPPORT_CSSRULE_H

#include <QString>

// The declarations, white space simplified, of the first rule in compiled
// CSS whose selector list ends with selector; empty when there is none.
QString cssRuleOf(const QString &css, const QString &selector);

#endif // TESTS_SUPPORT_CSSRULE_H
