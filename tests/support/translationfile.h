#ifndef TESTS_SUPPORT_TRANSLATIONFILE_H
#define TESTS_SUPPORT_TRANSLATIONFILE_H

#include <QByteArray>
#include <QString>

// Compiles the translation source tsContent (the toolkit's .ts XML) with the
// toolkit's lrelease into folder/name (a .qm file). Returns its path, or an
// empty text with the reason in error.
QString compileTranslation(const QString &folder, const QString &name,
                           const QByteArray &tsContent, QString *error = nullptr);

#endif // TESTS_SUPPORT_TRANSLATIONFILE_H
