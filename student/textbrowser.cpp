#include "student/textbrowser.h"

#include <QFile>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

namespace {
const QLatin1String parentFolder("../");
const QLatin1String fallbackFolder("../../en-US/");
const QLatin1String resourceScheme("qrc");
const QLatin1String scrollBarStyle("fusion");
} // namespace

TextBrowser::TextBrowser()
{
    if (QStyle *barStyle = QStyleFactory::create(scrollBarStyle)) {
        barStyle->setParent(this);
        verticalScrollBar()->setStyle(barStyle);
    }
}

void TextBrowser::setMarginLeft(uint margin)
{
    m_marginLeft = margin;
    applyMargins();
}

void TextBrowser::setMarginRight(uint margin)
{
    m_marginRight = margin;
    applyMargins();
}

void TextBrowser::setMarginTop(uint margin)
{
    m_marginTop = margin;
    applyMargins();
}

void TextBrowser::setMarginBottom(uint margin)
{
    m_marginBottom = margin;
    applyMargins();
}

void TextBrowser::applyMargins()
{
    setViewportMargins(int(m_marginLeft), int(m_marginTop), int(m_marginRight),
                       int(m_marginBottom));
}

QUrl TextBrowser::documentUrl() const
{
    return QUrl(document()->metaInformation(QTextDocument::DocumentUrl), QUrl::TolerantMode);
}

bool TextBrowser::refersToParentFolder(const QString &reference)
{
    return reference.startsWith(parentFolder);
}

QUrl TextBrowser::fallbackUrl(const QUrl &base, const QString &reference)
{
    return base.resolved(QUrl(fallbackFolder + reference.mid(parentFolder.size())));
}

QVariant TextBrowser::loadResource(int type, const QUrl &name)
{
    const QString path = name.path();
    if (!refersToParentFolder(path))
        return QTextBrowser::loadResource(type, name);
    const QUrl base = documentUrl();
    QUrl resolved = base.resolved(name);
    if (resolved.scheme() == resourceScheme && !QFile::exists(QLatin1Char(':') + resolved.path()))
        resolved = fallbackUrl(base, path);
    return QTextBrowser::loadResource(type, resolved);
}
