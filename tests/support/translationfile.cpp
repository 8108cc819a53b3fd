#include "translationfile.h"

#include <QFile>
#include <QLibraryInfo>
#include <QProcess>

QString compileTranslation(const QString &folder, const QString &name,
                           const QByteArray &tsContent, QString *error)
{
    const QString output = folder + QLatin1Char('/') + name;
    const QString source = output + QStringLiteral(".ts");
    QFile file(source);
    if (!file.open(QIODevice::WriteOnly) || file.write(tsContent) != tsContent.size()) {
        if (error)
            *error = QStringLiteral("cannot write ") + source;
        return QString();
    }
    file.close();

    QProcess lrelease;
    lrelease.setProcessChannelMode(QProcess::MergedChannels);
    lrelease.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lrelease"),
                   {QStringLiteral("-silent"), source, QStringLiteral("-qm"), output});
    if (!lrelease.waitForFinished(30000) || lrelease.exitStatus() != QProcess::NormalExit
        || lrelease.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("lrelease failed: ") + QString::fromLocal8Bit(lrelease.readAll());
        return QString();
    }
    return output;
}
