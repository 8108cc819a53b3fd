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
    explicit TBoundedTextDocument(QObject *parent = nullptr);

    void setPolicy(const TTextResourcePolicy &policy) { m_policy = policy; }

protected:
    QVariant loadResource(int type, const QUrl &name) override;

private:
    TTextResourcePolicy m_policy;
};

#endif // CORE_BASE_BOUNDEDTEXTDOCUMENT_H
