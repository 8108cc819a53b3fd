#ifndef STUDENT_TEXTBROWSER_H
#define STUDENT_TEXTBROWSER_H

#include "core/base/textresourcepolicy.h"

#include <QTextBrowser>

// The text browser of a lesson page: margins around the text settable as
// properties, and a picture or file one folder up ("../") that the page's
// language folder lacks taken from the "en-US" folder of the same resource
// tree. A page loads by the resource policy of its lesson folder: the
// program's resources, the files of the folder that holds the page's
// language folder, and bounded data: pictures.
class TextBrowser : public QTextBrowser
{
    Q_OBJECT
    Q_PROPERTY(uint marginleft READ marginLeft WRITE setMarginLeft)
    Q_PROPERTY(uint marginright READ marginRight WRITE setMarginRight)
    Q_PROPERTY(uint margintop READ marginTop WRITE setMarginTop)
    Q_PROPERTY(uint marginbottom READ marginBottom WRITE setMarginBottom)

public:
    TextBrowser();

    uint marginLeft() const { return m_marginLeft; }
    void setMarginLeft(uint margin);
    uint marginRight() const { return m_marginRight; }
    void setMarginRight(uint margin);
    uint marginTop() const { return m_marginTop; }
    void setMarginTop(uint margin);
    uint marginBottom() const { return m_marginBottom; }
    void setMarginBottom(uint margin);

    // The page's address: the document's URL information, read tolerantly.
    QUrl documentUrl() const;
    // Whether a page's reference names a file one folder up ("../").
    static bool refersToParentFolder(const QString &reference);
    // Such a reference taken from the "en-US" folder beside the page's
    // language folder, resolved against the page's address.
    static QUrl fallbackUrl(const QUrl &base, const QString &reference);
    QVariant loadResource(int type, const QUrl &name) override;
    // The policy of a page at the address.
    static TTextResourcePolicy pagePolicy(const QUrl &page);

private:
    void applyMargins();
    // The page's reference resolved against its address, from the "en-US"
    // folder where the page's resource tree lacks it.
    QUrl resolvedReference(const QString &reference) const;

    uint m_marginLeft = 0;
    uint m_marginRight = 0;
    uint m_marginTop = 0;
    uint m_marginBottom = 0;
};

#endif // STUDENT_TEXTBROWSER_H
