#include "support/screenshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

bool saveScreenshot(QWidget *widget, const QString &name)
{
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    if (!QDir().mkpath(folder))
        return false;
    const QImage picture = widget->grab().toImage();
    return !picture.isNull()
           && picture.save(folder + QLatin1Char('/') + name + QLatin1Char('-')
                           + QGuiApplication::platformName() + QStringLiteral(".png"));
}
