#include "core/i18nsystem.h"

#include "core/base/contenttranslation.h"
#include "core/base/languagecode.h"
#include "core/helpsystem.h"
#include "core/mocktranslator.h"
#include "data/db/sqlquery.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QTranslator>

#include <algorithm>

namespace {

TSingleton<Ti18nSystem> i18nSystem;

const QString defaultLanguage = QStringLiteral("en_US");
const QString pseudoLanguage = QStringLiteral("en_IV");
const QString lessonResourceScheme = QStringLiteral("qrc");
// Where the pages another language lacks are taken from.
const QString englishLessonRoot = QStringLiteral(":/lessons/en-US/");

QString hyphenated(QString code)
{
    return code.replace(QLatin1Char('_'), QLatin1Char('-'));
}

std::unique_ptr<QTranslator> loadTranslator(const QString &fileName)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(fileName))
        translator.reset();
    return translator;
}

const QTranslator *currentProgramTranslator()
{
    return Ti18nSystem::instance()->programTranslator();
}

void installProgramTranslatorProvider()
{
    setProgramTranslatorProvider(currentProgramTranslator);
}

Q_COREAPP_STARTUP_FUNCTION(installProgramTranslatorProvider)

} // namespace

Ti18nSystem::Ti18nSystem()
    : m_currentLanguage(defaultLanguage)
{
}

Ti18nSystem::~Ti18nSystem()
{
    replaceTranslators(nullptr, nullptr);
}

Ti18nSystem *Ti18nSystem::instance()
{
    return i18nSystem.instance();
}

void Ti18nSystem::destroyInstance()
{
    i18nSystem.destroy();
}

bool Ti18nSystem::setLanguage(const QString &code, bool force, const QString &applicationName)
{
    if (!force && code == m_currentLanguage)
        return true;
    // The code becomes part of file names.
    if (!isWellFormedLanguageCode(code))
        return false;

    // Before anything can fail: help follows the requested language.
    THelpSystem::instance()->setCollection(applicationName, code);

    std::unique_ptr<QTranslator> programTranslator;
    std::unique_ptr<QTranslator> toolkitTranslator;
    if (code == pseudoLanguage) {
        programTranslator = std::make_unique<TMockTranslator>();
    } else {
        programTranslator = loadTranslator(QStringLiteral("i18n:ks_") + code + QStringLiteral(".qm"));
        if (!programTranslator && code != defaultLanguage)
            return false;
        toolkitTranslator = loadTranslator(QStringLiteral("i18n:qt_") + code + QStringLiteral(".qm"));
    }

    m_currentLanguage = code;
    // Before the translators post their change, so that the forms rewriting
    // their texts write numbers and dates in the new conventions.
    applyLocale();
    replaceTranslators(std::move(programTranslator), std::move(toolkitTranslator));
    switchLessonPacks(hyphenated(code));
    m_lessonRoot = QStringLiteral(":/lessons/") + hyphenated(code) + QLatin1Char('/');
    m_lessonRootUrl = lessonResourceScheme + m_lessonRoot;
    return true;
}

QLocale Ti18nSystem::standingLocale() const
{
    const QLocale current;
    if (m_appliedLocale && current == *m_appliedLocale)
        return m_standingLocale;
    return current;
}

void Ti18nSystem::applyLocale()
{
    m_standingLocale = standingLocale();
    const QLocale chosen = locale();
    QLocale::setDefault(chosen);
    m_appliedLocale = chosen;
    // The windows already open take the new conventions too: a widget copies
    // the default when it is made, and its spin boxes and date fields write
    // their values again when told of the change.
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (!window->testAttribute(Qt::WA_SetLocale))
            window->unsetLocale();
    }
}

QLocale Ti18nSystem::locale() const
{
    const QLocale standing = standingLocale();
    const QLocale own(m_currentLanguage);
    if (m_currentLanguage == defaultLanguage || own.language() == standing.language())
        return standing;
    return own;
}

QString Ti18nSystem::lessonPageUrl(const QString &relativePath) const
{
    if (!m_lessonRoot.isEmpty() && !QFile::exists(m_lessonRoot + relativePath)
        && QFile::exists(englishLessonRoot + relativePath))
        return lessonResourceScheme + englishLessonRoot + relativePath;
    return m_lessonRootUrl + relativePath;
}

// The toolkit consults the translator installed last first: the toolkit's
// own translation goes in after the program's. Every change makes open
// forms retranslate themselves.
void Ti18nSystem::replaceTranslators(std::unique_ptr<QTranslator> programTranslator,
                                     std::unique_ptr<QTranslator> toolkitTranslator)
{
    for (const auto &old : {m_programTranslator.get(), m_toolkitTranslator.get()}) {
        if (old)
            QCoreApplication::removeTranslator(old);
    }
    m_programTranslator = std::move(programTranslator);
    m_toolkitTranslator = std::move(toolkitTranslator);
    for (const auto &translator : {m_programTranslator.get(), m_toolkitTranslator.get()}) {
        if (translator)
            QCoreApplication::installTranslator(translator);
    }
}

// A missing or unregistrable pack is no error: the lesson root then names
// a folder without files.
void Ti18nSystem::switchLessonPacks(const QString &hyphenatedCode)
{
    if (!m_lessonPackPath.isEmpty())
        m_lessonPack.unregister();
    if (m_currentLanguage != defaultLanguage) {
        m_lessonPackPath = QStringLiteral("lessons:lessons-") + hyphenatedCode + QStringLiteral(".rcc");
        m_lessonPack.registerFile(m_lessonPackPath);
    }
    if (m_englishPackPath.isEmpty()) {
        m_englishPackPath = QStringLiteral("lessons:lessons-en-US.rcc");
        m_englishPack.registerFile(m_englishPackPath);
    }
}

bool Ti18nSystem::loadLanguages(TTaskResult &result, const QSqlDatabase &database,
                                int applicationNumber)
{
    TSqlQuery query(database);
    // The code comes from the application's own rows, so that a language
    // missing from g_language keeps its code.
    const QString sql = QStringLiteral("select al.language_code, l.language_name  from "
                                       "g_application_language al    left join g_language l on "
                                       "al.language_code = l.language_code where al.app_num = %1")
                            .arg(applicationNumber);
    if (!query.exec(result, sql))
        return false;

    m_languages.clear();
    while (query.next()) {
        TLanguageItem item;
        item.code = query.valueStringAt(0);
        item.databaseName = query.valueStringAt(1);
        item.name = item.databaseName;
        m_languages.append(item);
    }
    translateLanguageNames();
    return true;
}

namespace {

// The program's own languages stand under their own names in every
// language, so a reader finds theirs; other languages are named in the
// interface's language.
QString ownLanguageName(const QString &code)
{
    const QString language = code.left(2).toLower();
    if (language == QLatin1String("en"))
        return QStringLiteral("English");
    if (language == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (language == QLatin1String("fr"))
        return QStringLiteral("Français");
    return QString();
}

} // namespace

void Ti18nSystem::translateLanguageNames()
{
    for (TLanguageItem &item : m_languages) {
        const QString own = ownLanguageName(item.code);
        if (item.databaseName.isEmpty())
            item.name = tr("Language code %1").arg(item.code);
        else
            item.name = own.isEmpty() ? translateContentText(ccLanguageName, item.databaseName)
                                      : own;
    }
    std::sort(m_languages.begin(), m_languages.end(),
              [](const TLanguageItem &a, const TLanguageItem &b) {
                  return a.name.compare(b.name, Qt::CaseInsensitive) < 0;
              });
}

void Ti18nSystem::markAvailable(const QStringList &codes)
{
    for (int i = m_languages.size() - 1; i >= 0; --i) {
        TLanguageItem &item = m_languages[i];
        if (item.databaseName.isEmpty())
            m_languages.removeAt(i);
        else
            item.available = codes.isEmpty() || codes.contains(item.code, Qt::CaseInsensitive);
    }

    bool added = false;
    for (const QString &code : codes) {
        const bool known = std::any_of(m_languages.cbegin(), m_languages.cend(),
                                       [&code](const TLanguageItem &item) {
                                           return item.code.compare(code, Qt::CaseInsensitive) == 0;
                                       });
        if (known)
            continue;
        TLanguageItem item;
        item.code = code;
        m_languages.append(item);
        added = true;
    }
    if (added)
        translateLanguageNames();
}

void fillLanguageCombo(const QList<TLanguageItem> &languages, QComboBox *combo)
{
    combo->clear();
    for (const TLanguageItem &item : languages) {
        if (item.isSelectable())
            combo->insertItem(combo->count(), QIcon(), item.name, QVariant(item.code));
    }
}
