#ifndef TESTS_SUPPORT_RESOURCEBUNDLE_H
#define TESTS_SUPPORT_RESOURCEBUNDLE_H

#include <QByteArray>
#include <QMap>
#include <QString>

// Builds a real resource bundle (.rcc) with the toolkit's resource compiler:
// files maps a path inside the bundle ("lessons/fr-FR/index.html") to its
// content. The bundle is written to folder/name; returns its path, or an
// empty text with the reason in error.
QString buildResourceBundle(const QString &folder, const QString &name,
                            const QMap<QString, QByteArray> &files, QString *error = nullptr);

#endif // TESTS_SUPPORT_RESOURCEBUNDLE_H
