#include "translationfile.h"

#include "qttool.h"

QString compileTranslation(const QString &folder, const QString &name,
                           const QByteArray &tsContent, QString *error)
{
    const QString output = folder + QLatin1Char('/') + name;
    const QString source = output + QStringLiteral(".ts");
    if (!writeTestFile(source, tsContent, error)
        || !runQtTool(QStringLiteral("lrelease"),
                      {QStringLiteral("-silent"), source, QStringLiteral("-qm"), output}, error))
        return QString();
    return output;
}
