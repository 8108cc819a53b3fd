/*
 * Resolves what a lesson page refers to, loads it under the policy of the page's folder, and
 * passes four margins to the viewport together. Qt asks loadResource for the page and for its
 * pictures; the name becomes an absolute address, a policy is built from the page's location, and
 * that policy does the loading. References are resolved against the document's URL at the moment
 * of the request, so the result depends on which page the document then names.
 */
#include "student/textbrowser.h"

#include "core/base/boundedtextdocument.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>

namespace {
const QLatin1String parentFolder("../");
const QLatin1String fallbackFolder("../../en-US/");
const QLatin1String scrollBarStyle("fusion");
} // namespace

TextBrowser::TextBrowser()
{
    // create returns null for a style Qt does not have, and the bar then keeps its own. setStyle
    // takes no ownership, so the browser becomes the parent that deletes the style.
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
    // With the page qrc:/lessons/de/theory/p.html, "../img/a.png" becomes "../../en-US/img/a.png"
    // and so qrc:/lessons/en-US/img/a.png.
    return base.resolved(QUrl(fallbackFolder + reference.mid(parentFolder.size())));
}

QUrl TextBrowser::resolvedReference(const QString &reference) const
{
    const QUrl base = documentUrl();
    const QUrl resolved = base.resolved(QUrl(reference));
    // Only resource addresses fall back; QFile knows a resource by a leading colon, not by its
    // URL. The fallback itself is not looked up, so a picture absent from both folders fails on
    // loading.
    if (refersToParentFolder(reference) && resolved.scheme() == TTextResourcePolicy::resourceScheme
        && !QFile::exists(QLatin1Char(':') + resolved.path()))
        return fallbackUrl(base, reference);
    return resolved;
}

TTextResourcePolicy TextBrowser::pagePolicy(const QUrl &page)
{
    if (!page.isLocalFile())
        return TTextResourcePolicy();
    QDir lessons = QFileInfo(page.toLocalFile()).dir();
    // Pages lie in <lessons>/<language>/<folder>/; a page nearer the root
    // reaches no further than its own folder.
    const QDir own = lessons;
    // cdUp moves the directory itself, hence the copy to return to. /a/lessons/de/theory gives
    // /a/lessons, while /x/y would reach the root and stays /x/y.
    if (!lessons.cdUp() || lessons.isRoot() || !lessons.cdUp() || lessons.isRoot())
        lessons = own;
    return TTextResourcePolicy(lessons.path());
}

QVariant TextBrowser::loadResource(int type, const QUrl &name)
{
    // A name the page gives, or the page itself, which setSource names.
    const QUrl address = type == QTextDocument::HtmlResource && !name.isRelative()
        ? name
        : resolvedReference(name.toString());
    // A page is judged by its own address, anything else by the page that asks for it.
    const QVariant resource =
        pagePolicy(type == QTextDocument::HtmlResource ? address : documentUrl()).load(type, address);
    if (type != QTextDocument::HtmlResource)
        return resource;
    // Tags are ASCII whatever the page's encoding.
    const QByteArray page = resource.toByteArray();
    return TBoundedTextDocument::nestsTooDeep(QString::fromLatin1(page))
        ? QVariant(TBoundedTextDocument::shownHtml(QString::fromUtf8(page)))
        : resource;
}
