#ifndef EXCHANGE_TRANSLATIONSOURCE_H
#define EXCHANGE_TRANSLATIONSOURCE_H

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

// Writes every database text that translators must cover as a C++ source
// that is never compiled ("#if 0"), one qApp->translate call per distinct
// text under the context translateContentText looks it up in, for the
// translation update to read: the texts of each context's column, those of
// the extracts' meta information, the labels and page-number patterns of
// the built-in report layouts and, with a notation folder, the part names
// and labels of its notation documents. Syllabi and courses count when
// marked to be translated; the lists name further syllabi (their own texts,
// or their levels'), further courses and courses left out. The exchange
// files add the texts of their courses marked to be translated. A stored
// layout or an exchange file that does not read is a failure.
// Returns a null text on success, else what failed; the file then holds
// what was written before.
QString writeTranslationSource(const QSqlDatabase &database, const QString &outputFileName,
                               const QString &notationFolder, const QStringList &extraSyllabi,
                               const QStringList &extraLevelSyllabi,
                               const QStringList &extraCourses,
                               const QStringList &excludedCourses,
                               const QStringList &exchangeFiles = {});

// Makes the text a C++ string literal's contents: backslashes doubled,
// carriage returns dropped, line feeds written \n, double quotes escaped.
void escapeSourceText(QString &text);

#endif // EXCHANGE_TRANSLATIONSOURCE_H
