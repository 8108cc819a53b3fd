#ifndef CORE_I18NSYSTEM_H
#define CORE_I18NSYSTEM_H

#include "core/base/singleton.h"
#include "core/languageitem.h"
#include "data/db/mappedresourcefile.h"

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QComboBox;
class QSqlDatabase;
class QTranslator;
class TTaskResult;

// The process-wide language switch: installs the program's and the
// toolkit's translations of a language (or the case-swapping pseudo
// language "en_IV"), registers the language's lesson pack and the English
// one, publishes the lesson root, and keeps the list of languages the
// application offers.
class Ti18nSystem : public QObject
{
    Q_OBJECT

public:
    static Ti18nSystem *instance();
    // Removes and destroys the installed translators; called at exit.
    static void destroyInstance();

    // True when the language is in force afterwards; false when the code is
    // malformed or the program's translation of it cannot be loaded, and
    // then the interface stays as it was. Without force, switching to the
    // language in force does nothing.
    bool setLanguage(const QString &code, bool force, const QString &applicationName);

    // Reads the languages of an application from the database; on failure
    // the list stays as it was and the result holds the error.
    bool loadLanguages(TTaskResult &result, const QSqlDatabase &database, int applicationNumber);
    // Recomputes the display names and sorts the list by them.
    void translateLanguageNames();
    // Applies the allowed-language codes of a login; an empty list allows
    // every language.
    void markAvailable(const QStringList &codes);

    const QString &currentLanguage() const { return m_currentLanguage; }
    // The conventions the interface writes dates and numbers in: the
    // standing locale's (the system's) while the language is English or the
    // locale's own, else the language's. A switch makes it the default
    // locale, so that QLocale() writes them too.
    QLocale locale() const;
    // Null when the language has no program translation.
    QTranslator *programTranslator() const { return m_programTranslator.get(); }
    // The resource folder of the current language's lesson pages.
    const QString &lessonRoot() const { return m_lessonRoot; }
    const QString &lessonRootUrl() const { return m_lessonRootUrl; }
    // The address of a page under the lesson root ("html/page.html"); a page
    // the current language's pack lacks comes from the en-US pack, as the
    // files a page names do.
    QString lessonPageUrl(const QString &relativePath) const;
    const QList<TLanguageItem> &languages() const { return m_languages; }

private:
    friend class TSingleton<Ti18nSystem>;
    Ti18nSystem();
    ~Ti18nSystem() override;

    void replaceTranslators(std::unique_ptr<QTranslator> programTranslator,
                            std::unique_ptr<QTranslator> toolkitTranslator);
    void switchLessonPacks(const QString &hyphenatedCode);
    // The default locale unless it is the one a switch set; then the one
    // that was in force before.
    QLocale standingLocale() const;
    void applyLocale();

    QString m_currentLanguage;
    QLocale m_standingLocale;
    std::optional<QLocale> m_appliedLocale;
    std::unique_ptr<QTranslator> m_programTranslator;
    std::unique_ptr<QTranslator> m_toolkitTranslator;
    QString m_lessonPackPath;
    TMappedResourceFile m_lessonPack;
    QString m_englishPackPath;
    TMappedResourceFile m_englishPack;
    QString m_lessonRoot;
    QString m_lessonRootUrl;
    QList<TLanguageItem> m_languages;
};

// Fills the settings page's language combo box with the selectable
// languages, their codes as item data.
void fillLanguageCombo(const QList<TLanguageItem> &languages, QComboBox *combo);

#endif // CORE_I18NSYSTEM_H
