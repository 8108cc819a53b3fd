#ifndef STUDENT_TEXTBROWSER_H
#define STUDENT_TEXTBROWSER_H

#include <QTextBrowser>

// The text browser of a lesson page: margins around the text settable as
// properties, and a picture or file one folder up ("../") that the page's
// language folder lacks taken from the "en-US" folder of the same resource
// tree.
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

private:
    void applyMargins();

    uint m_marginLeft = 0;
    uint m_marginRight = 0;
    uint m_marginTop = 0;
    uint m_marginBottom = 0;
};

#endif // STUDENT_TEXTBROWSER_H
