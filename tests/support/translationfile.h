#ifndef TESTS_SUPPORT_TRANSLATIONFILE_H
#define TESTS_SUPPORT_TRANSLATIONFILE_H

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <QTranslator>

// Compiles the translation source tsContent (the toolkit's .ts XML) with the
// toolkit's lrelease into folder/name (a .qm file). Returns its path, or an
// empty text with the reason in error.
QString compileTranslation(const QString &folder, const QString &name,
                           const QByteArray &tsContent, QString *error = nullptr);

// A translation compiled from tsContent and installed into the application
// for the object's life.
class InstalledTranslation
{
    Q_DISABLE_COPY(InstalledTranslation)

public:
    explicit InstalledTranslation(const QByteArray &tsContent);
    ~InstalledTranslation();

    // Empty when the translation is installed, else what went wrong.
    const QString &errorText() const { return m_errorText; }

private:
    QTemporaryDir m_folder;
    QTranslator m_translator;
    QString m_errorText;
};

#endif // TESTS_SUPPORT_TRANSLATIONFILE_H
