/*
 * Turns an SCSS source file into the application's style sheet. setFileName and the reload timer
 * both lead to reload, which renews the file watch, puts the generated variable header in front of
 * the source, compiles the two as one text with libsass and installs the CSS. A change to the file
 * only restarts the timer, so compiling waits until the file has been quiet for a while. A failed
 * compilation ends in a logged warning and leaves the installed sheet alone.
 */
#include "core/stylesheetloader.h"

#include "core/base/filehelpers.h"
#include "data/settings/programsettings.h"

#include <QApplication>
#include <QLoggingCategory>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QUrl>

#include <sass.h>

#include <algorithm>
#include <cstring>

namespace {

// The threshold is info, so what directiveHandler logs at debug level stays hidden until the
// logging rules enable debug output for this category.
Q_LOGGING_CATEGORY(lcStylesheet, "stylesheet", QtInfoMsg)

const QString builtInSheet = QStringLiteral(":/styles/common_main.css");

QString platformName()
{
#if defined(Q_OS_MACOS)
    return QStringLiteral("mac");
#elif defined(Q_OS_WIN)
    return QStringLiteral("windows");
#else
    return QStringLiteral("linux");
#endif
}

// The sheet's @debug, @warn and @error directives reach the debug log only,
// and an @error does not stop the compilation.
union Sass_Value *directiveHandler(const union Sass_Value *arguments, Sass_Function_Entry function,
                                   struct Sass_Compiler *)
{
    // The stringified value is a new one owned here, so it is deleted after logging. The arguments
    // remain the property of libsass, which also takes over the returned null.
    union Sass_Value *text = sass_value_stringify(arguments, false, 2);
    qCDebug(lcStylesheet) << sass_function_get_signature(function)
                          << QString::fromUtf8(sass_string_get_value(text));
    sass_delete_value(text);
    return sass_make_null();
}

} // namespace

TStylesheetLoader::TStylesheetLoader(int applicationIdentity, QObject *parent)
    : QObject(parent),
      m_applicationIdentity(applicationIdentity)
{
    // A burst of change notifications gives one reload after the last.
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, [this] {
        // Notifications at 0, 200 and 400 ms each restart the wait, so a single reload follows at
        // about 900 ms.
        m_reloadTimer.stop();
        m_reloadTimer.start();
    });
    m_reloadTimer.setSingleShot(true);
    m_reloadTimer.setInterval(500);
    connect(&m_reloadTimer, &QTimer::timeout, this, &TStylesheetLoader::reload);
}

TStylesheetLoader::~TStylesheetLoader() = default;

void TStylesheetLoader::setFileName(const QString &path)
{
    m_fileName = path;
    reload();
}

void TStylesheetLoader::reload()
{
    // The watch is renewed before compiling, so a source with an error stays watched and saving a
    // corrected one triggers the next attempt.
    watchFile();
    QByteArray css;
    QString error;
    // The header has to come first, because SCSS variables must be defined before the source uses
    // them.
    if (!compile(currentHeader(m_applicationIdentity) + readFileBytes(m_fileName), css, error)) {
        qCWarning(lcStylesheet).noquote()
            << "The style sheet" << m_fileName << "does not compile:" << error;
        return;
    }
    qApp->setStyleSheet(QString::fromUtf8(css));
}

// An editor that replaces the file drops it from the watch; watch it again.
void TStylesheetLoader::watchFile()
{
    if (m_fileName.isEmpty() || m_watcher.files().contains(m_fileName))
        return;
    // One source is watched at a time, so the previous path is dropped before a new one is added.
    // removePaths warns about an empty list, hence the check.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    // Resource paths cannot be watched; they never change either.
    if (!m_fileName.startsWith(QLatin1Char(':')))
        m_watcher.addPath(m_fileName);
}

// Ask this before the first reload: installing the compiled CSS replaces the application's style
// sheet text, and with it the file name that is read here.
QString TStylesheetLoader::sourceFileName()
{
    const QString given = qApp->styleSheet();
    if (given.isEmpty())
        return builtInSheet;
    // The toolkit keeps the option's file name behind "file:///", also when
    // the name is relative; read it the same way.
    const QString filePrefix = QStringLiteral("file:///");
    if (given.startsWith(filePrefix))
        return given.mid(filePrefix.size());
    const QUrl url(given);
    // Takes file URLs in another spelling, such as "file:/tmp/a.scss", which gives "/tmp/a.scss".
    if (url.isValid() && url.isLocalFile())
        return url.toLocalFile();
    // A sheet already compiled and installed, by an earlier main window of
    // the process, names no file.
    return builtInSheet;
}

QByteArray TStylesheetLoader::header(int applicationIdentity, int dpi, qreal devicePixelRatio,
                                     const QSize &pushButtonSize, int buttonMargin)
{
    QString app = TProgramSettings::appNameOf(applicationIdentity).toLower();
    // An identity without a name still needs a value, since an empty one would make the $app line
    // invalid SCSS.
    if (app.isEmpty())
        app = QStringLiteral("none");
    // At 96 dpi the font scale is 96 * 100 / 72 = 133.3, cut to 133, so the line reads 133/100. A
    // style's button width of 80 is raised to 100, while 120 stays.
    const QStringList lines = {
        QStringLiteral("$platform: %1;").arg(platformName()),
        QStringLiteral("$app: %1;").arg(app),
        QStringLiteral("$dpi: %1px;").arg(dpi),
        QStringLiteral("$dpr: %1;").arg(QString::number(devicePixelRatio, 'g', 6)),
        QStringLiteral("$fontscale: %1/100;").arg(static_cast<int>(dpi * 100.0 / 72.0)),
        QStringLiteral("$min_button_width: %1px;").arg(std::max(pushButtonSize.width(), 100)),
        QStringLiteral("$min_button_height: %1px;").arg(std::max(pushButtonSize.height(), 0)),
        QStringLiteral("$button_padding: %1px;").arg(buttonMargin),
    };
    return lines.join(QLatin1Char('\n')).toLatin1();
}

QByteArray TStylesheetLoader::currentHeader(int applicationIdentity)
{
    const QStyle *style = QApplication::style();
    QStyleOptionButton option;
    option.text = QStringLiteral("Start");
    // The small content size brings out what the style itself adds around a button or demands as
    // its minimum.
    const QSize buttonSize =
        style->sizeFromContents(QStyle::CT_PushButton, &option, QSize(10, 10), nullptr);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a screen the fallback of 72 dpi gives a font scale of exactly 100/100.
    const int dpi = screen ? qRound(screen->logicalDotsPerInchY()) : 72;
    return header(applicationIdentity, dpi, qApp->devicePixelRatio(), buttonSize,
                  style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, nullptr));
}

bool TStylesheetLoader::compile(const QByteArray &source, QByteArray &css, QString &error)
{
    struct Sass_Options *options = sass_make_options();
    sass_option_set_output_style(options, SASS_STYLE_NESTED);
    sass_option_set_precision(options, 5);

    // The data context takes the buffer over.
    char *buffer = static_cast<char *>(sass_alloc_memory(source.size() + 1));
    std::memcpy(buffer, source.constData(), source.size());
    // libsass reads the buffer as a C string, so it needs the terminator, for which one extra byte
    // was allocated.
    buffer[source.size()] = '\0';

    Sass_Function_List functions = sass_make_function_list(3);
    const char *signatures[] = {"@debug($string)", "@warn($string)", "@error($string)"};
    for (size_t i = 0; i < 3; ++i)
        sass_function_set_list_entry(functions, i,
                                     sass_make_function(signatures[i], directiveHandler, nullptr));
    // The options now own the function list, and it is freed along with them, so there is no
    // separate delete.
    sass_option_set_c_functions(options, functions);

    struct Sass_Data_Context *data = sass_make_data_context(buffer);
    struct Sass_Context *context = sass_data_context_get_context(data);
    // Moves the options into the context; what is left is an empty shell.
    sass_data_context_set_options(data, options);
    sass_delete_options(options);

    const bool compiled = sass_compile_data_context(data) == 0;
    if (compiled) {
        // The output string belongs to the context. QByteArray makes its own copy, which must
        // happen before the context is deleted below; the same goes for the error text.
        css = QByteArray(sass_context_get_output_string(context));
        error.clear();
    } else {
        error = QString::fromUtf8(sass_context_get_error_message(context)).trimmed();
    }
    sass_delete_data_context(data);
    return compiled;
}
