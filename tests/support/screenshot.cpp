/*
 * Writes pictures into a screenshots folder next to the executable's own folder: a widget through
 * Qt's grab, a PDF page through the external pdftoppm program. Both get the folder first and give
 * up when it cannot be made.
 */
#include "support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QWidget>

namespace {

constexpr int pdfScreenshotDpi = 96;
constexpr int pdfScreenshotMsecs = 30000;

QString screenshotFolder()
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    // mkpath also succeeds when the folder already exists, so an empty result means a real
    // failure.
    return QDir().mkpath(folder) ? folder : QString();
}

} // namespace

bool savePdfScreenshot(const QString &pdfFile, const QString &name)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        return false;
    QProcess tool;
    // With -singlefile the tool appends .png but no page number, so the name "score" ends up as
    // score-pdf.png.
    tool.start(QStringLiteral("pdftoppm"),
               {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(pdfScreenshotDpi),
                QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdfFile,
                folder + QLatin1Char('/') + name + QStringLiteral("-pdf")});
    // The wait also fails when the tool cannot be started or runs longer than 30 seconds.
    return tool.waitForFinished(pdfScreenshotMsecs) && tool.exitStatus() == QProcess::NormalExit
           && tool.exitCode() == 0;
}

bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        return false;
    const QImage picture = widget->grab().toImage();
    return !picture.isNull()
           && picture.save(folder + QLatin1Char('/') + name + QLatin1Char('-')
                           + QGuiApplication::platformName() + QStringLiteral(".png"));
}
