/*
 * Lays the given files and a generated manifest out in a source folder beside the bundle, then has
 * rcc compile them into one binary file. Any failing step ends the build with an empty path.
 */
#include "resourcebundle.h"

#include "qttool.h"

QString buildResourceBundle(const QString &folder, const QString &name,
                            const QMap<QString, QByteArray> &files, QString *error)
{
    const QString sourceFolder = folder + QStringLiteral("/") + name + QStringLiteral(".source");
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        // The key serves as both the path on disk and the manifest entry. rcc resolves entries
        // relative to the .qrc file, so that file has to sit at the root of the same source
        // folder.
        if (!writeTestFile(sourceFolder + QLatin1Char('/') + it.key(), it.value(), error))
            return QString();
        qrc += QStringLiteral("    <file>%1</file>\n").arg(it.key());
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    const QString qrcPath = sourceFolder + QStringLiteral("/bundle.qrc");
    const QString output = folder + QLatin1Char('/') + name;
    if (!writeTestFile(qrcPath, qrc.toUtf8(), error)
        || !runQtTool(QStringLiteral("rcc"), {QStringLiteral("-binary"), qrcPath,
                                               QStringLiteral("-o"), output},
                      error))
        return QString();
    return output;
}
