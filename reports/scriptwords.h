#ifndef REPORTS_SCRIPTWORDS_H
#define REPORTS_SCRIPTWORDS_H

#include <QString>
#include <QVector>

// A quoted text of a report expression that is shown rather than used: its
// place in the script (quotes included) and its value.
struct ScriptWord
{
    int start = 0;
    int length = 0;
    QString text;
};

// The expression's shown texts ('Yes' in "D.DONE == 1 ? 'Yes' : 'No'"), in
// order: quoted texts holding a letter that are not compared, assigned,
// indexed with or passed to a call, and whose value is nowhere in the
// script used so. None for a script with a slash or backquote outside its
// quotes (a regular expression, comment or template would hide where the
// quotes are) or with an unclosed quote.
QVector<ScriptWord> scriptWords(const QString &script);

// The text as a script's single-quoted literal.
QString quotedScriptText(const QString &text);

#endif // REPORTS_SCRIPTWORDS_H
