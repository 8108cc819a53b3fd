#include "core/base/boundedtextdocument.h"

TBoundedTextDocument::TBoundedTextDocument(QObject *parent)
    : QTextDocument(parent)
{
}

QVariant TBoundedTextDocument::loadResource(int type, const QUrl &name)
{
    const QVariant resource = m_policy.load(type, baseUrl().resolved(name));
    // Kept, as the toolkit keeps what it loads, so that a picture decodes
    // once and not at each painting.
    addResource(type, name, resource);
    return resource;
}
