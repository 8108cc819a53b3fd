#include "support/screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QWidget>

StyledScreenshot::StyledScreenshot()
    : m_previousSheet(qApp->styleSheet()),
      m_loader(1)
{
    m_loader.setFileName(QStringLiteral(":/styles/common_main.css"));
}

StyledScreenshot::~StyledScreenshot()
{
    qApp->setStyleSheet(m_previousSheet);
}

bool StyledScreenshot::save(QWidget *widget, const QString &name) const
{
    // Layouts settle on the sizes the sheet gives before the picture.
    QApplication::processEvents();
    const QString path = QDir::temp().filePath(QStringLiteral("korvel-%1.png").arg(name));
    const bool saved = widget->grab().save(path);
    qInfo("Screenshot: %s", qPrintable(path));
    return saved;
}
