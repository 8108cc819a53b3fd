#ifndef CORE_BASE_BOUNDEDTEXTDOCUMENT_H
#define CORE_BASE_BOUNDEDTEXTDOCUMENT_H

#include "core/base/textresourcepolicy.h"

#include <QTextDocument>

// A text document for rich text from outside: its pictures, style sheets
// and other resources load by a resource policy alone, never by the
// toolkit's own search of files.
class TBoundedTextDocument : public QTextDocument
{
    Q_OBJECT

public:
    // The most tables one table may hold inside it: each level doubles
    // the time a layout takes, and twenty nested in a few hundred bytes
    // take minutes. The program's own pages nest two.
    static constexpr int maximumTableDepth = 8;

    explicit TBoundedTextDocument(QObject *parent = nullptr);

    // Whether the rich text's tables nest deeper than maximumTableDepth (an
    // unclosed table counts as holding the next).
    static bool nestsTooDeep(const QString &html);
    // Rich text from outside as it may be shown: the text itself, or, when
    // its tables nest too deep, its markup shown as plain text.
    static QString shownHtml(const QString &html);
    // Plain text from outside as a tooltip must be given, which the toolkit
    // shows as rich text whenever it looks like it: the text itself, or its
    // text written as rich text.
    static QString plainTip(const QString &text);

    void setPolicy(const TTextResourcePolicy &policy) { m_policy = policy; }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    TTextResourcePolicy m_policy;
};

#endif // CORE_BASE_BOUNDEDTEXTDOCUMENT_H
