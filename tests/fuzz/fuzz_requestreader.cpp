// A request body as the cloud service reads it, in any encoding: either
// refused, leaving no document, or a document with one root whose elements
// nest no deeper than the reader's limit.

#include "fuzzinput.h"
#include "server/requestreader.h"

#include <QDomDocument>

namespace {

// The depth of the deepest element, the root's being 1; by a walk that needs
// no stack, since the tree is the reader's to bound.
int depthOf(const QDomElement &root)
{
    int deepest = 0;
    int depth = 1;
    QDomElement element = root;
    while (!element.isNull()) {
        deepest = qMax(deepest, depth);
        const QDomElement child = element.firstChildElement();
        if (!child.isNull()) {
            element = child;
            ++depth;
            continue;
        }
        while (!element.isNull() && element != root && element.nextSiblingElement().isNull()) {
            element = element.parentNode().toElement();
            --depth;
        }
        element = element == root ? QDomElement() : element.nextSiblingElement();
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const TFuzzInput input(data, size);
    QDomDocument document;
    if (!TRequestReader::read(document, input.bytes())) {
        fuzzCheck(document.documentElement().isNull(), "a refused body leaves no document");
        return 0;
    }
    const QDomElement root = document.documentElement();
    fuzzCheck(!root.isNull(), "a read document has a root");
    fuzzCheck(depthOf(root) <= TRequestReader::depthLimit, "elements nest within the limit");
    return 0;
}
