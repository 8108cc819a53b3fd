/*
 * Compiles translation source with lrelease and keeps the result installed in the application for
 * an object's life. Each step runs only after the one before succeeded, and the first failure
 * leaves its reason in the error text.
 */
#include "translationfile.h"

#include "qttool.h"

#include <QCoreApplication>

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

InstalledTranslation::InstalledTranslation(const QByteArray &tsContent)
{
    const QString qm = compileTranslation(m_folder.path(), QStringLiteral("installed.qm"),
                                          tsContent, &m_errorText);
    if (qm.isEmpty())
        return;
    if (!m_translator.load(qm) || !QCoreApplication::installTranslator(&m_translator))
        m_errorText = QStringLiteral("Cannot install %1").arg(qm);
}

InstalledTranslation::~InstalledTranslation()
{
    // This also runs after a failed install; Qt ignores a translator that is not installed.
    QCoreApplication::removeTranslator(&m_translator);
}
