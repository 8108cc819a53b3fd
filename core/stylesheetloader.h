#ifndef CORE_STYLESHEETLOADER_H
#define CORE_STYLESHEETLOADER_H

#include <QByteArray>
#include <QFileSystemWatcher>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTimer>

// Produces the application's style sheet: puts a header of SCSS variables
// (platform, application, screen and widget-style metrics) in front of the
// SCSS source, compiles it and installs the CSS on the application. A
// source file that changes is compiled again 500 ms after the last change,
// so the sheet can be edited while the program runs.
class TStylesheetLoader : public QObject
{
    Q_OBJECT

public:
    // The identity (0 administration, 1 this product, 2 the sibling
    // product, 3 all topics, 4 web application) picks the $app line.
    explicit TStylesheetLoader(int applicationIdentity, QObject *parent = nullptr);
    ~TStylesheetLoader() override;

    const QString &fileName() const { return m_fileName; }
    // Stores the source file and reloads at once.
    void setFileName(const QString &path);
    // Compiles and installs the sheet; on an SCSS error the sheet in force
    // stays and the error is logged.
    void reload();

    // The built-in sheet, or the file named by the toolkit's -stylesheet
    // option when the program was started with one.
    static QString sourceFileName();

    static QByteArray header(int applicationIdentity, int dpi, qreal devicePixelRatio,
                             const QSize &pushButtonSize, int buttonMargin);
    // The header for this screen and the current application style.
    static QByteArray currentHeader(int applicationIdentity);

    // Compiles SCSS source. On success css holds the output; else error
    // holds the compiler's message.
    static bool compile(const QByteArray &source, QByteArray &css, QString &error);

private:
    void watchFile();

    int m_applicationIdentity;
    QString m_fileName;
    QFileSystemWatcher m_watcher;
    QTimer m_reloadTimer;
};

#endif // CORE_STYLESHEETLOADER_H
