#include "resourcebundle.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>

QString buildResourceBundle(const QString &folder, const QString &name,
                            const QMap<QString, QByteArray> &files, QString *error)
{
    const QString sourceFolder = folder + QStringLiteral("/") + name + QStringLiteral(".source");
    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/\">\n");
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        const QString path = sourceFolder + QLatin1Char('/') + it.key();
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(it.value()) != it.value().size()) {
            if (error)
                *error = QStringLiteral("cannot write ") + path;
            return QString();
        }
        qrc += QStringLiteral("    <file>%1</file>\n").arg(it.key());
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");
    const QString qrcPath = sourceFolder + QStringLiteral("/bundle.qrc");
    QFile qrcFile(qrcPath);
    if (!qrcFile.open(QIODevice::WriteOnly)) {
        if (error)
            *error = QStringLiteral("cannot write ") + qrcPath;
        return QString();
    }
    qrcFile.write(qrc.toUtf8());
    qrcFile.close();

    const QString output = folder + QLatin1Char('/') + name;
    QProcess rcc;
    rcc.setProcessChannelMode(QProcess::MergedChannels);
    rcc.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/rcc"),
              {QStringLiteral("-binary"), qrcPath, QStringLiteral("-o"), output});
    if (!rcc.waitForFinished(30000) || rcc.exitStatus() != QProcess::NormalExit
        || rcc.exitCode() != 0) {
        if (error)
            *error = QStringLiteral("rcc failed: ") + QString::fromLocal8Bit(rcc.readAll());
        return QString();
    }
    return output;
}
